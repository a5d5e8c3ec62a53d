#include "forms/messagebox.h"

#include <QMessageBox>

void ShowInformation(QWidget* parent, const QString& caption, const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#ifdef Q_OS_WASM
  // A web page cannot run a nested event loop: the box is opened, modal
  // to its window, and deletes itself when dismissed.
  auto* box = new QMessageBox(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
#else
  QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  box.exec();
#endif
}
