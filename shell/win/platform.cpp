#include "shell/win/platform.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>

namespace {

// Whether the command line has Qt's option -name (or --name), with its
// value after it or after "=".
bool HasOption(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i) {
    QByteArray arg(argv[i]);
    if (arg.startsWith("--")) arg.remove(0, 1);
    const QByteArray option = QByteArray("-") + name;
    if (arg == option || arg.startsWith(option + '=')) return true;
  }
  return false;
}

}  // namespace

void PrepareWindowsPlatform(int argc, char** argv) {
  if (!HasOption(argc, argv, "platform") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  if (!HasOption(argc, argv, "style") && !qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
    qputenv("QT_STYLE_OVERRIDE", "Fusion");
  // Qt's offscreen platform (where --export draws) reads fonts from one
  // folder, by default one inside Qt that holds none: Windows' own.
  if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") && !qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
}

void SetWindowsTextHinting() {
  QFont font = QGuiApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QGuiApplication::setFont(font);
}
