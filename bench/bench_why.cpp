// In-process figures of the "why" view, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise: a click on a switch delivered to the
// window, up to the end of the event processing that follows it (the
// window's dirty region painted into the backing store and flushed) and
// a QGuiApplication::sync(), with the view on against the same click with
// it off. Each click is started with the window system idle; blocks of
// 40 clicks with the view off and 40 with it on alternate, each block
// starting from rest (the switches run through 10, 11, 01, 00); the
// medians are compared (target: at most twice). Also the first turning on
// (the view made, the state drawn) and a later one.
#include "app/program.h"
#include "bench/report.h"
#include "gates/gateform.h"
#include "gates/gatemode.h"
#include "gates/selector.h"

#include <QApplication>
#include <QtTest>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

const char* const kGateNames[] = {"fNand1", "fNor1", "fNand2", "fNor2"};

void Settle() {
  QGuiApplication::sync();
  QCoreApplication::processEvents();
}

QPoint ClickPoint(TGateForm& w, const char* area) {
  const TImage* image = w.Control<TImage>(area);
  return image->mapTo(&w, image->rect().center());
}

// Clicks 1, 2, 1, 2 ... on the shown window, each timed to the pixels;
// empty if a click did not toggle its switch.
std::vector<double> TimedClicks(TGateForm& w, int count) {
  std::vector<double> ms;
  for (int i = 0; i < count; ++i) {
    const int which = i % 2 + 1;
    TSwitch& sw = which == 1 ? w.Switch1 : w.Switch2;
    const bool before = sw.Closed;
    const QPoint p = ClickPoint(w, which == 1 ? "imSwitch1" : "imSwitch2");
    Settle();
    const auto t0 = Clock::now();
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, p);
    QGuiApplication::sync();
    ms.push_back(MillisecondsSince(t0));
    if (sw.Closed == before) return {};
  }
  return ms;
}

void BM_WhyClick(benchmark::State& state, int gate, int clicks) {
  TApplication app;
  int argc = 0;
  app.Initialize(argc, nullptr);
  CreateProgram(app);
  fQuorvel->show();
  TGateForm* w = GateWindow(gate);
  w->showActivated();
  if (!QTest::qWaitForWindowActive(w)) {
    state.SkipWithError("the gate window did not become active");
    return;
  }
  QCoreApplication::processEvents();
  std::vector<double> off, on, firstOn, againOn;
  bool toggled = true;
  for (auto _ : state) {
    // The first turning on makes the view; a second one shows it again.
    Settle();
    auto t0 = Clock::now();
    WhyChoice()->setChecked(true);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    firstOn.push_back(MillisecondsSince(t0));
    WhyChoice()->setChecked(false);
    QCoreApplication::processEvents();
    Settle();
    t0 = Clock::now();
    WhyChoice()->setChecked(true);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    againOn.push_back(MillisecondsSince(t0));
    // Blocks of clicks with the view off and on in turn, so that the
    // machine's load changes both alike.
    constexpr int kBlock = 40;
    for (int done = 0; done < clicks; done += kBlock) {
      WhyChoice()->setChecked(false);
      QCoreApplication::processEvents();
      const std::vector<double> a = TimedClicks(*w, kBlock);
      WhyChoice()->setChecked(true);
      QCoreApplication::processEvents();
      const std::vector<double> b = TimedClicks(*w, kBlock);
      toggled = toggled && !a.empty() && !b.empty();
      off.insert(off.end(), a.begin(), a.end());
      on.insert(on.end(), b.begin(), b.end());
    }
    WhyChoice()->setChecked(false);
    state.SetIterationTime(Median(on) / 1e3);
  }
  if (!toggled) {
    state.SkipWithError("a click did not toggle its switch");
    return;
  }
  if (off.empty() || on.empty()) {
    state.SkipWithError("a click did not toggle its switch");
    return;
  }
  state.counters["off_ms"] = Median(off);
  state.counters["on_ms"] = Median(on);
  state.counters["on_p90_ms"] = Quantile(on, 0.9);
  state.counters["ratio"] = Median(on) / Median(off);
  state.counters["first_on_ms"] = Median(firstOn);
  state.counters["again_on_ms"] = Median(againOn);
}

}  // namespace

int main(int argc, char** argv) {
  const bool rowsOnly = TakeFlag(argc, argv, "--rows-only");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int clicks = CountFromEnv("QUORVEL_BENCH_CLICKS", 2000);

  std::vector<TRow> rows;
  const std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
  const std::string clicksText = platform + ", median of " + std::to_string(clicks);
  for (int g = 0; g < 4; ++g) {
    const std::string name = std::string("WhyClick/") + kGateNames[g];
    benchmark::RegisterBenchmark(name.c_str(),
                                 [g, clicks](benchmark::State& s) { BM_WhyClick(s, g, clicks); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    rows.push_back(
        {.benchmark = name,
         .measure = std::string("click with the why view, ") + kGateNames[g] + " (" + clicksText + ")",
         .subject = "on_ms",
         .reference = "off_ms",
         .referenceName = "the same click, view off",
         .unit = "ms",
         .decimals = 3,
         .maxRatio = 2.0});
    rows.push_back(
        {.benchmark = name,
         .measure = std::string("turning the view on, first time, ") + kGateNames[g] + " (" + platform + ")",
         .subject = "first_on_ms",
         .reference = "again_on_ms",
         .referenceName = "turning it on again",
         .unit = "ms",
         .decimals = 2});
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication qtApp(argc, argv);
  TMarkdownReporter reporter(std::move(rows), !rowsOnly);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.Failed() ? 1 : 0;
}
