/*
 * Drives the gate windows with mouse clicks and compares what they show with expectations worked
 * out here from the switch states. ChooseGate and ClickSwitch send the input, WaitUntilActive
 * delivers events until the window is ready, and CheckState hands each transistor and lever to
 * CheckStatus and CheckLever. A failed QVERIFY or QCOMPARE returns only from the helper it stands
 * in, so a caller that must stop has to ask QTest::currentTestFailed().
 */
#include "support/gatewindows.h"

#include <QDeadlineTimer>
#include <QThread>

void AddGateRows() {
  QTest::addColumn<int>("gate");
  for (int g = 0; g < GateCount(); ++g) QTest::addRow("%s", GateName(g)) << g;
}

// The order is the selector index, 0 to 3, and must agree with Transistors and IsNand, which rely
// on the same numbering.
const TFormSpec& LayoutOf(int gate) {
  const TFormSpec* layouts[] = {&kNand1Layout, &kNor1Layout, &kNand2Layout, &kNor2Layout};
  return *layouts[gate];
}

const TControlRow& DesignedRow(int gate, const char* name) {
  for (const TControlRow& r : LayoutOf(gate).Controls)
    if (qstrcmp(r.Name, name) == 0) return r;
  // qFatal does not return, so no row is needed for a name that is not found.
  qFatal("no control %s in the layout", name);
}

int Transistors(int gate) { return gate >= 2 ? 4 : 2; }

bool IsNand(int gate) { return gate == 0 || gate == 2; }

// With a true and b false, a NAND gate's lamp is lit and a NOR gate's is dark.
bool OutputLit(int gate, bool a, bool b) { return IsNand(gate) ? !(a && b) : !(a || b); }

void ChooseGate(int gate) {
  auto* rb = fQuorvel->Control<TRadioButton>(QStringLiteral("rbGate%1").arg(gate + 1).toLatin1().constData());
  QVERIFY(rb != nullptr);
  QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(10, rb->height() / 2));
}

void ClickWindowAt(TForm* form, QPoint clientPoint) {
  QWidget* client = form->Client();
  const QPoint p = client == form ? clientPoint : client->mapTo(form, clientPoint);
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p);
}

bool WaitUntilActive(QWidget* w, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  // The window is tested before the deadline, so one that is already active succeeds even with a
  // timeout of 0.
  for (int spins = 0; QApplication::activeWindow() != w; ++spins) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The first 1001 passes run without a pause to catch quick activations; later ones sleep 200
    // microseconds to spare the processor.
    if (spins > 1000) QThread::usleep(200);
  }
  return true;
}

TGateForm* OpenGate(int gate) {
  ChooseGate(gate);
  TGateForm* w = GateWindow(gate);
  return WaitUntilActive(w) ? w : nullptr;
}

QPoint SwitchPoint(TGateForm* w, int input) {
  return w->Control<TImage>(input == 1 ? "imSwitch1" : "imSwitch2")->geometry().center();
}

void ClickSwitch(TGateForm* w, int input) { ClickWindowAt(w, SwitchPoint(w, input)); }

QImage ClientPixels(const TForm* w) { return w->Client()->grab().toImage(); }

QString AccessibleName(QObject* o) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

void CheckStatus(TGateForm* w, int k, bool on) {
  auto* l = w->Control<TLabel>(QStringLiteral("laM%1Status").arg(k).toLatin1().constData());
  QVERIFY(l != nullptr);
  QCOMPARE(l->text(), on ? QStringLiteral("on") : QStringLiteral("off"));
  QCOMPARE(l->FontColor(), on ? clLime : clRed);
  // Qt paints from the palette, so it is checked besides FontColor().
  QCOMPARE(l->palette().color(QPalette::WindowText), on ? QColor(0, 255, 0) : QColor(255, 0, 0));
  QVERIFY(l->autoFillBackground());
  QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::black));
}

void CheckLever(TGateForm* w, int gate, int input, bool closed) {
  const char* h = input == 1 ? "shSwitch1H" : "shSwitch2H";
  const char* v = input == 1 ? "shSwitch1V" : "shSwitch2V";
  const char* a = input == 1 ? "imSwitch1" : "imSwitch2";
  const int drop = closed ? 10 : 0;
  QCOMPARE(w->Control<TShape>(h)->y(), DesignedRow(gate, h).Top + drop);
  QCOMPARE(w->Control<TShape>(v)->y(), DesignedRow(gate, v).Top + drop);
  // The area's top follows the handle's row, not its own: a handle designed at 100 and closed
  // stands at 110, the area at 108.
  QCOMPARE(w->Control<TImage>(a)->y(), DesignedRow(gate, v).Top + drop - 2);
  QCOMPARE(w->Control<TShape>(h)->x(), DesignedRow(gate, h).Left);
  QCOMPARE(w->Control<TImage>(a)->x(), DesignedRow(gate, a).Left);
  QCOMPARE(AccessibleName(w->Control<TImage>(a)),
           QStringLiteral("Switch %1, %2").arg(input == 1 ? "A" : "B", closed ? "closed" : "open"));
}

void CheckState(TGateForm* w, int gate, bool a, bool b) {
  QCOMPARE(w->Control<TShape>("shLed1")->BrushStyle(), a ? bsSolid : bsDiagCross);
  QCOMPARE(w->Control<TShape>("shLed2")->BrushStyle(), b ? bsSolid : bsDiagCross);
  QCOMPARE(w->Control<TShape>("shLed3")->BrushStyle(), OutputLit(gate, a, b) ? bsSolid : bsDiagCross);
  for (const char* lamp : {"shLed1", "shLed2", "shLed3"})
    QCOMPARE(w->Control<TShape>(lamp)->BrushColor(), clYellow);
  // N-channel M1, M2 conduct with their input; P-channel M3, M4 without.
  CheckStatus(w, 1, a);
  CheckStatus(w, 2, b);
  // Gate 2 with a true and b false expects M1 and M4 on, M2 and M3 off.
  if (Transistors(gate) == 4) {
    CheckStatus(w, 3, !a);
    CheckStatus(w, 4, !b);
  }
  CheckLever(w, gate, 1, a);
  CheckLever(w, gate, 2, b);
}
