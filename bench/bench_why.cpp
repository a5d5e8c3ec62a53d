// In-process figures of the "why" view, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise: a click on a switch delivered to the
// window, up to the end of the event processing that follows it (the
// window's dirty region painted into the backing store and flushed) and
// a QGuiApplication::sync(), with the view on against the same click with
// it off. Each click is started with the window system idle; blocks of
// 40 clicks with the view off and 40 with it on alternate, each block
// starting from rest (the switches run through 10, 11, 01, 00); the
// medians are compared (target: at most twice). Also the first turning on
// (the view made, the state drawn) and a later one; and the accessibility
// tree a web page is handed after each change (written as JSON, the
// selector and the window with its view on), beside the click it follows
// (target: at most 2 ms here, an eighth of a frame at 60 Hz, leaving room
// for WebAssembly being slower than native code).
#include "app/program.h"
#include "bench/qtbenchmain.h"
#include "bench/report.h"
#include "gates/gateform.h"
#include "gates/gatemode.h"
#include "gates/selector.h"
#include "platform/pageaccessibility.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

const char* const kGateNames[] = {"fNand1", "fNor1", "fNand2", "fNor2"};

void settle() {
  QGuiApplication::sync();
  QCoreApplication::processEvents();
}

QPoint clickPoint(TGateForm& w, const char* area) {
  const TImage* image = w.control<TImage>(area);
  return image->mapTo(&w, image->rect().center());
}

// Clicks 1, 2, 1, 2 ... on the shown window, each timed to the pixels;
// empty if a click did not toggle its switch.
std::vector<double> timedClicks(TGateForm& w, int count) {
  std::vector<double> ms;
  for (int i = 0; i < count; ++i) {
    const int which = i % 2 + 1;
    TSwitch& sw = which == 1 ? w.Switch1 : w.Switch2;
    const bool before = sw.Closed;
    const QPoint p = clickPoint(w, which == 1 ? "imSwitch1" : "imSwitch2");
    settle();
    const auto t0 = Clock::now();
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, p);
    QGuiApplication::sync();
    ms.push_back(millisecondsSince(t0));
    if (sw.Closed == before) return {};
  }
  return ms;
}

// The program started as a user starts it, the window of `gate` shown
// and active; null where it did not become active.
TGateForm* startWithGate(TApplication& app, int gate) {
  int argc = 0;
  app.initialize(argc, nullptr);
  createProgram(app);
  fQuorvel->show();
  TGateForm* w = gateWindow(gate);
  w->showActivated();
  return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

void BM_WhyClick(benchmark::State& state, int gate, int clicks) {
  TApplication app;
  TGateForm* w = startWithGate(app, gate);
  if (w == nullptr) {
    state.SkipWithError("the gate window did not become active");
    return;
  }
  QCoreApplication::processEvents();
  std::vector<double> off, on, firstOn, againOn;
  bool toggled = true;
  for (auto _ : state) {
    // The first turning on makes the view; a second one shows it again.
    settle();
    auto t0 = Clock::now();
    whyChoice()->setChecked(true);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    firstOn.push_back(millisecondsSince(t0));
    whyChoice()->setChecked(false);
    QCoreApplication::processEvents();
    settle();
    t0 = Clock::now();
    whyChoice()->setChecked(true);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    againOn.push_back(millisecondsSince(t0));
    // Blocks of clicks with the view off and on in turn, so that the
    // machine's load changes both alike.
    constexpr int kBlock = 40;
    for (int done = 0; done < clicks; done += kBlock) {
      whyChoice()->setChecked(false);
      QCoreApplication::processEvents();
      const std::vector<double> a = timedClicks(*w, kBlock);
      whyChoice()->setChecked(true);
      QCoreApplication::processEvents();
      const std::vector<double> b = timedClicks(*w, kBlock);
      toggled = toggled && !a.empty() && !b.empty();
      off.insert(off.end(), a.begin(), a.end());
      on.insert(on.end(), b.begin(), b.end());
    }
    whyChoice()->setChecked(false);
    state.SetIterationTime(median(on) / 1e3);
  }
  if (!toggled) {
    state.SkipWithError("a click did not toggle its switch");
    return;
  }
  if (off.empty() || on.empty()) {
    state.SkipWithError("a click did not toggle its switch");
    return;
  }
  state.counters["off_ms"] = median(off);
  state.counters["on_ms"] = median(on);
  state.counters["on_p90_ms"] = quantile(on, 0.9);
  state.counters["ratio"] = median(on) / median(off);
  state.counters["first_on_ms"] = median(firstOn);
  state.counters["again_on_ms"] = median(againOn);
}

void BM_PageTree(benchmark::State& state, int gate, int clicks) {
  TApplication app;
  TGateForm* w = startWithGate(app, gate);
  if (w == nullptr) {
    state.SkipWithError("the gate window did not become active");
    return;
  }
  whyChoice()->setChecked(true);
  QCoreApplication::processEvents();
  std::vector<double> click, tree;
  for (auto _ : state) {
    // Clicks and trees in turn, so that the machine's load changes both alike.
    for (int i = 0; i < clicks; ++i) {
      const std::vector<double> one = timedClicks(*w, 1);
      if (one.empty()) {
        state.SkipWithError("a click did not toggle its switch");
        return;
      }
      click.push_back(one.front());
      const auto t0 = Clock::now();
      const QByteArray json = accessibleTreeJson();
      tree.push_back(millisecondsSince(t0));
      if (!json.contains("Switch A")) {
        state.SkipWithError("the tree holds no switch");
        return;
      }
    }
    state.SetIterationTime(median(tree) / 1e3);
  }
  whyChoice()->setChecked(false);
  state.counters["tree_ms"] = median(tree);
  state.counters["click_ms"] = median(click);
}

}  // namespace

int main(int argc, char** argv) {
  const bool rowsOnly = takeFlag(argc, argv, "--rows-only");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int clicks = countFromEnv("QUORVEL_BENCH_CLICKS", 2000);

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
  for (int g = 0; g < 4; ++g) {
    const std::string name = std::string("PageTree/") + kGateNames[g];
    const int trees = std::max(1, clicks / 4);
    benchmark::RegisterBenchmark(name.c_str(), [g, trees](benchmark::State& s) { BM_PageTree(s, g, trees); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    rows.push_back({.benchmark = name,
                    .measure = std::string("a page's accessibility tree after a click, why view on, ") +
                               kGateNames[g] + " (" + platform + ", median of " + std::to_string(trees) + ")",
                    .subject = "tree_ms",
                    .reference = "click_ms",
                    .referenceName = "the click, view on",
                    .unit = "ms",
                    .decimals = 3,
                    .maxValue = 2.0});
  }
  return runWidgetBenchmarks(argc, argv, std::move(rows), rowsOnly);
}
