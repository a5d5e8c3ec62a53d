// The texts of a layout as the user reads them.
#pragma once

#include "forms/layout.h"

#include <QString>

// A text of a layout: translated in the layout's context
// (TFormSpec::TrContext) when a translation is loaded, the stored UTF-8
// text otherwise. nullptr gives an empty text.
QString layoutText(const TFormSpec& spec, const char* text);
