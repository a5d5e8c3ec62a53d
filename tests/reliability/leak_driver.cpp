// Runs the real program and uses it from inside, for the leak and growth
// checks (tools/leakcheck.sh): the real start-up, then a number of cycles
// of choosing a gate in the selector and clicking its switches, then
// Gate > Exit, which ends the event loop the way the menu does.
//
//   leak_driver [cycles]     (default 20)
//
// Prints "VmRSS after N cycles: K kB" after 1,000 and 10,000 cycles and at
// the end (every N cycles as well with QUORVEL_RSS_EVERY=N). Exits 0 when
// the program ended through Gate > Exit with every step seen to take
// effect, 2 when a step did not.
#include "support/gatewindows.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>

namespace {

long vmRssKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

bool waitActive(QWidget* w) { return waitUntilActive(w, 30000); }

// A click delivered to the window at a point of its client area.
void clickAt(TForm* form, QPoint clientPoint) {
  clickWindowAt(form, clientPoint);
  QCoreApplication::processEvents();
}

bool fail(const char* what, long cycle) {
  std::fprintf(stderr, "leak_driver: %s (cycle %ld)\n", what, cycle);
  return false;
}

bool drive(long cycles) {
  const long every = qEnvironmentVariableIntValue("QUORVEL_RSS_EVERY");
  long printed = -1;
  if (!waitActive(fQuorvel)) return fail("the selector never became active", -1);
  for (long c = 0; c < cycles; ++c) {
    const int g = static_cast<int>(c % 4);  // always another gate than the one shown
    TGateForm* w = gateWindow(g);
    const QByteArray name = QStringLiteral("rbGate%1").arg(g + 1).toLatin1();
    auto* rb = fQuorvel->control<TRadioButton>(name.constData());
    if (rb == nullptr) return fail("no radio button", c);
    clickAt(fQuorvel, rb->geometry().topLeft() + QPoint(10, rb->height() / 2));
    if (!waitActive(w)) return fail("the chosen gate window never became active", c);
    auto* led1 = w->control<TShape>("shLed1");
    clickAt(w, switchPoint(w, 1));
    if (led1->brushStyle() != bsSolid) return fail("switch 1 did not close", c);
    clickAt(w, switchPoint(w, 2));
    clickAt(w, switchPoint(w, 1));
    if (led1->brushStyle() != bsDiagCross) return fail("switch 1 did not open", c);
    clickAt(w, QPoint(5, 5));  // beside every control
    if (c % 8 == 3) {
      // Over to the selector and back: the gate window starts afresh.
      fQuorvel->activateWindow();
      if (!waitActive(fQuorvel)) return fail("the selector never became active again", c);
      w->activateWindow();
      if (!waitActive(w)) return fail("the gate window never became active again", c);
    }
    if (c % 16 == 7) w->close();  // its close box
    const long done = c + 1;
    if (done == 1000 || done == 10000 || (every > 0 && done % every == 0)) {
      std::printf("VmRSS after %ld cycles: %ld kB\n", done, vmRssKb());
      printed = done;
    }
  }
  if (printed != cycles) std::printf("VmRSS after %ld cycles: %ld kB\n", cycles, vmRssKb());
  std::fflush(stdout);

  QAction* exit = fQuorvel->findChild<QAction*>(QStringLiteral("mGateExit"));
  if (exit == nullptr) return fail("no Gate > Exit", cycles);
  exit->trigger();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const long cycles = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20;
  TApplication app;
  app.initialize(argc, argv);
  createForms(app);
  bool driven = false;
  QTimer::singleShot(0, [&] {
    driven = drive(cycles);
    if (!driven) QCoreApplication::exit(2);
  });
  const int rc = app.run();
  if (rc != 0 || !driven) return 2;
  bool hidden = !fQuorvel->isVisible();
  for (int g = 0; g < gateCount(); ++g) hidden = hidden && !gateWindow(g)->isVisible();
  if (!hidden) {
    fail("a window outlived Gate > Exit", cycles);
    return 2;
  }
  return 0;
}
