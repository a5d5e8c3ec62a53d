// Start-up and peak memory of the whole program against a bare Qt program:
// both probes are started as processes (fork, exec, wait) in turn, each
// ending after its first window's first paint; the wall time from fork to
// the end of wait and the peak resident set each reports are kept, and
// their medians compared.
//
// The platform is QT_QPA_PLATFORM as set (offscreen where unset); run it
// under xvfb-run with QT_QPA_PLATFORM=xcb for an X server.
#include "bench/report.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef QUORVEL_STARTUP_PROBE
#error "QUORVEL_STARTUP_PROBE must name the start-up probe"
#endif
#ifndef QUORVEL_BARE_QT
#error "QUORVEL_BARE_QT must name the bare Qt program"
#endif

namespace {

struct TProcessRun {
  bool ok = false;
  std::string error;
  double seconds = 0;
  long peakKiB = -1;    // VmHWM as the program reported it
  long maxrssKiB = -1;  // ru_maxrss from wait4, for comparison
};

// Runs the program once, its stdout into a pipe, stderr discarded; an alarm
// ends a probe that never paints.
TProcessRun runOnce(const char* path) {
  TProcessRun r;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    r.error = "pipe failed";
    return r;
  }
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDERR_FILENO);
    alarm(30);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    r.error = "fork failed";
    return r;
  }
  int status = 0;
  rusage usage{};
  const pid_t waited = wait4(pid, &status, 0, &usage);
  const auto t1 = std::chrono::steady_clock::now();
  char out[256] = {};
  std::size_t got = 0;
  for (ssize_t n; got + 1 < sizeof out && (n = read(fds[0], out + got, sizeof out - 1 - got)) > 0;)
    got += static_cast<std::size_t>(n);
  close(fds[0]);

  r.seconds = std::chrono::duration<double>(t1 - t0).count();
  r.maxrssKiB = usage.ru_maxrss;
  if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    r.error = std::string(path) + (WIFSIGNALED(status) ? " was killed" : " failed");
    return r;
  }
  if (std::sscanf(out, "VmHWM %ld", &r.peakKiB) != 1 || r.peakKiB <= 0) {
    r.error = std::string(path) + " reported no peak memory";
    return r;
  }
  r.ok = true;
  return r;
}

void BM_Startup(benchmark::State& state) {
  const char* probe = QUORVEL_STARTUP_PROBE;
  const char* bare = QUORVEL_BARE_QT;
  // Warm the page cache and the font cache before anything is kept.
  for (int i = 0; i < 3; ++i) {
    const TProcessRun a = runOnce(probe);
    const TProcessRun b = runOnce(bare);
    if (!a.ok || !b.ok) {
      state.SkipWithError((!a.ok ? a.error : b.error).c_str());
      return;
    }
  }
  std::vector<double> seconds;
  std::vector<double> bareSeconds;
  std::vector<double> peak;
  std::vector<double> barePeak;
  std::vector<double> maxrss;
  std::vector<double> bareMaxrss;
  bool probeFirst = false;
  for (auto _ : state) {
    // Alternate which one starts first, so that drift favours neither.
    probeFirst = !probeFirst;
    TProcessRun a;
    TProcessRun b;
    if (probeFirst) {
      a = runOnce(probe);
      b = runOnce(bare);
    } else {
      b = runOnce(bare);
      a = runOnce(probe);
    }
    if (!a.ok || !b.ok) {
      state.SkipWithError((!a.ok ? a.error : b.error).c_str());
      break;
    }
    state.SetIterationTime(a.seconds);
    seconds.push_back(a.seconds * 1e3);
    bareSeconds.push_back(b.seconds * 1e3);
    peak.push_back(static_cast<double>(a.peakKiB) / 1024);
    barePeak.push_back(static_cast<double>(b.peakKiB) / 1024);
    maxrss.push_back(static_cast<double>(a.maxrssKiB) / 1024);
    bareMaxrss.push_back(static_cast<double>(b.maxrssKiB) / 1024);
  }
  if (seconds.empty()) return;
  state.counters["ms"] = median(seconds);
  state.counters["bare_ms"] = median(bareSeconds);
  state.counters["ms_ratio"] = median(seconds) / median(bareSeconds);
  state.counters["MiB"] = median(peak);
  state.counters["bare_MiB"] = median(barePeak);
  state.counters["MiB_ratio"] = median(peak) / median(barePeak);
  state.counters["maxrss_MiB"] = median(maxrss);
  state.counters["bare_maxrss_MiB"] = median(bareMaxrss);
}

}  // namespace

int main(int argc, char** argv) {
  const bool rowsOnly = takeFlag(argc, argv, "--rows-only");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform = "offscreen";
  }
  const std::string where = std::string(platform);
  const int runs = countFromEnv("QUORVEL_BENCH_STARTS", 41);

  benchmark::RegisterBenchmark("Startup", BM_Startup)
      ->Iterations(runs)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::string runsText = " (" + where + ", median of " + std::to_string(runs) + ")";
  TMarkdownReporter reporter(
      {
          {.benchmark = "Startup",
           .measure = "start-up to first paint" + runsText,
           .subject = "ms",
           .reference = "bare_ms",
           .referenceName = "bare Qt",
           .unit = "ms",
           .decimals = 1,
           .maxRatio = 1.30},
          {.benchmark = "Startup",
           .measure = "peak resident memory, VmHWM" + runsText,
           .subject = "MiB",
           .reference = "bare_MiB",
           .referenceName = "bare Qt",
           .unit = "MiB",
           .decimals = 1,
           .maxRatio = 1.12},
      },
      !rowsOnly);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}
