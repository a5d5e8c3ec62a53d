#include "forms/application.h"

#include "forms/accessible.h"

#include <QApplication>

#include <cstdio>
#include <tuple>
#include <unistd.h>

TApplication::TApplication() = default;

TApplication::~TApplication() {
  DestroyForms();
  app_.reset();
}

namespace {

// While the toolkit starts, its messages are held back: if no display can
// be opened, the user gets one clear line and the program ends with a
// failure status instead of an abort.
QtMessageHandler previousHandler = nullptr;
QList<std::tuple<QtMsgType, QString, QString>> heldMessages;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (type == QtFatalMsg) {
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "quorvel: cannot open a display%s%s%s\n",
                 display.isEmpty() ? " (DISPLAY is not set)" : " (DISPLAY=",
                 display.constData(), display.isEmpty() ? "" : ")");
    std::fflush(stderr);
    _exit(1);
  }
  heldMessages.append({type, QString::fromUtf8(context.category), msg});
}

}  // namespace

void TApplication::Initialize(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) {
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, category, msg] : heldMessages) {
      const QByteArray cat = category.toUtf8();
      const QMessageLogContext context(nullptr, 0, nullptr, cat.constData());
      qt_message_output(type, context, msg);
    }
    heldMessages.clear();
  }
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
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
