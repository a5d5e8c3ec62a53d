#include "forms/keys.h"

#include "forms/image.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

TClickKeys::TClickKeys(QWidget* window) : QObject(window) { window->installEventFilter(this); }

void TClickKeys::Add(Qt::Key key, TImage* control) { keys_.emplace_back(key, control); }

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
    if (!repeat) emit control->Click();
    return true;
  }
  return false;
}

namespace {

const char* const kApplicationKey = "applicationKey";

}  // namespace

QKeySequence ApplicationKeyOf(const QAction* item) {
  return item->property(kApplicationKey).value<QKeySequence>();
}

void AddApplicationKey(QAction* item, const QKeySequence& key, QWidget* owner) {
  auto* shortcut = new QShortcut(key, owner);
  shortcut->setContext(Qt::ApplicationShortcut);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, item, &QAction::trigger);
  item->setProperty(kApplicationKey, QVariant::fromValue(key));
}

namespace {

// The style of the menu bar: as the application's, except that the item
// with the keyboard focus, which the style leaves unmarked until its menu
// opens, is drawn as an open item is.
class TMenuBarStyle : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
        (item->state & State_Selected) != 0) {
      QStyleOptionMenuItem focused = *item;
      focused.state |= State_Sunken;
      QProxyStyle::drawControl(element, &focused, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

void EnableMenuBarKeys(QMenuBar* menuBar) {
  auto* style = new TMenuBarStyle;
  style->setParent(menuBar);
  menuBar->setStyle(style);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar->window());
  f10->setAutoRepeat(false);
  QObject::connect(f10, &QShortcut::activated, menuBar, [menuBar] {
    const QList<QAction*> items = menuBar->actions();
    if (!items.isEmpty()) menuBar->setActiveAction(items.first());
  });
}
