// DC operating point of a gate: nodal analysis over the conducting
// elements, repeated until the transistors' on/off states agree with the
// voltages they produce.
//
// A conducting MOSFET is a 100 Ohm channel ("linear") or, where its source
// node would pass its gate's level minus the threshold (N) or plus it (P),
// a clamp that holds the source node at that weak level and passes whatever
// current the node needs. Fixed nodes are the rails and the two inputs;
// a node that no conducting element joins to a fixed one floats.
#include "circuit/solver.h"

#include <algorithm>
#include <cmath>

namespace {

// Voltages this close count as equal, so a source clamped at exactly
// V_G - V_T still has V_GS >= V_T.
constexpr double kToleranceVolts = 1e-6;
constexpr double kToleranceAmps = 1e-12;

enum class Mode : std::uint8_t { Off, Linear, Clamp };

bool isFixed(int node) { return node < kNodeOut; }

double fixedVolts(int node, bool a, bool b) {
  switch (node) {
    case kNodeSupply: return kSupplyVolts;
    case kNodeA: return a ? kSupplyVolts : 0.0;
    case kNodeB: return b ? kSupplyVolts : 0.0;
    default: return 0.0;
  }
}

// The weak level a conducting channel cannot pass: N channel V_G - V_T,
// P channel V_G + |V_T|.
double clampLevel(const NetMosfet& m, double gateVolts) {
  return m.channel == Channel::N ? gateVolts - kThresholdVolts : gateVolts + kThresholdVolts;
}

// Solves A x = y in place by Gaussian elimination with partial pivoting;
// false when the system is singular.
bool solveLinear(std::vector<std::vector<double>>& m, std::vector<double>& y) {
  const std::size_t n = y.size();
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r) {
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    }
    if (std::abs(m[pivot][col]) < 1e-15) return false;
    std::swap(m[pivot], m[col]);
    std::swap(y[pivot], y[col]);
    for (std::size_t r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = m[r][col] / m[col][col];
      if (f == 0.0) continue;
      for (std::size_t c = col; c < n; ++c) m[r][c] -= f * m[col][c];
      y[r] -= f * y[col];
    }
  }
  for (std::size_t r = 0; r < n; ++r) y[r] /= m[r][r];
  return true;
}

class GateSolver {
public:
  GateSolver(const GateDefinition& gate, bool a, bool b, int steps)
      : gate_(gate), a_(a), b_(b), steps_(steps), nodeCount_(static_cast<int>(gate.nodes.size())) {}

  GateSolution solve();

private:
  double gateVolts(const NetMosfet& m) const { return fixedVolts(m.gate, a_, b_); }
  void findDrive();
  void solveNodes();
  bool settle();
  // The terminal the solver takes as the source: the lower (N) or higher
  // (P) of drain and source, the designed one on a tie or while the other
  // floats.
  int sourceOf(std::size_t k) const;
  GateSolution result() const;

  const GateDefinition& gate_;
  bool a_;
  bool b_;
  int steps_;
  int nodeCount_;
  std::vector<Mode> modes_;
  std::vector<NodeDrive> drive_;
  std::vector<double> volts_;
  std::vector<double> clampAmps_;  // by MOSFET, while in Clamp
  std::vector<int> clampedNode_;   // by MOSFET, while in Clamp
};

void GateSolver::findDrive() {
  // Driven: reached from a fixed node through resistors and linear
  // channels without passing a node that a clamp holds; weak: a held node,
  // or reached only through one; else floating.
  drive_.assign(nodeCount_, NodeDrive::Floating);
  for (int n = 0; n < kNodeOut && n < nodeCount_; ++n) drive_[n] = NodeDrive::Driven;
  std::vector<bool> held(nodeCount_, false);
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    if (modes_[k] == Mode::Clamp && !isFixed(clampedNode_[k])) held[clampedNode_[k]] = true;
  }
  auto spread = [&](NodeDrive level, bool weak) {
    for (bool grew = true; grew;) {
      grew = false;
      auto join = [&](int x, int y) {
        if (drive_[x] == NodeDrive::Floating || drive_[y] != NodeDrive::Floating) return;
        if (!weak && held[y]) return;
        drive_[y] = level;
        grew = true;
      };
      for (const NetResistor& r : gate_.resistors) {
        join(r.from, r.to);
        join(r.to, r.from);
      }
      for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
        if (modes_[k] == Mode::Off || (modes_[k] == Mode::Clamp && !weak)) continue;
        join(gate_.mosfets[k].drain, gate_.mosfets[k].source);
        join(gate_.mosfets[k].source, gate_.mosfets[k].drain);
      }
    }
  };
  spread(NodeDrive::Driven, false);
  spread(NodeDrive::Weak, true);
}

void GateSolver::solveNodes() {
  // Unknowns: the voltage of every node that is neither fixed nor
  // floating, then the current of every clamp (into its source node).
  std::vector<int> unknown(nodeCount_, -1);
  int n = 0;
  for (int node = kNodeOut; node < nodeCount_; ++node) {
    if (drive_[node] != NodeDrive::Floating) unknown[node] = n++;
  }
  std::vector<int> clampRow(gate_.mosfets.size(), -1);
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    if (modes_[k] == Mode::Clamp) clampRow[k] = n++;
  }
  std::vector<std::vector<double>> m(n, std::vector<double>(n, 0.0));
  std::vector<double> y(n, 0.0);
  for (int node = 0; node < nodeCount_; ++node) {
    volts_[node] = isFixed(node) ? fixedVolts(node, a_, b_) : 0.0;
  }
  // A conductance g between x and y: KCL rows of the unknown ends.
  auto stamp = [&](int x, int z, double g) {
    for (auto [p, q] : {std::pair{x, z}, std::pair{z, x}}) {
      if (unknown[p] < 0) continue;
      m[unknown[p]][unknown[p]] += g;
      if (unknown[q] >= 0) {
        m[unknown[p]][unknown[q]] -= g;
      } else {
        y[unknown[p]] += g * volts_[q];
      }
    }
  };
  for (const NetResistor& r : gate_.resistors) stamp(r.from, r.to, 1.0 / r.ohms);
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    const NetMosfet& t = gate_.mosfets[k];
    if (modes_[k] == Mode::Linear) stamp(t.drain, t.source, 1.0 / kMosfetOnOhms);
    if (modes_[k] != Mode::Clamp) continue;
    // The clamp's current i flows from its other terminal into the
    // clamped node, whose voltage it fixes.
    const int held = clampedNode_[k];
    const int other = held == t.source ? t.drain : t.source;
    const int row = clampRow[k];
    if (unknown[held] >= 0) {
      m[unknown[held]][row] -= 1.0;  // KCL: conductance terms - i = injections
      m[row][unknown[held]] = 1.0;
      y[row] = clampLevel(t, gateVolts(t));
    } else {
      m[row][row] = 1.0;  // a fixed node needs no clamp: no current
    }
    if (unknown[other] >= 0) m[unknown[other]][row] += 1.0;
  }
  if (!solveLinear(m, y)) {
    // Only a node hanging from a clamp's far side with nothing else can
    // leave the system singular: it has no voltage of its own.
    for (int node = kNodeOut; node < nodeCount_; ++node) {
      if (unknown[node] >= 0) drive_[node] = NodeDrive::Floating;
    }
    std::fill(clampAmps_.begin(), clampAmps_.end(), 0.0);
    return;
  }
  for (int node = kNodeOut; node < nodeCount_; ++node) {
    if (unknown[node] >= 0) volts_[node] = y[unknown[node]];
  }
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    clampAmps_[k] = clampRow[k] >= 0 ? y[clampRow[k]] : 0.0;
  }
}

int GateSolver::sourceOf(std::size_t k) const {
  const NetMosfet& t = gate_.mosfets[k];
  const bool drainFloats = drive_[t.drain] == NodeDrive::Floating;
  const bool sourceFloats = drive_[t.source] == NodeDrive::Floating;
  if (drainFloats || sourceFloats) return t.source;
  const double dv = volts_[t.drain] - volts_[t.source];
  if (std::abs(dv) <= kToleranceVolts) return t.source;
  const bool drainLower = dv < 0;
  return (t.channel == Channel::N) == drainLower ? t.drain : t.source;
}

// One look at every transistor against the voltages; true when none
// changes its mode.
bool GateSolver::settle() {
  bool stable = true;
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    const NetMosfet& t = gate_.mosfets[k];
    const double vg = gateVolts(t);
    const bool isN = t.channel == Channel::N;
    const int s = sourceOf(k);
    const int d = s == t.source ? t.drain : t.source;
    const bool known = drive_[s] != NodeDrive::Floating && drive_[d] != NodeDrive::Floating;
    switch (modes_[k]) {
      case Mode::Linear: {
        if (!known) break;
        const double control = isN ? vg - volts_[s] : volts_[s] - vg;
        if (control >= kThresholdVolts - kToleranceVolts) break;
        // The source went past the weak level: hold it there if it can
        // be held (not a fixed node, and a level the rails allow).
        const double level = clampLevel(t, vg);
        const bool reachable = level >= -kToleranceVolts && level <= kSupplyVolts + kToleranceVolts;
        modes_[k] = !isFixed(s) && reachable ? Mode::Clamp : Mode::Off;
        clampedNode_[k] = s;
        stable = false;
        break;
      }
      case Mode::Clamp: {
        // A clamp only ever passes current towards its held node from a
        // terminal beyond the weak level; if the current turns back, the
        // channel conducts normally again, and if the far terminal fell
        // short of the level, nothing drives the held node any more.
        const int held = clampedNode_[k];
        const int other = held == t.source ? t.drain : t.source;
        const double level = clampLevel(t, vg);
        const bool farBeyond =
            drive_[other] != NodeDrive::Floating &&
            (isN ? volts_[other] >= level - kToleranceVolts : volts_[other] <= level + kToleranceVolts);
        if (!farBeyond) {
          modes_[k] = Mode::Off;
          stable = false;
        } else if ((isN ? clampAmps_[k] : -clampAmps_[k]) < -kToleranceAmps) {
          modes_[k] = Mode::Linear;
          stable = false;
        }
        break;
      }
      case Mode::Off: {
        if (!known) break;
        const double control = isN ? vg - volts_[s] : volts_[s] - vg;
        if (control >= kThresholdVolts + kToleranceVolts) {
          modes_[k] = Mode::Linear;
          stable = false;
        }
        break;
      }
    }
  }
  return stable;
}

GateSolution GateSolver::solve() {
  modes_.assign(gate_.mosfets.size(), Mode::Off);
  clampAmps_.assign(gate_.mosfets.size(), 0.0);
  clampedNode_.assign(gate_.mosfets.size(), -1);
  volts_.assign(nodeCount_, 0.0);
  // Start with every channel on that its gate could turn on, whatever
  // the voltage of its source between the rails.
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    const NetMosfet& t = gate_.mosfets[k];
    const double vg = gateVolts(t);
    const double best = t.channel == Channel::N ? vg : kSupplyVolts - vg;
    if (best >= kThresholdVolts - kToleranceVolts) modes_[k] = Mode::Linear;
  }
  bool settled = false;
  for (int step = 0; step < steps_ && !settled; ++step) {
    findDrive();
    solveNodes();
    settled = settle();
  }
  GateSolution out = result();
  out.settled = settled;
  return out;
}

GateSolution GateSolver::result() const {
  GateSolution out;
  out.a = a_;
  out.b = b_;
  out.nodes.resize(nodeCount_);
  for (int node = 0; node < nodeCount_; ++node) {
    out.nodes[node].drive = drive_[node];
    out.nodes[node].volts = drive_[node] == NodeDrive::Floating ? 0.0 : volts_[node];
  }
  auto nodeVolts = [&](int node) { return out.nodes[node].volts; };
  out.resistors.resize(gate_.resistors.size());
  double supply = 0.0;
  for (std::size_t k = 0; k < gate_.resistors.size(); ++k) {
    const NetResistor& r = gate_.resistors[k];
    const bool open = drive_[r.from] == NodeDrive::Floating || drive_[r.to] == NodeDrive::Floating;
    const double amps = open ? 0.0 : (nodeVolts(r.from) - nodeVolts(r.to)) / r.ohms;
    out.resistors[k].amps = amps;
    if (r.from == kNodeSupply) supply += amps;
    if (r.to == kNodeSupply) supply -= amps;
  }
  out.mosfets.resize(gate_.mosfets.size());
  for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
    const NetMosfet& t = gate_.mosfets[k];
    MosfetState& st = out.mosfets[k];
    const int s = sourceOf(k);
    st.conducts = modes_[k] != Mode::Off;
    st.sourceNode = s;
    st.sourceFloats = drive_[s] == NodeDrive::Floating;
    const double vg = gateVolts(t);
    st.controlVolts =
        st.sourceFloats ? 0.0 : (t.channel == Channel::N ? vg - nodeVolts(s) : nodeVolts(s) - vg);
    // Current from the designed drain to the designed source.
    double drainToSource = 0.0;
    if (modes_[k] == Mode::Linear) {
      drainToSource = (nodeVolts(t.drain) - nodeVolts(t.source)) / kMosfetOnOhms;
    } else if (modes_[k] == Mode::Clamp) {
      drainToSource = clampedNode_[k] == t.source ? clampAmps_[k] : -clampAmps_[k];
    }
    // Reported from drain to source (N) or source to drain (P), with the
    // source the solver found.
    const double alongSolverSource = s == t.source ? drainToSource : -drainToSource;
    st.amps = t.channel == Channel::N ? alongSolverSource : -alongSolverSource;
    if (std::abs(st.amps) < kToleranceAmps) st.amps = 0.0;
    if (t.drain == kNodeSupply) supply += drainToSource;
    if (t.source == kNodeSupply) supply -= drainToSource;
  }
  if (std::abs(supply) < kToleranceAmps) supply = 0.0;
  out.supplyAmps = supply;
  out.supplyWatts = kSupplyVolts * supply;
  // A network conducts when its conducting elements join +5V (pull-up) or
  // 0V (pull-down) to Out.
  auto joins = [&](Network net, int rail) {
    std::vector<bool> reached(nodeCount_, false);
    reached[rail] = true;
    for (bool grew = true; grew;) {
      grew = false;
      auto join = [&](int x, int y) {
        if (reached[x] && !reached[y]) reached[y] = grew = true;
      };
      for (const NetResistor& r : gate_.resistors) {
        if (r.network != net) continue;
        join(r.from, r.to);
        join(r.to, r.from);
      }
      for (std::size_t k = 0; k < gate_.mosfets.size(); ++k) {
        if (gate_.mosfets[k].network != net || modes_[k] == Mode::Off) continue;
        join(gate_.mosfets[k].drain, gate_.mosfets[k].source);
        join(gate_.mosfets[k].source, gate_.mosfets[k].drain);
      }
    }
    return static_cast<bool>(reached[kNodeOut]);
  };
  out.pullUpConducts = joins(Network::PullUp, kNodeSupply);
  out.pullDownConducts = joins(Network::PullDown, kNodeGround);
  out.outputHigh = drive_[kNodeOut] != NodeDrive::Floating && volts_[kNodeOut] > kSupplyVolts / 2;
  return out;
}

}  // namespace

GateSolution solveGate(const GateDefinition& gate, bool a, bool b, int steps) {
  return GateSolver(gate, a, b, steps).solve();
}

std::string unsettledMessage(const GateDefinition& gate, bool a, bool b) {
  auto state = [](bool closed) { return closed ? "closed" : "open"; };
  return "the model of " + std::string(gate.role) + " did not settle with A " + state(a) + " and B " +
         state(b);
}
