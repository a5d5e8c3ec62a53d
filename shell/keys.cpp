#include "shell/keys.h"

#include "forms/image.h"
#include "shell/styles/menubarstyle.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

TClickKeys::TClickKeys(QWidget* window) : QObject(window) { window->installEventFilter(this); }

void TClickKeys::add(Qt::Key key, TImage* control) { keys_.emplace_back(key, control); }

bool TClickKeys::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
    return QObject::eventFilter(watched, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (e->type() == QEvent::KeyRelease) {
    if (!k->isAutoRepeat()) {
      releasedKey_ = k->key();
      releasedAt_ = k->timestamp();
    }
    return false;
  }
  if ((k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  for (const auto& [key, control] : keys_) {
    if (k->key() != key) continue;
    // A held key repeats its press; only the first one counts. The X
    // server sends each repeat as a release and a press of the same
    // moment, and Qt marks them as repeats only when it sees both at
    // once: a press at the very time of the last release is a repeat too.
    const bool repeat = k->isAutoRepeat() || (k->key() == releasedKey_ && k->timestamp() == releasedAt_);
    if (!repeat) emit control->clicked();
    return true;
  }
  return false;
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
