#include "circuit/squarelaw.h"

namespace {

// An N channel whose drain is at or above its source: current from drain
// to source and its derivatives by V_GS and V_DS.
struct Forward {
  double amps, dVgs, dVds;
  MosfetRegion region;
};

Forward nChannel(double vgs, double vds, double beta, double vt) {
  const double overdrive = vgs - vt;
  if (overdrive <= 0.0) return {0.0, 0.0, 0.0, MosfetRegion::Off};
  if (vds < overdrive)
    return {beta * (overdrive * vds - 0.5 * vds * vds), beta * vds, beta * (overdrive - vds),
            MosfetRegion::Linear};
  return {0.5 * beta * overdrive * overdrive, beta * overdrive, 0.0, MosfetRegion::Saturated};
}

}  // namespace

ChannelCurrent channelCurrent(Channel channel, double gateVolts, double drainVolts, double sourceVolts,
                              double beta, double thresholdVolts) {
  // The P channel is the N channel with every voltage negated: its current
  // then flows the other way, and its derivatives keep their sign.
  const double sign = channel == Channel::N ? 1.0 : -1.0;
  const double g = sign * gateVolts, d = sign * drainVolts, s = sign * sourceVolts;
  const bool reversed = d < s;
  const double hi = reversed ? s : d, lo = reversed ? d : s;
  const Forward f = nChannel(g - lo, hi - lo, beta, thresholdVolts);
  // Derivatives by the mirrored (g, hi, lo), then by the terminals.
  const double dHi = f.dVds, dLo = -f.dVgs - f.dVds, dG = f.dVgs;
  ChannelCurrent c;
  c.region = f.region;
  c.reversed = reversed;
  // In the mirrored frame the current flows from hi to lo.
  const double towardSource = reversed ? -f.amps : f.amps;
  c.amps = sign * towardSource;
  // d(sign * I'(sign * v)) / dv = I'': the signs cancel.
  c.dGate = reversed ? -dG : dG;
  c.dDrain = reversed ? -dLo : dHi;
  c.dSource = reversed ? -dHi : dLo;
  return c;
}
