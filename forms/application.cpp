#include "forms/application.h"

#include "forms/accessible.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QTranslator>

#include <unistd.h>
#include <cstdio>
#include <tuple>

TApplication::TApplication() = default;

TApplication::~TApplication() {
  DestroyForms();
  app_.reset();
}

namespace {

// While the toolkit starts, its messages are held back: if no window can
// be shown, the user gets one clear line that names the platform and the
// reason the toolkit gave, and the program ends with a failure status
// instead of an abort.
QtMessageHandler previousHandler = nullptr;
QList<std::tuple<QtMsgType, QString, QString>> heldMessages;
QByteArray platformAsked;  // from the command line or QT_QPA_PLATFORM

// Qt's own lines that say only that a plugin failed, not why.
bool IsGenericFailure(const QString& msg) {
  return msg.startsWith(QLatin1String("Could not load the Qt platform plugin")) ||
         msg.startsWith(QLatin1String("This application failed to start"));
}

// Lines about the surroundings, not about the platform that failed.
bool IsContext(const QString& msg) { return msg.startsWith(QLatin1String("QStandardPaths:")); }

QString OneLine(QString s) {
  s.replace(QRegularExpression(QStringLiteral("\\s*[\\r\\n]+\\s*")), QStringLiteral(" "));
  return s.trimmed();
}

// Prints the one line and ends the program; fatal is the toolkit's last
// word, if it gave one.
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
  if (platforms.isEmpty() && !platformAsked.isEmpty())
    platforms << QString::fromLocal8Bit(platformAsked).section(QLatin1Char(':'), 0, 0);

  QString reason;
  for (const auto& [type, category, msg] : heldMessages) {
    if (type == QtDebugMsg || type == QtInfoMsg || IsContext(msg) || IsGenericFailure(msg)) continue;
    reason = msg;
    break;
  }
  if (reason.isEmpty())
    for (const auto& m : heldMessages)
      if (IsGenericFailure(std::get<2>(m))) {
        reason = std::get<2>(m);
        break;
      }
  if (reason.isEmpty()) reason = fatal;
  reason = OneLine(reason);
  if (reason.isEmpty()) reason = QStringLiteral("no screen to show a window on");

  // Where the platform looks for its display.
  auto variable = [](const char* name) {
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QStringLiteral("%1 is not set").arg(QLatin1String(name))
                       : QStringLiteral("%1=%2").arg(QLatin1String(name), QString::fromLocal8Bit(v));
  };
  QStringList where;
  if (platforms.contains(QLatin1String("xcb"))) where << variable("DISPLAY");
  if (platforms.contains(QLatin1String("wayland")) || platforms.contains(QLatin1String("wayland-egl")))
    where << variable("WAYLAND_DISPLAY");

  QString line = QStringLiteral("quorvel: cannot open a display");
  if (!platforms.isEmpty())
    line += QStringLiteral(" on the \"%1\" platform").arg(platforms.join(QLatin1Char(';')));
  line += QStringLiteral(": ") + reason;
  if (!where.isEmpty()) line += QStringLiteral(" (%1)").arg(where.join(QStringLiteral(", ")));
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  _exit(1);
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (type == QtFatalMsg) FailToStart(msg);
  heldMessages.append({type, QString::fromUtf8(context.category), msg});
}

// The platform the user asked for: "-platform NAME" on the command line
// wins over QT_QPA_PLATFORM, as in Qt itself.
QByteArray PlatformAsked(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) return argv[i + 1];
  return qgetenv("QT_QPA_PLATFORM");
}

// The colours the layouts were drawn against, whatever colour scheme the
// desktop uses: dark text on light ground. The windows name system
// colours (the window colour, the face of buttons and grids) next to fixed
// ones (black wires and frames, white schematic frames, black status
// labels); only a light scheme keeps every text readable on both.
QPalette ProgramPalette() {
  const QColor black(0, 0, 0), white(255, 255, 255), face(240, 240, 240), grey(109, 109, 109);
  QPalette pal(black, face, white, QColor(160, 160, 160), QColor(160, 160, 160), black, white, white, face);
  pal.setColor(QPalette::Midlight, QColor(227, 227, 227));
  pal.setColor(QPalette::Shadow, QColor(105, 105, 105));
  pal.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
  pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  pal.setColor(QPalette::ToolTipText, black);
  pal.setColor(QPalette::PlaceholderText, grey);
  pal.setColor(QPalette::Highlight, QColor(0, 120, 215));
  pal.setColor(QPalette::HighlightedText, white);
  pal.setColor(QPalette::Link, QColor(0, 0, 255));
  pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, grey);
  pal.setColor(QPalette::Disabled, QPalette::Highlight, face);
  return pal;
}

}  // namespace

void TApplication::Initialize(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) {
    // The layouts are in device pixels: no scaling to the screen's
    // resolution. A factor the user sets (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS) still applies, and so does an explicit
    // QT_ENABLE_HIGHDPI_SCALING.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    platformAsked = PlatformAsked(argc, argv);
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    app_ = std::make_unique<QApplication>(argc, argv);
    // A platform that starts without a screen (linuxfb without a
    // framebuffer) cannot show a window either.
    if (QGuiApplication::primaryScreen() == nullptr) FailToStart(QString());
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, category, msg] : heldMessages) {
      const QByteArray cat = category.toUtf8();
      const QMessageLogContext context(nullptr, 0, nullptr, cat.constData());
      qt_message_output(type, context, msg);
    }
    heldMessages.clear();
  }
  UseLanguage(QLocale::system().uiLanguages());
  QApplication::setPalette(ProgramPalette());
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
}

namespace {

// Where the compiled translations are built into the program.
const QString kTranslations = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("quorvel_");

// The translators in use: the program's own and Qt's.
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

}  // namespace

QStringList TApplication::Languages() {
  QStringList names;
  for (const QString& file : QDir(kTranslations).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
    names << file.mid(kPrefix.size()).chopped(3);
  return names;
}

QString TApplication::ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
  for (const QString& wanted : uiLanguages) {
    const QLocale want(wanted);
    if (want.language() == QLocale::English) return {};
    if (want.language() == QLocale::C || want.language() == QLocale::AnyLanguage) continue;
    // A shipped language of the same territory first (pt_BR for pt_BR),
    // else any of the same language.
    QString sameLanguage;
    for (const QString& name : shipped) {
      const QLocale have(name);
      if (have.language() != want.language() || have.script() != want.script()) continue;
      if (have.territory() == want.territory()) return name;
      if (sameLanguage.isEmpty()) sameLanguage = name;
    }
    if (!sameLanguage.isEmpty()) return sameLanguage;
  }
  return {};
}

QString TApplication::UseLanguage(const QStringList& uiLanguages) {
  for (auto* t : {&programTranslator, &qtTranslator})
    if (*t != nullptr) {
      QCoreApplication::removeTranslator(t->get());
      t->reset();
    }
  const QString name = ChooseLanguage(uiLanguages, Languages());
  if (name.isEmpty()) return name;
  auto program = std::make_unique<QTranslator>();
  if (!program->load(kPrefix + name, kTranslations)) return {};
  QCoreApplication::installTranslator(program.get());
  programTranslator = std::move(program);
  // Qt's own texts (the OK of the About box) from the system's Qt
  // translations, where they are installed; English otherwise.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator = std::move(qt);
  }
  return name;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  InstallAccessibility(*form);
  const QStringList missing = form->Loaded(forms_.empty());
  if (!missing.isEmpty())
    qFatal("%s: no handler named %s", qPrintable(form->objectName()),
           qPrintable(missing.join(QStringLiteral(", "))));
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  for (const auto& f : forms_)
    if (f->Spec().Visible) f->show();
  return QApplication::exec();
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) forms_.pop_back();
}
