// Element records of the simulated circuits and the routines that drive
// them: switches, lamps, MOSFETs, and the four gates built from them.
#pragma once

#include "circuit/view.h"

#include <cstdint>

// One input switch: a horizontal blade with a vertical handle on top, and a
// transparent click area over both.
struct TSwitch {
  TViewShape* BarH = nullptr;
  TViewShape* BarV = nullptr;
  TViewControl* ClickArea = nullptr;
  std::int32_t RestTopH = 0;  // blade top while open
  std::int32_t RestTopV = 0;  // handle top while open
  bool Closed = false;
};

// One lamp: a yellow ellipse, solid when lit, cross-hatched when dark.
struct TLed {
  TViewShape* Shape = nullptr;
  bool IsOn = false;
};

// One transistor: only its status label is driven.
struct TMosfet {
  TViewLabel* StatusLabel = nullptr;
  char Channel = '\0';  // 'N' or 'P'
  bool IsOn = false;
};

// Closed lowers blade and handle by this many pixels.
inline constexpr std::int32_t SwitchTravel = 10;
// The click area stands this far above the handle.
inline constexpr std::int32_t ClickAreaMargin = 2;

void SetSwitch(TSwitch& sw, bool closed);
void ToggleSwitch(TSwitch& sw, TLed& led);
void SetLed(TLed& led, bool on);
void SetMosfet(TMosfet& m, bool gateLevel);

void SeriesPair(bool a, bool b, TMosfet& ma, TMosfet& mb, bool& conducts);
void ParallelPair(bool a, bool b, TMosfet& ma, TMosfet& mb, bool& conducts);

void ResetCircuit(TSwitch& switch1, TSwitch& switch2, TLed& ledA, TLed& ledB, TLed& ledOut, TMosfet& m1,
                  TMosfet& m2);
void ResetCmosCircuit(TSwitch& switch1, TSwitch& switch2, TLed& ledA, TLed& ledB, TLed& ledOut, TMosfet& m1,
                      TMosfet& m2, TMosfet& m3, TMosfet& m4);

// The evaluations take copies of the switches: they read only Closed.
void EvalResistorNand(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TLed& ledOut);
void EvalResistorNor(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TLed& ledOut);
void EvalCmosNand(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TMosfet& m3, TMosfet& m4,
                  TLed& ledOut);
void EvalCmosNor(TSwitch switch1, TSwitch switch2, TMosfet& m1, TMosfet& m2, TMosfet& m3, TMosfet& m4,
                 TLed& ledOut);
