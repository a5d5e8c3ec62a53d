/*
 * Adds up the currents leaving a gate's nodes, with their derivatives, and finds the node voltages
 * from them by Newton's method. solve() repeats the summing pass for each new guess, while
 * outConductance() makes it once around voltages already found. Both add the leak themselves and
 * hand a reduced dense system to the same elimination routine. Nothing is kept between calls but
 * the gate and the resistance.
 */
#include "circuit/nodal.h"

#include <algorithm>
#include <cmath>

// Only the gate's address is kept, so the gate must outlive this object.
GateEquations::GateEquations(const GateDefinition& gate, double pullUpOhms)
    : gate_(&gate), pullUpOhms_(pullUpOhms) {}

void GateEquations::currents(const std::vector<double>& v, std::vector<double>& out,
                             std::vector<double>* jacobian) const {
  const int n = nodeCount();
  out.assign(n, 0.0);
  if (jacobian != nullptr) jacobian->assign(static_cast<std::size_t>(n) * n, 0.0);
  auto addJ = [&](int row, int col, double value) {
    if (jacobian != nullptr) (*jacobian)[static_cast<std::size_t>(row) * n + col] += value;
  };
  // The resistance is pullUpOhms_, not r.ohms, and must not be zero. What an element adds at one
  // end it takes off at the other, so its currents cancel over all nodes.
  for (const NetResistor& r : gate_->resistors) {
    const double g = 1.0 / pullUpOhms_;
    const double i = g * (v[r.from] - v[r.to]);
    out[r.from] += i;
    out[r.to] -= i;
    addJ(r.from, r.from, g);
    addJ(r.from, r.to, -g);
    addJ(r.to, r.from, -g);
    addJ(r.to, r.to, g);
  }
  for (const NetMosfet& m : gate_->mosfets) {
    const ChannelCurrent c = channelCurrent(m.channel, v[m.gate], v[m.drain], v[m.source]);
    out[m.drain] += c.amps;
    out[m.source] -= c.amps;
    addJ(m.drain, m.gate, c.dGate);
    addJ(m.drain, m.drain, c.dDrain);
    addJ(m.drain, m.source, c.dSource);
    addJ(m.source, m.gate, -c.dGate);
    addJ(m.source, m.drain, -c.dDrain);
    addJ(m.source, m.source, -c.dSource);
  }
}

namespace {

// Gaussian elimination with partial pivoting on a small dense system;
// false when it is singular.
bool solveLinear(std::vector<double>& a, std::vector<double>& b, int n) {
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    for (int r = k + 1; r < n; ++r)
      if (std::abs(a[r * n + k]) > std::abs(a[pivot * n + k])) pivot = r;
    // The negated test refuses a NaN pivot as well as a zero one.
    if (!(std::abs(a[pivot * n + k]) > 0.0)) return false;
    if (pivot != k) {
      for (int c = 0; c < n; ++c) std::swap(a[k * n + c], a[pivot * n + c]);
      std::swap(b[k], b[pivot]);
    }
    for (int r = k + 1; r < n; ++r) {
      const double f = a[r * n + k] / a[k * n + k];
      for (int c = k; c < n; ++c) a[r * n + c] -= f * a[k * n + c];
      b[r] -= f * b[k];
    }
  }
  // Back substitution goes upwards because row k needs the solved values that b already holds
  // below it.
  for (int k = n - 1; k >= 0; --k) {
    double s = b[k];
    for (int c = k + 1; c < n; ++c) s -= a[k * n + c] * b[c];
    b[k] = s / a[k * n + k];
  }
  return true;
}

}  // namespace

NewtonOutcome GateEquations::solve(std::vector<double>& volts, const std::vector<bool>& pinned,
                                   OutCompanion atOut, double lowest, double highest,
                                   int maxIterations) const {
  const int n = nodeCount();
  std::vector<int> unknown;  // node of each unknown
  for (int node = kNodeOut; node < n; ++node)
    if (!pinned[node]) unknown.push_back(node);
  const int u = static_cast<int>(unknown.size());
  NewtonOutcome outcome;
  std::vector<double> out, jacobian, a(static_cast<std::size_t>(u) * u), f(u);
  // Each pass tests the voltages before moving them, so converged volts are exactly those tested;
  // on failure volts holds the last guess. With every node pinned, the first pass converges at
  // once.
  for (outcome.iterations = 0; outcome.iterations < maxIterations; ++outcome.iterations) {
    currents(volts, out, &jacobian);
    // The current law is held to 10 pA, or where a time step's companion
    // carries far more (a large C_L over a short step), to 1e-12 of that:
    // rounding alone leaves more than 10 pA there.
    double worstExcess = -HUGE_VAL, worstAmps = 0.0;
    for (int i = 0; i < u; ++i) {
      const int node = unknown[i];
      f[i] = out[node] + kLeakSiemens * volts[node];
      double scale = 0.0;
      if (node == kNodeOut) {
        f[i] += atOut.conductance * volts[node] - atOut.amps;
        scale = std::abs(atOut.conductance * volts[node]) + std::abs(atOut.amps);
      }
      for (int j = 0; j < u; ++j) a[i * u + j] = jacobian[static_cast<std::size_t>(node) * n + unknown[j]];
      a[i * u + i] += kLeakSiemens + (node == kNodeOut ? atOut.conductance : 0.0);
      worstAmps = std::max(worstAmps, std::abs(f[i]));
      worstExcess = std::max(worstExcess, std::abs(f[i]) - (1e-11 + 1e-12 * scale));
    }
    if (!std::isfinite(worstAmps)) return outcome;
    // Newton solves J * step = -f. solveLinear leaves the step in f and uses up a, so both are
    // refilled on every pass.
    for (double& x : f) x = -x;
    if (!solveLinear(a, f, u)) return outcome;
    double worstStep = 0.0;
    for (double d : f) worstStep = std::max(worstStep, std::abs(d));
    if (!std::isfinite(worstStep)) return outcome;
    // Converged when the current law holds and Newton's next step would
    // move no node by more than a nanovolt.
    if (worstExcess < 0.0 && worstStep < 1e-9) {
      outcome.converged = true;
      return outcome;
    }
    // One factor for all nodes keeps the step's direction: a worst step of 2 V gives 0.5 / 2 =
    // 0.25, a quarter of every move.
    const double damping = worstStep > kMaxStepVolts ? kMaxStepVolts / worstStep : 1.0;
    for (int i = 0; i < u; ++i)
      volts[unknown[i]] = std::clamp(volts[unknown[i]] + damping * f[i], lowest, highest);
  }
  return outcome;
}

double GateEquations::outConductance(const std::vector<double>& volts) const {
  const int n = nodeCount();
  std::vector<double> out, jacobian;
  currents(volts, out, &jacobian);
  auto j = [&](int row, int col) { return jacobian[static_cast<std::size_t>(row) * n + col]; };
  // The internal nodes' block, and its solution for each internal node's
  // response to a volt at Out.
  const int m = n - kFirstInternalNode;
  double g = j(kNodeOut, kNodeOut) + kLeakSiemens;
  if (m == 0) return g;
  std::vector<double> block(static_cast<std::size_t>(m) * m), response(m);
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < m; ++c) block[r * m + c] = j(kFirstInternalNode + r, kFirstInternalNode + c);
    block[r * m + r] += kLeakSiemens;
    response[r] = -j(kFirstInternalNode + r, kNodeOut);
  }
  // Without a solution for the internal nodes, the result is the conductance with them held still.
  if (!solveLinear(block, response, m)) return g;
  // Leaks aside, 10 mS from Out to an internal node and 10 mS on to a rail give a response of 10 /
  // 20 = 0.5 and g = 10 - 10 * 0.5 = 5 mS, the two in series.
  for (int c = 0; c < m; ++c) g += j(kNodeOut, kFirstInternalNode + c) * response[c];
  return g;
}
