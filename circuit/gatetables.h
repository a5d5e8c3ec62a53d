// A gate's tables as the export writes them, from its netlist: the truth
// table and the voltages in every input state (a worksheet's answer key).
// Plain text, the same whatever the locale.
#pragma once

#include "circuit/netlist.h"
#include "circuit/solver.h"

#include <string>

// "A,B,Out" and one line for each input state, in the order 00, 01, 10,
// 11, with the output the solved netlist gives. In a state where the
// model did not settle (within `steps`, as solveGate), every value of its
// line reads "unsettled".
std::string truthTableCsv(const GateDefinition& gate, int steps = kSolverSteps);

// "A,B,Out (V)", a column "NODE (V)" for each internal node, then
// "Current (mA),Power (mW)": one line for each input state as above, the
// supply's current and power, three decimals, "floating" for a node that
// floats; "unsettled" in every value where the model did not settle.
std::string voltagesCsv(const GateDefinition& gate, int steps = kSolverSteps);
