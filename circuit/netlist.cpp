#include "circuit/netlist.h"

#include <array>

namespace {

using enum Channel;
using enum Network;

// The node between two transistors in series is named after them.
constexpr int kM1M2 = kFirstInternalNode;
constexpr int kM3M4 = kFirstInternalNode;

constexpr std::string_view kPlainNodes[] = {"+5V", "0V", "A", "B", "Out"};
constexpr std::string_view kNandNodes[] = {"+5V", "0V", "A", "B", "Out", "M1-M2"};
constexpr std::string_view kNorCmosNodes[] = {"+5V", "0V", "A", "B", "Out", "M3-M4"};

constexpr NetResistor kPullUpResistor[] = {{"R1", kNodeSupply, kNodeOut, kPullUpOhms, PullUp}};

// Resistor NAND: M1 above M2 between Out and 0V.
constexpr NetMosfet kResistorNandMosfets[] = {
    {"M1", N, kNodeA, kNodeOut, kM1M2, PullDown},
    {"M2", N, kNodeB, kM1M2, kNodeGround, PullDown},
};
// Resistor NOR: M1 and M2 side by side, each from Out to 0V.
constexpr NetMosfet kResistorNorMosfets[] = {
    {"M1", N, kNodeA, kNodeOut, kNodeGround, PullDown},
    {"M2", N, kNodeB, kNodeOut, kNodeGround, PullDown},
};
// CMOS NAND: the series pair below Out, M3 and M4 side by side from +5V
// to Out.
constexpr NetMosfet kCmosNandMosfets[] = {
    {"M1", N, kNodeA, kNodeOut, kM1M2, PullDown},
    {"M2", N, kNodeB, kM1M2, kNodeGround, PullDown},
    {"M3", P, kNodeA, kNodeOut, kNodeSupply, PullUp},
    {"M4", P, kNodeB, kNodeOut, kNodeSupply, PullUp},
};
// CMOS NOR: the parallel pair below Out, M3 above M4 from +5V to Out.
constexpr NetMosfet kCmosNorMosfets[] = {
    {"M1", N, kNodeA, kNodeOut, kNodeGround, PullDown},
    {"M2", N, kNodeB, kNodeOut, kNodeGround, PullDown},
    {"M3", P, kNodeA, kM3M4, kNodeSupply, PullUp},
    {"M4", P, kNodeB, kNodeOut, kM3M4, PullUp},
};

constexpr std::array<GateDefinition, 4> kGates{{
    {"fNand1", "resistor-nand", GateLogic::Nand, kNandNodes, kPullUpResistor, kResistorNandMosfets},
    {"fNor1", "resistor-nor", GateLogic::Nor, kPlainNodes, kPullUpResistor, kResistorNorMosfets},
    {"fNand2", "cmos-nand", GateLogic::Nand, kNandNodes, {}, kCmosNandMosfets},
    {"fNor2", "cmos-nor", GateLogic::Nor, kNorCmosNodes, {}, kCmosNorMosfets},
}};

}  // namespace

std::span<const GateDefinition> gateDefinitions() { return kGates; }

const GateDefinition* gateNamed(std::string_view fileNameOrRole) {
  for (const GateDefinition& g : kGates) {
    if (g.fileName == fileNameOrRole || g.role == fileNameOrRole) return &g;
  }
  return nullptr;
}

bool gateOutput(GateLogic logic, bool a, bool b) { return logic == GateLogic::Nand ? !(a && b) : !(a || b); }
