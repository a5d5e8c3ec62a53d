/*
 * Blends two end colours by voltage, channel by channel; wires and text share the blend and differ
 * only in their end colours.
 */
#include "why/levelcolour.h"

#include "circuit/netlist.h"
#include "why/whypaint.h"

#include <algorithm>

namespace {

QColor mix(const QColor& low, const QColor& high, double volts) {
  // Without the clamp, a voltage beyond a rail could push a channel outside 0 to 255.
  const double t = std::clamp(volts / kSupplyVolts, 0.0, 1.0);
  auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return {channel(low.red(), high.red()), channel(low.green(), high.green()),
          channel(low.blue(), high.blue())};
}

}  // namespace

QColor levelWireColour(double volts) { return mix(whyparts::kLow, whyparts::kHigh, volts); }
QColor levelTextColour(double volts) { return mix(whyparts::kLowText, whyparts::kHighText, volts); }
