// The two platforms behind TPlatform::current(): the desktop's and the web page's,
// both checked here on the offscreen platform (the web page's as far as
// it does not need a page); and the reader of Qt's -platform option.
#include "platform/filedialog.h"
#include "platform/pageaccessibility.h"
#include "platform/platform.h"
#include "platform/titlebartouch.h"
#include "platform/toolkitoptions.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <vector>

class TestPlatform : public QObject {
  Q_OBJECT
private slots:
  void cleanup();
  void platformOfThisBuild();
  void platformAsked_data();
  void platformAsked();
  void boxOnDesktopReturnsOnceClosed();
  void boxInPageReturnsAtOnce();
  void mainWindowMayClose();
  void desktopFileByTypeTyped_data();
  void desktopFileByTypeTyped();
  void pageOffersEveryType();
  void pageClipboardAfterTheBrowsersCopy();
  void fromPage();
  void pageTreeOfShownWindows();
  void pagePressesNode_data();
  void pagePressesNode();
  void pageFitsWindows_data();
  void pageFitsWindows();
  void pageKeepsTitleBarOfWindowLargerThanScreen();
  void fingerDragsWindowByItsTitleBar_data();
  void fingerDragsWindowByItsTitleBar();
};

namespace {

QList<TFileType> fileTypes() {
  return {{QStringLiteral("PNG image (*.png)"), QStringLiteral("png")},
          {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg")},
          {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")}};
}

}  // namespace

void TestPlatform::cleanup() {
  TFileDialog::clearNextFileName();
  qunsetenv("QUORVEL_GATE");
}

void TestPlatform::platformOfThisBuild() {
#ifdef Q_OS_WASM
  QCOMPARE(&TPlatform::current(), &TPlatform::web());
#else
  QCOMPARE(&TPlatform::current(), &TPlatform::desktop());
#endif
}

void TestPlatform::platformAsked_data() {
  QTest::addColumn<QStringList>("args");  // after the program's name
  QTest::addColumn<QByteArray>("environment");
  QTest::addColumn<QByteArray>("asked");
  QTest::newRow("neither") << QStringList{} << QByteArray() << QByteArray();
  QTest::newRow("environment") << QStringList{} << QByteArray("wayland") << QByteArray("wayland");
  QTest::newRow("option wins") << QStringList{"-platform", "xcb"} << QByteArray("wayland")
                               << QByteArray("xcb");
  QTest::newRow("two dashes") << QStringList{"--platform", "xcb"} << QByteArray() << QByteArray("xcb");
  // As Qt takes them: the last one given.
  QTest::newRow("the last") << QStringList{"-platform", "xcb", "--why", "-platform", "offscreen"}
                            << QByteArray() << QByteArray("offscreen");
  QTest::newRow("with its options") << QStringList{"-platform", "windows:fontengine=freetype"} << QByteArray()
                                    << QByteArray("windows:fontengine=freetype");
  QTest::newRow("no value") << QStringList{"-platform"} << QByteArray("wayland") << QByteArray("wayland");
  QTest::newRow("another option") << QStringList{"-platformtheme", "gtk3"} << QByteArray() << QByteArray();
}

void TestPlatform::platformAsked() {
  QFETCH(QStringList, args);
  QFETCH(QByteArray, environment);
  QFETCH(QByteArray, asked);
  const QByteArray before = qgetenv("QT_QPA_PLATFORM");
  if (environment.isNull())
    qunsetenv("QT_QPA_PLATFORM");
  else
    qputenv("QT_QPA_PLATFORM", environment);
  std::vector<QByteArray> bytes{"quorvel"};
  for (const QString& a : args) bytes.push_back(a.toUtf8());
  std::vector<const char*> argv;
  for (const QByteArray& b : bytes) argv.push_back(b.constData());
  const QByteArray got = ::platformAsked(int(argv.size()), argv.data());
  qputenv("QT_QPA_PLATFORM", before);
  QCOMPARE(got, asked);
}

void TestPlatform::boxOnDesktopReturnsOnceClosed() {
  QWidget window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QPointer<QMessageBox> box =
      new QMessageBox(QMessageBox::Information, "Box", "Text", QMessageBox::Ok, &window);
  bool shownModal = false;
  QTimer::singleShot(0, box, [&] {
    shownModal = box->isVisible() && QApplication::activeModalWidget() == box;
    box->accept();
  });
  TPlatform::desktop().openModal(box);
  QVERIFY(shownModal);
  QVERIFY(box.isNull());
}

void TestPlatform::boxInPageReturnsAtOnce() {
  QWidget window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QPointer<QMessageBox> box =
      new QMessageBox(QMessageBox::Information, "Box", "Text", QMessageBox::Ok, &window);
  TPlatform::web().openModal(box);
  QVERIFY(box != nullptr);
  QVERIFY(box->isVisible());
  QVERIFY(box->isModal());
  QTRY_VERIFY(QApplication::activeWindow() == box);
  box->accept();
  QTRY_VERIFY(box.isNull());
  // The page gives the window no activation back: the platform does.
  QTRY_VERIFY(QApplication::activeWindow() == &window);
}

void TestPlatform::mainWindowMayClose() {
  QVERIFY(TPlatform::desktop().mainWindowMayClose());
  QVERIFY(!TPlatform::web().mainWindowMayClose());
}

void TestPlatform::desktopFileByTypeTyped_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("filter");  // chosen in the list, "" the one proposed
  QTest::addColumn<QString>("saved");   // "" nothing
  QTest::addColumn<int>("type");
  QTest::newRow("the type proposed") << "/tmp/a"
                                     << ""
                                     << "/tmp/a.png" << 0;
  QTest::newRow("an extension typed") << "/tmp/a.pdf"
                                      << ""
                                      << "/tmp/a.pdf" << 2;
  QTest::newRow("in any case") << "/tmp/a.SVG"
                               << ""
                               << "/tmp/a.SVG" << 1;
  QTest::newRow("over the list") << "/tmp/a.pdf"
                                 << "SVG drawing (*.svg)"
                                 << "/tmp/a.pdf" << 2;
  QTest::newRow("the list") << "/tmp/a"
                            << "SVG drawing (*.svg)"
                            << "/tmp/a.svg" << 1;
  QTest::newRow("an extension not offered") << "/tmp/a.txt"
                                            << ""
                                            << "/tmp/a.txt.png" << 0;
  QTest::newRow("cancelled") << ""
                             << ""
                             << "" << -1;
}

// The save dialog proposes the name in the home folder with the first
// type and offers every type; the bytes are made for the type decided,
// and only then.
void TestPlatform::desktopFileByTypeTyped() {
  QFETCH(QString, typed);
  QFETCH(QString, filter);
  QFETCH(QString, saved);
  QFETCH(int, type);
  TFileOffer offer;
  offer.title = QStringLiteral("Save picture");
  offer.name = QStringLiteral("cmos-nor-10");
  offer.types = fileTypes();
  QList<int> made;
  offer.bytes = [&](int t) {
    made << t;
    return QByteArray::number(t);
  };
  QString savedPath;
  QByteArray savedBytes;
  offer.save = [&](const QString& path, const QByteArray& bytes) {
    savedPath = path;
    savedBytes = bytes;
  };
  TFileDialog::setNextFileName(typed, filter);
  TPlatform::desktop().offerFile(nullptr, offer);
  QCOMPARE(TFileDialog::lastProposed(), QDir::home().filePath(QStringLiteral("cmos-nor-10.png")));
  QCOMPARE(TFileDialog::lastFilters(),
           (QStringList{"PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"}));
  QCOMPARE(savedPath, saved);
  QCOMPARE(made, type < 0 ? QList<int>{} : QList<int>{type});
  QCOMPARE(savedBytes, type < 0 ? QByteArray() : QByteArray::number(type));
}

// In a page: a box with a button for each type, the first the default,
// and Cancel; every type made at once, from the window as it is now.
void TestPlatform::pageOffersEveryType() {
  QWidget window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  TFileOffer offer;
  offer.title = QStringLiteral("Save picture");
  offer.name = QStringLiteral("cmos-nor-10");
  offer.types = fileTypes();
  QList<int> made;
  offer.bytes = [&](int t) {
    made << t;
    return QByteArray::number(t);
  };
  bool saved = false;
  offer.save = [&](const QString&, const QByteArray&) { saved = true; };
  TPlatform::web().offerFile(&window, offer);
  QCOMPARE(made, (QList<int>{0, 1, 2}));
  QMessageBox* box = nullptr;
  QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
  QCOMPARE(box->windowTitle(), offer.title);
  QCOMPARE(box->text(), offer.name);
  QStringList buttons;
  for (QAbstractButton* b : box->buttons())
    if (box->buttonRole(b) == QMessageBox::AcceptRole) buttons << b->text();
  QCOMPARE(buttons, (QStringList{"PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"}));
  QCOMPARE(box->defaultButton()->text(), QStringLiteral("PNG image (*.png)"));
  QPointer<QMessageBox> gone = box;
  box->button(QMessageBox::Cancel)->click();
  QTRY_VERIFY(gone.isNull());
  QVERIFY(!saved);
  QTRY_VERIFY(QApplication::activeWindow() == &window);
}

void TestPlatform::pageClipboardAfterTheBrowsersCopy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  auto* data = new QMimeData;
  data->setText(QStringLiteral("web"));
  TPlatform::web().putOnClipboard(data);
  // Not yet: the browser's own copy comes first.
  QCOMPARE(clipboard->text(), QStringLiteral("before"));
  QTRY_COMPARE(clipboard->text(), QStringLiteral("web"));
  data = new QMimeData;
  data->setText(QStringLiteral("desktop"));
  TPlatform::desktop().putOnClipboard(data);
  QCOMPARE(clipboard->text(), QStringLiteral("desktop"));
}

void TestPlatform::fromPage() {
  qputenv("QUORVEL_GATE", "cmos-nand");
  QCOMPARE(TPlatform::web().fromPage("gate"), QStringLiteral("cmos-nand"));
  // A desktop has no page, whatever the environment holds.
  QCOMPARE(TPlatform::desktop().fromPage("gate"), QString());
  qunsetenv("QUORVEL_GATE");
  QCOMPARE(TPlatform::web().fromPage("gate"), QString());
}

namespace {

// The page's nodes by name.
QMap<QString, QJsonObject> pageNodes() {
  QMap<QString, QJsonObject> byName;
  for (const QJsonValue& v : QJsonDocument::fromJson(accessibleTreeJson()).array())
    byName.insert(v[QStringLiteral("name")].toString(), v.toObject());
  return byName;
}

}  // namespace

// The tree holds the shown windows and their controls, children after
// their parents, with the roles, states and boxes a screen reader gets;
// hidden windows and controls are not in it.
void TestPlatform::pageTreeOfShownWindows() {
  QWidget window;
  window.setAccessibleName(QStringLiteral("Shown"));
  window.setGeometry(40, 50, 300, 200);
  auto* radio = new QRadioButton(QStringLiteral("Gate one"), &window);
  radio->setGeometry(10, 20, 120, 24);
  radio->setChecked(true);
  auto* hiddenBox = new QCheckBox(QStringLiteral("Hidden control"), &window);
  hiddenBox->hide();
  QWidget hiddenWindow;
  hiddenWindow.setAccessibleName(QStringLiteral("Hidden window"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QMap<QString, QJsonObject> nodes = pageNodes();
  QVERIFY(nodes.contains(QStringLiteral("Shown")));
  QVERIFY(!nodes.contains(QStringLiteral("Hidden window")));
  QVERIFY(!nodes.contains(QStringLiteral("Hidden control")));
  const QJsonObject r = nodes.value(QStringLiteral("Gate one"));
  QCOMPARE(r[QStringLiteral("role")].toInt(), int(QAccessible::RadioButton));
  QCOMPARE(r[QStringLiteral("parent")].toDouble(),
           nodes.value(QStringLiteral("Shown"))[QStringLiteral("id")].toDouble());
  QVERIFY(r[QStringLiteral("checkable")].toBool());
  QVERIFY(r[QStringLiteral("checked")].toBool());
  // Its box is the one Qt gives the radio button (its mark and text), on
  // the screen: inside the control.
  const QRect box(r[QStringLiteral("x")].toInt(), r[QStringLiteral("y")].toInt(),
                  r[QStringLiteral("width")].toInt(), r[QStringLiteral("height")].toInt());
  QVERIFY(!box.isEmpty());
  QVERIFY(QRect(radio->mapToGlobal(QPoint(0, 0)), radio->size()).contains(box));
}

// A node's press works its control as a click does; an unknown node or
// one without an action does nothing.
void TestPlatform::pagePressesNode_data() {
  QTest::addColumn<bool>("known");
  QTest::newRow("known node") << true;
  QTest::newRow("unknown node") << false;
}

void TestPlatform::pagePressesNode() {
  QFETCH(bool, known);
  QWidget window;
  auto* box = new QCheckBox(QStringLiteral("Lamp"), &window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const unsigned id = unsigned(pageNodes().value(QStringLiteral("Lamp"))[QStringLiteral("id")].toDouble());
  QVERIFY(id != 0);
  QCOMPARE(pressAccessibleNode(known ? id : id + 100000), known);
  QCOMPARE(box->isChecked(), known);
}

// In a page a window that would stick out right or below is moved into the
// screen, never past its left or top edge; one that lies within stays.
void TestPlatform::pageFitsWindows_data() {
  QTest::addColumn<QPoint>("outsideRight");  // the place asked for, from the screen's right and bottom
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("moves");
  QTest::newRow("within") << QPoint(-300, -300) << QSize(200, 150) << false;
  QTest::newRow("out right") << QPoint(-100, -300) << QSize(200, 150) << true;
  QTest::newRow("out below") << QPoint(-300, -60) << QSize(200, 150) << true;
  QTest::newRow("out both") << QPoint(-20, -20) << QSize(200, 150) << true;
}

void TestPlatform::pageFitsWindows() {
  QFETCH(QPoint, outsideRight);
  QFETCH(QSize, size);
  QFETCH(bool, moves);
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(size);
  const QPoint asked = room.bottomRight() + outsideRight;
  window.move(asked);
  TPlatform::web().showWindow(window);
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(room.contains(window.frameGeometry()));
  QCOMPARE(window.pos() != asked, moves);
  QVERIFY(!window.isFullScreen());
}

// Where the screen is smaller than a window, its title bar stays on the
// screen: moved to the left and top edges, cut off right and below.
void TestPlatform::pageKeepsTitleBarOfWindowLargerThanScreen() {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(room.size() + QSize(100, 100));
  window.move(room.topLeft() + QPoint(50, 40));
  TPlatform::web().showWindow(window);
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(window.frameGeometry().topLeft(), room.topLeft());
}

namespace {

// A window that counts the presses it gets itself.
class TPressed : public QWidget {
public:
  int presses = 0;

protected:
  void mousePressEvent(QMouseEvent* event) override {
    ++presses;
    QWidget::mousePressEvent(event);
  }
};

}  // namespace

// A finger's press above a window's client area (the press Qt makes of a
// touch on the title bar) and its moves drag the window; a move within
// the drag distance is a tap, not a drag; however far the finger goes the
// title bar stays on the screen; a press in the client area, or the
// mouse's, is the window's own.
void TestPlatform::fingerDragsWindowByItsTitleBar_data() {
  QTest::addColumn<int>("pressY");  // in the window, above its client area where negative
  QTest::addColumn<bool>("finger");
  QTest::addColumn<QPoint>("by");
  QTest::addColumn<QPoint>("moved");  // how far the window's frame moves; (-1, -1): to the screen's edge
  QTest::newRow("drag") << -6 << true << QPoint(-40, 30) << QPoint(-40, 30);
  QTest::newRow("tap") << -6 << true << QPoint(1, 1) << QPoint(0, 0);
  QTest::newRow("far up and left") << -6 << true << QPoint(-5000, -5000) << QPoint(-1, -1);
  QTest::newRow("client area") << 20 << true << QPoint(-40, 30) << QPoint(0, 0);
  QTest::newRow("mouse") << -6 << false << QPoint(-40, 30) << QPoint(0, 0);
}

void TestPlatform::fingerDragsWindowByItsTitleBar() {
  QFETCH(int, pressY);
  QFETCH(bool, finger);
  QFETCH(QPoint, by);
  QFETCH(QPoint, moved);
  const QPointingDevice touchScreen(QStringLiteral("finger"), 77, QInputDevice::DeviceType::TouchScreen,
                                    QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                                    1, 0);
  const QPointingDevice* device = finger ? &touchScreen : QPointingDevice::primaryPointingDevice();
  TTitleBarTouch touch;
  qApp->installEventFilter(&touch);
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  TPressed window;
  window.resize(300, 200);
  window.move(room.topLeft() + QPoint(200, 150));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QRect before = window.frameGeometry();

  const QPoint at(40, pressY);
  auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    QMouseEvent event(type, window.mapFromGlobal(global), window.mapFromGlobal(global), global,
                      Qt::LeftButton, buttons, Qt::NoModifier, device);
    QApplication::sendEvent(&window, &event);
  };
  const QPoint start = window.mapToGlobal(at);
  send(QEvent::MouseButtonPress, start, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step) send(QEvent::MouseMove, start + by * step / 4, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, start + by, Qt::NoButton);

  const QRect after = window.frameGeometry();
  if (moved == QPoint(-1, -1)) {
    // Up to the top of the screen, and at its left at least a part of
    // the title bar (a quarter of the window here) is left on the screen.
    QCOMPARE(after.top(), room.top());
    QVERIFY2(after.right() >= room.left() + 60,
             qPrintable(QStringLiteral("right edge at %1").arg(after.right())));
  } else {
    QCOMPARE(after.topLeft() - before.topLeft(), moved);
  }
  // The window sees its own presses only.
  QCOMPARE(window.presses, pressY >= 0 || !finger ? 1 : 0);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
