#include "gates/nand2.h"

#include "gates/layouts.h"

TfNand2* fNand2 = nullptr;

namespace {

void evaluate(TGateForm& f) { EvalCmosNand(f.Switch1, f.Switch2, f.M1, f.M2, f.M3, f.M4, f.LedOut); }

// The frame round the schematic is Shape12.
constexpr TGateKind kNand2Kind{ResetCmosGate, evaluate, "Shape12"};

}  // namespace

TfNand2::TfNand2() : TGateForm(kNand2Layout, kNand2Kind) {}
