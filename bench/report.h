// What the benchmark programs share: medians of the samples a benchmark
// collects, the sample counts (overridable from the environment), and a
// reporter that prints the figures as rows of one markdown table, next to
// Google Benchmark's own console output.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The median of the samples (mean of the middle two for an even count);
// 0 for none.
double median(std::vector<double> samples);
// The q-quantile (0..1) by nearest rank; 0 for none.
double quantile(std::vector<double> samples, double q);

// A positive count from the environment variable name, else fallback.
int countFromEnv(const char* name, int fallback);

// One row of the table: a figure read from a counter of a benchmark run,
// beside the counter of its reference, with the target it is held to.
struct TRow {
  std::string benchmark = {};      // registered benchmark name
  std::string measure = {};        // first column
  std::string subject = {};        // counter of the measured figure
  std::string reference = {};      // counter of the reference; empty: none
  std::string referenceName = {};  // what the reference is
  std::string unit = {};           // unit of both counters, as printed
  int decimals = 1;
  double maxValue = 0;  // target: at most this (in unit); 0: none
  double maxRatio = 0;  // target: at most this times the reference; 0: none
};

// Prints Google Benchmark's console report to stderr and, at the end, the
// rows to stdout: "| measure | quorvel | reference | ratio | target | met |".
class TMarkdownReporter : public benchmark::ConsoleReporter {
public:
  TMarkdownReporter(std::vector<TRow> rows, bool header);
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // The table's header lines.
  static std::string header();
  // Whether a benchmark stopped with an error.
  bool failed() const;

private:
  struct TResult {
    bool ok = false;
    std::string error;
    benchmark::UserCounters counters;
  };
  std::vector<TRow> rows_;
  std::vector<std::pair<std::string, TResult>> results_;
  bool header_;
};

// Removes the flag from argv if present; true if it was.
bool takeFlag(int& argc, char** argv, const char* flag);
