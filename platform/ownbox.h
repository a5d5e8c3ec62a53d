// The boxes a window opens itself (a save dialog, a message box). When
// one closes, its window becomes the active window again; that is the box
// giving the window back, not the user coming back to it from another
// window, and a window that starts afresh on every activation must not
// start afresh for it.
#pragma once

class QWidget;

class TOwnBox {
public:
  // For as long as it lives, a box of `window`'s own is open (window: any
  // widget of it; none: nothing is marked).
  explicit TOwnBox(QWidget* window);
  ~TOwnBox();
  TOwnBox(const TOwnBox&) = delete;
  TOwnBox& operator=(const TOwnBox&) = delete;

  // On the activation of a window: whether it comes back from a box of
  // its own. Once the box is closed, only for the first activation; and
  // never after another window of the program (neither the window nor
  // one of its boxes) has been active in between.
  static bool returning(QWidget* window);

private:
  bool counted_ = false;
};
