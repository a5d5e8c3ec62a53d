// Test support shared by the window tests: the program's windows created
// in start-up order, and what a person sees of a gate window.
#pragma once

#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "gates/quorvel.h"

#include <QtTest>

#include <QDeadlineTimer>
#include <QThread>

#include <memory>

// The program's windows created in start-up order, the selector shown as
// the program shows it at start.
inline std::unique_ptr<TApplication> StartProgram() {
  auto app = std::make_unique<TApplication>();
  CreateForms(*app);
  fQuorvel->show();
  return app;
}

// The four gate windows by selector index.
inline TGateForm* GateByIndex(int gate) {
  TGateForm* windows[] = {fNand1, fNor1, fNand2, fNor2};
  return gate >= 0 && gate < 4 ? windows[gate] : nullptr;
}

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
