// What the two start-up probes share: ending the program once its first
// window has been painted, and reporting the process's peak resident
// memory on stdout for the benchmark that runs them.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Installed on a top-level widget: at its first paint event it posts a
// quit. The widget's painting (the window and then its children) and the
// flush of the backing store run to their end in the same event before the
// event loop gets to the quit, so the program ends right after the window's
// first pixels are out.
class TQuitAfterFirstPaint : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !posted_) {
      posted_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
  }
  bool painted() const { return posted_; }

private:
  bool posted_ = false;
};

// VmHWM of /proc/self/status in KiB: the peak resident set of this process
// so far; -1 where it cannot be read.
inline long peakResidentKiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kib = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(f);
  return kib;
}

// The line the start-up benchmark reads: "VmHWM <KiB>". A probe that never
// painted reports nothing and fails.
inline int reportAndExit(const TQuitAfterFirstPaint& quitter, int rc) {
  if (!quitter.painted()) return rc != 0 ? rc : 2;
  std::printf("VmHWM %ld\n", peakResidentKiB());
  std::fflush(stdout);
  return rc;
}
