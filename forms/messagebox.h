// The message boxes the windows show, with a seam for tests: a test can
// answer the next box in advance, and then no box shows.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

class TMessageBox {
public:
  // Modal information box with one OK button. CR LF line breaks in text
  // are shown as plain line breaks.
  static void information(QWidget* parent, const QString& caption, const QString& text);

  // For tests: the next box is not shown but answered with `button` at
  // once (QMessageBox::NoButton: boxes show again), and its caption kept
  // for answeredCaption().
  static void setNextAnswer(QMessageBox::StandardButton button);
  // The caption of the last box answered in advance; empty if none since
  // setNextAnswer.
  static QString answeredCaption();
};
