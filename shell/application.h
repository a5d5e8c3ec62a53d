// TApplication: starts the GUI toolkit and owns the windows; creates them
// in order, the first being the main form.
#pragma once

#include "forms/form.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QApplication;

class TApplication {
public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Starts the GUI toolkit (unless a QApplication already runs) and loads
  // the translation for the desktop's language.
  void initialize(int& argc, char** argv);

  // The languages the program ships besides English, by file name (de,
  // pt_BR, zh_CN ...), from the translations built into it.
  static QStringList languages();
  // Of the user's languages, most wanted first (QLocale::uiLanguages), the
  // first one the program speaks: a shipped language with the same
  // language (and script, for Chinese), or "" for English, which is built
  // in. Languages the program does not speak are passed over; none, "".
  static QString chooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);
  // Loads the translation ChooseLanguage picks, with Qt's own for the
  // standard buttons where the system has it, in place of any loaded
  // before; "" unloads them. Returns the language now in use. Before the
  // toolkit starts (for the command line) it loads the program's own
  // translation only, for Translate; once the toolkit runs, tr() reads it.
  static QString useLanguage(const QStringList& uiLanguages);
  // A text of the program in the language in use, from the program's own
  // translation, also before and while the toolkit starts.
  static QString translate(const char* context, const char* source, const char* disambiguation = nullptr);
  // The language UseLanguage last loaded (de, pt_BR ...), "" for English.
  static QString languageShown();

  // Creates the window and sets ref, its global instance, to it; ref goes
  // back to null when the window is destroyed, unless it names another
  // application's window by then (a second application made before this
  // one is destroyed keeps its own).
  template <class T>
  void createForm(T*& ref) {
    auto form = std::make_unique<T>();
    T* made = form.get();
    ref = made;
    adopt(std::move(form), [&ref, made] {
      if (ref == made) ref = nullptr;
    });
  }

  TForm* mainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }
  // Shows the forms that start visible (the main form).
  void showVisibleForms();
  // Shows the visible forms and runs the event loop until the main form
  // closes.
  int run();
  // Destroys every form, last created first, each global instance set to
  // null before its window goes.
  void destroyForms();

private:
  struct TOwnedForm {
    std::unique_ptr<TForm> form;
    std::function<void()> forget;  // sets the global instance to null
  };
  void adopt(std::unique_ptr<TForm> form, std::function<void()> forget);

  std::unique_ptr<QApplication> app_;
  std::vector<TOwnedForm> forms_;
};
