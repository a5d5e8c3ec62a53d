#include "forms/messagebox.h"

#include <QMessageBox>

void ShowInformation(QWidget* parent, const QString& caption, const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  box.exec();
}
