#include "platform/titlebartouch.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

bool byFinger(const QMouseEvent& event) {
  const QPointingDevice* device = event.pointingDevice();
  return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}

// The title bar Qt draws above a window's client area, inside the frame's
// border (global coordinates): as wide as the frame less the border on
// either side, as high as the frame above the client area less the border
// above and below it.
QRect titleBar(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const int border = client.left() - frame.left();
  const int height = client.top() - frame.top() - 2 * border;
  if (height <= 0) return {};
  return {frame.left() + border, frame.top() + border, frame.width() - 2 * border, height};
}

// Where a window's close box lies (global coordinates): the right end of
// its title bar, as high as the bar (the left end for right-to-left
// languages); empty for a window without a title bar or close box.
QRect closeBox(const QWidget& window) {
  const QRect bar = titleBar(window);
  if (bar.isEmpty() || !window.windowFlags().testFlag(Qt::WindowSystemMenuHint)) return {};
  const int side = bar.height();
  const int left =
      QGuiApplication::layoutDirection() == Qt::RightToLeft ? bar.left() : bar.right() - side + 1;
  return {left, bar.top(), side, side};
}

}  // namespace

TTitleBarTouch::TTitleBarTouch(QObject* parent) : QObject(parent) {}

bool TTitleBarTouch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* window = qobject_cast<QWidget*>(watched);
      return window != nullptr && press(*window, *static_cast<QMouseEvent*>(event));
    }
    // (Qt hands each event to the window's QWindow first, then to the
    // widget: taken at the first, it is handled once.)
    case QEvent::MouseMove:
      if (window_ == nullptr || !byFinger(*static_cast<QMouseEvent*>(event))) return false;
      drag(*static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      if (window_ == nullptr || !byFinger(*static_cast<QMouseEvent*>(event))) return false;
      release(*static_cast<QMouseEvent*>(event));
      return true;
    default: return false;
  }
}

// A finger's press above a window's client area, on its title bar (Qt
// hands the window a touch within a few pixels of its frame).
bool TTitleBarTouch::press(QWidget& window, const QMouseEvent& event) {
  if (!window.isWindow() || event.button() != Qt::LeftButton || !byFinger(event) || event.position().y() >= 0)
    return false;
  window_ = &window;
  grabbedAt_ = event.globalPosition().toPoint();
  from_ = window.frameGeometry().topLeft();
  moved_ = false;
  return true;
}

void TTitleBarTouch::drag(const QMouseEvent& event) {
  const QPoint by = event.globalPosition().toPoint() - grabbedAt_;
  if (!moved_ && by.manhattanLength() < QApplication::startDragDistance()) return;
  moved_ = true;
  QPoint to = from_ + by;
  // However far the finger goes, enough of the title bar stays on the
  // screen to take hold of it again.
  if (const QScreen* screen = window_->screen()) {
    const QRect room = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const int above = window_->geometry().top() - frame.top();
    const int keep = std::min(frame.width(), 4 * std::max(above, 16));
    to.setX(std::clamp(to.x(), room.left() - frame.width() + keep, room.right() + 1 - keep));
    to.setY(std::clamp(to.y(), room.top(), std::max(room.top(), room.bottom() + 1 - above)));
  }
  window_->move(to);
}

// A tap (no drag) on the close box closes the window, as a click does.
void TTitleBarTouch::release(const QMouseEvent& event) {
  QWidget* window = window_;
  window_ = nullptr;
  if (!moved_ && closeBox(*window).contains(event.globalPosition().toPoint())) window->close();
}
