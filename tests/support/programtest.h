// The program started as main starts it, and the fixture that starts it
// afresh for every test function.
#pragma once

#include "shell/application.h"

#include <QObject>
#include <QStringList>

#include <memory>

// Starts the program as main does, short of running the event loop:
// TApplication::Initialize (language, palette, quit policy), every window
// created in start-up order, the selector shown. With uiLanguages, as on
// a desktop whose languages those are; *language, if given, is then the
// language in use ("" for English).
std::unique_ptr<TApplication> startProgram(const QStringList& uiLanguages = {}, QString* language = nullptr);

// Test functions of a suite derived from this run each in a program of
// its own: started before, the selector active; ended after, every window
// gone and the dialog seams disarmed.
class TProgramTest : public QObject {
  Q_OBJECT
protected:
  TApplication& app() const { return *app_; }

private slots:
  void init();
  void cleanup();

private:
  std::unique_ptr<TApplication> app_;
};
