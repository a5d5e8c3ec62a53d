#include "forms/radiobutton.h"

// The captions begin with a blank that keeps them off the indicator, so the
// style adds no gap of its own.
TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  setStyleSheet(QStringLiteral("QRadioButton { spacing: 0px; }"));
}
