#include "circuit/circuit.h"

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

void EvalResistorNand(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TLed& ledOut) {
  bool pullDown = false;
  SeriesPair(switch1.Closed, switch2.Closed, m1, m2, pullDown);
  SetLed(ledOut, !pullDown);
}

void EvalResistorNor(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TLed& ledOut) {
  bool pullDown = false;
  ParallelPair(switch1.Closed, switch2.Closed, m1, m2, pullDown);
  SetLed(ledOut, !pullDown);
}

void EvalCmosNand(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TMosfet& m3, TMosfet& m4,
                  TLed& ledOut) {
  bool pullDown = false;
  bool pullUp = false;
  SeriesPair(switch1.Closed, switch2.Closed, m1, m2, pullDown);
  ParallelPair(switch1.Closed, switch2.Closed, m3, m4, pullUp);
  SetLed(ledOut, pullUp && !pullDown);
}

void EvalCmosNor(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TMosfet& m3, TMosfet& m4,
                 TLed& ledOut) {
  bool pullDown = false;
  bool pullUp = false;
  ParallelPair(switch1.Closed, switch2.Closed, m1, m2, pullDown);
  SeriesPair(switch1.Closed, switch2.Closed, m3, m4, pullUp);
  SetLed(ledOut, pullUp && !pullDown);
}
