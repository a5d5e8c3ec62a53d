// The nodal equations of a gate's netlist under the square law: the
// current each element carries out of each node, its derivatives by the
// node voltages, and Newton's method on the nodes that are not held by a
// source. What the DC solver and the step response share.
#pragma once

#include "circuit/netlist.h"
#include "circuit/squarelaw.h"

#include <vector>

// Every node solved for is tied to 0V by this conductance, as circuit
// simulators do: a node that every transistor at it has cut off (the node
// between two series transistors that are both off) keeps a voltage
// instead of leaving the equations singular. Its current is at most 5 pA,
// far below the 1 nA the current law is held to.
inline constexpr double kLeakSiemens = 1e-12;

// An element added at Out beside the netlist's: it carries
// conductance * V(Out) - amps out of Out (a load capacitance's companion
// model in a time step; nothing in DC).
struct OutCompanion {
  double conductance = 0.0;
  double amps = 0.0;
};

struct NewtonOutcome {
  bool converged = false;
  int iterations = 0;
};

class GateEquations {
public:
  // The gate's netlist with R1 set to pullUpOhms.
  GateEquations(const GateDefinition& gate, double pullUpOhms);

  const GateDefinition& gate() const { return *gate_; }
  int nodeCount() const { return static_cast<int>(gate_->nodes.size()); }
  double pullUpOhms() const { return pullUpOhms_; }

  // The current out of every node through the netlist's elements (not the
  // leak), by node; with jacobian given, also d out[i] / d V[j] in
  // jacobian[i * nodeCount() + j].
  void currents(const std::vector<double>& volts, std::vector<double>& out,
                std::vector<double>* jacobian = nullptr) const;

  // Newton's method on the nodes from Out on that are not pinned: volts
  // holds the start (and the sources' and pinned nodes' voltages) in,
  // the solution out. Each step is limited to kMaxStepVolts per node and
  // the voltages kept within [lowest, highest], the range the sources
  // span, where every solution lies.
  NewtonOutcome solve(std::vector<double>& volts, const std::vector<bool>& pinned, OutCompanion atOut,
                      double lowest, double highest, int maxIterations) const;

  // d(current out of Out) / dV(Out) with the other nodes solved for
  // following it: the conductance the rest of the circuit (and the leaks)
  // shows at Out.
  double outConductance(const std::vector<double>& volts) const;

  static constexpr double kMaxStepVolts = 0.5;

private:
  const GateDefinition* gate_;
  double pullUpOhms_;
};
