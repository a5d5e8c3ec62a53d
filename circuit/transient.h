// A gate's step response under the square law: the inputs step ideally at
// t = 0 from the DC state before; Out, loaded by C_L to 0V, moves to the
// DC state after. C_L is the only capacitance, so Out is the one state and
// the node between two series transistors is solved anew at each instant.
#pragma once

#include "circuit/dcsolver.h"

#include <vector>

struct StepResponse {
  bool converged = false;
  std::vector<double> seconds;  // from 0, rising
  std::vector<double> outVolts;
  std::vector<double> supplyAmps;  // out of +5V
  double outFrom = 0.0;            // Out's DC level before the step
  double outTo = 0.0;              // and after
  // Out crossing half the supply, and 10 % and 90 % of its way from
  // outFrom to outTo (negative where it never gets there).
  double delaySeconds = -1.0;
  double tenPercentSeconds = -1.0;
  double ninetyPercentSeconds = -1.0;
  double transitionSeconds() const { return ninetyPercentSeconds - tenPercentSeconds; }
};

// The response to inputs stepping from (aBefore, bBefore) to (aAfter,
// bAfter) at t = 0, until Out is within 0.1 % of its way from its end.
StepResponse stepResponse(const GateDefinition& gate, double aBefore, double bBefore, double aAfter,
                          double bAfter, const LabCircuit& circuit = {});
