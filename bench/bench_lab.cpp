// The lab's computations: a whole transfer export (3 x 101 points) of
// each gate, the levels read off one curve, one step response, and a
// slider move: one DC solve from the last position, then the transfer plot
// repainted with the operating point moved (its 99th percentile as a
// counter: a move must fit in a 16 ms frame). Run: build/bench/bench_lab.
#include "bench/report.h"
#include "circuit/labtables.h"
#include "lab/labcharts.h"
#include "plot/chart.h"
#include "plot/chartpainter.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const GateDefinition& gateAt(benchmark::State& state) {
  return gateDefinitions()[std::size_t(state.range(0))];
}

void BM_TransferExport(benchmark::State& state) {
  const GateDefinition& gate = gateAt(state);
  for (auto _ : state) benchmark::DoNotOptimize(transferCsv(gate, {}));
  state.SetLabel(std::string(gate.fileName));
}

void BM_TransferLevels(benchmark::State& state) {
  const GateDefinition& gate = gateAt(state);
  for (auto _ : state) benchmark::DoNotOptimize(transferLevels(gate, Sweep::A, {}));
  state.SetLabel(std::string(gate.fileName));
}

// Input A rising with B deciding; R1 47 kOhm and C_L 1000 pF, the slowest
// the lab allows, as the second argument's 1.
void BM_StepResponse(benchmark::State& state) {
  const GateDefinition& gate = gateAt(state);
  const LabCircuit circuit = state.range(1) ? LabCircuit{47e3, 1000e-12} : LabCircuit{};
  const double b = decidingVolts(gate);
  std::size_t steps = 0;
  for (auto _ : state) {
    const StepResponse r = stepResponse(gate, 0.0, b, 5.0, b, circuit);
    steps = r.seconds.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["steps"] = double(steps);
  state.SetLabel(std::string(gate.fileName));
}

// One move of the V_A slider by 0.01 V across the whole range: the solve
// alone.
void BM_SliderSolve(benchmark::State& state) {
  const GateDefinition& gate = gateAt(state);
  DcSolution last = solveDc(gate, 0.0, decidingVolts(gate));
  int step = 0;
  for (auto _ : state) {
    const double a = 0.01 * (step++ % 501);
    last = solveDc(gate, a, decidingVolts(gate), {}, &last);
    benchmark::DoNotOptimize(last);
  }
  state.SetLabel(std::string(gate.fileName));
}

// The solve and the transfer plot repainted at the lab's size with the
// operating point moved; the curve itself was drawn once for the present
// R1 and is only repainted.
void BM_SliderFrame(benchmark::State& state) {
  const GateDefinition& gate = gateAt(state);
  const std::vector<TransferPoint> curve = transferCurve(gate, Sweep::A, {}, 501);
  const TransferLevels levels = transferLevels(gate, Sweep::A, {});
  QImage image(560, 420, QImage::Format_ARGB32_Premultiplied);
  QFont font;
  font.setPixelSize(12);
  TransferPoint point = curve.front();
  std::vector<double> samples;
  int step = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    point.inVolts = 0.01 * (step++ % 501);
    point.inputs = sweepInputs(gate, Sweep::A, point.inVolts);
    point.dc = solveDc(gate, point.inputs.a, point.inputs.b, {}, &point.dc);
    QPainter painter(&image);
    paintChart(painter, transferChart(curve, levels, Sweep::A, point), QRectF(image.rect()), font);
    painter.end();
    samples.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["p99_ms"] = quantile(samples, 0.99);
  state.SetLabel(std::string(gate.fileName));
}

BENCHMARK(BM_TransferExport)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferLevels)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepResponse)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderSolve)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
