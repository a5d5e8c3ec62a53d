// TForm: a top-level window built from its layout table. The first form
// that the application creates is the main form: closing it ends the
// program, closing any other one hides it.
#pragma once

#include "forms/layout.h"

#include <QMetaMethod>
#include <QWidget>

class QMenuBar;

class TForm : public QWidget {
  Q_OBJECT
public:
  explicit TForm(const TFormSpec& spec);
  ~TForm() override;

  const TFormSpec& Spec() const { return spec_; }
  // Parent of the controls: the area below the menu bar, if there is one.
  QWidget* Client() const { return client_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  bool IsMainForm() const { return mainForm_; }

  // Creates the controls, binds the handlers and runs OnCreate. The handler
  // names that have no slot are returned; none is a programming error.
  QStringList Loaded(bool mainForm);

  template <class T>
  T* Control(const char* name) const {
    return client_->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }

  // The application-level operations the layouts call for.
  void Show();   // visible, in front, active
  void Close();  // main form: ends the program; any other: hides

protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  const TFormSpec& spec_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QMetaMethod onActivate_;
  bool mainForm_ = false;
};
