// The three symbol pictures of the schematics, drawn once and kept.
// Black line drawings on white, shown 1:1 by picture controls whose size
// equals the picture's; the wires of a layout meet the leads given here.
// Sizes and positions are picture pixels; where a window is scaled, the
// picture is drawn for its device pixel ratio instead of being enlarged.
#pragma once

#include <QImage>

namespace pictures {

// Enhancement-mode N-channel MOSFET, 100 x 120.
inline constexpr int NChannelWidth = 100;
inline constexpr int NChannelHeight = 120;
inline constexpr int NChannelLeadX = 64;  // drain/source lead, full height
inline constexpr int NChannelGateY = 75;  // gate lead, from x = 0 to the plate

// Enhancement-mode P-channel MOSFET, 100 x 120.
inline constexpr int PChannelWidth = 100;
inline constexpr int PChannelHeight = 120;
inline constexpr int PChannelLeadX = 66;
inline constexpr int PChannelGateY = 73;

// Pull-up resistor R1, 80 x 120; its lead is two columns wide.
inline constexpr int ResistorWidth = 80;
inline constexpr int ResistorHeight = 120;
inline constexpr int ResistorLeadX0 = 26;
inline constexpr int ResistorLeadX1 = 27;
inline constexpr int ResistorBodyTop = 43;     // zigzag from here ...
inline constexpr int ResistorBodyBottom = 84;  // ... to here

}  // namespace pictures

// Drawn for a device pixel ratio: ratio device pixels each way per picture
// pixel (rounded up at the right and bottom edges), with the image's
// devicePixelRatio set, so that a painter draws it in the picture's own
// size. Drawn on first use for each ratio and kept; ratio 1 is the 1:1
// picture itself.
const QImage& NChannelPicture(qreal ratio);
const QImage& PChannelPicture(qreal ratio);
const QImage& ResistorPicture(qreal ratio);
