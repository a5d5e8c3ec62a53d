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

// Binds a signal of sender to the form's slot named handler.
bool BindHandler(QObject* sender, const char* signal, QObject* form, const char* handler);
