// TApplication: starts the GUI toolkit and owns the windows; creates them
// in order, the first being the main form.
#pragma once

#include "forms/form.h"

#include <memory>
#include <vector>

class QApplication;

class TApplication {
public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Starts the GUI toolkit (unless a QApplication already runs).
  void Initialize(int& argc, char** argv);

  template <class T>
  void CreateForm(T*& ref) {
    auto form = std::make_unique<T>();
    ref = form.get();
    Adopt(std::move(form));
  }

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  // Shows the visible forms and runs the event loop until the main form
  // closes.
  int Run();
  // Destroys every form, last created first.
  void DestroyForms();

private:
  void Adopt(std::unique_ptr<TForm> form);

  std::unique_ptr<QApplication> app_;
  std::vector<std::unique_ptr<TForm>> forms_;
};
