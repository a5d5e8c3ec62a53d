// The reference for the start-up and memory figures: the least a Qt
// Widgets program does to get pixels on the screen. One label is shown;
// the program ends after its first paint.
#include "bench/probe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  int rc = 0;
  TQuitAfterFirstPaint quitter;
  {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("MOSFET logic gates"));
    label.installEventFilter(&quitter);
    label.show();
    rc = QApplication::exec();
  }
  return reportAndExit(quitter, rc);
}
