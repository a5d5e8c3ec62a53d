#include "platform/messagebox.h"

#include "platform/platform.h"

namespace {

QMessageBox::StandardButton nextAnswer = QMessageBox::NoButton;
QString answered;
QMessageBox::Icon answeredAs = QMessageBox::NoIcon;

// The designed texts break lines with CR LF; Qt breaks them on LF alone
// and would show the CR. Converted here, for every box, and nowhere else.
QString qtLineBreaks(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

void showBox(QMessageBox::Icon icon, QWidget* parent, const QString& caption, const QString& text) {
  if (nextAnswer != QMessageBox::NoButton) {
    nextAnswer = QMessageBox::NoButton;
    answered = caption;
    answeredAs = icon;
    return;
  }
  TPlatform::current().openModal(new QMessageBox(icon, caption, qtLineBreaks(text), QMessageBox::Ok, parent));
}

}  // namespace

void TMessageBox::information(QWidget* parent, const QString& caption, const QString& text) {
  showBox(QMessageBox::Information, parent, caption, text);
}

void TMessageBox::warning(QWidget* parent, const QString& caption, const QString& text) {
  showBox(QMessageBox::Warning, parent, caption, text);
}

void TMessageBox::setNextAnswer(QMessageBox::StandardButton button) {
  nextAnswer = button;
  answered.clear();
  answeredAs = QMessageBox::NoIcon;
}

QString TMessageBox::answeredCaption() { return answered; }
QMessageBox::Icon TMessageBox::answeredIcon() { return answeredAs; }
