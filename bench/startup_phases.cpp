// Where the start-up goes: the program's start-up sequence, as in
// startup_probe, with the wall time and the resident memory taken after
// each step (the application object, each window, the first paint of the
// selector, the teardown). Prints one line per step; run it a few times,
// the first run warms the caches. With QUORVEL_PHASES_MAPS=1 it also prints,
// after each step, the resident KiB of every mapped file (and of the heap),
// so that the growth of a step can be traced to the libraries and fonts it
// touched.
#include "bench/probe.h"
#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "gates/selector.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

long residentKiB(const char* field) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kib = -1;
  const std::size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, field, n) == 0) {
      kib = std::strtol(line + n, nullptr, 10);
      break;
    }
  }
  std::fclose(f);
  return kib;
}

void printMaps(const char* what) {
  std::FILE* f = std::fopen("/proc/self/smaps", "r");
  if (f == nullptr) return;
  char line[4096];
  char name[4096] = "";
  while (std::fgets(line, sizeof line, f) != nullptr) {
    unsigned long lo = 0;
    unsigned long hi = 0;
    if (std::sscanf(line, "%lx-%lx", &lo, &hi) == 2) {
      name[0] = 0;
      std::sscanf(line, "%*s %*s %*s %*s %*s %4095s", name);
      continue;
    }
    long kib = 0;
    if (std::sscanf(line, "Rss: %ld kB", &kib) == 1 && kib > 0)
      std::printf("  map\t%s\t%s\t%ld\n", what, name[0] != 0 ? name : "[anon]", kib);
  }
  std::fclose(f);
}

class TPhases {
public:
  void step(const char* what) {
    const auto now = Clock::now();
    std::printf("%-28s %7.2f ms  %7.2f ms  RSS %6.1f MiB  peak %6.1f MiB  (heap %5.1f, files %5.1f)\n", what,
                std::chrono::duration<double, std::milli>(now - last_).count(),
                std::chrono::duration<double, std::milli>(now - start_).count(),
                static_cast<double>(residentKiB("VmRSS:")) / 1024,
                static_cast<double>(residentKiB("VmHWM:")) / 1024,
                static_cast<double>(residentKiB("RssAnon:")) / 1024,
                static_cast<double>(residentKiB("RssFile:")) / 1024);
    if (std::getenv("QUORVEL_PHASES_MAPS") != nullptr) printMaps(what);
    last_ = Clock::now();
  }

private:
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_ = start_;
};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::printf("%-28s %10s  %10s\n", "step", "took", "since main");
  TPhases phases;
  phases.step("main entered");
  int rc = 0;
  TQuitAfterFirstPaint quitter;
  {
    TApplication app;
    app.initialize(argc, argv);
    phases.step("QApplication");
    app.createForm(fQuorvel);
    phases.step("fQuorvel created");
    app.createForm(fNand1);
    phases.step("fNand1 created");
    app.createForm(fNor1);
    phases.step("fNor1 created");
    app.createForm(fNand2);
    phases.step("fNand2 created");
    app.createForm(fNor2);
    phases.step("fNor2 created");
    fQuorvel->installEventFilter(&quitter);
    rc = app.run();
    phases.step("selector shown and painted");
  }
  phases.step("torn down");
  return quitter.painted() ? rc : 2;
}
