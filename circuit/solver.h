// The DC state of a gate's netlist for one pair of inputs: every node's
// voltage (or that it floats), every element's current, the supply's
// current and power, and the state of each network. The model: a +5V
// supply, R1 = 10 kOhm, a conducting MOSFET 100 Ohm, |V_T| = 1 V for both
// channels; gates and lamps draw no current. A MOSFET that passes the level
// its channel passes badly stops at a weak level (N channel: V_G - V_T,
// P channel: |V_T| above its gate).
#pragma once

#include "circuit/netlist.h"

#include <string>
#include <vector>

enum class NodeDrive : std::uint8_t {
  Driven,    // held by a rail, an input, or a conducting path to them
  Weak,      // passed through a MOSFET that stops short of the rail
  Floating,  // no conducting connection to any rail or driven node
};

struct NodeState {
  NodeDrive drive = NodeDrive::Floating;
  double volts = 0.0;  // meaningless while floating
};

struct MosfetState {
  bool conducts = false;
  // V_GS for an N-channel MOSFET, V_SG for a P-channel one, measured from
  // its own source node; meaningless while sourceFloats.
  double controlVolts = 0.0;
  bool sourceFloats = false;
  // The node the solver takes as the source: of drain and source as
  // designed, the one at the lower voltage (N) or the higher (P); the
  // designed source on a tie or while either floats.
  int sourceNode = -1;
  // Conventional current through the channel, from drain to source for N,
  // from source to drain for P; 0 when no current flows.
  double amps = 0.0;
};

struct ResistorState {
  double amps = 0.0;  // conventional current, from `from` to `to`
};

struct GateSolution {
  bool a = false;
  bool b = false;
  std::vector<NodeState> nodes;          // by node index, as GateDefinition::nodes
  std::vector<MosfetState> mosfets;      // as GateDefinition::mosfets
  std::vector<ResistorState> resistors;  // as GateDefinition::resistors
  double supplyAmps = 0.0;               // out of +5V (= into 0V)
  double supplyWatts = 0.0;
  bool pullUpConducts = false;    // a conducting path from +5V to Out through the pull-up network
  bool pullDownConducts = false;  // a conducting path from Out to 0V through the pull-down network
  bool outputHigh = false;        // the output lamp is lit (Out above half the supply)
  // The transistors' states agree with the voltages they produce. False
  // where they still changed at the step limit: then nothing above is a
  // state of the circuit, and no caller may show it as one.
  bool settled = false;
};

// How many times at most the solver looks again at the transistors'
// states: each look changes at least one, and a gate has at most four,
// each with three states, so a circuit that settles does so well within.
inline constexpr int kSolverSteps = 32;

// The gate's state with switch A closed (a) or open, and B likewise,
// within `steps` looks (fewer than kSolverSteps only to show what a
// state that does not settle gives).
GateSolution solveGate(const GateDefinition& gate, bool a, bool b, int steps = kSolverSteps);

// "the model of fNor1 did not settle with A closed and B open": for the
// line of a caller that has nothing to show in that state.
std::string unsettledMessage(const GateDefinition& gate, bool a, bool b);
