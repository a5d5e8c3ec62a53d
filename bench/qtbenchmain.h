// The end of a benchmark program's main() that measures widgets: Google
// Benchmark reads its options, a QApplication takes the rest, the
// benchmarks run and the Markdown table of rows is printed (with its
// heading unless rowsOnly); the status says whether every figure met its
// goal.
#pragma once

#include "bench/report.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

inline int runWidgetBenchmarks(int argc, char** argv, std::vector<TRow> rows, bool rowsOnly) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication qtApp(argc, argv);
  TMarkdownReporter reporter(std::move(rows), !rowsOnly);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}
