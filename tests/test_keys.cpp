// The program from the keyboard: the letters A and B work the switches of
// a gate window as clicks do, Ctrl+Q and F1 act as Gate > Exit and
// Help > About from every window, and Alt marks the menu bar's focus.
// Keys go in through the window, as the window system delivers them.
#include "platform/messagebox.h"
#include "support/gatewindows.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace {

Qt::Key keyOf(int input) { return input == 1 ? Qt::Key_A : Qt::Key_B; }

// How a held key's repeats reach the program: marked as repeats; as the
// X server sends them when Qt sees a release before the press that
// follows it, as a release and a press of the same moment; or, as a web
// page sends them, as presses without a release between them.
enum class Repeats { Marked, SameMoment, PressesOnly };

// One press of a key and its release, through the window; with repeats,
// that many auto-repeated presses come between them, as a held key gives.
// The first press comes a little after whatever came before, as a
// person's does.
void pressKey(TGateForm* w, Qt::Key key, Qt::KeyboardModifiers mods = {}, int repeats = 0,
              Repeats how = Repeats::Marked) {
  QWindow* window = w->windowHandle();
  const QString text = mods & Qt::ShiftModifier ? QString(QChar(key)) : QString(QChar(key)).toLower();
  QTest::qWait(3);
  QTest::simulateEvent(window, true, key, mods, text, false);
  for (int i = 0; i < repeats; ++i) {
    if (how == Repeats::Marked) {
      QTest::simulateEvent(window, false, key, mods, text, true);
      QTest::simulateEvent(window, true, key, mods, text, true);
      continue;
    }
    if (how == Repeats::PressesOnly) {
      QTest::simulateEvent(window, true, key, mods, text, false);
      continue;
    }
    const quint64 moment = 100000 + 40 * quint64(i);
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
      QKeyEvent e(type, key, mods, text, false);
      e.setTimestamp(moment);
      QApplication::sendEvent(w, &e);
    }
  }
  QTest::qWait(3);
  QTest::simulateEvent(window, false, key, mods, text, false);
}

}  // namespace

Q_DECLARE_METATYPE(Repeats)

class TestKeys : public TProgramTest {
  Q_OBJECT
private slots:
  void lettersThroughAllStates_data();
  void lettersThroughAllStates();
  void heldKeyTogglesOnce_data();
  void heldKeyTogglesOnce();
  void modifiedOrOtherKeysDoNothing_data();
  void modifiedOrOtherKeysDoNothing();
  void clickAndKeyCancelOut_data();
  void clickAndKeyCancelOut();
  void ctrlQExits_data();
  void ctrlQExits();
  void f1ShowsAbout_data();
  void f1ShowsAbout();
  void altMarksTheMenuBar();
};

void TestKeys::lettersThroughAllStates_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<bool>("shifted");
  for (int g = 0; g < gateCount(); ++g) {
    QTest::addRow("%s, a b", gateName(g)) << g << false;
    QTest::addRow("%s, Shift+A Shift+B", gateName(g)) << g << true;
  }
}

// A, B, A, B from the rest state: each input state in turn, drawn exactly
// as the same state reached by clicks.
void TestKeys::lettersThroughAllStates() {
  QFETCH(int, gate);
  QFETCH(bool, shifted);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  const struct {
    int input;
    bool a, b;
  } steps[] = {{1, true, false}, {2, true, true}, {1, false, true}, {2, false, false}};
  for (const auto& s : steps) {
    pressKey(w, keyOf(s.input), shifted ? Qt::ShiftModifier : Qt::NoModifier);
    checkState(w, gate, s.a, s.b);
    const QImage byKey = clientPixels(w);
    // Two clicks on the same switch come back to this state.
    clickSwitch(w, s.input);
    clickSwitch(w, s.input);
    checkState(w, gate, s.a, s.b);
    QCOMPARE(clientPixels(w), byKey);
  }
}

void TestKeys::heldKeyTogglesOnce_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<int>("input");
  QTest::addColumn<Repeats>("how");
  for (int g = 0; g < gateCount(); ++g)
    for (int input : {1, 2}) {
      const char* letter = input == 1 ? "A" : "B";
      QTest::addRow("%s, %s held, repeats marked", gateName(g), letter) << g << input << Repeats::Marked;
      QTest::addRow("%s, %s held, release and press at one moment", gateName(g), letter)
          << g << input << Repeats::SameMoment;
      QTest::addRow("%s, %s held, presses only", gateName(g), letter) << g << input << Repeats::PressesOnly;
    }
}

void TestKeys::heldKeyTogglesOnce() {
  QFETCH(int, gate);
  QFETCH(int, input);
  QFETCH(Repeats, how);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  pressKey(w, keyOf(input), {}, 7, how);
  checkState(w, gate, input == 1, input == 2);
  pressKey(w, keyOf(input), {}, 8, how);
  checkState(w, gate, false, false);
  // Pressed again, the key toggles again.
  pressKey(w, keyOf(input));
  checkState(w, gate, input == 1, input == 2);
}

void TestKeys::modifiedOrOtherKeysDoNothing_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } rows[] = {
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
      {"Alt+B", Qt::Key_B, Qt::AltModifier},
      {"Alt+A", Qt::Key_A, Qt::AltModifier},
      {"Ctrl+B", Qt::Key_B, Qt::ControlModifier},
      {"Meta+A", Qt::Key_A, Qt::MetaModifier},
      {"Ctrl+Shift+B", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier},
      {"C", Qt::Key_C, Qt::NoModifier},
      {"Space", Qt::Key_Space, Qt::NoModifier},
      {"Return", Qt::Key_Return, Qt::NoModifier},
  };
  for (const auto& r : rows) QTest::newRow(r.name) << int(r.key) << int(r.mods);
}

void TestKeys::modifiedOrOtherKeysDoNothing() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  for (int gate = 0; gate < gateCount(); ++gate) {
    TGateForm* w = openGate(gate);
    QVERIFY(w != nullptr);
    const QImage before = clientPixels(w);
    QTest::keyClick(w->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    checkState(w, gate, false, false);
    QCOMPARE(clientPixels(w), before);
    QVERIFY(w->isVisible());
  }
}

void TestKeys::clickAndKeyCancelOut_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<int>("input");
  QTest::addColumn<bool>("keyFirst");
  for (int g = 0; g < gateCount(); ++g)
    for (int input : {1, 2})
      for (bool keyFirst : {false, true})
        QTest::addRow("%s, %s %s", gateName(g), keyFirst ? "key then click on" : "click then key on",
                      input == 1 ? "A" : "B")
            << g << input << keyFirst;
}

void TestKeys::clickAndKeyCancelOut() {
  QFETCH(int, gate);
  QFETCH(int, input);
  QFETCH(bool, keyFirst);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  const QImage rest = clientPixels(w);
  if (keyFirst)
    pressKey(w, keyOf(input));
  else
    clickSwitch(w, input);
  checkState(w, gate, input == 1, input == 2);
  if (keyFirst)
    clickSwitch(w, input);
  else
    pressKey(w, keyOf(input));
  checkState(w, gate, false, false);
  QCOMPARE(clientPixels(w), rest);
}

void TestKeys::ctrlQExits_data() {
  QTest::addColumn<int>("gate");  // the window the key is pressed in; -1 the selector
  QTest::newRow("selector") << -1;
  for (int g = 0; g < gateCount(); ++g) QTest::newRow(gateName(g)) << g;
}

void TestKeys::ctrlQExits() {
  QFETCH(int, gate);
  QWidget* from = fQuorvel;
  if (gate >= 0) from = openGate(gate);
  QVERIFY(from != nullptr);
  QTest::keyClick(from->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  // As Gate > Exit: the gate window and the selector closed.
  QVERIFY(!fQuorvel->isVisible());
  for (int g = 0; g < gateCount(); ++g) QVERIFY(!gateWindow(g)->isVisible());
}

void TestKeys::f1ShowsAbout_data() { ctrlQExits_data(); }

void TestKeys::f1ShowsAbout() {
  QFETCH(int, gate);
  QWidget* from = fQuorvel;
  if (gate >= 0) from = openGate(gate);
  QVERIFY(from != nullptr);
  // The box answered in advance: what it shows is the selector's test.
  TMessageBox::setNextAnswer(QMessageBox::Ok);
  QTest::keyClick(from->windowHandle(), Qt::Key_F1);
  QCOMPARE(TMessageBox::answeredCaption(), QStringLiteral("About \"Quorvel\""));
  QVERIFY(fQuorvel->isVisible());
  QCOMPARE(from->isVisible(), true);
  // Other keys bring no box.
  TMessageBox::setNextAnswer(QMessageBox::Ok);
  QTest::keyClick(from->windowHandle(), Qt::Key_F2);
  QTest::keyClick(from->windowHandle(), Qt::Key_F1, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QVERIFY(TMessageBox::answeredCaption().isEmpty());
}

// Alt alone gives the menu bar the keyboard focus, and its first item is
// drawn marked; Escape gives it back, and the bar is drawn as before.
void TestKeys::altMarksTheMenuBar() {
  QMenuBar* bar = fQuorvel->menuBar();
  const QImage rest = bar->grab().toImage();
  QTest::keyPress(fQuorvel->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(fQuorvel->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
  QTRY_VERIFY(bar->hasFocus());
  QCOMPARE(bar->activeAction(), bar->actions().first());
  const QImage focused = bar->grab().toImage();
  QVERIFY(focused != rest);
  // Only the first item's box changes.
  const QRect first = bar->actionGeometry(bar->actions().first());
  for (int y = 0; y < rest.height(); ++y)
    for (int x = 0; x < rest.width(); ++x)
      if (!first.contains(x, y) && focused.pixel(x, y) != rest.pixel(x, y))
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed outside the first item").arg(x).arg(y)));
  QTest::keyClick(fQuorvel->windowHandle(), Qt::Key_Escape);
  QTRY_VERIFY(!bar->hasFocus());
  QCOMPARE(bar->grab().toImage(), rest);
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
