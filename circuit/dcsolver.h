// The lab's DC state of a gate at any input voltages, under the square law
// (squarelaw.h): every node's voltage, each element's current and region,
// the supply's current. Newton's method on the nodal equations of the
// gate's netlist (nodal.h); a result that did not converge says so in
// `converged`, which every caller checks before it shows a number.
#pragma once

#include "circuit/netlist.h"
#include "circuit/squarelaw.h"

#include <vector>

// What the lab's sliders set besides the inputs.
struct LabCircuit {
  double pullUpOhms = kPullUpOhms;  // R1 of the resistor gates
  double loadFarads = 10e-12;       // C_L on Out
};
inline constexpr double kLabMinPullUpOhms = 1e3;
inline constexpr double kLabMaxPullUpOhms = 100e3;
inline constexpr double kLabMaxLoadFarads = 1000e-12;

struct DcMosfet {
  MosfetRegion region = MosfetRegion::Off;
  double amps = 0.0;  // into the netlist's drain, out of its source
  bool reversed = false;
};

struct DcSolution {
  bool converged = false;
  int iterations = 0;                // Newton steps, all stages together
  std::vector<double> volts;         // by node index, as GateDefinition::nodes
  std::vector<DcMosfet> mosfets;     // as GateDefinition::mosfets
  std::vector<double> resistorAmps;  // from `from` to `to`
  double supplyAmps = 0.0;           // out of +5V
  // The largest current-law residual at a node solved for.
  double residualAmps = 0.0;
  // With lambda = 0 a saturated channel's current does not depend on its
  // drain: where both networks are saturated at the same current, every
  // Out between outLowest and outHighest solves the equations (the
  // transfer curve's vertical step). volts[kNodeOut] is then the middle of
  // that range; elsewhere both bounds equal it.
  bool outUndetermined = false;
  double outLowest = 0.0;
  double outHighest = 0.0;
};

struct DcOptions {
  int maxIterations = 200;     // Newton steps from the start
  bool sourceStepping = true;  // if those fail
};

// The DC state with inputs A and B at these voltages. The start, if
// given, is a solution nearby (the previous slider position): a slider
// move then takes two or three Newton steps.
DcSolution solveDc(const GateDefinition& gate, double aVolts, double bVolts, const LabCircuit& circuit = {},
                   const DcSolution* start = nullptr, const DcOptions& options = {});
