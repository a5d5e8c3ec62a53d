#include "platform/ownbox.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The window that opened a box and has not been active again since it
// closed, and how many of its boxes are open (one, or a message box over
// a dialog).
QPointer<QWidget> markedWindow;
int openBoxes = 0;

void forget() {
  markedWindow = nullptr;
  openBoxes = 0;
}

// Whether focus, the window that takes the keyboard now, is the marked
// window or one of the boxes over it.
bool ownOrBox(const QWindow* focus) {
  const QWindow* own = markedWindow != nullptr ? markedWindow->windowHandle() : nullptr;
  for (const QWindow* w = focus; w != nullptr; w = w->transientParent())
    if (w == own) return true;
  return false;
}

void watchFocus() {
  static bool watching = false;
  if (watching || qGuiApp == nullptr) return;
  watching = true;
  // Another window of the program taking the keyboard means the user
  // went there: coming back from it is coming back from another window.
  // (None taking it, the program lost the keyboard to another program
  // or to a box the system draws: that changes nothing.)
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* focus) {
    if (markedWindow != nullptr && focus != nullptr && !ownOrBox(focus)) forget();
  });
}

}  // namespace

TOwnBox::TOwnBox(QWidget* window) {
  if (window == nullptr) return;
  watchFocus();
  QWidget* top = window->window();
  if (markedWindow != top) {
    markedWindow = top;
    openBoxes = 0;
  }
  ++openBoxes;
  counted_ = true;
}

TOwnBox::~TOwnBox() {
  if (counted_ && openBoxes > 0) --openBoxes;
}

bool TOwnBox::returning(QWidget* window) {
  if (markedWindow == nullptr || window == nullptr || markedWindow != window->window()) return false;
  // Back from the box for good once none of its boxes is open.
  if (openBoxes == 0) forget();
  return true;
}
