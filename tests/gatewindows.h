// Test support shared by the window tests: the program's windows created
// in start-up order, their designed layouts, input as a person gives it,
// and what a person sees of a gate window.
#pragma once

#include "gates/layouts.h"
#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "gates/quorvel.h"

#include <QtTest>

#include <QAccessible>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

// The program's windows created in start-up order, the selector shown as
// the program shows it at start.
inline std::unique_ptr<TApplication> StartProgram() {
  auto app = std::make_unique<TApplication>();
  CreateForms(*app);
  fQuorvel->show();
  return app;
}

// The gates by selector index, as test rows name them.
inline constexpr const char* kGateNames[] = {"resistor NAND", "resistor NOR", "CMOS NAND", "CMOS NOR"};

// One test row a gate, in a column "gate" holding its selector index.
inline void AddGateRows() {
  QTest::addColumn<int>("gate");
  for (int g = 0; g < 4; ++g) QTest::addRow("%s", kGateNames[g]) << g;
}

// The designed layout of a gate window, by selector index.
inline const TFormSpec& LayoutOf(int gate) {
  const TFormSpec* layouts[] = {&kNand1Layout, &kNor1Layout, &kNand2Layout, &kNor2Layout};
  return *layouts[gate];
}

// A control's designed row in a gate window's layout.
inline const TControlRow& DesignedRow(int gate, const char* name) {
  for (const TControlRow& r : LayoutOf(gate).Controls)
    if (qstrcmp(r.Name, name) == 0) return r;
  qFatal("no control %s in the layout", name);
}

inline int Transistors(int gate) { return gate >= 2 ? 4 : 2; }
inline bool IsNand(int gate) { return gate == 0 || gate == 2; }
// Whether the output lamp of a gate is lit with inputs a and b.
inline bool OutputLit(int gate, bool a, bool b) { return IsNand(gate) ? !(a && b) : !(a || b); }

// Chooses a gate in the selector by clicking its radio button.
inline void ChooseGate(int gate) {
  auto* rb = fQuorvel->Control<TRadioButton>(QStringLiteral("rbGate%1").arg(gate + 1).toLatin1().constData());
  QVERIFY(rb != nullptr);
  QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(10, rb->height() / 2));
}

// Clicks the window at a point of its client area, delivered to the window
// as the window system delivers it, so that the window's own hit testing
// picks the control under the point.
inline void ClickWindowAt(TForm* form, QPoint clientPoint) {
  QWidget* client = form->Client();
  const QPoint p = client == form ? clientPoint : client->mapTo(form, clientPoint);
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p);
}

// Offscreen activation is queued: delivers events until the window is the
// active one, without the fixed sleeps of the stock wait.
inline bool WaitUntilActive(QWidget* w, int timeoutMs = 10000) {
  QDeadlineTimer deadline(timeoutMs);
  for (int spins = 0; QApplication::activeWindow() != w; ++spins) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (spins > 1000) QThread::usleep(200);
  }
  return true;
}

// Opens a gate from the selector, as the user does: the window once it is
// active, or nullptr.
inline TGateForm* OpenGate(int gate) {
  ChooseGate(gate);
  TGateForm* w = GateWindow(gate);
  return WaitUntilActive(w) ? w : nullptr;
}

// The centre of a switch's click area where it stands now (input 1 or 2).
inline QPoint SwitchPoint(TGateForm* w, int input) {
  return w->Control<TImage>(input == 1 ? "imSwitch1" : "imSwitch2")->geometry().center();
}

// Clicks a switch where it stands, through the window.
inline void ClickSwitch(TGateForm* w, int input) { ClickWindowAt(w, SwitchPoint(w, input)); }

// What a window's client area shows, as its widgets paint it.
inline QImage ClientPixels(const TForm* w) { return w->Client()->grab().toImage(); }

// The name assistive technology reads for an object.
inline QString AccessibleName(QObject* o) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Presses OK on the next modal message box, once it shows; before that,
// hands the box to `seen` to record what it shows. A box without OK is
// closed all the same, so that a test never hangs on it.
class TBoxPresser {
public:
  explicit TBoxPresser(std::function<void(QMessageBox&)> seen = {}) : seen_(std::move(seen)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      poll_.stop();
      caption_ = box->windowTitle();
      if (seen_) seen_(*box);
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
      else
        box->done(0);
    });
    poll_.start();
  }
  // The caption of the box pressed, empty while none has shown.
  QString Caption() const { return caption_; }

private:
  std::function<void(QMessageBox&)> seen_;
  QTimer poll_;
  QString caption_;
};

// What a gate window must show with inputs a and b: lamps, every
// transistor's state, the levers, and the names assistive technology
// reads for the switches.
inline void CheckStatus(TGateForm* w, int k, bool on) {
  auto* l = w->Control<TLabel>(QStringLiteral("laM%1Status").arg(k).toLatin1().constData());
  QVERIFY(l != nullptr);
  QCOMPARE(l->text(), on ? QStringLiteral("on") : QStringLiteral("off"));
  QCOMPARE(l->FontColor(), on ? clLime : clRed);
  QCOMPARE(l->palette().color(QPalette::WindowText), on ? QColor(0, 255, 0) : QColor(255, 0, 0));
  QVERIFY(l->autoFillBackground());
  QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::black));
}

// A switch's lever and click area where the switch state puts them: a
// closed switch stands 10 px below its designed top; left edges never
// change.
inline void CheckLever(TGateForm* w, int gate, int input, bool closed) {
  const char* h = input == 1 ? "shSwitch1H" : "shSwitch2H";
  const char* v = input == 1 ? "shSwitch1V" : "shSwitch2V";
  const char* a = input == 1 ? "imSwitch1" : "imSwitch2";
  const int drop = closed ? 10 : 0;
  QCOMPARE(w->Control<TShape>(h)->y(), DesignedRow(gate, h).Top + drop);
  QCOMPARE(w->Control<TShape>(v)->y(), DesignedRow(gate, v).Top + drop);
  QCOMPARE(w->Control<TImage>(a)->y(), DesignedRow(gate, v).Top + drop - 2);
  QCOMPARE(w->Control<TShape>(h)->x(), DesignedRow(gate, h).Left);
  QCOMPARE(w->Control<TImage>(a)->x(), DesignedRow(gate, a).Left);
  QCOMPARE(AccessibleName(w->Control<TImage>(a)),
           QStringLiteral("Switch %1, %2").arg(input == 1 ? "A" : "B", closed ? "closed" : "open"));
}

inline void CheckState(TGateForm* w, int gate, bool a, bool b) {
  QCOMPARE(w->Control<TShape>("shLed1")->BrushStyle(), a ? bsSolid : bsDiagCross);
  QCOMPARE(w->Control<TShape>("shLed2")->BrushStyle(), b ? bsSolid : bsDiagCross);
  QCOMPARE(w->Control<TShape>("shLed3")->BrushStyle(), OutputLit(gate, a, b) ? bsSolid : bsDiagCross);
  for (const char* lamp : {"shLed1", "shLed2", "shLed3"})
    QCOMPARE(w->Control<TShape>(lamp)->BrushColor(), clYellow);
  // N-channel M1, M2 conduct with their input; P-channel M3, M4 without.
  CheckStatus(w, 1, a);
  CheckStatus(w, 2, b);
  if (Transistors(gate) == 4) {
    CheckStatus(w, 3, !a);
    CheckStatus(w, 4, !b);
  }
  CheckLever(w, gate, 1, a);
  CheckLever(w, gate, 2, b);
}
