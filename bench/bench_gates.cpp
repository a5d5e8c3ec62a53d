// In-process figures of the gate windows, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise:
//  - click to pixels: a left click delivered to the window at the centre
//    of a switch's click area, up to the end of the event processing that
//    follows it, in which the window's dirty region is painted into the
//    backing store and flushed, and of a QGuiApplication::sync() (on X a
//    round trip: the server has then taken the pixels); against a full
//    repaint of the same window (QWidget::repaint(), which paints and
//    flushes before it returns, and the same sync). Clicks and full
//    repaints alternate, each started with the window system idle; the
//    median of each is kept.
//  - window creation: TApplication::CreateForm of each window (construct
//    and Loaded), destroyed again between the samples.
#include "bench/qtbenchmain.h"
#include "bench/report.h"
#include "circuit/netlist.h"
#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "gates/selector.h"

#include <QApplication>
#include <QPaintEvent>
#include <QToolTip>
#include <QtTest>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Counts the paint events of one window's widgets and the pixels they
// cover, while installed on the application.
class TPaintCounter : public QObject {
public:
  explicit TPaintCounter(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->window() == window_) {
        ++widgets;
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += r.width() * r.height();
      }
    }
    return QObject::eventFilter(watched, e);
  }
  void reset() { widgets = 0, pixels = 0; }
  int widgets = 0;
  long long pixels = 0;

private:
  QWidget* window_;
};

// Lets the window system finish what it was given (on X, the server has
// put the last flushed pixels on the screen), so that a measurement does
// not pay for the one before it.
void settle() {
  QGuiApplication::sync();
  QCoreApplication::processEvents();
}

// The centre of a switch's click area, in window coordinates.
QPoint clickPoint(TGateForm& w, const char* area) {
  const TImage* image = w.control<TImage>(area);
  return image->mapTo(&w, image->rect().center());
}

// One click on switch 1 or 2 of the shown window; false if it did not
// toggle the switch.
bool clickSwitch(TGateForm& w, int which) {
  TSwitch& sw = which == 1 ? w.Switch1 : w.Switch2;
  const bool before = sw.Closed;
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                    clickPoint(w, which == 1 ? "imSwitch1" : "imSwitch2"));
  return sw.Closed != before;
}

void BM_ClickToPixels(benchmark::State& state, int gate) {
  TApplication app;
  int argc = 0;
  app.initialize(argc, nullptr);
  createForms(app);
  fQuorvel->show();  // as at start-up
  TGateForm* w = gateWindow(gate);
  w->showActivated();  // as the selector does
  if (!QTest::qWaitForWindowActive(w)) {
    state.SkipWithError("the gate window did not become active");
    return;
  }
  QCoreApplication::processEvents();
  if (w->Switch1.Closed || w->Switch2.Closed) {
    state.SkipWithError("the gate window was not reset on activation");
    return;
  }

  // Clicks go 1, 2, 1, 2: the inputs run through 10, 11, 01, 00 and the
  // output changes on half of them.
  // First a checked cycle: every click must toggle its switch and leave
  // nothing to paint once it has returned.
  TPaintCounter counter(w);
  qApp->installEventFilter(&counter);
  int clickWidgets = 0;
  long long clickPixels = 0;
  bool pending = false;
  bool toggled = true;
  for (int i = 0; i < 4; ++i) {
    counter.reset();
    toggled = toggled && clickSwitch(*w, i % 2 + 1);
    clickWidgets += counter.widgets;
    clickPixels += counter.pixels;
    counter.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    pending = pending || counter.widgets != 0;
  }
  counter.reset();
  w->repaint();
  const int fullWidgets = counter.widgets;
  const long long fullPixels = counter.pixels;
  qApp->removeEventFilter(&counter);
  if (!toggled) {
    state.SkipWithError("a click did not toggle its switch");
    return;
  }
  if (clickWidgets == 0) {
    state.SkipWithError("a click painted nothing");
    return;
  }
  if (pending) {
    state.SkipWithError("painting was left pending after a click");
    return;
  }

  std::vector<double> click;
  std::vector<double> full;
  std::vector<double> sync;
  int i = 0;
  for (auto _ : state) {
    const int which = i++ % 2 + 1;
    const QPoint p = clickPoint(*w, which == 1 ? "imSwitch1" : "imSwitch2");
    const bool before = (which == 1 ? w->Switch1 : w->Switch2).Closed;
    settle();
    auto t0 = Clock::now();
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, p);
    QGuiApplication::sync();
    const double clickMs = millisecondsSince(t0);
    if ((which == 1 ? w->Switch1 : w->Switch2).Closed == before) {
      state.SkipWithError("a click did not toggle its switch");
      break;
    }
    settle();
    t0 = Clock::now();
    w->repaint();
    QGuiApplication::sync();
    const double fullMs = millisecondsSince(t0);
    // The round trip alone, with nothing to paint: the floor under both.
    settle();
    t0 = Clock::now();
    QGuiApplication::sync();
    sync.push_back(millisecondsSince(t0));
    state.SetIterationTime(clickMs / 1e3);
    click.push_back(clickMs);
    full.push_back(fullMs);
  }
  if (click.empty()) return;
  if (QToolTip::isVisible()) state.SetLabel("a tooltip showed during the clicks");
  state.counters["click_ms"] = median(click);
  state.counters["click_p90_ms"] = quantile(click, 0.9);
  state.counters["repaint_ms"] = median(full);
  state.counters["ratio"] = median(click) / median(full);
  state.counters["sync_ms"] = median(sync);
  state.counters["click_widgets"] = clickWidgets / 4.0;
  state.counters["click_kpx"] = static_cast<double>(clickPixels) / 4.0 / 1e3;
  state.counters["repaint_widgets"] = fullWidgets;
  state.counters["repaint_kpx"] = static_cast<double>(fullPixels) / 1e3;
}

// Creates one window with TApplication::CreateForm and destroys it again,
// over and over. (Alone in its application the window is the main form;
// that only sets a flag.)
template <class T>
void BM_CreateForm(benchmark::State& state, T*& ref) {
  TApplication app;
  int argc = 0;
  app.initialize(argc, nullptr);
  std::vector<double> create;
  std::vector<double> destroy;
  int widgets = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    app.createForm(ref);
    const double createMs = millisecondsSince(t0);
    widgets = static_cast<int>(ref->template findChildren<QWidget*>().size()) + 1;
    t0 = Clock::now();
    app.destroyForms();
    destroy.push_back(millisecondsSince(t0));
    ref = nullptr;
    state.SetIterationTime(createMs / 1e3);
    create.push_back(createMs);
  }
  state.counters["create_ms"] = median(create);
  state.counters["destroy_ms"] = median(destroy);
  state.counters["widgets"] = widgets;
}

// All five windows, as at start-up.
void BM_CreateForms(benchmark::State& state) {
  TApplication app;
  int argc = 0;
  app.initialize(argc, nullptr);
  std::vector<double> create;
  std::vector<double> destroy;
  for (auto _ : state) {
    auto t0 = Clock::now();
    createForms(app);
    const double createMs = millisecondsSince(t0);
    t0 = Clock::now();
    app.destroyForms();
    destroy.push_back(millisecondsSince(t0));
    fQuorvel = nullptr, fNand1 = nullptr, fNor1 = nullptr, fNand2 = nullptr, fNor2 = nullptr;
    state.SetIterationTime(createMs / 1e3);
    create.push_back(createMs);
  }
  state.counters["create_ms"] = median(create);
  state.counters["destroy_ms"] = median(destroy);
}

}  // namespace

int main(int argc, char** argv) {
  const bool rowsOnly = takeFlag(argc, argv, "--rows-only");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int clicks = countFromEnv("QUORVEL_BENCH_CLICKS", 2000);
  const int creations = countFromEnv("QUORVEL_BENCH_CREATIONS", 200);

  std::vector<TRow> rows;
  const std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  const std::string clicksText = platform + ", median of " + std::to_string(clicks);
  const auto gates = gateDefinitions();
  for (int g = 0; g < static_cast<int>(gates.size()); ++g) {
    const std::string role(gates[g].role);
    const std::string name = "ClickToPixels/" + role;
    benchmark::RegisterBenchmark(name.c_str(), [g](benchmark::State& s) { BM_ClickToPixels(s, g); })
        ->Iterations(clicks)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    rows.push_back({.benchmark = name,
                    .measure = "click to pixels, " + role + " (" + clicksText + ")",
                    .subject = "click_ms",
                    .reference = "repaint_ms",
                    .referenceName = "full repaint",
                    .unit = "ms",
                    .decimals = 3,
                    .maxValue = 1.0,
                    .maxRatio = 0.3});
  }
  const std::string creationsText = " (" + platform + ", median of " + std::to_string(creations) + ")";
  auto creation = [&](const char* window, auto fn) {
    const std::string name = std::string("CreateForm/") + window;
    benchmark::RegisterBenchmark(name.c_str(), fn)
        ->Iterations(creations)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    rows.push_back({.benchmark = name,
                    .measure = std::string("create ") + window + creationsText,
                    .subject = "create_ms",
                    .unit = "ms",
                    .decimals = 2});
  };
  creation("fQuorvel", [](benchmark::State& s) { BM_CreateForm(s, fQuorvel); });
  creation("fNand1", [](benchmark::State& s) { BM_CreateForm(s, fNand1); });
  creation("fNor1", [](benchmark::State& s) { BM_CreateForm(s, fNor1); });
  creation("fNand2", [](benchmark::State& s) { BM_CreateForm(s, fNand2); });
  creation("fNor2", [](benchmark::State& s) { BM_CreateForm(s, fNor2); });
  creation("all five (CreateForms)", BM_CreateForms);

  return runWidgetBenchmarks(argc, argv, std::move(rows), rowsOnly);
}
