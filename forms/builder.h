// The one builder that turns a layout table into controls.
#pragma once

#include "forms/layout.h"

class QWidget;

// Builds the controls of spec, the layout of form, onto client (the form
// itself or the area below its menu bar), in creation order, and binds
// their handlers to form. The form calls the builder: the builder knows
// TForm only as the argument its handlers take, and the window as
// client's top-level widget.
void buildControls(TForm& form, const TFormSpec& spec, QWidget& client);
