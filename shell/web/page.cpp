/*
 * Registers the font files of two folders with Qt, then sets vertical hinting on the application's
 * default font.
 */
#include "shell/web/page.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

void PrepareWebPage() {
  // Built in (":/web/fonts"), and fetched by the page ("/fonts").
  for (const QString& folder : {QStringLiteral(":/web/fonts"), QStringLiteral("/fonts")}) {
    const QDir dir(folder);
    // A folder that does not exist lists no files, so nothing is added.
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name))
      QFontDatabase::addApplicationFont(dir.filePath(file));
  }
  QFont font = QGuiApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QGuiApplication::setFont(font);
}
