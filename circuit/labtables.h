// The lab's curves and timings of a gate under the square law, and the
// CSV text the export writes of them: the transfer curve of each input
// swept with the other at the level that lets it decide, its marked
// levels (V_M, unity gain, output levels, noise margins), and the step
// response of each input's rise and fall. Plain text, the same whatever
// the locale.
#pragma once

#include "circuit/dcsolver.h"
#include "circuit/transient.h"

#include <string>
#include <vector>

// Which input is swept: A, B, or both tied together.
enum class Sweep : std::uint8_t { A, B, AB };
inline constexpr Sweep kSweeps[] = {Sweep::A, Sweep::B, Sweep::AB};
// "A", "B", "AB": the CSV's first column and the pictures' names.
const char* sweepName(Sweep sweep);

// The level of the other input that lets the swept one decide the output:
// 5 V for a NAND, 0 V for a NOR.
double decidingVolts(const GateDefinition& gate);
// The inputs (A, B) with the swept input at volts.
struct InputVolts {
  double a, b;
};
InputVolts sweepInputs(const GateDefinition& gate, Sweep sweep, double volts);

struct TransferPoint {
  double inVolts = 0.0;
  InputVolts inputs{0.0, 0.0};
  DcSolution dc;
};

// The swept input from 0 to 5 V in points - 1 equal steps (101 points:
// 0.05 V), each point started from the one before.
std::vector<TransferPoint> transferCurve(const GateDefinition& gate, Sweep sweep, const LabCircuit& circuit,
                                         int points = 101);

// The levels a course reads off a transfer curve. V_IL and V_IH are where
// the curve's slope is -1 (the first and last such input); V_OH and V_OL
// the output with the swept input at 0 V and at 5 V, the levels the gate
// hands the next; the noise margins NM_L = V_IL - V_OL and
// NM_H = V_OH - V_IH. A curve that is nowhere that steep (a small R1) has
// no unity-gain points, and then no noise margins.
struct TransferLevels {
  bool converged = false;
  double switchVolts = 0.0;  // V_M: Out = V_in
  bool unityGain = false;
  double inputLowVolts = 0.0;    // V_IL
  double inputHighVolts = 0.0;   // V_IH
  double outputLowVolts = 0.0;   // V_OL
  double outputHighVolts = 0.0;  // V_OH
  double noiseMarginLow() const { return inputLowVolts - outputLowVolts; }
  double noiseMarginHigh() const { return outputHighVolts - inputHighVolts; }
};
TransferLevels transferLevels(const GateDefinition& gate, Sweep sweep, const LabCircuit& circuit);

// "Sweep,A (V),B (V),Out (V),Current (mA)" and the sweeps A, B and AB of
// 101 rows each; four decimals; "unsolved" where a point did not converge.
std::string transferCsv(const GateDefinition& gate, const LabCircuit& circuit);

// A step of one input at t = 0, the other at its deciding level.
struct TimingRow {
  Sweep input = Sweep::A;  // A or B
  bool rising = true;      // the input's edge
  StepResponse response;
};
// A rise, A fall, B rise, B fall.
std::vector<TimingRow> timingRows(const GateDefinition& gate, const LabCircuit& circuit);
// "Input,Edge,Out from (V),Out to (V),Delay (ns),Transition (ns)" and a
// line for each row: volts with four decimals, times in ns with three;
// "unsolved" where the response did not converge.
std::string timingCsv(const std::vector<TimingRow>& rows);
