#include "circuit/dcsolver.h"

#include "circuit/nodal.h"

#include <cmath>

namespace {

std::vector<bool> sourcesPinned(int nodes) {
  std::vector<bool> pinned(nodes, false);
  for (int n : {kNodeSupply, kNodeGround, kNodeA, kNodeB}) pinned[n] = true;
  return pinned;
}

void setSources(std::vector<double>& v, double scale, double a, double b) {
  v[kNodeSupply] = scale * kSupplyVolts;
  v[kNodeGround] = 0.0;
  v[kNodeA] = scale * a;
  v[kNodeB] = scale * b;
}

// Convergence from any start: Newton's steps are damped (no node moves
// more than half a volt a step) and every node is kept between the rails.
// Where that still fails, source stepping: the supply and the inputs rise
// from 0 V (where all nodes at 0 V is the solution) to their values, each
// stage starting from the last; a stage that fails is taken in two halves.
bool solveWithSteps(const GateEquations& eq, std::vector<double>& v, double a, double b,
                    const DcOptions& options, int& iterations) {
  const std::vector<bool> pinned = sourcesPinned(eq.nodeCount());
  const double lowest = std::fmin(0.0, std::fmin(a, b)), highest = std::fmax(kSupplyVolts, std::fmax(a, b));
  setSources(v, 1.0, a, b);
  NewtonOutcome o = eq.solve(v, pinned, {}, lowest, highest, options.maxIterations);
  iterations += o.iterations;
  if (o.converged || !options.sourceStepping) return o.converged;
  for (int node = kNodeOut; node < eq.nodeCount(); ++node) v[node] = 0.0;
  double done = 0.0, step = 0.25;
  while (done < 1.0) {
    if (step < 1e-4) return false;
    const double next = std::fmin(1.0, done + step);
    std::vector<double> trial = v;
    setSources(trial, next, a, b);
    o = eq.solve(trial, pinned, {}, next * lowest, next * highest, options.maxIterations);
    iterations += o.iterations;
    if (o.converged) {
      v = trial;
      done = next;
      step *= 2.0;
    } else {
      step *= 0.5;
    }
  }
  return true;
}

// The current that the rest of the circuit drives into Out with Out held
// at outVolts and the other nodes solved: positive while the pull-up
// network wins. It never rises with outVolts.
double currentIntoOut(const GateEquations& eq, std::vector<double> v, double outVolts, bool& ok) {
  std::vector<bool> pinned = sourcesPinned(eq.nodeCount());
  pinned[kNodeOut] = true;
  v[kNodeOut] = outVolts;
  ok = eq.solve(v, pinned, {}, 0.0, kSupplyVolts, 200).converged;
  std::vector<double> out;
  eq.currents(v, out);
  return -out[kNodeOut];
}

// The nodes solved with Out held where v has it.
std::vector<double> pinnedSolution(const GateEquations& eq, std::vector<double> v) {
  std::vector<bool> pinned = sourcesPinned(eq.nodeCount());
  pinned[kNodeOut] = true;
  eq.solve(v, pinned, {}, 0.0, kSupplyVolts, 200);
  return v;
}

// With lambda = 0, both networks saturated at the same current leave Out
// free over a range (see DcSolution): found here by probing 10 mV to
// either side of the solution and, where the current law still holds
// there with no conductance at Out, by bisection for the ends of the
// range, where a channel at Out leaves saturation and conducts again. A
// determined Out, however steep the curve, gives at least
// beta/2 (10 mV)^2 = 125 nA at the probes.
void findOutRange(const GateEquations& eq, DcSolution& s) {
  constexpr double kFlatAmps = 1e-9, kFlatSiemens = 1e-9, kProbeVolts = 0.01;
  const double out = s.volts[kNodeOut];
  s.outLowest = s.outHighest = out;
  bool ok = true;
  auto flat = [&](double at) {
    std::vector<double> v = s.volts;
    v[kNodeOut] = at;
    return std::abs(currentIntoOut(eq, s.volts, at, ok)) < kFlatAmps && ok &&
           eq.outConductance(pinnedSolution(eq, v)) < kFlatSiemens;
  };
  const bool below = out - kProbeVolts >= 0.0 && flat(out - kProbeVolts);
  const bool above = !below && out + kProbeVolts <= kSupplyVolts && flat(out + kProbeVolts);
  if (!below && !above) return;
  // The leak may have put the solution itself just outside the range:
  // bisect from the probe that is inside.
  const double inside = below ? out - kProbeVolts : out + kProbeVolts;
  auto edge = [&](double in, double outside) {
    for (int i = 0; i < 40; ++i) {
      const double mid = 0.5 * (in + outside);
      (flat(mid) ? in : outside) = mid;
    }
    return in;
  };
  s.outLowest = edge(inside, 0.0);
  s.outHighest = edge(inside, kSupplyVolts);
  s.outUndetermined = true;
  // The middle of the range: the lab draws the whole range as the curve's
  // vertical step and puts its operating point there.
  const double middle = 0.5 * (s.outLowest + s.outHighest);
  std::vector<bool> pinned = sourcesPinned(eq.nodeCount());
  pinned[kNodeOut] = true;
  s.volts[kNodeOut] = middle;
  eq.solve(s.volts, pinned, {}, 0.0, kSupplyVolts, 200);
}

}  // namespace

DcSolution solveDc(const GateDefinition& gate, double aVolts, double bVolts, const LabCircuit& circuit,
                   const DcSolution* start, const DcOptions& options) {
  DcSolution s;
  const int n = static_cast<int>(gate.nodes.size());
  if (!std::isfinite(aVolts) || !std::isfinite(bVolts) || !(circuit.pullUpOhms > 0.0) ||
      !std::isfinite(circuit.pullUpOhms))
    return s;
  const GateEquations eq(gate, circuit.pullUpOhms);
  if (start != nullptr && static_cast<int>(start->volts.size()) == n)
    s.volts = start->volts;
  else
    s.volts.assign(n, 0.5 * kSupplyVolts);
  s.converged = solveWithSteps(eq, s.volts, aVolts, bVolts, options, s.iterations);
  if (!s.converged) return s;
  findOutRange(eq, s);

  std::vector<double> out;
  eq.currents(s.volts, out);
  for (int node = kNodeOut; node < n; ++node) s.residualAmps = std::fmax(s.residualAmps, std::abs(out[node]));
  s.supplyAmps = out[kNodeSupply];
  for (const NetMosfet& m : gate.mosfets) {
    const ChannelCurrent c = channelCurrent(m.channel, s.volts[m.gate], s.volts[m.drain], s.volts[m.source]);
    s.mosfets.push_back({c.region, c.amps, c.reversed});
  }
  for (const NetResistor& r : gate.resistors)
    s.resistorAmps.push_back((s.volts[r.from] - s.volts[r.to]) / circuit.pullUpOhms);
  return s;
}
