#include "support/programtest.h"

#include "app/program.h"
#include "gates/selector.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "support/gatewindows.h"

#include <QtTest>

std::unique_ptr<TApplication> startProgram(const QStringList& uiLanguages, QString* language) {
  // QTEST_MAIN has made the QApplication: Initialize takes it and leaves
  // the arguments alone.
  static char name[] = "quorvel";
  static char* argv[] = {name, nullptr};
  int argc = 1;
  auto app = std::make_unique<TApplication>();
  app->initialize(argc, argv);
  if (!uiLanguages.isEmpty()) {
    const QString used = TApplication::useLanguage(uiLanguages);
    if (language != nullptr) *language = used;
  }
  createProgram(*app);
  app->showVisibleForms();
  return app;
}

void TProgramTest::init() {
  app_ = startProgram();
  QVERIFY(waitUntilActive(fQuorvel));
}

void TProgramTest::cleanup() {
  app_.reset();
  TMessageBox::setNextAnswer(QMessageBox::NoButton);
  // An answer given in advance for a dialog that never came would answer
  // the next test's.
  TFileDialog::clearNextFileName();
}
