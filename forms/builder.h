// The one builder that turns a layout table into controls.
#pragma once

#include "forms/layout.h"

#include <QStringList>

#include <span>

class QObject;
class TForm;

// Builds the controls of a layout table onto form.Client(), in creation
// order, and binds handlers by name to slots of the form. Returns the
// handler names that have no slot.
QStringList BuildControls(TForm& form, std::span<const TControlRow> rows);

// A text of a layout as the user reads it: translated in the layout's
// context (TFormSpec::TrContext) when a translation is loaded, the stored
// UTF-8 text otherwise. nullptr gives an empty text.
QString LayoutText(const TFormSpec& spec, const char* text);

// Binds a signal of sender to the form's slot named handler.
bool BindHandler(QObject* sender, const char* signal, QObject* form, const char* handler);
