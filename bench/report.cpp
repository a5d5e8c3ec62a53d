/*
 * Gathers the counters of every benchmark run and, once the runs are over, turns them into one
 * markdown table. ReportRuns stores each run under its benchmark name; Finalize then takes the
 * rows in their given order, looks up the run of that name and holds its figures against the row's
 * targets. Console output goes to stderr, so that it does not mix with the table on stdout.
 */
#include "bench/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>

double median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const std::size_t n = samples.size();
  // Sorts its own copy, so the caller's samples keep their order. With 41 samples the result is
  // element 20, with 4 the mean of elements 1 and 2.
  std::sort(samples.begin(), samples.end());
  return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

double quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const double rank = std::ceil(q * static_cast<double>(samples.size()));
  // For q = 0.9 and 25 samples the rank is ceil(22.5) = 23, hence index 22. The clamp keeps q = 0
  // from giving rank 0, which would wrap below the first element.
  const auto i = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size())));
  return samples[i - 1];
}

int countFromEnv(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  const long n = std::strtol(v, nullptr, 10);
  // Text without a leading number parses as 0 and so gives the fallback, as does a count of a
  // million or more.
  return n > 0 && n < 1000000 ? static_cast<int>(n) : fallback;
}

bool takeFlag(int& argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) {
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      // Keeps argv null-terminated at its new length.
      argv[argc] = nullptr;
      return true;
    }
  }
  return false;
}

TMarkdownReporter::TMarkdownReporter(std::vector<TRow> rows, bool header)
    : benchmark::ConsoleReporter(OO_Tabular), rows_(std::move(rows)), header_(header) {
  SetOutputStream(&std::cerr);
  SetErrorStream(&std::cerr);
}

void TMarkdownReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates over repetitions share the run's name and are left out.
    if (run.run_type != Run::RT_Iteration) continue;
    TResult r;
    r.ok = !run.error_occurred;
    r.error = run.error_message;
    r.counters = run.counters;
    // function_name lacks the suffixes the library appends for iterations or manual time, so it
    // matches the name a row holds.
    results_.emplace_back(run.run_name.function_name, std::move(r));
  }
}

bool TMarkdownReporter::failed() const {
  return std::any_of(results_.begin(), results_.end(), [](const auto& r) { return !r.second.ok; });
}

std::string TMarkdownReporter::header() {
  return "| measure | quorvel | reference | ratio | target | met |\n"
         "|---|---|---|---|---|---|\n";
}

namespace {

std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

double counterValue(const benchmark::UserCounters& counters, const std::string& name, bool& found) {
  const auto it = counters.find(name);
  found = it != counters.end();
  return found ? static_cast<double>(it->second) : 0;
}

}  // namespace

void TMarkdownReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostringstream out;
  if (header_) out << header();
  for (const TRow& row : rows_) {
    const auto it = std::find_if(results_.begin(), results_.end(),
                                 [&](const auto& r) { return r.first == row.benchmark; });
    if (it == results_.end()) continue;  // filtered out
    const TResult& r = it->second;
    out << "| " << row.measure << " | ";
    if (!r.ok) {
      out << "failed: " << r.error << " | | | | **no** |\n";
      continue;
    }
    bool haveSubject = false;
    bool haveReference = false;
    const double subject = counterValue(r.counters, row.subject, haveSubject);
    const double reference =
        row.reference.empty() ? 0 : counterValue(r.counters, row.reference, haveReference);
    if (!haveSubject) {
      out << "no figure | | | | **no** |\n";
      continue;
    }
    // Zero here means no ratio, and its cell stays blank.
    const double ratio = haveReference && reference > 0 ? subject / reference : 0;
    out << fixed(subject, row.decimals) << ' ' << row.unit << " | ";
    if (haveReference)
      out << fixed(reference, row.decimals) << ' ' << row.unit << " (" << row.referenceName << ")";
    out << " | " << (ratio > 0 ? fixed(ratio, 2) : std::string()) << " | ";

    std::string target;
    bool met = true;
    if (row.maxValue > 0) {
      target = "≤ " + fixed(row.maxValue, row.maxValue < 10 ? 1 : 0) + ' ' + row.unit;
      met = met && subject <= row.maxValue;
    }
    if (row.maxRatio > 0) {
      if (!target.empty()) target += ", ";
      target += "≤ " + fixed(row.maxRatio, 2) + "×";
      // Compares the unrounded ratio: 1.304 prints as 1.30 but misses a target of 1.30.
      met = met && haveReference && ratio <= row.maxRatio;
    }
    out << target << " | " << (target.empty() ? "" : met ? "yes" : "**no**") << " |\n";
  }
  std::cout << out.str() << std::flush;
}
