#include "circuit/transient.h"

#include "circuit/nodal.h"

#include <algorithm>
#include <cmath>

namespace {

// Trapezoidal integration of C_L dV/dt = i(V) with the step controlled by
// the local error: each step is also taken by backward Euler, and their
// difference (backward Euler's error, of order h^2) is held below
// kStepTolerance; the trapezoidal result, of order h^3, is kept.
constexpr double kStepTolerance = 2e-4;  // V
constexpr double kFirstStep = 1e-13;     // s
constexpr int kMaxSteps = 200000;

struct Sample {
  double t, v, slope;  // Out and dV/dt
};

// A point where Out crosses level between two samples, on the cubic that
// matches both values and slopes.
double crossing(const Sample& p, const Sample& q, double level) {
  const double h = q.t - p.t;
  auto at = [&](double s) {
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p.v + (s3 - 2 * s2 + s) * h * p.slope + (-2 * s3 + 3 * s2) * q.v +
           (s3 - s2) * h * q.slope;
  };
  double lo = 0.0, hi = 1.0;
  const bool rising = q.v > p.v;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    ((at(mid) < level) == rising ? lo : hi) = mid;
  }
  return p.t + 0.5 * (lo + hi) * h;
}

}  // namespace

StepResponse stepResponse(const GateDefinition& gate, double aBefore, double bBefore, double aAfter,
                          double bAfter, const LabCircuit& circuit) {
  StepResponse r;
  const DcSolution before = solveDc(gate, aBefore, bBefore, circuit);
  if (!before.converged) return r;
  const DcSolution after = solveDc(gate, aAfter, bAfter, circuit, &before);
  if (!after.converged || !(circuit.loadFarads >= 0.0) || !std::isfinite(circuit.loadFarads)) return r;
  r.outFrom = before.volts[kNodeOut];
  r.outTo = after.volts[kNodeOut];
  const double way = r.outTo - r.outFrom;
  const double levels[3] = {0.5 * kSupplyVolts, r.outFrom + 0.1 * way, r.outFrom + 0.9 * way};
  double* marks[3] = {&r.delaySeconds, &r.tenPercentSeconds, &r.ninetyPercentSeconds};

  const GateEquations eq(gate, circuit.pullUpOhms);
  const int n = eq.nodeCount();
  std::vector<bool> pinned(n, false);
  for (int node : {kNodeSupply, kNodeGround, kNodeA, kNodeB}) pinned[node] = true;
  std::vector<bool> outPinned = pinned;
  outPinned[kNodeOut] = true;
  std::vector<double> v = before.volts, out;
  v[kNodeA] = aAfter;
  v[kNodeB] = bAfter;
  const double lowest = -1.0, highest = kSupplyVolts + 1.0;

  // Without a load, or where the step leaves Out where it was, Out
  // follows the inputs at once.
  if (circuit.loadFarads == 0.0 || std::abs(way) < 1e-9) {
    r.seconds = {0.0, 0.0};
    r.outVolts = {r.outFrom, r.outTo};
    r.supplyAmps = {before.supplyAmps, after.supplyAmps};
    for (int k = 0; k < 3; ++k)
      if ((levels[k] - r.outFrom) * (levels[k] - r.outTo) <= 0.0) *marks[k] = 0.0;
    r.converged = true;
    return r;
  }
  const double c = circuit.loadFarads;
  // The state just after the step: Out as before, the series node at once
  // where the new inputs put it.
  if (!eq.solve(v, outPinned, {}, lowest, highest, 200).converged) return r;
  eq.currents(v, out);
  Sample last{0.0, v[kNodeOut], -out[kNodeOut] / c};
  r.seconds.push_back(0.0);
  r.outVolts.push_back(last.v);
  r.supplyAmps.push_back(out[kNodeSupply]);

  const double settled = 1e-3 * std::abs(way) + 1e-9;
  double h = kFirstStep;
  for (int steps = 0; steps < kMaxSteps; ++steps) {
    if (std::abs(last.v - r.outTo) <= settled && r.ninetyPercentSeconds >= 0.0) {
      r.converged = true;
      break;
    }
    std::vector<double> be = v, tr = v;
    const double g = c / h;
    const bool beOk = eq.solve(be, pinned, {g, g * last.v}, lowest, highest, 100).converged;
    const bool trOk =
        eq.solve(tr, pinned, {2 * g, 2 * g * last.v + c * last.slope}, lowest, highest, 100).converged;
    const double error = std::abs(be[kNodeOut] - tr[kNodeOut]);
    if (!beOk || !trOk || error > kStepTolerance) {
      h *= beOk && trOk ? std::fmax(0.2, 0.9 * std::sqrt(kStepTolerance / error)) : 0.25;
      if (h < 1e-18) return r;
      continue;
    }
    v = tr;
    eq.currents(v, out);
    const Sample next{last.t + h, v[kNodeOut], -out[kNodeOut] / c};
    for (int k = 0; k < 3; ++k)
      if (*marks[k] < 0.0 && (levels[k] - last.v) * (levels[k] - next.v) <= 0.0 && next.v != last.v)
        *marks[k] = crossing(last, next, levels[k]);
    r.seconds.push_back(next.t);
    r.outVolts.push_back(next.v);
    r.supplyAmps.push_back(out[kNodeSupply]);
    last = next;
    h *= error > 0.0 ? std::fmin(2.0, 0.9 * std::sqrt(kStepTolerance / error)) : 2.0;
  }
  return r;
}
