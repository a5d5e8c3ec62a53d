// The selector window: start state, choosing gates, closing gate windows,
// the About box, and the layout builder's refusal of unknown handlers.
#include "support/gatewindows.h"
#include "why/whyview.h"

#include <QDate>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>

class TestSelector : public TProgramTest {
  Q_OBJECT
private slots:
  void startState();
  void selectorLayout();
  void focusAtStartAndTabOrder();
  void choosingGatesInTurn();
  void closedGateStaysHiddenUntilAnotherIsChosen();
  void aboutBox();
  void exitWithGateOpenHidesItAndClosesSelector();
  void globalsGoWithTheirWindows();
  void laterProgramKeepsItsGlobals();
  void builderBindsHandlers();
  void placeInside_data();
  void placeInside();
};

void TestSelector::startState() {
  QCOMPARE(fQuorvel->CurrentGate(), -1);
  QVERIFY(app().mainForm() == fQuorvel);
  // Started as main starts it: closing the last window shown is not what
  // ends the program, the main form's close is.
  QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quorvel.Quorvel"));
  QVERIFY(fQuorvel->isMainForm());
  for (int k = 1; k <= 4; ++k) {
    auto* rb = fQuorvel->control<TRadioButton>(QStringLiteral("rbGate%1").arg(k).toLatin1().constData());
    QVERIFY(rb != nullptr);
    QVERIFY(!rb->isChecked());
  }
  for (int g = 0; g < gateCount(); ++g) {
    TGateForm* w = gateWindow(g);
    QVERIFY(w != nullptr);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->isMainForm());
  }
  // Created in start-up order: the gate windows follow the selector.
  QCOMPARE(fNand1->objectName(), QStringLiteral("fNand1"));
  QCOMPARE(fNor1->objectName(), QStringLiteral("fNor1"));
  QCOMPARE(fNand2->objectName(), QStringLiteral("fNand2"));
  QCOMPARE(fNor2->objectName(), QStringLiteral("fNor2"));
}

void TestSelector::selectorLayout() {
  QCOMPARE(fQuorvel->windowTitle(), QStringLiteral("MOSFET logic gates"));
  QCOMPARE(fQuorvel->pos(), QPoint(79, 25));
  QCOMPARE(fQuorvel->client()->size(), QSize(310, 276));
  QVERIFY(fQuorvel->menuBar() != nullptr);
  QCOMPARE(fQuorvel->client()->y(), fQuorvel->menuBar()->height());
  QCOMPARE(fQuorvel->height(), 276 + fQuorvel->menuBar()->height());
  // Outer size 310 x 301: a 25-px menu bar whose items all fit on it.
  QCOMPARE(fQuorvel->size(), QSize(310, 301));
  QCOMPARE(fQuorvel->menuBar()->height(), 25);
  for (QAction* a : fQuorvel->menuBar()->actions()) {
    const QRect item = fQuorvel->menuBar()->actionGeometry(a);
    QVERIFY2(!item.isEmpty() && fQuorvel->menuBar()->rect().contains(item), qPrintable(a->text()));
  }
  const Qt::WindowFlags flags = fQuorvel->windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

  // Controls in creation order, with their captions as they stand.
  const QStringList names = {"stTitle", "rbGate1", "rbGate2", "rbGate3", "rbGate4", "Label1"};
  QStringList created;
  for (QObject* o : fQuorvel->client()->children())
    if (qobject_cast<QWidget*>(o) != nullptr) created << o->objectName();
  for (const QString& n : names) QVERIFY2(created.contains(n), qPrintable(n));
  auto* title = fQuorvel->control<TStaticText>("stTitle");
  QCOMPARE(title->text(), QStringLiteral("MOSFET logic gates."));
  QVERIFY(title->font().bold());
  QCOMPARE(title->font().pixelSize(), 20);
  QVERIFY(title->alignment() & Qt::AlignHCenter);
  QCOMPARE(title->geometry(), QRect(45, 16, 220, 38));
  const char* captions[] = {" MOSFET and resistor NAND gate", " MOSFET and resistor NOR gate",
                            " MOSFET (CMOS) NAND gate", " MOSFET (CMOS) NOR gate"};
  const int tops[] = {112, 154, 196, 238};
  for (int k = 0; k < 4; ++k) {
    auto* rb = fQuorvel->control<TRadioButton>(QStringLiteral("rbGate%1").arg(k + 1).toLatin1().constData());
    QCOMPARE(rb->text(), QString::fromLatin1(captions[k]));
    QCOMPARE(rb->pos(), QPoint(16, tops[k]));
    QCOMPARE(rb->font().pixelSize(), 18);
    QVERIFY2(rb->width() >= rb->sizeHint().width(), "caption cut off");
    QVERIFY2(rb->geometry().right() < 310, "caption runs past the window's edge");
  }
  auto* label = fQuorvel->control<TLabel>("Label1");
  QCOMPARE(label->text(), QStringLiteral("Gate to be simulated:"));
  QVERIFY(label->font().underline());
  QCOMPARE(label->font().pixelSize(), 17);
  QCOMPARE(label->pos(), QPoint(16, 72));

  // Tab order: rbGate2, rbGate3, rbGate4, rbGate1.
  auto* rb1 = fQuorvel->control<TRadioButton>("rbGate1");
  auto* rb2 = fQuorvel->control<TRadioButton>("rbGate2");
  auto* rb3 = fQuorvel->control<TRadioButton>("rbGate3");
  auto* rb4 = fQuorvel->control<TRadioButton>("rbGate4");
  auto next = [](QWidget* w) {
    do w = w->nextInFocusChain();
    while (w->focusPolicy() == Qt::NoFocus);
    return w;
  };
  QCOMPARE(next(rb2), static_cast<QWidget*>(rb3));
  QCOMPARE(next(rb3), static_cast<QWidget*>(rb4));
  QCOMPARE(next(rb4), static_cast<QWidget*>(rb1));

  // Menu: Gate > Show why, Practice, Lab and Exit, Help > About, no
  // shortcut keys.
  const QList<QAction*> top = fQuorvel->menuBar()->actions();
  QCOMPARE(top.size(), 2);
  QCOMPARE(top[0]->text(), QStringLiteral("Gate"));
  QCOMPARE(top[1]->text(), QStringLiteral("Help"));
  const QList<QAction*> gate = top[0]->menu()->actions();
  QCOMPARE(gate.size(), 4);
  QCOMPARE(gate[0]->objectName(), QStringLiteral("mGateWhy"));
  QCOMPARE(gate[1]->objectName(), QStringLiteral("mGatePractice"));
  QCOMPARE(gate[1]->text(), QStringLiteral("Practice"));
  for (QAction* a : {gate[0], gate[1]}) {
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
  }
  QCOMPARE(gate[2]->objectName(), QStringLiteral("mGateLab"));
  QCOMPARE(gate[2]->text(), QStringLiteral("Lab (L)"));
  QVERIFY(!gate[2]->isCheckable());
  QCOMPARE(gate[3]->text(), QStringLiteral("Exit"));
  QCOMPARE(gate[3]->objectName(), QStringLiteral("mGateExit"));
  QCOMPARE(top[1]->menu()->actions()[0]->text(), QStringLiteral("About"));
  QCOMPARE(top[1]->menu()->actions()[0]->objectName(), QStringLiteral("mHelpAbout"));
  for (QAction* a : {gate[2], gate[3], top[1]->menu()->actions()[0]}) QVERIFY(a->shortcut().isEmpty());
}

void TestSelector::focusAtStartAndTabOrder() {
  // The focus starts on the first control of the designed tab order.
  auto rb = [](int k) {
    return static_cast<QWidget*>(
        fQuorvel->control<TRadioButton>(QStringLiteral("rbGate%1").arg(k).toLatin1().constData()));
  };
  QTRY_COMPARE(QApplication::focusWidget(), rb(2));
  // The four buttons are one group: Qt makes the focused (or checked) one
  // its only Tab stop, and the arrow keys move between them.
  QTest::keyClick(rb(2), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), rb(2));
  QTest::keyClick(rb(2), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), rb(3));
  QTest::keyClick(rb(3), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget(), rb(4));
  QTest::keyClick(rb(4), Qt::Key_Up);
  QTest::keyClick(rb(3), Qt::Key_Up);
  QTest::keyClick(rb(2), Qt::Key_Up);
  QCOMPARE(QApplication::focusWidget(), rb(1));
  QCOMPARE(fQuorvel->CurrentGate(), -1);  // moving the focus chooses nothing
  // Space chooses the focused gate.
  QTest::keyClick(rb(1), Qt::Key_Space);
  QVERIFY(QTest::qWaitForWindowActive(fNand1));
  QCOMPARE(fQuorvel->CurrentGate(), 0);
}

void TestSelector::choosingGatesInTurn() {
  const int order[] = {0, 2, 1, 3};
  for (int gate : order) {
    chooseGate(gate);
    TGateForm* chosen = gateWindow(gate);
    QVERIFY(QTest::qWaitForWindowActive(chosen));
    QCOMPARE(fQuorvel->CurrentGate(), gate);
    for (int g = 0; g < gateCount(); ++g) QCOMPARE(gateWindow(g)->isVisible(), g == gate);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(chosen));
    // Shown in its rest state.
    QCOMPARE(chosen->control<TLabel>("laM1Status")->text(), QStringLiteral("off"));
    QCOMPARE(chosen->control<TShape>("shLed3")->brushStyle(), bsSolid);
    QCOMPARE(chosen->control<TShape>("shLed1")->brushStyle(), bsDiagCross);
  }
}

void TestSelector::closedGateStaysHiddenUntilAnotherIsChosen() {
  chooseGate(0);
  QVERIFY(QTest::qWaitForWindowActive(fNand1));
  fNand1->close();  // the close box
  QVERIFY(!fNand1->isVisible());
  QCOMPARE(fQuorvel->CurrentGate(), 0);
  QVERIFY(fQuorvel->control<TRadioButton>("rbGate1")->isChecked());
  // The same button again: no change, nothing shown.
  chooseGate(0);
  QTest::qWait(50);
  QVERIFY(!fNand1->isVisible());
  QCOMPARE(fQuorvel->CurrentGate(), 0);
  // Another gate still works.
  chooseGate(3);
  QVERIFY(QTest::qWaitForWindowActive(fNor2));
  QCOMPARE(fQuorvel->CurrentGate(), 3);
  QVERIFY(!fNand1->isVisible());
  QVERIFY(fNor2->isVisible());
}

void TestSelector::aboutBox() {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool ok = false;
  TModalAnswer presser([&](QMessageBox& box) {
    text = box.text();
    icon = box.icon();
    buttons = int(box.buttons().size());
    ok = box.button(QMessageBox::Ok) != nullptr;
  });
  QAction* about = fQuorvel->findChild<QAction*>("mHelpAbout");
  QVERIFY(about != nullptr);
  about->trigger();  // returns once the box is dismissed
  QCOMPARE(presser.caption(), QStringLiteral("About \"Quorvel\""));
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(buttons, 1);
  QVERIFY(ok);
  QVERIFY2(!text.contains(QLatin1Char('\r')), "a stray CR in the About text");
  const QStringList lines = text.split(QLatin1Char('\n'));
  // The designed four lines, then after an empty line what the view is,
  // and after another what the lab is.
  QCOMPARE(lines.size(), 8);
  QCOMPARE(lines[4], QString());
  QCOMPARE(lines[5], whyAboutText());
  // A number keeps its unit, and "=" its neighbours, on one line.
  QVERIFY(lines[5].contains(QStringLiteral("R₁\u00A0=\u00A010\u00A0kΩ")));
  QCOMPARE(lines[6], QString());
  QVERIFY(lines[7].startsWith(QStringLiteral("The key L in a gate window")));
  QVERIFY(lines[7].contains(QStringLiteral("λ = 0")));
  QCOMPARE(lines[0], QStringLiteral("Basic logic gates circuits:"));
  QCOMPARE(lines[1], QStringLiteral("MOSFET NAND and NOR gates."));
  QCOMPARE(lines[2], QString());
  // The version and the month of its release, as the build has them.
  const QDate released = QDate::fromString(QStringLiteral(QUORVEL_RELEASE_DATE), Qt::ISODate);
  QVERIFY(released.isValid());
  QCOMPARE(lines[3], QStringLiteral("Version %1, %2")
                         .arg(QStringLiteral(QUORVEL_VERSION),
                              QLocale(QLocale::English).toString(released, QStringLiteral("MMMM yyyy"))));
  // The text the box is given keeps its designed CR LF breaks.
  QVERIFY(aboutBoxText().contains(QStringLiteral("circuits:\r\nMOSFET")));
  QVERIFY(aboutBoxText().contains(QStringLiteral("gates.\r\n\r\n")));
}

void TestSelector::exitWithGateOpenHidesItAndClosesSelector() {
  chooseGate(1);
  QVERIFY(QTest::qWaitForWindowActive(fNor1));
  QAction* exit = fQuorvel->findChild<QAction*>("mGateExit");
  QVERIFY(exit != nullptr);
  exit->trigger();
  QVERIFY(!fNor1->isVisible());
  QVERIFY(!fQuorvel->isVisible());
}

// Once the windows are destroyed, their global instances are null, not
// pointers to windows that are gone.
void TestSelector::globalsGoWithTheirWindows() {
  auto globals = [] { return QList<const void*>{fQuorvel, fNand1, fNor1, fNand2, fNor2}; };
  for (const void* g : globals()) QVERIFY(g != nullptr);
  app().destroyForms();
  QVERIFY(app().mainForm() == nullptr);
  for (const void* g : globals()) QVERIFY(g == nullptr);
}

// A program made while an earlier one still stands (as a test that starts
// again in another language does) keeps its global instances when the
// earlier one's windows go.
void TestSelector::laterProgramKeepsItsGlobals() {
  auto globals = [] { return QList<const void*>{fQuorvel, fNand1, fNor1, fNand2, fNor2}; };
  const QList<const void*> earlier = globals();
  std::unique_ptr<TApplication> later = startProgram();
  const QList<const void*> made = globals();
  for (int i = 0; i < made.size(); ++i) {
    QVERIFY(made[i] != nullptr);
    QVERIFY(made[i] != earlier[i]);
  }
  app().destroyForms();
  QCOMPARE(globals(), made);
  later.reset();
  for (const void* g : globals()) QVERIFY(g == nullptr);
}

namespace {

// A window whose handlers count their calls.
class ProbeForm : public TForm {
  Q_OBJECT
public:
  using TForm::TForm;
  QStringList calls;
  void FormCreate() { calls << QStringLiteral("FormCreate"); }
  void FormActivate() { calls << QStringLiteral("FormActivate"); }
  void imProbeClick() { calls << QStringLiteral("imProbeClick"); }
  void rbProbeChange() { calls << QStringLiteral("rbProbeChange"); }
  void mProbeItemClick() { calls << QStringLiteral("mProbeItemClick"); }
};

constexpr TControlRow kProbeRows[] = {
    {"imProbe", TControlKind::Image, 0, 0, 10, 10, {.OnClick = On<&ProbeForm::imProbeClick>}},
    {"imPlain", TControlKind::Image, 0, 10, 10, 10},
    {"rbProbe", TControlKind::RadioButton, 0, 20, 10, 10, {.OnChange = On<&ProbeForm::rbProbeChange>}},
};
constexpr TMenuRow kProbeMenu[] = {
    {"mProbe", 0, "Probe"},
    {"mProbeItem", 1, "Item", On<&ProbeForm::mProbeItemClick>},
};
constexpr TFormSpec kProbe{.name = "fProbe",
                           .caption = "probe",
                           .left = 0,
                           .Top = 0,
                           .clientWidth = 50,
                           .clientHeight = 50,
                           .OnCreate = On<&ProbeForm::FormCreate>,
                           .OnActivate = On<&ProbeForm::FormActivate>,
                           .controls = kProbeRows,
                           .menuName = "mProbeMenu",
                           .menu = kProbeMenu};

}  // namespace

void TestSelector::builderBindsHandlers() {
  ProbeForm form(kProbe);
  form.loaded(false);
  QCOMPARE(form.calls, QStringList{"FormCreate"});
  form.calls.clear();

  // Each control's event reaches its own handler, once; a control with
  // none reaches nothing.
  emit form.control<TImage>("imProbe")->clicked();
  QCOMPARE(form.calls, QStringList{"imProbeClick"});
  emit form.control<TImage>("imPlain")->clicked();
  QCOMPARE(form.calls, QStringList{"imProbeClick"});
  form.control<TRadioButton>("rbProbe")->setChecked(true);
  QCOMPARE(form.calls, (QStringList{"imProbeClick", "rbProbeChange"}));
  auto* item = form.findChild<QAction*>(QStringLiteral("mProbeItem"));
  QVERIFY(item != nullptr);
  item->trigger();
  QCOMPARE(form.calls, (QStringList{"imProbeClick", "rbProbeChange", "mProbeItemClick"}));

  form.calls.clear();
  form.show();
  form.activateWindow();
  QVERIFY(waitUntilActive(&form));
  QCOMPARE(form.calls, QStringList{"FormActivate"});
}

// Qt Test runs this before placeInside and calls that once for each row. The rows cover frames
// that fit, that stick out on one side, and that are larger than the area.
void TestSelector::placeInside_data() {
  QTest::addColumn<QRect>("frame");      // the window with its frame, where it stands
  QTest::addColumn<QRect>("available");  // the screen's available area
  QTest::addColumn<QPoint>("placed");    // where its frame goes

  const QRect big(0, 0, 1600, 1000), projector(0, 0, 1024, 768), small(0, 0, 800, 600);
  const QRect panelTop(0, 32, 1024, 736);  // a panel along the top edge
  const QRect second(1600, 0, 1024, 768);  // a second screen to the right
  // fNand1 with openbox's frame: 815 x 617 from its designed 400, 25.
  QTest::newRow("fits: stays") << QRect(400, 25, 815, 617) << big << QPoint(400, 25);
  // The last position that still fits: 785 + 815 = 1600 and 383 + 617 = 1000, so the frame may
  // touch both edges without being moved.
  QTest::newRow("touches the right and bottom edges") << QRect(785, 383, 815, 617) << big << QPoint(785, 383);
  QTest::newRow("one pixel too far right") << QRect(786, 25, 815, 617) << big << QPoint(785, 25);
  // Moved left just far enough: 1024 - 815 = 209. The top already fits and keeps its 25, as the
  // two directions are settled separately.
  QTest::newRow("too far right on a projector") << QRect(400, 25, 815, 617) << projector << QPoint(209, 25);
  QTest::newRow("too low on a projector") << QRect(100, 200, 815, 617) << projector << QPoint(100, 151);
  QTest::newRow("taller than the screen: top edge on it")
      << QRect(399, 25, 890, 786) << projector << QPoint(134, 0);
  // Fitting the right edge would need 800 - 890 = -90, so the left edge wins and x is 0; likewise
  // for the top. The title bar's corner thus stays on the screen.
  QTest::newRow("larger than the screen both ways") << QRect(400, 25, 890, 786) << small << QPoint(0, 0);
  QTest::newRow("under a top panel") << QRect(79, 25, 312, 326) << panelTop << QPoint(79, 32);
  // Limits count from the area's own origin: the area ends at 32 + 736 = 768, and 768 - 786 = -18
  // would lie under the panel, so the top is held at 32.
  QTest::newRow("taller than below the panel") << QRect(0, 25, 890, 786) << panelTop << QPoint(0, 32);
  QTest::newRow("left of the screen") << QRect(-50, 25, 312, 326) << projector << QPoint(0, 25);
  // The same on a screen that does not start at 0: 1600 + 1024 - 815 = 1809.
  QTest::newRow("on a second screen") << QRect(2000, 25, 815, 617) << second << QPoint(1809, 25);
  // With an empty area there is nothing to fit into, so the position comes back unchanged instead
  // of being pulled to 0, 0.
  QTest::newRow("no available area known") << QRect(400, 25, 815, 617) << QRect() << QPoint(400, 25);
}

void TestSelector::placeInside() {
  QFETCH(QRect, frame);
  QFETCH(QRect, available);
  QFETCH(QPoint, placed);
  QCOMPARE(TForm::placeInside(frame, available), placed);
}

QTEST_MAIN(TestSelector)
#include "test_selector.moc"
