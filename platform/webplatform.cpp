// The program in a web page (Qt for WebAssembly): what the page cannot do
// as a desktop does, and what it does instead. Built into every build, so
// that the tests on a desktop check it too; TPlatform::current() chooses it only in
// the page.
#include "platform/ownbox.h"
#include "platform/pageaccessibility.h"
#include "platform/platform.h"
#include "platform/titlebartouch.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// Moves a shown top-level window, title bar and frame, into its screen's
// free area where it sticks out right or below: left and up as far as
// needed, never past the left or top edge (the title bar stays reachable).
// A window that already lies within stays where it was placed.
void fitIntoScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr || !window.isWindow() || !window.isVisible()) return;
  const QRect room = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  QPoint to = frame.topLeft();
  to.setX(std::max(room.left(), std::min(to.x(), room.right() - frame.width() + 1)));
  to.setY(std::max(room.top(), std::min(to.y(), room.bottom() - frame.height() + 1)));
  if (to != frame.topLeft()) window.move(window.pos() + (to - frame.topLeft()));
}

// Lays the shown windows out again when the page changes its size (a
// resized browser window, a rotated tablet): connected once, to the
// screen the first window shows on.
void refitOnScreenChanges(QScreen* screen) {
  static QScreen* watched = nullptr;
  if (screen == nullptr || screen == watched) return;
  watched = screen;
  QObject::connect(screen, &QScreen::availableGeometryChanged, screen, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) fitIntoScreen(*w);
  });
}

class TWebPlatform : public TPlatform {
public:
  void prepareApplication() const override {
    // A page has none of the system's fonts: the program's own come built
    // in (":/web/fonts": Liberation Sans and Mono, DejaVu Serif Italic),
    // and the page puts the ones it fetches for a language (a CJK font for
    // Chinese) into /fonts before the program starts. Text is hinted
    // vertically only, as on the Linux desktop the layouts were drawn on.
    for (const QString& folder : {QStringLiteral(":/web/fonts"), QStringLiteral("/fonts")}) {
      const QDir dir(folder);
      for (const QString& file : dir.entryList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(dir.filePath(file));
    }
    // The program's icon in the title bars Qt draws in a page (else Qt's).
    QIcon icon;
    const QDir icons(QStringLiteral(":/web/icons"));
    for (const QString& file : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(file));
    QGuiApplication::setWindowIcon(icon);
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
    // The page builds elements for assistive technology from the
    // program's own accessibility tree.
    exposeAccessibilityToPage();
    // A finger moves a window by its title bar and closes it by its close
    // box, as the mouse does.
    qApp->installEventFilter(new TTitleBarTouch(qApp));
  }

  // In a page show() means full screen; setVisible() is what show() does
  // on a desktop. A window that would stick out of the page is moved into
  // it (the page scales the program down where the page is smaller than
  // the windows were drawn for).
  void showWindow(QWidget& window) const override {
    window.setVisible(true);
    fitIntoScreen(window);
    refitOnScreenChanges(window.screen());
  }

  void openModal(QDialog* box) const override {
    // A page cannot run a nested event loop: the box is opened, modal to
    // its window, and deletes itself when dismissed. The page does not
    // give the window under it back its activation, as a desktop does.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Open until it is gone: the window it gives the activation back to
    // knows it comes back from a box of its own.
    auto* own = new TOwnBox(box->parentWidget());
    QObject::connect(box, &QObject::destroyed, [own] { delete own; });
    if (QWidget* parent = box->parentWidget())
      QObject::connect(box, &QDialog::finished, parent, [parent] { parent->window()->activateWindow(); });
    box->open();
  }

  // Ending the event loop would leave a page that no longer answers; only
  // closing the tab ends the program.
  bool mainWindowMayClose() const override { return false; }

  // Qt for WebAssembly stamps each key with the moment it hands it on,
  // and marks no repeats.
  bool keysStampedAtInput() const override { return false; }

  void offerFile(QWidget* window, const TFileOffer& offer) const override {
    // A page cannot ask for a path: the file goes to the browser as a
    // download, of the type chosen in a small box (one button for each
    // type, named as in the save dialog's list). Each type is made now,
    // from the window as it is at the request.
    auto* box = new QMessageBox(QMessageBox::NoIcon, offer.title, offer.name, QMessageBox::Cancel, window);
    for (int i = 0; i < offer.types.size(); ++i) {
      QPushButton* button = box->addButton(offer.types[i].filter, QMessageBox::AcceptRole);
      if (i == 0) box->setDefaultButton(button);
      const QByteArray bytes = offer.bytes(i);
      const QString file = offer.name + QLatin1Char('.') + offer.types[i].suffix;
      QObject::connect(button, &QPushButton::clicked, QGuiApplication::instance(),
                       [bytes, file] { QFileDialog::saveFileContent(bytes, file); });
    }
    openModal(box);
  }

  void putOnClipboard(QMimeData* data) const override {
    // The browser copies on its own after the key (Qt's copy event handler
    // then writes the clipboard as text, over what was put there): the
    // data goes to the clipboard once that is done.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTimer::singleShot(0, clipboard, [clipboard, data] { clipboard->setMimeData(data); });
  }

  // The page hands over what its address names (index.html?gate=cmos-nand)
  // in the environment, as QUORVEL_GATE.
  QString fromPage(const char* name) const override {
    return QString::fromUtf8(qgetenv(("QUORVEL_" + QByteArray(name).toUpper()).constData()));
  }
};

}  // namespace

const TPlatform& TPlatform::web() {
  static const TWebPlatform p;
  return p;
}
