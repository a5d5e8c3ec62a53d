/*
 * Mirrors Qt's accessibility tree to the page as JSON and lets the page press nodes in it. An
 * application-wide event filter notices widget changes, a zero timer folds a burst of them into
 * one pass, and the tree is handed over only if its bytes differ from the last one. The ids in the
 * JSON are those that pressAccessibleNode looks up again.
 */
#include "platform/pageaccessibility.h"

#include "platform/pagebridge.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <QWidget>
#include <utility>

namespace {

// Appends a node before its children, so a parent's entry precedes those naming it; parent 0 marks
// a top-level window. An invisible node drops its whole subtree, and depths 0 to 32 are kept,
// which bounds the recursion.
void addNode(QAccessibleInterface* node, QAccessible::Id parent, QJsonArray& out, int depth) {
  if (node == nullptr || !node->isValid() || depth > 32) return;
  const QAccessible::State state = node->state();
  if (state.invisible) return;
  const QAccessible::Id id = QAccessible::uniqueId(node);
  const QRect box = node->rect();
  QJsonObject o;
  // A double holds every 32-bit id exactly.
  o[QStringLiteral("id")] = double(id);
  o[QStringLiteral("parent")] = double(parent);
  o[QStringLiteral("role")] = int(node->role());
  o[QStringLiteral("name")] = node->text(QAccessible::Name);
  o[QStringLiteral("description")] = node->text(QAccessible::Description);
  o[QStringLiteral("value")] = node->text(QAccessible::Value);
  o[QStringLiteral("checkable")] = bool(state.checkable);
  o[QStringLiteral("checked")] = bool(state.checked);
  o[QStringLiteral("disabled")] = bool(state.disabled);
  o[QStringLiteral("focused")] = bool(state.focused);
  o[QStringLiteral("x")] = box.x();
  o[QStringLiteral("y")] = box.y();
  o[QStringLiteral("width")] = box.width();
  o[QStringLiteral("height")] = box.height();
  out.append(o);
  for (int i = 0; i < node->childCount(); ++i) addNode(node->child(i), id, out, depth + 1);
}

bool pending = false;

void handTreeToPage() {
  // Cleared before the tree is built, so a change reported meanwhile schedules another pass.
  pending = false;
  static QByteArray handed;
  QByteArray tree = accessibleTreeJson();
  if (tree == handed) return;
  handed = std::move(tree);
  handAccessibleTreeToPage(handed);
}

void changed() {
  if (pending) return;
  pending = true;
  // The filter sees an event before its widget does; the timer fires back in the event loop, once
  // the widget has handled it.
  QTimer::singleShot(0, QApplication::instance(), handTreeToPage);
}

// Without a screen reader of the platform's own, Qt sends no accessibility
// events at all (QAccessible stays inactive in a page). What a screen
// reader is told about is also drawn, though, or moves or shows a window:
// the tree is looked at again after each of those, and handed on when it
// differs.
class TChangeWatch : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Paint:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
        if (watched->isWidgetType()) changed();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, e);
  }
};

}  // namespace

QByteArray accessibleTreeJson() {
  QJsonArray out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) addNode(QAccessible::queryAccessibleInterface(w), 0, out, 0);
  return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

bool pressAccessibleNode(unsigned id) {
  QAccessibleInterface* node = QAccessible::accessibleInterface(id);
  if (node == nullptr || !node->isValid()) return false;
  QAccessibleActionInterface* actions = node->actionInterface();
  if (actions == nullptr) return false;
  const QStringList names = actions->actionNames();
  // The order decides: a node offering both toggle and press is toggled, and only one action runs.
  for (const QString& name :
       {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction(),
        QAccessibleActionInterface::showMenuAction()})
    if (names.contains(name)) {
      actions->doAction(name);
      return true;
    }
  return false;
}

void exposeAccessibilityToPage() {
  listenForPressesFromPage(&pressAccessibleNode);
  // Needs the application object to exist, which also owns the watch.
  QApplication::instance()->installEventFilter(new TChangeWatch(QApplication::instance()));
  // Schedules the first tree without waiting for an event.
  changed();
}
