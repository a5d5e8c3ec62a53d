// The program's colours.
#pragma once

#include <QPalette>

// The colours the layouts were drawn against, whatever colour scheme the
// desktop uses.
QPalette programPalette();
