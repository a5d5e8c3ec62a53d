// The lab's MOSFET: the square law (level 1, Shichman-Hodges) with
// lambda = 0 and no body effect. An N-channel transistor is off for
// V_GS <= V_T; linear, I_D = beta[(V_GS - V_T)V_DS - V_DS^2/2], for
// V_DS < V_GS - V_T; saturated, I_D = beta/2 (V_GS - V_T)^2, above. Drain
// and source are told apart by their voltages, not by the netlist's names:
// the channel is symmetric. A P-channel transistor is the mirror image.
#pragma once

#include "circuit/netlist.h"

// beta = 2.5 mA/V^2: at V_GS = 5 V and a small V_DS the channel is
// 1 / (beta (5 V - V_T)) = 100 Ohm, the switch model's conducting MOSFET,
// so that both models agree at the rails.
inline constexpr double kSquareLawBeta = 2.5e-3;  // A/V^2
inline constexpr double kSquareLawThreshold = kThresholdVolts;

enum class MosfetRegion : std::uint8_t { Off, Linear, Saturated };

// The current through one channel and its derivatives by the three
// terminal voltages, for Newton's method.
struct ChannelCurrent {
  // Conventional current into the netlist's drain terminal, out of its
  // source terminal (negative when it flows the other way).
  double amps = 0.0;
  double dGate = 0.0;  // d amps / d V(gate)
  double dDrain = 0.0;
  double dSource = 0.0;
  MosfetRegion region = MosfetRegion::Off;
  bool reversed = false;  // the netlist's source is the channel's drain now
};

ChannelCurrent channelCurrent(Channel channel, double gateVolts, double drainVolts, double sourceVolts,
                              double beta = kSquareLawBeta, double thresholdVolts = kSquareLawThreshold);
