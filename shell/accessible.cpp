#include "shell/accessible.h"

#include "forms/form.h"
#include "forms/image.h"
#include "forms/shape.h"
#include "shell/keys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>

bool isDecoration(const QObject* object) {
  if (const auto* shape = qobject_cast<const TShape*>(object)) return shape->accessibleName().isEmpty();
  if (const auto* image = qobject_cast<const TImage*>(object)) return image->hasPicture();
  return false;
}

namespace {

// The controls of a window that assistive technology is shown, in the
// window's own order.
QList<QWidget*> shownChildren(const QWidget* w) {
  QList<QWidget*> list;
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c == nullptr || c->isWindow() || qobject_cast<QMenu*>(c) != nullptr ||
        qobject_cast<QFocusFrame*>(c) != nullptr || isDecoration(c))
      continue;
    list.append(c);
  }
  return list;
}

// A window: a frame, named by its accessible name (or its title), that
// is not showing while minimised.
class TFormAccessible : public QAccessibleWidget {
public:
  explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (widget()->isMinimized()) s.invisible = true;
    return s;
  }
  int childCount() const override { return static_cast<int>(shownChildren(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> list = shownChildren(widget());
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(shownChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
  }
};

// A picture control that answers clicks is a button to assistive
// technology: it can be pressed, and its name tells what it is.
class TClickAreaAccessible : public QAccessibleWidget {
public:
  explicit TClickAreaAccessible(TImage* w) : QAccessibleWidget(w, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<TImage*>(widget())->clicked();
  }
};

// A lamp: a graphic whose name says whether it is lit.
class TShapeAccessible : public QAccessibleWidget {
public:
  explicit TShapeAccessible(TShape* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}
};

QString withoutMnemonic(QString text) {
  for (qsizetype i = text.indexOf(u'&'); i >= 0 && i < text.size(); i = text.indexOf(u'&', i + 1))
    text.remove(i, 1);
  return text;
}

// An item of a drop-down menu. Pressing it through assistive technology
// runs the item once the press has been answered: an item that opens a
// modal box would otherwise hold the client's call until the box closes.
class TMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  TMenuItemAccessible(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

  bool isValid() const override { return !menu_.isNull() && !item_.isNull(); }
  QObject* object() const override { return item_; }
  QWindow* window() const override {
    if (menu_.isNull()) return nullptr;
    if (QWindow* w = menu_->windowHandle()) return w;
    QWidget* parent = menu_->parentWidget();
    return parent != nullptr ? parent->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (item_.isNull()) return {};
    switch (t) {
      case QAccessible::Name: return withoutMnemonic(item_->text());
      case QAccessible::Accelerator: return applicationKeyOf(item_).toString(QKeySequence::NativeText);
      case QAccessible::Description: return item_->toolTip() != item_->text() ? item_->toolTip() : QString();
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid() || !menu_->isVisible()) return {};
    const QRect r = menu_->actionGeometry(item_);
    return {menu_->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override {
    return !item_.isNull() && item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.focusable = true;
    if (!item_->isEnabled()) s.disabled = true;
    if (!menu_->isVisible() || !item_->isVisible()) s.invisible = true;
    if (menu_->activeAction() == item_) s.focused = true;
    if (item_->isCheckable()) {
      s.checkable = true;
      s.checked = item_->isChecked();
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !isValid() || !item_->isEnabled()) return;
    QMetaObject::invokeMethod(item_, &QAction::trigger, Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const QString key = text(QAccessible::Accelerator);
    if (name != pressAction() || key.isEmpty()) return {};
    return {key};
  }

private:
  QPointer<QMenu> menu_;
  QPointer<QAction> item_;
};

// Tells assistive technology when a window is minimised or restored:
// it then stops or starts showing.
class TWindowStateWatch : public QObject {
public:
  explicit TWindowStateWatch(TForm* form) : QObject(form) { form->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange && QAccessible::isActive()) {
      const bool minimised = static_cast<QWidget*>(watched)->isMinimized();
      if (minimised != minimised_) {
        minimised_ = minimised;
        QAccessibleEvent ev(watched, minimised ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&ev);
      }
    }
    return QObject::eventFilter(watched, e);
  }

private:
  bool minimised_ = false;
};

}  // namespace

namespace {

// Whether Qt asks for the interface of this very class: it asks once for
// each class of the object, most derived first. The names come from the
// classes themselves, so that renaming one cannot turn its accessibility
// off unnoticed.
template <class T>
bool asks(const QString& key) {
  return key == QLatin1String(T::staticMetaObject.className());
}

}  // namespace

QAccessibleInterface* formsAccessibleFactory(const QString& key, QObject* object) {
  if (asks<TForm>(key)) {
    if (auto* form = qobject_cast<TForm*>(object)) return new TFormAccessible(form);
  } else if (asks<TImage>(key)) {
    // A picture control that answers clicks is one without a picture.
    auto* image = qobject_cast<TImage*>(object);
    if (image != nullptr && !image->hasPicture()) return new TClickAreaAccessible(image);
  } else if (asks<TShape>(key)) {
    if (auto* shape = qobject_cast<TShape*>(object)) return new TShapeAccessible(shape);
  } else if (asks<QAction>(key)) {
    auto* item = qobject_cast<QAction*>(object);
    if (item == nullptr || item->menu() != nullptr) return nullptr;
    for (QObject* o : item->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(o)) return new TMenuItemAccessible(menu, item);
  }
  return nullptr;
}

void installAccessibility(TForm& form) {
  static const bool installed = (QAccessible::installFactory(formsAccessibleFactory), true);
  Q_UNUSED(installed);
  new TWindowStateWatch(&form);
}
