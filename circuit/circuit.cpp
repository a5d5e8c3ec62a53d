#include "circuit/circuit.h"

#include "circuit/netlist.h"

void SetSwitch(TSwitch& sw, bool closed) {
  sw.Closed = closed;
  const std::int32_t drop = closed ? SwitchTravel : 0;
  SetTop(*sw.BarH, sw.RestTopH + drop);
  SetTop(*sw.BarV, sw.RestTopV + drop);
  SetTop(*sw.ClickArea, Top(*sw.BarV) - ClickAreaMargin);
}

void ToggleSwitch(TSwitch& sw, TLed& led) {
  const bool closed = !sw.Closed;
  SetSwitch(sw, closed);
  SetLed(led, closed);
}

void SetLed(TLed& led, bool on) {
  led.IsOn = on;
  SetBrushStyle(*led.Shape, on ? bsSolid : bsDiagCross);
}

void SetMosfet(TMosfet& m, bool gateLevel) {
  m.IsOn = (m.Channel == 'N') ? gateLevel : !gateLevel;
  if (m.IsOn) {
    SetCaption(*m.StatusLabel, "on");
    SetFontColor(*m.StatusLabel, clLime);
  } else {
    SetCaption(*m.StatusLabel, "off");
    SetFontColor(*m.StatusLabel, clRed);
  }
}

void SeriesPair(bool a, bool b, TMosfet& ma, TMosfet& mb, bool& conducts) {
  SetMosfet(ma, a);
  SetMosfet(mb, b);
  conducts = ma.IsOn && mb.IsOn;
}

void ParallelPair(bool a, bool b, TMosfet& ma, TMosfet& mb, bool& conducts) {
  SetMosfet(ma, a);
  SetMosfet(mb, b);
  conducts = ma.IsOn || mb.IsOn;
}

void ResetCircuit(TSwitch& switch1, TSwitch& switch2, TLed& ledA, TLed& ledB, TLed& ledOut, TMosfet& m1,
                  TMosfet& m2) {
  SetSwitch(switch1, false);
  SetSwitch(switch2, false);
  SetLed(ledA, false);
  SetLed(ledB, false);
  SetLed(ledOut, true);
  SetMosfet(m1, false);
  SetMosfet(m2, false);
}

void ResetCmosCircuit(TSwitch& switch1, TSwitch& switch2, TLed& ledA, TLed& ledB, TLed& ledOut, TMosfet& m1,
                      TMosfet& m2, TMosfet& m3, TMosfet& m4) {
  ResetCircuit(switch1, switch2, ledA, ledB, ledOut, m1, m2);
  SetMosfet(m3, false);
  SetMosfet(m4, false);
}

namespace {

// The level at a transistor's gate: the switch of the input it is wired to.
bool gateLevel(const NetMosfet& m, const TSwitch& switch1, const TSwitch& switch2) {
  return m.gate == kNodeA ? switch1.Closed : switch2.Closed;
}

// Two transistors side by side share both ends; in series they meet at a
// node of their own.
bool sideBySide(const NetMosfet& x, const NetMosfet& y) {
  return (x.drain == y.drain && x.source == y.source) || (x.drain == y.source && x.source == y.drain);
}

// Drives the transistors of one network as the gate's definition wires
// them, through SeriesPair or ParallelPair, and tells whether the network
// conducts; a network made of the pull-up resistor always does.
bool EvalNetwork(const GateDefinition& gate, Network network, const TSwitch& switch1, const TSwitch& switch2,
                 TMosfet* const records[]) {
  int members[2] = {-1, -1};
  int count = 0;
  for (int k = 0; k < gate.transistors(); ++k) {
    if (gate.mosfets[k].network == network && count < 2) members[count++] = k;
  }
  if (count == 0) {
    for (const NetResistor& r : gate.resistors)
      if (r.network == network) return true;
    return false;
  }
  const NetMosfet& x = gate.mosfets[members[0]];
  if (count == 1) {
    SetMosfet(*records[members[0]], gateLevel(x, switch1, switch2));
    return records[members[0]]->IsOn;
  }
  const NetMosfet& y = gate.mosfets[members[1]];
  bool conducts = false;
  auto pair = sideBySide(x, y) ? ParallelPair : SeriesPair;
  pair(gateLevel(x, switch1, switch2), gateLevel(y, switch1, switch2), *records[members[0]],
       *records[members[1]], conducts);
  return conducts;
}

// The pull-down network first, then the pull-up network; the output is
// lit while the pull-up network conducts and the pull-down network does
// not.
void EvalGate(std::string_view role, const TSwitch& switch1, const TSwitch& switch2, TMosfet* const records[],
              TLed& ledOut) {
  const GateDefinition& gate = *gateNamed(role);
  const bool pullDown = EvalNetwork(gate, Network::PullDown, switch1, switch2, records);
  const bool pullUp = EvalNetwork(gate, Network::PullUp, switch1, switch2, records);
  SetLed(ledOut, pullUp && !pullDown);
}

}  // namespace

void EvalResistorNand(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TLed& ledOut) {
  TMosfet* const records[] = {&m1, &m2};
  EvalGate("fNand1", switch1, switch2, records, ledOut);
}

void EvalResistorNor(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TLed& ledOut) {
  TMosfet* const records[] = {&m1, &m2};
  EvalGate("fNor1", switch1, switch2, records, ledOut);
}

void EvalCmosNand(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TMosfet& m3, TMosfet& m4,
                  TLed& ledOut) {
  TMosfet* const records[] = {&m1, &m2, &m3, &m4};
  EvalGate("fNand2", switch1, switch2, records, ledOut);
}

void EvalCmosNor(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TMosfet& m3, TMosfet& m4,
                 TLed& ledOut) {
  TMosfet* const records[] = {&m1, &m2, &m3, &m4};
  EvalGate("fNor2", switch1, switch2, records, ledOut);
}
