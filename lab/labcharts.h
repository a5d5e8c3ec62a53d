// The lab's plots as charts, their texts in the program's language: the
// transfer curve with the supply current below it on the same axis of
// V_in, and the step response with its delay and transition time.
#pragma once

#include "circuit/labtables.h"
#include "plot/chart.h"

#include <QLocale>
#include <optional>

// The colours of the lab's curves and marks.
inline const QColor kLabOutColour{0x1f, 0x4e, 0xb4};
inline const QColor kLabCurrentColour{0xc0, 0x50, 0x00};
inline const QColor kLabLevelColour{0x6a, 0x1b, 0x9a};
inline const QColor kLabMarginColour{0x2e, 0x7d, 0x32};
inline const QColor kLabGuideColour{0x90, 0x90, 0x90};

// Out and the supply current against the swept input, with V_M, V_IL and
// V_IH (the curve's points), V_OL and V_OH (levels) and both noise
// margins; the operating point, where given, as a dot on both curves. A
// curve's points that did not converge are left out, never drawn.
Chart transferChart(const std::vector<TransferPoint>& curve, const TransferLevels& levels, Sweep sweep,
                    const std::optional<TransferPoint>& operatingPoint = std::nullopt,
                    const QLocale& locale = QLocale());

// Out against time from the step on, with the 2.5 V crossing (t_d) and
// the 10 % and 90 % levels and the time between them.
Chart stepChart(const TimingRow& row, const QLocale& locale = QLocale());
