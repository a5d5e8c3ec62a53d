#include "shell/web/page.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>

void PrepareWebPage() {
  // Built in (":/web/fonts"), and fetched by the page ("/fonts").
  for (const QString& folder : {QStringLiteral(":/web/fonts"), QStringLiteral("/fonts")}) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name))
      QFontDatabase::addApplicationFont(dir.filePath(file));
  }
  // The program's icon in the title bars Qt draws in a page (else Qt's).
  QIcon icon;
  const QDir icons(QStringLiteral(":/web/icons"));
  for (const QString& file : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(file));
  QGuiApplication::setWindowIcon(icon);
  QFont font = QGuiApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QGuiApplication::setFont(font);
}
