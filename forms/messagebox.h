// The message boxes the windows show.
#pragma once

#include <QString>

class QWidget;

// Modal information box with one OK button. CR LF line breaks in text
// are shown as plain line breaks.
void ShowInformation(QWidget* parent, const QString& caption, const QString& text);
