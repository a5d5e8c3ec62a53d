// TRadioButton: one of a group of buttons on the same parent.
#pragma once

#include <QRadioButton>

class TRadioButton : public QRadioButton {
  Q_OBJECT
public:
  explicit TRadioButton(QWidget* parent);
};
