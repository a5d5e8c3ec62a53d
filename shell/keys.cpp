#include "shell/keys.h"

#include "forms/image.h"
#include "platform/platform.h"
#include "shell/styles/menubarstyle.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

TClickKeys::TClickKeys(QWidget* window) : QObject(window) { window->installEventFilter(this); }

void TClickKeys::add(Qt::Key key, TImage* control) { keys_.emplace_back(key, control); }

bool TClickKeys::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) held_.clear();  // its releases go elsewhere now
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
    return QObject::eventFilter(watched, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (e->type() == QEvent::KeyRelease) {
    if (!k->isAutoRepeat()) {
      releasedKey_ = k->key();
      releasedAt_ = k->timestamp();
      held_.erase(k->key());
    }
    return false;
  }
  if ((k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  for (const auto& [key, control] : keys_) {
    if (k->key() != key) continue;
    if (!repeats(*k)) emit control->clicked();
    return true;
  }
  return false;
}

// A held key repeats its press; only the first one counts. Qt marks the
// repeats where the window system says which they are. The X server
// sends each one as a release and a press of the same moment, which Qt
// marks only when it sees both at once: a press at the very moment of the
// last release is a repeat too, where keys carry the moment they were
// pressed. A page sends repeats as presses without a release between
// them: a press of a key pressed less than a second before and not
// released is one. (A release lost to another window leaves no key held
// for long.)
bool TClickKeys::repeats(const QKeyEvent& press) {
  const int key = press.key();
  const quint64 at = press.timestamp();
  const auto held = held_.find(key);
  const bool stillHeld = held != held_.end() && at >= held->second && at - held->second < 1000;
  held_[key] = at;
  if (press.isAutoRepeat() || stillHeld) return true;
  return TPlatform::current().keysStampedAtInput() && key == releasedKey_ && at == releasedAt_;
}

namespace {

const char* const kApplicationKey = "applicationKey";

}  // namespace

QKeySequence applicationKeyOf(const QAction* item) {
  return item->property(kApplicationKey).value<QKeySequence>();
}

void addApplicationKey(QAction* item, const QKeySequence& key, QWidget* owner) {
  auto* shortcut = new QShortcut(key, owner);
  shortcut->setContext(Qt::ApplicationShortcut);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, item, &QAction::trigger);
  item->setProperty(kApplicationKey, QVariant::fromValue(key));
}

void enableMenuBarKeys(QMenuBar* menuBar) {
  auto* style = new TMenuBarStyle;  // the base style: the application's
  style->setParent(menuBar);
  menuBar->setStyle(style);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar->window());
  f10->setAutoRepeat(false);
  QObject::connect(f10, &QShortcut::activated, menuBar, [menuBar] {
    const QList<QAction*> items = menuBar->actions();
    if (!items.isEmpty()) menuBar->setActiveAction(items.first());
  });
}
