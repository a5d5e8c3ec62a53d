// The one builder that turns a layout table into controls.
#pragma once

#include "forms/layout.h"

#include <span>

class TForm;

// Builds the controls of a layout table onto form.Client(), in creation
// order, and binds their handlers to the form.
void BuildControls(TForm& form, std::span<const TControlRow> rows);
