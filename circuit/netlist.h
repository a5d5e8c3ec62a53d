// The one definition of each gate: its netlist (nodes, the pull-up
// resistor, the MOSFETs with channel, gate, drain and source) and the names
// by which the program, its files and its tests know it. Everything that
// needs to know which gates there are, or what a gate computes, reads the
// table gateDefinitions(); nothing here depends on a GUI library.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Nodes every gate has, by index; a gate's internal nodes (the node between
// two transistors in series) follow from index kFirstInternalNode on.
enum NodeIndex : int {
  kNodeSupply = 0,  // "+5V"
  kNodeGround = 1,  // "0V"
  kNodeA = 2,       // "A": 5 V while switch A is closed, 0 V while it is open
  kNodeB = 3,       // "B"
  kNodeOut = 4,     // "Out"
  kFirstInternalNode = 5,
};

enum class Channel : std::uint8_t { N, P };

// Which of the two networks between the rails an element belongs to: the
// pull-up network joins +5V and Out, the pull-down network Out and 0V.
enum class Network : std::uint8_t { PullUp, PullDown };

struct NetMosfet {
  std::string_view name;  // "M1" ... "M4", as the window's labels name it
  Channel channel;
  int gate;  // node indices
  int drain;
  int source;
  Network network;
};

struct NetResistor {
  std::string_view name;  // "R1"
  int from;               // node indices
  int to;
  double ohms;
  Network network;
};

// What a gate computes, for the tests' and the tools' vocabulary.
enum class GateLogic : std::uint8_t { Nand, Nor };

struct GateDefinition {
  std::string_view role;      // the window's object name: "fNand1", "fNor1", "fNand2", "fNor2"
  std::string_view fileName;  // in file names and on the command line: "resistor-nand" ...
  GateLogic logic;
  std::span<const std::string_view> nodes;  // names by NodeIndex: "+5V", "0V", "A", "B", "Out", "M1-M2" ...
  std::span<const NetResistor> resistors;   // R1 in the resistor gates, none in CMOS
  std::span<const NetMosfet> mosfets;       // M1, M2 (N channel), then M3, M4 (P channel) in CMOS

  int transistors() const { return static_cast<int>(mosfets.size()); }
};

// The model the solver and the view state in their legend.
inline constexpr double kSupplyVolts = 5.0;
inline constexpr double kPullUpOhms = 10'000.0;  // R1
inline constexpr double kMosfetOnOhms = 100.0;   // a conducting channel
inline constexpr double kThresholdVolts = 1.0;   // |V_T|, N and P channel alike

// The four gates in the selector's order: resistor NAND, resistor NOR,
// CMOS NAND, CMOS NOR (gate index 0 to 3).
std::span<const GateDefinition> gateDefinitions();
// The gate of that file name or role, or none.
const GateDefinition* gateNamed(std::string_view fileNameOrRole);
// The output a gate's logic gives (the truth of the gate's netlist, as the
// solver finds it, agrees: a test holds it).
bool gateOutput(GateLogic logic, bool a, bool b);
