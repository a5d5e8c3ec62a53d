// Time to draw one gate window's picture in each export format, on the
// offscreen platform: the PNG at scales 1 and 4 (the largest), the SVG and
// the PDF, each with the bytes as written. The CMOS NAND window, the
// largest, with switch A closed. Run: build/bench/bench_export.
#include "app/program.h"
#include "export/picture.h"
#include "gates/gateexport.h"
#include "gates/nand2.h"
#include "gates/selector.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Png(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(picturePng(*fNand2, scale));
}

// The drawing alone, without the PNG encoding.
void BM_Image(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(pictureImage(*fNand2, scale));
}

void BM_Svg(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pictureSvg(*fNand2, fNand2->windowTitle()));
}

void BM_Pdf(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(picturePdf(*fNand2, fNand2->windowTitle()));
}

BENCHMARK(BM_Png)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Image)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app;
  int qtArgc = 1;
  app.initialize(qtArgc, argv);
  createProgram(app);
  setGateInputs(*fNand2, true, false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
