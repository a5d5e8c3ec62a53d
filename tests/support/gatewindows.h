// Test support shared by the window tests: the gates as test rows name
// them, their designed layouts, input as a person gives it, and what a
// person sees of a gate window.
#pragma once

#include "circuit/netlist.h"
#include "gates/layouts.h"
#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "gates/selector.h"
#include "support/modalanswer.h"
#include "support/programtest.h"

#include <QtTest>

#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

// The gates the tests run over, by selector index: every gate in the
// program's table of gates. What each gate should show stays the tests'
// own knowledge (Transistors, IsNand, OutputLit below).
inline int gateCount() { return static_cast<int>(gateDefinitions().size()); }
// How test rows name a gate: its file name, "resistor-nand" ...
inline const char* gateName(int gate) { return gateDefinitions()[gate].fileName.data(); }

// One test row a gate, in a column "gate" holding its selector index.
void addGateRows();

// The designed layout of a gate window, by selector index.
const TFormSpec& layoutOf(int gate);

// A control's designed row in a gate window's layout.
const TControlRow& designedRow(int gate, const char* name);

// A gate's transistors and logic by selector index: the tests' own
// knowledge, not read from the program.
int transistorCount(int gate);
bool isNand(int gate);
// Whether the output lamp of a gate is lit with inputs a and b.
bool outputLit(int gate, bool a, bool b);

// Chooses a gate in the selector by clicking its radio button.
void chooseGate(int gate);

// Clicks the window at a point of its client area, delivered to the window
// as the window system delivers it, so that the window's own hit testing
// picks the control under the point.
void clickWindowAt(TForm* form, QPoint clientPoint);

// Offscreen activation is queued: delivers events until the window is the
// active one, without the fixed sleeps of the stock wait.
bool waitUntilActive(QWidget* w, int timeoutMs = 10000);

// Opens a gate from the selector, as the user does: the window once it is
// active, or nullptr.
TGateForm* openGate(int gate);

// The centre of a switch's click area where it stands now (input 1 or 2).
QPoint switchPoint(TGateForm* w, int input);

// Clicks a switch where it stands, through the window.
void clickSwitch(TGateForm* w, int input);

// What a window's client area shows, as its widgets paint it.
QImage clientPixels(const TForm* w);

// The name assistive technology reads for an object.
QString accessibleNameOf(QObject* o);

// Transistor Mk's status label as it shows the transistor on or off.
void checkStatus(TGateForm* w, int k, bool on);

// A switch's lever and click area where the switch state puts them: a
// closed switch stands 10 px below its designed top; left edges never
// change.
void checkLever(TGateForm* w, int gate, int input, bool closed);

// What a gate window must show with inputs a and b: lamps, every
// transistor's state, the levers, and the names assistive technology
// reads for the switches.
void checkState(TGateForm* w, int gate, bool a, bool b);
