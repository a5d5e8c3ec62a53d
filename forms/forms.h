// Our thin layer over Qt Widgets: the kinds of control the layouts name,
// the window kind TForm, and the application object that creates windows.
#pragma once

#include "circuit/view.h"
#include "forms/layout.h"

#include <QLabel>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <vector>

class QApplication;
class QMenuBar;

// Filled rectangle or ellipse with a 1-px black outline.
class TShape : public QWidget, public TViewShape {
  Q_OBJECT
public:
  explicit TShape(QWidget* parent);
  TShapeType ShapeType() const { return shape_; }
  void SetShapeType(TShapeType t);
  TColor BrushColor() const { return brushColor_; }
  void SetBrushColor(TColor c);
  TBrushStyle BrushStyle() const { return brushStyle_; }

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }
  void ViewSetBrushStyle(TBrushStyle style) override;

signals:
  void BrushStyleChanged(TBrushStyle style);

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  TShapeType shape_ = stRectangle;
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
};

// A picture shown 1:1 from its top-left corner; without one it draws
// nothing but still takes the clicks over its whole box.
class TImage : public QWidget, public TViewControl {
  Q_OBJECT
public:
  // Where a picture comes from: drawn on its first call and kept.
  using TPictureSource = const QImage& (*)();

  explicit TImage(QWidget* parent);
  // The picture, drawn now if it has not been drawn yet.
  const QImage* Picture() const;
  bool HasPicture() const { return picture_ != nullptr || source_ != nullptr; }
  // The picture is drawn when it is first needed (painted or asked for),
  // not when the window is built.
  void SetPictureSource(TPictureSource source);

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }

signals:
  void Click();

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  mutable const QImage* picture_ = nullptr;
  TPictureSource source_ = nullptr;
  bool pressed_ = false;
};

// A caption that sizes itself to its text; left and top stay.
class TLabel : public QLabel, public TViewLabel {
  Q_OBJECT
public:
  explicit TLabel(QWidget* parent);
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  TColor FontColor() const { return fontColor_; }

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }
  void ViewSetCaption(std::string_view caption) override;
  void ViewSetFontColor(TColor color) override;

signals:
  void CaptionChanged();

private:
  TColor fontColor_ = clDefault;
};

class TStaticText : public QLabel {
  Q_OBJECT
public:
  explicit TStaticText(QWidget* parent);
};

class TMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TMemo(QWidget* parent);
};

class TStringGrid : public QTableWidget {
  Q_OBJECT
public:
  explicit TStringGrid(QWidget* parent);
  QString Cell(int col, int row) const;
};

class TRadioButton : public QRadioButton {
  Q_OBJECT
public:
  explicit TRadioButton(QWidget* parent);
};

// Colour of the toolkit's kind to Qt; system colours resolve against the
// given palette.
QColor ToQColor(TColor c, const QPalette& palette);

// A top-level window built from its layout table. The first form that
// the application creates is the main form: closing it ends the program,
// closing any other one hides it.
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

// Builds the controls of a layout table onto form.Client(), in creation
// order, and binds handlers by name to slots of the form. Returns the
// handler names that have no slot.
QStringList BuildControls(TForm& form, std::span<const TControlRow> rows);

// Binds a signal of sender to the form's slot named handler.
bool BindHandler(QObject* sender, const char* signal, QObject* form, const char* handler);

// Modal information box with one OK button. CR LF line breaks in text
// are shown as plain line breaks.
void ShowInformation(QWidget* parent, const QString& caption, const QString& text);

// Owns the windows; creates them in order, the first being the main form.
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
