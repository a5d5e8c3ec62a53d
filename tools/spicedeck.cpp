// A gate's netlist as an ngspice deck, for comparing the lab's solver
// with a circuit simulator on the same circuits; and the inputs where the
// lab finds Out open over a range (both networks saturated), where a
// simulator's answer depends on its own leakages.
//
//   spicedeck GATE dc SWEEP OHMS                    a DC sweep, 0 to 5 V in 0.05 V
//   spicedeck GATE tran INPUT rise|fall OHMS FARADS STOP   a step at t = 0
//   spicedeck GATE open SWEEP OHMS                  "V_IN LOWEST HIGHEST" for each open point
//
// The decks write their results with wrdata into spice.out in the folder
// ngspice runs in: the sweep (or time), v(out), and the supply's current
// (negative: out of its + terminal), each after its own scale column.
#include "circuit/labtables.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// SPICE names: 0 is ground; our names with "+" and "-" in them are not.
std::string spiceNode(int node) {
  if (node == kNodeGround) return "0";
  if (node == kNodeSupply) return "vdd";
  if (node == kNodeA) return "a";
  if (node == kNodeB) return "b";
  if (node == kNodeOut) return "out";
  return "n" + std::to_string(node);
}

void printCircuit(const GateDefinition& gate, double ohms) {
  std::printf("%s\nVDD vdd 0 %g\n", std::string(gate.fileName).c_str(), kSupplyVolts);
  for (const NetResistor& r : gate.resistors)
    std::printf("%s %s %s %.17g\n", std::string(r.name).c_str(), spiceNode(r.from).c_str(),
                spiceNode(r.to).c_str(), ohms);
  // Drain, gate, source, bulk: N channels' bulk at 0V, P channels' at +5V;
  // W = L, so that beta is kp.
  for (const NetMosfet& m : gate.mosfets)
    std::printf("%s %s %s %s %s %s W=10u L=10u\n", std::string(m.name).c_str(), spiceNode(m.drain).c_str(),
                spiceNode(m.gate).c_str(), spiceNode(m.source).c_str(), m.channel == Channel::N ? "0" : "vdd",
                m.channel == Channel::N ? "nch" : "pch");
  std::printf(
      ".model nch nmos level=1 vto=1 kp=2.5m lambda=0 gamma=0\n"
      ".model pch pmos level=1 vto=-1 kp=2.5m lambda=0 gamma=0\n");
}

bool sweepNamed(std::string_view name, Sweep& sweep) {
  for (Sweep s : kSweeps)
    if (name == sweepName(s)) {
      sweep = s;
      return true;
    }
  return false;
}

int usage() {
  std::fputs("usage: spicedeck GATE dc|open SWEEP OHMS | GATE tran INPUT rise|fall OHMS FARADS STOP\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return usage();
  const GateDefinition* gate = gateNamed(argv[1]);
  const std::string_view mode = argv[2];
  Sweep sweep{};
  if (gate == nullptr || !sweepNamed(argv[3], sweep)) return usage();
  const bool tran = mode == "tran";
  const double ohms = std::atof(argv[tran ? 5 : 4]);
  const double other = decidingVolts(*gate);
  if (mode == "open") {
    const LabCircuit circuit{ohms, 0.0};
    for (const TransferPoint& p : transferCurve(*gate, sweep, circuit))
      if (p.dc.outUndetermined) std::printf("%.4f %.9f %.9f\n", p.inVolts, p.dc.outLowest, p.dc.outHighest);
    return 0;
  }
  if (mode == "dc") {
    printCircuit(*gate, ohms);
    // The swept source drives A, B or both; the other input decides.
    if (sweep == Sweep::AB)
      std::printf("VA a 0 0\nVB b a 0\n");
    else
      std::printf("VA a 0 %g\nVB b 0 %g\n", other, other);
    std::printf(".control\ndc %s 0 5 0.05\nwrdata spice.out v(out) i(VDD)\nquit 0\n.endc\n.end\n",
                sweep == Sweep::B ? "VB" : "VA");
    return 0;
  }
  if (tran && argc == 8 && sweep != Sweep::AB) {
    const bool rising = std::string_view(argv[4]) == "rise";
    const double farads = std::atof(argv[6]), stop = std::atof(argv[7]);
    printCircuit(*gate, ohms);
    const double from = rising ? 0.0 : kSupplyVolts, to = kSupplyVolts - from;
    // As near an ideal step as the simulator takes: a femtosecond.
    const std::string step = "PWL(0 " + std::to_string(from) + " 1e-15 " + std::to_string(to) + ")";
    std::printf("VA a 0 %s\nVB b 0 %s\n", sweep == Sweep::A ? step.c_str() : std::to_string(other).c_str(),
                sweep == Sweep::B ? step.c_str() : std::to_string(other).c_str());
    std::printf("CL out 0 %.17g\n", farads);
    std::printf(".options reltol=1e-5 abstol=1e-15 vntol=1e-8\n");
    std::printf(
        ".control\nset wr_singlescale\ntran %.6g %.6g 0 %.6g\nwrdata spice.out v(out) i(VDD)\nquit "
        "0\n.endc\n.end\n",
        stop / 5000, stop, stop / 5000);
    return 0;
  }
  return usage();
}
