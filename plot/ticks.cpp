/*
 * Tries ever larger round steps until the ticks fit, then lists the multiples of that step within
 * the range.
 */
#include "plot/ticks.h"

#include <cmath>

double niceTickStep(double min, double max, int most) {
  const double span = max - min;
  if (!(span > 0.0) || !std::isfinite(span) || most < 2) return 0.0;
  // The smallest of 1, 2, 5 times a power of ten whose ticks number no
  // more than most.
  const double power = std::pow(10.0, std::floor(std::log10(span / (most - 1))) - 1.0);
  for (double scale = power;; scale *= 10.0)
    for (double m : {1.0, 2.0, 5.0}) {
      const double step = m * scale;
      // The 1e-9 keeps an end that is itself a tick: 0.3 / 0.1 gives 2.9999999999999996, which
      // floor alone would take to 2.
      const double count = std::floor(max / step + 1e-9) - std::ceil(min / step - 1e-9) + 1.0;
      if (count <= most) return step;
    }
}

QList<double> niceTicks(double min, double max, int most) {
  QList<double> ticks;
  const double step = niceTickStep(min, max, most);
  if (step <= 0.0) return ticks;
  const double first = std::ceil(min / step - 1e-9);
  for (double k = first;; k += 1.0) {
    const double t = k * step;
    if (t > max + step * 1e-9) break;
    // From min 0, ceil(-1e-9) makes the first k -0.0; this stores plain 0.0.
    ticks << (std::abs(t) < step * 1e-9 ? 0.0 : t);
  }
  return ticks;
}
