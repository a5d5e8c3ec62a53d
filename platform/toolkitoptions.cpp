/*
 * Scans the arguments for one option by name; the platform lookup uses that scan first and turns
 * to the environment only when it yields null.
 */
#include "platform/toolkitoptions.h"

#include <QtGlobal>

QByteArray toolkitOption(int argc, const char* const* argv, const char* name) {
  const QByteArray option = QByteArray("-") + name;
  QByteArray value;
  for (int i = 1; i < argc; ++i) {
    QByteArray arg(argv[i]);
    // Drops one dash, so --platform compares equal to -platform.
    if (arg.startsWith("--")) arg.remove(0, 1);
    if (arg == option) {
      if (i + 1 >= argc) break;
      value = argv[++i];
    } else if (arg.startsWith(option + '=')) {
      value = arg.mid(option.size() + 1);
    }
  }
  return value;
}

QByteArray platformAsked(int argc, const char* const* argv) {
  const QByteArray asked = toolkitOption(argc, argv, "platform");
  return asked.isNull() ? qgetenv("QT_QPA_PLATFORM") : asked;
}
