#include "shell/startupfailure.h"

#include "platform/toolkitoptions.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace {

QtMessageHandler previousHandler = nullptr;
QList<std::tuple<QtMsgType, QString, QString>> heldMessages;
QByteArray platformGiven;  // from the command line or QT_QPA_PLATFORM
TStartupTranslate translator = nullptr;

// Qt's own lines that say only that a plugin failed, not why.
bool isGenericFailure(const QString& msg) {
  return msg.startsWith(QLatin1String("Could not load the Qt platform plugin")) ||
         msg.startsWith(QLatin1String("This application failed to start"));
}

// Lines about the surroundings, not about the platform that failed.
bool isContext(const QString& msg) { return msg.startsWith(QLatin1String("QStandardPaths:")); }

// The program's text in the user's language.
QString captionText(const char* source) {
  return translator != nullptr ? translator("TStartupFailure", source, nullptr) : QString::fromUtf8(source);
}

QString oneLine(QString s) {
  s.replace(QRegularExpression(QStringLiteral("\\s*[\\r\\n]+\\s*")), QStringLiteral(" "));
  return s.trimmed();
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (type == QtFatalMsg) FailToStart(msg);
  heldMessages.append({type, QString::fromUtf8(context.category), msg});
}

}  // namespace

void holdStartupMessages(int argc, char** argv, TStartupTranslate translate) {
  platformGiven = platformAsked(argc, argv);
  translator = translate;
  previousHandler = qInstallMessageHandler(startupMessageHandler);
}

void releaseStartupMessages() {
  qInstallMessageHandler(previousHandler);
  // Each held message goes out again, in its category, through whatever
  // handler was there before.
  for (const auto& [type, category, msg] : heldMessages) {
    const QByteArray cat = category.toUtf8();
    const QMessageLogger logger(nullptr, 0, nullptr, cat.constData());
    switch (type) {
      case QtDebugMsg: logger.debug("%s", qUtf8Printable(msg)); break;
      case QtInfoMsg: logger.info("%s", qUtf8Printable(msg)); break;
      case QtWarningMsg: logger.warning("%s", qUtf8Printable(msg)); break;
      case QtCriticalMsg:
      case QtFatalMsg: logger.critical("%s", qUtf8Printable(msg)); break;
    }
  }
  heldMessages.clear();
}

[[noreturn]] void FailToStart(const QString& fatal) {
  QStringList platforms;
  static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]*)\""));
  for (const auto& m : heldMessages)
    for (auto it = named.globalMatch(std::get<2>(m)); it.hasNext();) {
      const QString p = it.next().captured(1);
      if (!platforms.contains(p)) platforms << p;
    }
  if (platforms.isEmpty() && QGuiApplication::instance() != nullptr &&
      !QGuiApplication::platformName().isEmpty())
    platforms << QGuiApplication::platformName();
  if (platforms.isEmpty() && !platformGiven.isEmpty())
    platforms << QString::fromLocal8Bit(platformGiven).section(QLatin1Char(':'), 0, 0);

  QString reason;
  for (const auto& [type, category, msg] : heldMessages) {
    if (type == QtDebugMsg || type == QtInfoMsg || isContext(msg) || isGenericFailure(msg)) continue;
    reason = msg;
    break;
  }
  if (reason.isEmpty())
    for (const auto& m : heldMessages)
      if (isGenericFailure(std::get<2>(m))) {
        reason = std::get<2>(m);
        break;
      }
  if (reason.isEmpty()) reason = fatal;
  reason = oneLine(reason);
  //: Why the program cannot start, where Qt gave no reason: after "quorvel:
  //: cannot open a display: " on a terminal line.
  if (reason.isEmpty())
    reason = captionText(QT_TRANSLATE_NOOP("TStartupFailure", "no screen to show a window on"));

  // Where the platform looks for its display.
  auto variable = [](const char* name) {
    const QByteArray v = qgetenv(name);
    //: Where the window system was looked for, in parentheses at the end of the
    //: line that the program cannot start: %1 is a variable of the environment
    //: (DISPLAY, WAYLAND_DISPLAY).
    return v.isEmpty()
               ? captionText(QT_TRANSLATE_NOOP("TStartupFailure", "%1 is not set")).arg(QLatin1String(name))
               : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(v));
  };
  QStringList where;
  if (platforms.contains(QLatin1String("xcb"))) where << variable("DISPLAY");
  if (platforms.contains(QLatin1String("wayland")) || platforms.contains(QLatin1String("wayland-egl")))
    where << variable("WAYLAND_DISPLAY");

  QString line =
      platforms.isEmpty()
          //: The line on the terminal when no window can be shown and Qt named no
          //: platform, after "quorvel: ": %1 is Qt's reason, in English.
          ? captionText(QT_TRANSLATE_NOOP("TStartupFailure", "cannot open a display: %1")).arg(reason)
          //: The line on the terminal when no window can be shown, after "quorvel: ":
          //: %1 is Qt's platform (xcb, wayland ...), %2 Qt's reason, in English.
          : captionText(
                QT_TRANSLATE_NOOP("TStartupFailure", "cannot open a display on the \"%1\" platform: %2"))
                .arg(platforms.join(QLatin1Char(';')), reason);
  //: The end of the line when no window can be shown: %1 is all of it before,
  //: %2 where the window system was looked for ("DISPLAY is not set"), given in
  //: parentheses.
  if (!where.isEmpty())
    line = captionText(QT_TRANSLATE_NOOP("TStartupFailure", "%1 (%2)"))
               .arg(line, where.join(QStringLiteral(", ")));
  std::fprintf(stderr, "quorvel: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  // Ends at once, as an abort would, without running the toolkit's exit
  // handlers on a half-started toolkit.
  std::_Exit(1);
}
