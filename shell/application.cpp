#include "shell/application.h"

#include "shell/accessible.h"
#include "shell/keys.h"
#include "shell/startupfailure.h"
#include "shell/styles/palette.h"

#include <QApplication>
#include <QMenuBar>

TApplication::TApplication() = default;

TApplication::~TApplication() {
  DestroyForms();
  app_.reset();
}

void TApplication::Initialize(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) {
    // The layouts are in device pixels: no scaling to the screen's
    // resolution. A factor the user sets (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS) still applies, and so does an explicit
    // QT_ENABLE_HIGHDPI_SCALING.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    HoldStartupMessages(argc, argv);
    app_ = std::make_unique<QApplication>(argc, argv);
    // A platform that starts without a screen (linuxfb without a
    // framebuffer) cannot show a window either.
    if (QGuiApplication::primaryScreen() == nullptr) FailToStart(QString());
    ReleaseStartupMessages();
  }
  QApplication::setPalette(ProgramPalette());
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  InstallAccessibility(*form);
  form->Loaded(forms_.empty());
  if (QMenuBar* bar = form->MenuBar()) EnableMenuBarKeys(bar);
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
