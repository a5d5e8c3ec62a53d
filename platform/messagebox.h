// The message boxes the program shows, with a seam for tests: a test can
// answer the next box in advance, and then no box shows. Each box is
// modal to its window and opens as the platform opens boxes.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

class TMessageBox {
public:
  // Modal information box with one OK button. The text breaks its lines
  // with CR LF, as the program's designed texts do.
  static void information(QWidget* parent, const QString& caption, const QString& text);
  // The same with a warning icon: something the user asked for failed.
  static void warning(QWidget* parent, const QString& caption, const QString& text);

  // For tests: the next box is not shown but answered with `button` at
  // once (QMessageBox::NoButton: boxes show again), and its caption and
  // icon kept for answeredCaption() and answeredIcon().
  static void setNextAnswer(QMessageBox::StandardButton button);
  // The caption and icon of the last box answered in advance; empty and
  // NoIcon if none since setNextAnswer.
  static QString answeredCaption();
  static QMessageBox::Icon answeredIcon();
};
