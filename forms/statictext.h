// TStaticText: a fixed-size caption with its alignment; a windowed kind,
// so it lies above every drawn control.
#pragma once

#include <QLabel>

class TStaticText : public QLabel {
  Q_OBJECT
public:
  explicit TStaticText(QWidget* parent);
};
