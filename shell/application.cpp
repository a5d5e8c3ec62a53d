#include "shell/application.h"

#include "platform/platform.h"
#include "shell/accessible.h"
#include "shell/keys.h"
#include "shell/startupfailure.h"
#include "shell/styles/palette.h"
#include "shell/styles/programstyle.h"
#include "shell/win/platform.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QTranslator>

TApplication::TApplication() = default;

TApplication::~TApplication() {
  destroyForms();
  app_.reset();
}

void TApplication::initialize(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) {
    // The layouts are in device pixels: no scaling to the screen's
    // resolution. A factor the user sets (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS) still applies, and so does an explicit
    // QT_ENABLE_HIGHDPI_SCALING.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    prepareWindowsPlatform(argc, argv);
    holdStartupMessages(argc, argv, &TApplication::translate);
    app_ = std::make_unique<QApplication>(argc, argv);
    // A platform that starts without a screen (linuxfb without a
    // framebuffer) cannot show a window either.
    if (QGuiApplication::primaryScreen() == nullptr) FailToStart(QString());
    releaseStartupMessages();
  }
  setWindowsTextHinting();
  TPlatform::current().prepareApplication();
  useLanguage(QLocale::system().uiLanguages());
  // Before the palette: a new application style would set its own.
  if (dynamic_cast<TProgramStyle*>(QApplication::style()) == nullptr)
    QApplication::setStyle(new TProgramStyle(QApplication::style()));
  QApplication::setPalette(programPalette());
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
// The name of the program's translation loaded, "" for English.
QString languageInUse;

}  // namespace

QStringList TApplication::languages() {
  QStringList names;
  // Filtered by hand: a name filter would compile a regular expression.
  for (const QString& file : QDir(kTranslations).entryList(QDir::Files))
    if (file.startsWith(kPrefix) && file.endsWith(QLatin1String(".qm")))
      names << file.mid(kPrefix.size()).chopped(3);
  return names;
}

QString TApplication::chooseLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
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

QString TApplication::useLanguage(const QStringList& uiLanguages) {
  for (auto* t : {&programTranslator, &qtTranslator})
    if (*t != nullptr) {
      if (QCoreApplication::instance() != nullptr) QCoreApplication::removeTranslator(t->get());
      t->reset();
    }
  languageInUse.clear();
  const QString name = chooseLanguage(uiLanguages, languages());
  if (name.isEmpty()) return name;
  auto program = std::make_unique<QTranslator>();
  if (!program->load(kPrefix + name, kTranslations)) return {};
  // Without the toolkit there is nothing to install into, and Qt's own
  // texts are not needed yet (nor may Qt's paths be asked before it runs).
  const bool running = QCoreApplication::instance() != nullptr;
  if (running) QCoreApplication::installTranslator(program.get());
  programTranslator = std::move(program);
  languageInUse = name;
  if (!running) return name;
  // Qt's own texts (the OK of the About box) from the system's Qt
  // translations, where they are installed; English otherwise.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator = std::move(qt);
  }
  return name;
}

QString TApplication::translate(const char* context, const char* source, const char* disambiguation) {
  // The program's translator itself: while the toolkit starts (and fails
  // to), it is not installed yet.
  QString text;
  if (programTranslator != nullptr) text = programTranslator->translate(context, source, disambiguation);
  return text.isNull() ? QString::fromUtf8(source) : text;
}

QString TApplication::languageShown() { return languageInUse; }

void TApplication::adopt(std::unique_ptr<TForm> form, std::function<void()> forget) {
  installAccessibility(*form);
  form->loaded(forms_.empty());
  if (QMenuBar* bar = form->menuBar()) enableMenuBarKeys(bar);
  forms_.push_back({std::move(form), std::move(forget)});
}

void TApplication::showVisibleForms() {
  for (const TOwnedForm& f : forms_)
    if (f.form->spec().visible) TPlatform::current().showWindow(*f.form);
}

int TApplication::run() {
  showVisibleForms();
  return QApplication::exec();
}

void TApplication::destroyForms() {
  // The global goes first: nothing that runs while the window is
  // destroyed finds it half gone.
  while (!forms_.empty()) {
    forms_.back().forget();
    forms_.pop_back();
  }
}
