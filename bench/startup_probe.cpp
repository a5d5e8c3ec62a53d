// The program's own start-up, ended after the first paint of the selector:
// the same steps as app/main.cpp (the application object, every window
// created in start-up order, the visible ones shown and the event loop
// run), with only a watcher on the selector that quits once it has been
// painted. The benchmark times this whole process against bare_qt.
#include "app/program.h"
#include "bench/probe.h"
#include "gates/selector.h"

int main(int argc, char** argv) {
  int rc = 0;
  TQuitAfterFirstPaint quitter;
  {
    TApplication app;
    app.initialize(argc, argv);
    createProgram(app);
    fQuorvel->installEventFilter(&quitter);
    rc = app.run();
  }
  return reportAndExit(quitter, rc);
}
