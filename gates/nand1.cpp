#include "gates/nand1.h"

#include "gates/layouts.h"

TfNand1* fNand1 = nullptr;

namespace {

void evaluate(TGateForm& f) { EvalResistorNand(f.Switch1, f.Switch2, f.M1, f.M2, f.LedOut); }

// The frame round the schematic is Shape2.
constexpr TGateKind kNand1Kind{ResetResistorGate, evaluate, "Shape2"};

}  // namespace

TfNand1::TfNand1() : TGateForm(kNand1Layout, kNand1Kind) {}
