#include "gates/nor1.h"

#include "gates/layouts.h"

TfNor1* fNor1 = nullptr;

namespace {

void evaluate(TGateForm& f) { EvalResistorNor(f.Switch1, f.Switch2, f.M1, f.M2, f.LedOut); }

// The frame round the schematic is Shape2.
constexpr TGateKind kNor1Kind{ResetResistorGate, evaluate, "Shape2"};

}  // namespace

TfNor1::TfNor1() : TGateForm(kNor1Layout, kNor1Kind) {}
