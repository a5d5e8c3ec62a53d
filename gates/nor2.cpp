#include "gates/nor2.h"

#include "gates/layouts.h"

// Starts null; the constructor leaves it unset.
TfNor2* fNor2 = nullptr;

namespace {

void evaluate(TGateForm& f) { EvalCmosNor(f.Switch1, f.Switch2, f.M1, f.M2, f.M3, f.M4, f.LedOut); }

// The frame round the schematic is Shape2.
constexpr TGateKind kNor2Kind{ResetCmosGate, evaluate, "Shape2"};

}  // namespace

TfNor2::TfNor2() : TGateForm(kNor2Layout, kNor2Kind) {}
