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
#ifdef Q_OS_WASM
  // A web page cannot run a nested event loop: the box is opened, modal
  // to its window, and deletes itself when dismissed.
  auto* box = new QMessageBox(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The page does not give the window back its activation, as a desktop
  // does when a box over it closes.
  if (parent != nullptr)
    QObject::connect(box, &QDialog::finished, parent, [parent] { parent->window()->activateWindow(); });
  box->open();
#else
  QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  box.exec();
#endif
}

void TMessageBox::setNextAnswer(QMessageBox::StandardButton button) {
  nextAnswer = button;
  answered.clear();
}

QString TMessageBox::answeredCaption() { return answered; }
