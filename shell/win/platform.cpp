#include "shell/win/platform.h"

#include "platform/toolkitoptions.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>

void prepareWindowsPlatform(int argc, char** argv) {
  if (platformAsked(argc, argv).isEmpty()) qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  if (toolkitOption(argc, argv, "style").isNull() && !qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
    qputenv("QT_STYLE_OVERRIDE", "Fusion");
  // Qt's offscreen platform (where --export draws) reads fonts from one
  // folder, by default one inside Qt that holds none: Windows' own.
  if (platformAsked(argc, argv).startsWith("offscreen") && !qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
}

void setWindowsTextHinting() {
  QFont font = QGuiApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QGuiApplication::setFont(font);
}
