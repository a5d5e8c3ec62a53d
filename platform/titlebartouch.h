// A finger on a title bar in a web page. Qt for WebAssembly moves a window
// by its title bar, and closes it by its close box, for the mouse only; a
// touch there reaches the window as the mouse press Qt makes of a touch
// that no widget takes, above the window's client area. This filter of the
// application's events takes those presses: a finger (and the mouse that a
// scaled page hands the program as a finger) drags the window by its
// title bar, and a tap on the close box closes it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMouseEvent;
class QWidget;

class TTitleBarTouch : public QObject {
public:
  explicit TTitleBarTouch(QObject* parent = nullptr);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool press(QWidget& window, const QMouseEvent& event);
  void drag(const QMouseEvent& event);
  void release(const QMouseEvent& event);

  QPointer<QWidget> window_;  // the window dragged, while a finger holds its title bar
  QPoint grabbedAt_;          // where the finger came down (global)
  QPoint from_;               // where the window's frame then was
  bool moved_ = false;        // past the drag distance: a drag, not a tap
};
