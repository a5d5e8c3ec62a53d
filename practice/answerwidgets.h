// The answer widgets practice puts over a gate's schematic: a
// transistor's answer in the place of its status label, and the output
// lamp while its state is hidden. Each is drawn on screen or, for a
// printed worksheet, as an empty box or circle to write in.
#pragma once

#include <QAbstractButton>
#include <QWidget>

class TAnswerButton : public QAbstractButton {
public:
  TAnswerButton(QWidget* parent, const QFont& font);
  bool paper = false;

  // As a status label: as wide as its text, no wider than the room the
  // longest state has beside its symbol.
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent*) override;
};

class TUnknownLamp : public QWidget {
public:
  explicit TUnknownLamp(QWidget* parent) : QWidget(parent) {}
  bool paper = false;

protected:
  void paintEvent(QPaintEvent*) override;
};
