/*
 * Gives the resistor NOR window its own evaluation but the same reset as the resistor NAND.
 */
#include "gates/nor1.h"

#include "gates/layouts.h"

TfNor1* fNor1 = nullptr;

namespace {

void Evaluate(TGateForm& f) { EvalResistorNor(f.Switch1, f.Switch2, f.M1, f.M2, f.LedOut); }

constexpr TGateKind kNor1Kind{ResetResistorGate, Evaluate};

}  // namespace

TfNor1::TfNor1() : TGateForm(kNor1Layout, kNor1Kind) {}
