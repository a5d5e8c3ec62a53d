// TForm: a top-level window built from its layout table. The first form
// that the application creates is the main form: closing it ends the
// program, closing any other one hides it.
#pragma once

#include "forms/layout.h"

#include <QWidget>

class QMenuBar;

// The class a pointer to a member function belongs to.
template <class T>
struct TMemberClass;
template <class C>
struct TMemberClass<void (C::*)()> {
  using Type = C;
};

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(const TFormSpec& spec);
  ~TForm() override;

  const TFormSpec& spec() const { return spec_; }
  // Parent of the controls: the area below the menu bar, if there is one.
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }
  bool isMainForm() const { return mainForm_; }

  // Creates the controls, binds the handlers and runs OnCreate.
  void loaded(bool mainForm);

  template <class T>
  T* control(const char* name) const {
    return client_->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }

  // Shows the window, restored if it was minimised, in front and active:
  // more than show(), which leaves a minimised window minimised and
  // activates nothing on a desktop without a window manager. (close()
  // needs no twin: on the main form it ends the program, on any other
  // it hides the window; see closeEvent.)
  void showActivated();

  // Height of the menu bar above the client area, as designed.
  static constexpr int menuBarHeight = 25;
  // Character height of the menu bar and its menus.
  static constexpr int menuFontHeight = 15;

  // Where the window's frame goes when it is shown: where it stands if it
  // fits the available area of the screen there (at first, its designed
  // position), otherwise moved, never resized, to lie inside that area as
  // far as it can, its top-left corner always inside.
  static QPoint placeInside(const QRect& frame, const QRect& available);

  // Every way of showing the window places it on the screen first.
  void setVisible(bool visible) override;

protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void focusFirstInTabOrder();
  void placeOnScreen();

  const TFormSpec& spec_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  bool mainForm_ = false;
};

// The handler a layout names: On<&TfWindow::HandlerName> calls that member
// function of the window whose layout names it.
template <auto Handler>
void On(TForm& form) {
  using window = typename TMemberClass<decltype(Handler)>::Type;
  (static_cast<window&>(form).*Handler)();
}
