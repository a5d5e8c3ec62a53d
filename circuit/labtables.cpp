/*
 * Solves a gate at many input voltages and turns the results into curves, marked levels, edge
 * timings and CSV text. The input pairs come from sweepInputs, which holds the unswept input at a
 * level that leaves the output to the swept one. Along a sweep or a search, a converged solution
 * becomes the starting point of the next solve, so neighbouring points should be solved one after
 * another. Failed solves travel as flags, and the CSV writers then print a word instead of
 * numbers.
 */
#include "circuit/labtables.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kUnsolved = "unsolved";

// Fixed decimals, never "-0.0000".
std::string fixed(double x, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  std::string s = buffer;
  // At four decimals -0.00003 prints as "-0.0000", which holds nothing but '-', '0' and '.', and
  // loses its sign; "-0.0001" keeps it.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// ok is cleared but never set here, so one flag covers a whole run of calls. A failed solve leaves
// last alone. volts is empty when solveDc rejects its arguments, hence the 0.0.
double outAt(const GateDefinition& gate, Sweep sweep, double volts, const LabCircuit& circuit,
             DcSolution& last, bool& ok) {
  const InputVolts in = sweepInputs(gate, sweep, volts);
  DcSolution s = solveDc(gate, in.a, in.b, circuit, last.converged ? &last : nullptr);
  ok = ok && s.converged;
  if (s.converged) last = s;
  return s.volts.empty() ? 0.0 : s.volts[kNodeOut];
}

}  // namespace

const char* sweepName(Sweep sweep) {
  switch (sweep) {
    case Sweep::A: return "A";
    case Sweep::B: return "B";
    case Sweep::AB: return "AB";
  }
  return "";
}

double decidingVolts(const GateDefinition& gate) {
  // One low input already forces a NAND high, so the idle input must be high; for a NOR it is the
  // reverse.
  return gate.logic == GateLogic::Nand ? kSupplyVolts : 0.0;
}

InputVolts sweepInputs(const GateDefinition& gate, Sweep sweep, double volts) {
  const double other = decidingVolts(gate);
  switch (sweep) {
    case Sweep::A: return {volts, other};
    case Sweep::B: return {other, volts};
    case Sweep::AB: break;
  }
  return {volts, volts};
}

std::vector<TransferPoint> transferCurve(const GateDefinition& gate, Sweep sweep, const LabCircuit& circuit,
                                         int points) {
  std::vector<TransferPoint> curve;
  const DcSolution* last = nullptr;
  for (int i = 0; i < points; ++i) {
    TransferPoint p;
    p.inVolts = points > 1 ? kSupplyVolts * i / (points - 1) : 0.0;
    p.inputs = sweepInputs(gate, sweep, p.inVolts);
    p.dc = solveDc(gate, p.inputs.a, p.inputs.b, circuit, last);
    curve.push_back(p);
    // push_back may move the elements, so the pointer is taken afresh after each one and used
    // before the next.
    last = curve.back().dc.converged ? &curve.back().dc : nullptr;
  }
  return curve;
}

TransferLevels transferLevels(const GateDefinition& gate, Sweep sweep, const LabCircuit& circuit) {
  TransferLevels levels;
  bool ok = true;
  DcSolution last;
  levels.outputHighVolts = outAt(gate, sweep, 0.0, circuit, last, ok);
  levels.outputLowVolts = outAt(gate, sweep, kSupplyVolts, circuit, last, ok);
  // Out falls as the input rises: Out - V_in changes sign once.
  double lo = 0.0, hi = kSupplyVolts;
  for (int i = 0; i < 50 && ok; ++i) {
    // Out above mid puts the crossing higher, so lo moves up; fifty halvings of 5 V leave less
    // than 1e-14 V.
    const double mid = 0.5 * (lo + hi);
    (outAt(gate, sweep, mid, circuit, last, ok) > mid ? lo : hi) = mid;
  }
  levels.switchVolts = 0.5 * (lo + hi);
  // The slope by central differences on a 10 mV grid, each crossing of -1
  // refined by bisection.
  constexpr double kGrid = 0.01, kDelta = 1e-5;
  // Positive where the slope is above -1, negative where the curve falls more steeply, so a
  // unity-gain point shows as a change of sign.
  auto slopePlusOne = [&](double x) {
    return (outAt(gate, sweep, x + kDelta, circuit, last, ok) -
            outAt(gate, sweep, x - kDelta, circuit, last, ok)) /
               (2 * kDelta) +
           1.0;
  };
  std::vector<double> crossings;
  // Starting at kDelta keeps the lower sample at 0 V.
  double previous = slopePlusOne(kDelta);
  for (double x = kGrid; x <= kSupplyVolts - kDelta + 1e-12 && ok; x += kGrid) {
    const double here = slopePlusOne(std::fmin(x, kSupplyVolts - kDelta));
    if ((previous > 0.0) != (here > 0.0)) {
      double a = x - kGrid, b = x;
      // Knowing the direction of the sign change lets the bisection keep it between a and b either
      // way.
      const bool risingFromA = previous <= 0.0;
      for (int i = 0; i < 30; ++i) {
        const double mid = 0.5 * (a + b);
        ((slopePlusOne(mid) > 0.0) == risingFromA ? b : a) = mid;
      }
      crossings.push_back(0.5 * (a + b));
    }
    previous = here;
  }
  levels.converged = ok;
  // With fewer than two crossings both input levels stay 0, so the noise margins mean something
  // only when unityGain is set.
  if (crossings.size() >= 2) {
    levels.unityGain = true;
    levels.inputLowVolts = crossings.front();
    levels.inputHighVolts = crossings.back();
  }
  return levels;
}

std::string transferCsv(const GateDefinition& gate, const LabCircuit& circuit) {
  std::string csv = "Sweep,A (V),B (V),Out (V),Current (mA)\n";
  for (Sweep sweep : kSweeps)
    for (const TransferPoint& p : transferCurve(gate, sweep, circuit)) {
      csv += std::string(sweepName(sweep)) + ',' + fixed(p.inputs.a, 4) + ',' + fixed(p.inputs.b, 4) + ',';
      if (p.dc.converged)
        csv += fixed(p.dc.volts[kNodeOut], 4) + ',' + fixed(p.dc.supplyAmps * 1e3, 4);
      else
        csv += std::string(kUnsolved) + ',' + kUnsolved;
      csv += '\n';
    }
  return csv;
}

std::vector<TimingRow> timingRows(const GateDefinition& gate, const LabCircuit& circuit) {
  std::vector<TimingRow> rows;
  for (Sweep input : {Sweep::A, Sweep::B})
    for (bool rising : {true, false}) {
      // For a NAND, the rise of A steps the inputs from (0, 5) to (5, 5), and its fall goes back.
      const InputVolts low = sweepInputs(gate, input, 0.0), high = sweepInputs(gate, input, kSupplyVolts);
      const InputVolts from = rising ? low : high, to = rising ? high : low;
      rows.push_back({input, rising, stepResponse(gate, from.a, from.b, to.a, to.b, circuit)});
    }
  return rows;
}

std::string timingCsv(const std::vector<TimingRow>& rows) {
  std::string csv = "Input,Edge,Out from (V),Out to (V),Delay (ns),Transition (ns)\n";
  for (const TimingRow& row : rows) {
    csv += std::string(sweepName(row.input)) + ',' + (row.rising ? "rise" : "fall") + ',';
    const StepResponse& r = row.response;
    if (r.converged)
      csv += fixed(r.outFrom, 4) + ',' + fixed(r.outTo, 4) + ',' + fixed(r.delaySeconds * 1e9, 3) + ',' +
             fixed(r.transitionSeconds() * 1e9, 3);
    else
      csv += std::string(kUnsolved) + ',' + kUnsolved + ',' + kUnsolved + ',' + kUnsolved;
    csv += '\n';
  }
  return csv;
}
