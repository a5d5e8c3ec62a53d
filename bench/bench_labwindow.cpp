// In-process figures of the lab window, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise: a slider dragged as the keyboard or the
// mouse drags it, one position after the other, each timed from the new
// value to the end of the event processing that follows (the DC solve,
// the schematic and both plots painted into the backing store and
// flushed) and a QGuiApplication::sync(). V_A runs over its whole range
// and back; R1 and C_L, whose moves also solve the transfer curve and the
// step response anew, over a stretch of theirs. Target: a frame, 16 ms, at
// the 99th percentile.
#include "app/program.h"
#include "bench/qtbenchmain.h"
#include "bench/report.h"
#include "gates/gateform.h"
#include "gates/gateregistry.h"
#include "gates/selector.h"
#include "lab/chartview.h"
#include "lab/labwindow.h"

#include <QApplication>
#include <QSlider>
#include <QtTest>

#include <chrono>
#include <string>

namespace {

// Counts the paints of a widget: each move must repaint the transfer plot.
class TPaintCounter : public QObject {
public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

using Clock = std::chrono::steady_clock;

const char* const kGateNames[] = {"fNand1", "fNor1", "fNand2", "fNor2"};

void BM_LabDrag(benchmark::State& state, int gate, LabQuantity quantity, int moves) {
  TApplication app;
  int argc = 0;
  app.initialize(argc, nullptr);
  createProgram(app);
  fQuorvel->show();
  TGateForm* w = gateWindow(gate);
  w->showActivated();
  TLabWindow* lab = openLab(*w);
  if (!QTest::qWaitForWindowExposed(lab)) {
    state.SkipWithError("the lab window was not shown");
    return;
  }
  QSlider* slider = lab->slider(quantity);
  TPaintCounter counter;
  lab->transferView()->installEventFilter(&counter);
  std::vector<double> ms;
  for (auto _ : state) {
    for (int i = 0; i < moves; ++i) {
      // There and back over the range, one step at a time.
      const int span = slider->maximum() - slider->minimum();
      const int at = i % (2 * span);
      const int value = slider->minimum() + (at <= span ? at : 2 * span - at);
      QGuiApplication::sync();
      QCoreApplication::processEvents();
      const auto t0 = Clock::now();
      slider->setValue(value == slider->value() ? value + 1 : value);
      QCoreApplication::processEvents();
      QGuiApplication::sync();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    state.SetIterationTime(median(ms) / 1e3);
  }
  state.counters["paints_per_move"] = double(counter.paints) / double(ms.size());
  state.counters["p50_ms"] = median(ms);
  state.counters["p99_ms"] = quantile(ms, 0.99);
  state.counters["max_ms"] = quantile(ms, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
  const bool rowsOnly = takeFlag(argc, argv, "--rows-only");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int moves = countFromEnv("QUORVEL_BENCH_MOVES", 1000);
  const std::string platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();

  std::vector<TRow> rows;
  const struct {
    LabQuantity quantity;
    const char* name;
  } sliders[] = {{LabQuantity::InputA, "V_A"}, {LabQuantity::PullUp, "R1"}, {LabQuantity::Load, "C_L"}};
  for (int g = 0; g < 4; ++g)
    for (const auto& s : sliders) {
      if (s.quantity == LabQuantity::PullUp && g >= 2) continue;  // CMOS has no R1
      // R1 and C_L redo the curves at every move: fewer moves.
      const int count = s.quantity == LabQuantity::InputA ? moves : moves / 5;
      const std::string name = std::string("LabDrag/") + kGateNames[g] + "/" + s.name;
      benchmark::RegisterBenchmark(
          name.c_str(), [g, s, count](benchmark::State& st) { BM_LabDrag(st, g, s.quantity, count); })
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
      rows.push_back({.benchmark = name,
                      .measure = std::string("lab, dragging ") + s.name + ", " + kGateNames[g] + " (" +
                                 platform + ", 99th percentile of " + std::to_string(count) + " moves)",
                      .subject = "p99_ms",
                      .unit = "ms",
                      .decimals = 2,
                      .maxValue = 16.0});
    }
  return runWidgetBenchmarks(argc, argv, std::move(rows), rowsOnly);
}
