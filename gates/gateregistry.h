// The gate windows of the running program, by selector index and by the
// names files give them, and how to put one into a state as the user
// would.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TGateForm;

// The gate window of a selector index (0 resistor NAND, 1 resistor NOR,
// 2 CMOS NAND, 3 CMOS NOR), once made; any other index has none.
TGateForm* gateWindow(std::int32_t gate);
// Closes (hides) the gate window of that index; any other index does nothing.
void CloseGateWindow(std::int32_t gate);

// The gates' names in file names, in the selector's order:
// resistor-nand, resistor-nor, cmos-nand, cmos-nor.
QStringList gateFileNames();
// The gate window of that name, or none.
TGateForm* gateWindowNamed(const QString& name);
// The name of a gate window in file names.
QString gateFileName(const TGateForm& gate);

// Puts the gate window into a state as the user would: the reset of its
// activation, then a click on each switch that is to be closed.
void setGateInputs(TGateForm& gate, bool a, bool b);
