#include "forms/messagebox.h"

namespace {

QMessageBox::StandardButton nextAnswer = QMessageBox::NoButton;
QString answered;

}  // namespace

void TMessageBox::information(QWidget* parent, const QString& caption, const QString& text) {
  if (nextAnswer != QMessageBox::NoButton) {
    nextAnswer = QMessageBox::NoButton;
    answered = caption;
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  box.exec();
}

void TMessageBox::setNextAnswer(QMessageBox::StandardButton button) {
  nextAnswer = button;
  answered.clear();
}

QString TMessageBox::answeredCaption() { return answered; }
