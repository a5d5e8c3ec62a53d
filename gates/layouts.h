// The designed layouts of the four gate windows.
#pragma once

#include "forms/layout.h"

extern const TFormSpec kNand1Layout;  // MOSFET and resistor NAND gate
extern const TFormSpec kNor1Layout;   // MOSFET and resistor NOR gate
extern const TFormSpec kNand2Layout;  // CMOS NAND gate
extern const TFormSpec kNor2Layout;   // CMOS NOR gate
