// Keys that work controls from the keyboard: a key that acts as a click
// on a control of its window, and keys that trigger a menu item from any
// window of the program. None of them draws anything of its own.
#pragma once

#include <QKeySequence>
#include <QObject>

#include <map>
#include <vector>

class QAction;
class QKeyEvent;
class QMenuBar;
class TImage;

// Watches one window's key presses: each registered letter, in either
// case and without Ctrl, Alt or Meta, clicks its control once per press;
// the repeats of a key held down do nothing.
class TClickKeys : public QObject {
  Q_OBJECT
public:
  explicit TClickKeys(QWidget* window);
  void add(Qt::Key key, TImage* control);

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  bool repeats(const QKeyEvent& press);

  std::vector<std::pair<Qt::Key, TImage*>> keys_;
  int releasedKey_ = 0;
  quint64 releasedAt_ = 0;
  // The keys pressed and not released yet, with the moment of their last
  // press.
  std::map<int, quint64> held_;
};

// The key triggers the menu item from every window of the program, as
// choosing the item does, while the owner (the window of the menu) is
// shown; the menu draws no shortcut text for it.
void addApplicationKey(QAction* item, const QKeySequence& key, QWidget* owner);
// The key given to the item by AddApplicationKey, or none.
QKeySequence applicationKeyOf(const QAction* item);

// F10 opens the first menu; the item that has the menu bar's keyboard
// focus (after Alt alone or F10) is drawn highlighted.
void enableMenuBarKeys(QMenuBar* menuBar);
