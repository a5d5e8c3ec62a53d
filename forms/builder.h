// The one builder that turns a layout table into controls.
#pragma once

#include "forms/layout.h"

#include <QString>

#include <span>

class TForm;

// Builds the controls of a layout table onto form.Client(), in creation
// order, and binds their handlers to the form.
void BuildControls(TForm& form, std::span<const TControlRow> rows);

// A text of a layout as the user reads it: translated in the layout's
// context (TFormSpec::TrContext) when a translation is loaded, the stored
// UTF-8 text otherwise. nullptr gives an empty text.
QString LayoutText(const TFormSpec& spec, const char* text);
