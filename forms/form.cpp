#include "forms/form.h"

#include "forms/appearance.h"
#include "forms/builder.h"
#include "forms/layouttext.h"
#include "platform/ownbox.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

TForm::TForm(const TFormSpec& spec)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      spec_(spec) {}

TForm::~TForm() = default;

void TForm::loaded(bool mainForm) {
  mainForm_ = mainForm;
  // Where the program cannot end, the main window has no close box (Qt's
  // frames in a web page draw one for every window with a system menu).
  if (mainForm && !TPlatform::current().mainWindowMayClose())
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  setObjectName(QString::fromLatin1(spec_.name));
  setWindowRole(objectName());  // tells the windows apart on the desktop
  setWindowTitle(layoutText(spec_, spec_.caption));
  QFont windowFont = font();
  windowFont.setFamilies(defaultFamilies());
  windowFont.setStyleHint(QFont::SansSerif);
  setFont(windowFont);
  if (spec_.fontHeight != 0) applyFont(this, TFontSpec{.height = spec_.fontHeight});
  if (spec_.color != clDefault) setPaletteColor(this, QPalette::Window, toQColor(spec_.color, palette()));

  int menuHeight = 0;
  if (!spec_.menu.empty()) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QString::fromLatin1(spec_.menuName));
    // The menu font of the desktop the layouts were drawn on, in pixels:
    // the bar keeps its designed height at any resolution.
    QFont menuFont = font();
    menuFont.setPixelSize(menuFontHeight);
    menuBar_->setFont(menuFont);
    QMenu* current = nullptr;
    for (const TMenuRow& m : spec_.menu) {
      const QString caption = layoutText(spec_, m.caption);
      if (m.level == 0) {
        current = menuBar_->addMenu(caption);
        current->setFont(menuFont);  // a window of its own: fonts do not pass on to it
        current->setObjectName(QString::fromLatin1(m.name));
        current->menuAction()->setObjectName(QString::fromLatin1(m.name));
        continue;
      }
      QAction* action = current != nullptr ? current->addAction(caption) : menuBar_->addAction(caption);
      action->setObjectName(QString::fromLatin1(m.name));
      if (m.OnClick != nullptr)
        connect(action, &QAction::triggered, this, [this, h = m.OnClick] { h(*this); });
    }
    // The designed height, whatever the style would make of the font.
    menuHeight = menuBarHeight;
    menuBar_->setFixedHeight(menuHeight);
    menuBar_->setGeometry(0, 0, spec_.clientWidth, menuHeight);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, menuHeight, spec_.clientWidth, spec_.clientHeight);
  } else {
    client_ = this;
  }
  resize(spec_.clientWidth, spec_.clientHeight + menuHeight);
  move(spec_.left, spec_.Top);

  buildControls(*this, spec_, *client_);
  focusFirstInTabOrder();
  if (spec_.OnCreate != nullptr) spec_.OnCreate(*this);
}

void TForm::showActivated() {
  // A window the user minimised stays minimised through show(): restore
  // it first.
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
  TPlatform::current().showWindow(*this);
  raise();
  activateWindow();
}

void TForm::focusFirstInTabOrder() {
  // The window starts with the focus on the first control of its tab
  // order that takes the focus from the keyboard; it gets it when the
  // window first becomes active.
  QWidget* first = nullptr;
  int firstOrder = 0;
  for (const TControlRow& row : spec_.controls) {
    if (row.set.tabOrder < 0 || (first != nullptr && row.set.tabOrder >= firstOrder)) continue;
    auto* w = client_->findChild<QWidget*>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly);
    if (w == nullptr || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    first = w;
    firstOrder = row.set.tabOrder;
  }
  if (first != nullptr) first->setFocus(Qt::OtherFocusReason);
}

QPoint TForm::placeInside(const QRect& frame, const QRect& available) {
  if (available.isEmpty() || available.contains(frame)) return frame.topLeft();
  auto inside = [](int pos, int size, int first, int extent) {
    return std::max(first, std::min(pos, first + extent - size));
  };
  return {inside(frame.x(), frame.width(), available.x(), available.width()),
          inside(frame.y(), frame.height(), available.y(), available.height())};
}

void TForm::setVisible(bool visible) {
  if (visible && !isVisible()) placeOnScreen();
  QWidget::setVisible(visible);
}

void TForm::placeOnScreen() {
  QScreen* screen = QGuiApplication::screenAt(pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // The frame the window manager puts round the window: known once the
  // window has been shown; before that, the one round another window of
  // the program that is shown.
  QMargins frame;
  const QWidget* framed = windowHandle() != nullptr && frameGeometry() != geometry() ? this : nullptr;
  if (framed == nullptr)
    for (const QWidget* w : QApplication::topLevelWidgets())
      if (w != this && w->isVisible() && w->isWindow() && w->frameGeometry() != w->geometry()) {
        framed = w;
        break;
      }
  if (framed != nullptr) {
    const QRect outer = framed->frameGeometry();
    const QRect inner = framed->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
  }
  const QRect outer = QRect(pos(), size().grownBy(frame));
  const QPoint to = placeInside(outer, screen->availableGeometry());
  if (to != pos()) move(to);
}

bool TForm::event(QEvent* e) {
  // Active again because a box it opened itself has closed, the window
  // is as the user left it a moment ago: OnActivate is for coming back
  // from another window.
  if (e->type() == QEvent::WindowActivate && spec_.OnActivate != nullptr && !TOwnBox::returning(this))
    spec_.OnActivate(*this);
  return QWidget::event(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  if (mainForm_) {
    if (!TPlatform::current().mainWindowMayClose()) {
      e->ignore();
      return;
    }
    e->accept();
    QCoreApplication::quit();
    return;
  }
  // Any other window only hides. Refusing the close keeps its native
  // window: an accepted close destroys it, and Qt then leaves a stale
  // focus connection behind on every close and show.
  e->ignore();
  hide();
}

void TForm::resizeEvent(QResizeEvent* e) {
  if (menuBar_ != nullptr) menuBar_->resize(width(), menuBar_->height());
  QWidget::resizeEvent(e);
}
