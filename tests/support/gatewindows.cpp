/*
 * Drives the gate windows with synthetic mouse clicks and compares what they show with the layout
 * tables and the gate logic. A gate is an index from 0 to 3 throughout, while inputs and
 * transistors count from 1. Opening goes through the selector's radio button and a wait for
 * activation; clicks then reach the window by position, and the check functions read the controls
 * back.
 */
#include "support/gatewindows.h"

#include <QDeadlineTimer>
#include <QThread>

void addGateRows() {
  QTest::addColumn<int>("gate");
  for (int g = 0; g < gateCount(); ++g) QTest::addRow("%s", gateName(g)) << g;
}

// The array order defines the gate index for the other helpers; the index is not range checked.
const TFormSpec& layoutOf(int gate) {
  const TFormSpec* layouts[] = {&kNand1Layout, &kNor1Layout, &kNand2Layout, &kNor2Layout};
  return *layouts[gate];
}

const TControlRow& designedRow(int gate, const char* name) {
  for (const TControlRow& r : layoutOf(gate).controls)
    if (qstrcmp(r.name, name) == 0) return r;
  // qFatal ends the program, so no return is needed after it.
  qFatal("no control %s in the layout", name);
}

int transistorCount(int gate) { return gate >= 2 ? 4 : 2; }

bool isNand(int gate) { return gate == 0 || gate == 2; }

// With A closed and B open, a NAND output is lit and a NOR output is dark.
bool outputLit(int gate, bool a, bool b) { return isNand(gate) ? !(a && b) : !(a || b); }

void chooseGate(int gate) {
  auto* rb = fQuorvel->control<TRadioButton>(QStringLiteral("rbGate%1").arg(gate + 1).toLatin1().constData());
  // A failed QVERIFY returns from this function only, so a caller that must stop has to ask
  // QTest::currentTestFailed().
  QVERIFY(rb != nullptr);
  QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(10, rb->height() / 2));
}

void clickWindowAt(TForm* form, QPoint clientPoint) {
  QWidget* client = form->client();
  const QPoint p = client == form ? clientPoint : client->mapTo(form, clientPoint);
  // The click goes to the native window, not to a chosen control, so Qt delivers it to whatever is
  // on top at that point. The form must already have a window handle.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p);
}

bool waitUntilActive(QWidget* w, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  for (int spins = 0; QApplication::activeWindow() != w; ++spins) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The first thousand or so rounds spin without sleeping to keep short waits quick; later ones
    // yield the processor.
    if (spins > 1000) QThread::usleep(200);
  }
  return true;
}

TGateForm* openGate(int gate) {
  chooseGate(gate);
  TGateForm* w = gateWindow(gate);
  return waitUntilActive(w) ? w : nullptr;
}

QPoint switchPoint(TGateForm* w, int input) {
  // Taken from the current geometry, so the point follows the lever; fetch it again after a
  // toggle.
  return w->control<TImage>(input == 1 ? "imSwitch1" : "imSwitch2")->geometry().center();
}

void clickSwitch(TGateForm* w, int input) { clickWindowAt(w, switchPoint(w, input)); }

QImage clientPixels(const TForm* w) { return w->client()->grab().toImage(); }

QString accessibleNameOf(QObject* o) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

void checkStatus(TGateForm* w, int k, bool on) {
  auto* l = w->control<TLabel>(QStringLiteral("laM%1Status").arg(k).toLatin1().constData());
  QVERIFY(l != nullptr);
  QCOMPARE(l->text(), on ? QStringLiteral("on") : QStringLiteral("off"));
  QCOMPARE(l->fontColor(), on ? clLime : clRed);
  QCOMPARE(l->palette().color(QPalette::WindowText), on ? QColor(0, 255, 0) : QColor(255, 0, 0));
  QVERIFY(l->autoFillBackground());
  QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::black));
}

void checkLever(TGateForm* w, int gate, int input, bool closed) {
  const char* h = input == 1 ? "shSwitch1H" : "shSwitch2H";
  const char* v = input == 1 ? "shSwitch1V" : "shSwitch2V";
  const char* a = input == 1 ? "imSwitch1" : "imSwitch2";
  const int drop = closed ? 10 : 0;
  QCOMPARE(w->control<TShape>(h)->y(), designedRow(gate, h).Top + drop);
  QCOMPARE(w->control<TShape>(v)->y(), designedRow(gate, v).Top + drop);
  // The click area is measured from the handle's row, not its own: a handle designed at 100 stands
  // at 110 when closed, its area at 108.
  QCOMPARE(w->control<TImage>(a)->y(), designedRow(gate, v).Top + drop - 2);
  QCOMPARE(w->control<TShape>(h)->x(), designedRow(gate, h).left);
  QCOMPARE(w->control<TImage>(a)->x(), designedRow(gate, a).left);
  QCOMPARE(accessibleNameOf(w->control<TImage>(a)),
           QStringLiteral("Switch %1, %2").arg(input == 1 ? "A" : "B", closed ? "closed" : "open"));
}

void checkState(TGateForm* w, int gate, bool a, bool b) {
  QCOMPARE(w->control<TShape>("shLed1")->brushStyle(), a ? bsSolid : bsDiagCross);
  QCOMPARE(w->control<TShape>("shLed2")->brushStyle(), b ? bsSolid : bsDiagCross);
  QCOMPARE(w->control<TShape>("shLed3")->brushStyle(), outputLit(gate, a, b) ? bsSolid : bsDiagCross);
  for (const char* lamp : {"shLed1", "shLed2", "shLed3"})
    QCOMPARE(w->control<TShape>(lamp)->brushColor(), clYellow);
  // N-channel M1, M2 conduct with their input; P-channel M3, M4 without.
  checkStatus(w, 1, a);
  checkStatus(w, 2, b);
  if (transistorCount(gate) == 4) {
    checkStatus(w, 3, !a);
    checkStatus(w, 4, !b);
  }
  checkLever(w, gate, 1, a);
  checkLever(w, gate, 2, b);
}
