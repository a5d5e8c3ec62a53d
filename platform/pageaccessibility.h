// The program's accessibility tree for a web page, which offers assistive
// technology nothing of its own beside the canvas: the shown windows and
// their controls walked through QAccessible (the same names, roles, states
// and descriptions as on a desktop) and written as JSON, for the page to
// build elements of its own over each control; and a control worked by
// its node, as a screen reader's click on the element asks.
#pragma once

#include <QByteArray>

// Every node of every shown window, parents first: an array of objects
// {id, parent, role, name, description, value, checkable, checked,
// disabled, focused, x, y, width, height} (the box in the program's
// logical pixels of the screen).
QByteArray accessibleTreeJson();

// Works the control of node `id` as a click does (its toggle or press
// action, or opens its menu); false where there is no such node or action.
bool pressAccessibleNode(unsigned id);

// From now on hands the tree to the page (pagebridge) whenever it has
// changed, at most once for each turn of the event loop.
void exposeAccessibilityToPage();
