// What assistive technology finds in the windows, asked in-process
// through Qt's accessibility interfaces: frames named for what they show,
// no decoration, names without the designed leading blanks, menu items
// whose press answers before the box they open, and minimised windows
// not showing.
#include "shell/accessible.h"
#include "support/gatewindows.h"

#include <QAccessible>

namespace {

const char* const kGateTitles[] = {"MOSFET and resistor NAND gate", "MOSFET and resistor NOR gate",
                                   "MOSFET (CMOS) NAND gate", "MOSFET (CMOS) NOR gate"};

QAccessibleInterface* interfaceOf(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QList<QAccessibleInterface*> childrenOf(QAccessibleInterface* iface) {
  QList<QAccessibleInterface*> list;
  for (int i = 0; i < iface->childCount(); ++i) list.append(iface->child(i));
  return list;
}

}  // namespace

class TestAccessible : public TProgramTest {
  Q_OBJECT
private slots:
  void windowsAreNamedFrames_data();
  void windowsAreNamedFrames();
  void decorationLeftOut_data();
  void decorationLeftOut();
  void namesWithoutLeadingBlanks();
  void menuItemPressAnswersFirst();
  void minimisedWindowNotShowing();
};

void TestAccessible::windowsAreNamedFrames_data() {
  QTest::addColumn<int>("gate");  // -1 the selector
  QTest::addColumn<QString>("name");
  QTest::newRow("selector") << -1 << QStringLiteral("MOSFET logic gates");
  for (int g = 0; g < gateCount(); ++g)
    QTest::newRow(gateName(g)) << g
                               << QString::fromLatin1(g < int(std::size(kGateTitles)) ? kGateTitles[g]
                                                                                      : "no title expected");
}

void TestAccessible::windowsAreNamedFrames() {
  QFETCH(int, gate);
  QFETCH(QString, name);
  TForm* w = gate < 0 ? static_cast<TForm*>(fQuorvel) : gateWindow(gate);
  QAccessibleInterface* iface = interfaceOf(w);
  QVERIFY(iface != nullptr);
  QCOMPARE(iface->role(), QAccessible::Window);
  QCOMPARE(iface->text(QAccessible::Name), name);
  // The visible caption stays as designed.
  QCOMPARE(w->windowTitle(), QStringLiteral("MOSFET logic gates"));
  // Hidden, a window is not showing.
  if (gate >= 0) QVERIFY(iface->state().invisible);
}

void TestAccessible::decorationLeftOut_data() { addGateRows(); }

// Wires, dots, lever parts and symbol pictures are not among a gate
// window's objects; lamps, switches and every text are, each named.
void TestAccessible::decorationLeftOut() {
  QFETCH(int, gate);
  TGateForm* w = gateWindow(gate);
  QStringList exposed;
  for (QAccessibleInterface* c : childrenOf(interfaceOf(w))) {
    QVERIFY(c != nullptr);
    exposed << c->object()->objectName();
    QCOMPARE(interfaceOf(w)->indexOfChild(c), int(exposed.size()) - 1);
    if (c->role() == QAccessible::EditableText || c->role() == QAccessible::Table) continue;
    QVERIFY2(!c->text(QAccessible::Name).isEmpty(), qPrintable(c->object()->objectName()));
  }
  for (const char* name : {"shLed1", "shLed2", "shLed3", "imSwitch1", "imSwitch2", "laM1Status", "laM2Status",
                           "stTitle", "sgTruthTable", "StaticText1", "edGate", "edMosfet"})
    QVERIFY2(exposed.contains(QLatin1String(name)), name);
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const bool symbol = qobject_cast<TImage*>(c) != nullptr && static_cast<TImage*>(c)->hasPicture();
    const bool plainShape = qobject_cast<TShape*>(c) != nullptr && !c->objectName().startsWith("shLed");
    if (symbol || plainShape) QVERIFY2(!exposed.contains(c->objectName()), qPrintable(c->objectName()));
  }
  QCOMPARE(interfaceOf(w->control<QWidget>("shLed1"))->role(), QAccessible::Graphic);
  // Hit testing skips the decoration too.
  int decorations = 0;
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!isDecoration(c)) continue;
    ++decorations;
    const QPoint p = w->mapToGlobal(c->geometry().center());
    QAccessibleInterface* at = interfaceOf(w)->childAt(p.x(), p.y());
    QVERIFY2(at == nullptr || !isDecoration(at->object()), qPrintable(c->objectName()));
  }
  QVERIFY(decorations > 20);
}

void TestAccessible::namesWithoutLeadingBlanks() {
  for (int k = 1; k <= 4; ++k) {
    auto* rb = fQuorvel->control<TRadioButton>(QStringLiteral("rbGate%1").arg(k).toLatin1().constData());
    QVERIFY(rb->text().startsWith(u' '));  // drawn as designed
    QCOMPARE(interfaceOf(rb)->text(QAccessible::Name), QString::fromLatin1(kGateTitles[k - 1]));
  }
  auto* grid = fNand2->control<TStringGrid>("sgTruthTable");
  QAccessibleTableInterface* table = interfaceOf(grid)->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), 5);
  const QStringList title = {"A", "B", "Out"};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) {
      QVERIFY(grid->cell(c, r).startsWith(u' '));  // drawn as designed
      const QString name = table->cellAt(r, c)->text(QAccessible::Name);
      QCOMPARE(name, grid->cell(c, r).trimmed());
      if (r == 0) QCOMPARE(name, title[c]);
    }
}

// Pressed through assistive technology, About answers at once; the box
// opens once the event loop runs, modal, and the handler returns when it
// is dismissed. A menu item also tells its key.
void TestAccessible::menuItemPressAnswersFirst() {
  auto* about = fQuorvel->findChild<QAction*>("mHelpAbout");
  QAccessibleInterface* item = interfaceOf(about);
  QVERIFY(item != nullptr);
  QCOMPARE(item->role(), QAccessible::MenuItem);
  QCOMPARE(item->text(QAccessible::Name), QStringLiteral("About"));
  QAccessibleActionInterface* action = item->actionInterface();
  QVERIFY(action != nullptr);
  QCOMPARE(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"F1"});
  QCOMPARE(interfaceOf(fQuorvel->findChild<QAction*>("mGateExit"))
               ->actionInterface()
               ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
           QStringList{"Ctrl+Q"});
  bool modal = false, returned = false, shownBeforeAnswer = false;
  TModalAnswer presser([&](QMessageBox& box) {
    modal = box.isModal();
    shownBeforeAnswer = !returned;
  });
  action->doAction(QAccessibleActionInterface::pressAction());
  returned = true;
  QTRY_COMPARE(presser.caption(), QStringLiteral("About \"Quorvel\""));
  QVERIFY2(!shownBeforeAnswer, "the press answered only after the box closed");
  QVERIFY(modal);
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

// (That assistive technology is told of the change, and that a click
// sends no description-changed events, needs a real client: the AT-SPI
// test checks both; offscreen Qt has no accessibility bridge.)
void TestAccessible::minimisedWindowNotShowing() {
  chooseGate(1);
  QVERIFY(waitUntilActive(fNor1));
  QAccessibleInterface* iface = interfaceOf(fNor1);
  QVERIFY(!iface->state().invisible);
  fNor1->setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY(fNor1->isMinimized());
  QVERIFY(iface->state().invisible);
  fNor1->setWindowState(Qt::WindowNoState);
  QTRY_VERIFY(!fNor1->isMinimized());
  QVERIFY(!iface->state().invisible);
}

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
