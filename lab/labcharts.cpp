#include "lab/labcharts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString labText(const char* text) { return QCoreApplication::translate("TLab", text); }

//: The vertical axis of the transfer plot's upper panel and of the step
//: plot: the output's voltage; Out stays as it is (the node's name).
constexpr const char* kOutAxis = QT_TRANSLATE_NOOP("TLab", "Out (V)");

QString inputName(Sweep sweep) {
  return sweep == Sweep::AB ? QStringLiteral("A = B") : QLatin1String(sweepName(sweep));
}

// The current axis ends at a round number above the largest current.
double currentAxisMax(const std::vector<TransferPoint>& curve) {
  double most = 0.0;
  for (const TransferPoint& p : curve)
    if (p.dc.converged) most = std::max(most, p.dc.supplyAmps * 1e3);
  if (most <= 0.0) return 1.0;
  double step = 0.1;
  while (most > 10 * step) step *= 10.0;
  return std::ceil(most / step * 1.05) * step;
}

}  // namespace

Chart transferChart(const std::vector<TransferPoint>& curve, const TransferLevels& levels, Sweep sweep,
                    const std::optional<TransferPoint>& operatingPoint, const QLocale& locale) {
  Chart chart;
  chart.locale = locale;
  //: Title of the transfer-curve plot; %1 is the input swept ("A", "B" or
  //: "A = B"), which stays as it is. About 50 characters at most.
  chart.title =
      labText(QT_TRANSLATE_NOOP("TLab", "Input %1 swept (square law, level 1)")).arg(inputName(sweep));
  //: The plot's horizontal axis: the swept input's voltage; V_in stays as it is.
  chart.x = {labText(QT_TRANSLATE_NOOP("TLab", "Input voltage V_in (V)")), 0.0, kSupplyVolts};
  ChartPanel out;
  out.y = {labText(kOutAxis), 0.0, kSupplyVolts};
  out.weight = 2.0;
  ChartPanel current;
  //: The transfer plot's lower vertical axis: the current the 5 V supply gives.
  current.y = {labText(QT_TRANSLATE_NOOP("TLab", "Supply current (mA)")), 0.0, currentAxisMax(curve)};

  ChartCurve outCurve{{}, kLabOutColour}, currentCurve{{}, kLabCurrentColour};
  for (const TransferPoint& p : curve) {
    if (!p.dc.converged) continue;
    // Where Out is open over a range, the curve's vertical step.
    if (p.dc.outUndetermined) outCurve.points << QPointF(p.inVolts, p.dc.outHighest);
    outCurve.points << QPointF(p.inVolts, p.dc.volts[kNodeOut]);
    if (p.dc.outUndetermined) outCurve.points << QPointF(p.inVolts, p.dc.outLowest);
    currentCurve.points << QPointF(p.inVolts, p.dc.supplyAmps * 1e3);
  }
  // Out = V_in, on which V_M lies.
  out.curves << ChartCurve{{QPointF(0, 0), QPointF(kSupplyVolts, kSupplyVolts)}, kLabGuideColour, 1.0, true};
  out.curves << outCurve;
  current.curves << currentCurve;
  if (levels.converged) {
    out.marks << ChartMark{
        ChartMark::Dot, {levels.switchVolts, levels.switchVolts}, QStringLiteral("V_M"), kLabLevelColour};
    out.marks << ChartMark{
        ChartMark::Horizontal, {0.0, levels.outputHighVolts}, QStringLiteral("V_OH"), kLabLevelColour};
    out.marks << ChartMark{
        ChartMark::Horizontal, {0.0, levels.outputLowVolts}, QStringLiteral("V_OL"), kLabLevelColour};
    if (levels.unityGain) {
      for (const auto& [volts, name] :
           {std::pair{levels.inputLowVolts, "V_IL"}, {levels.inputHighVolts, "V_IH"}})
        out.marks << ChartMark{ChartMark::Vertical, {volts, 0.0}, QLatin1String(name), kLabLevelColour};
      // The noise margins along the axis of input voltage: what a next
      // gate's input may stray from the levels this one gives.
      out.spans << ChartSpan{levels.outputLowVolts, levels.inputLowVolts, 0.5, QStringLiteral("NM_L"),
                             kLabMarginColour};
      out.spans << ChartSpan{levels.inputHighVolts, levels.outputHighVolts, 0.5, QStringLiteral("NM_H"),
                             kLabMarginColour};
    }
  }
  if (operatingPoint && operatingPoint->dc.converged) {
    const double v = operatingPoint->inVolts;
    out.marks << ChartMark{ChartMark::Dot, {v, operatingPoint->dc.volts[kNodeOut]}, QString(), kLabOutColour};
    current.marks << ChartMark{
        ChartMark::Dot, {v, operatingPoint->dc.supplyAmps * 1e3}, QString(), kLabCurrentColour};
  }
  chart.panels << out << current;
  return chart;
}

Chart stepChart(const TimingRow& row, const QLocale& locale) {
  Chart chart;
  chart.locale = locale;
  const QString input = QLatin1String(sweepName(row.input));
  //: Title of a step-response plot; %1 is the input ("A" or "B"), t = 0 stays
  //: as it is. About 50 characters at most.
  const char* rises = QT_TRANSLATE_NOOP("TLab", "Input %1 rises at t = 0 (square law, level 1)");
  //: Title of a step-response plot, as the one before for a falling input.
  const char* falls = QT_TRANSLATE_NOOP("TLab", "Input %1 falls at t = 0 (square law, level 1)");
  chart.title = labText(row.rising ? rises : falls).arg(input);
  const StepResponse& r = row.response;
  const double end = r.seconds.empty() ? 1e-9 : std::max(r.seconds.back(), 1e-12);
  //: The step plot's horizontal axis: time after the input's step, in
  //: nanoseconds.
  chart.x = {labText(QT_TRANSLATE_NOOP("TLab", "Time (ns)")), 0.0, end * 1.2e9};
  ChartPanel out;
  out.y = {labText(kOutAxis), 0.0, kSupplyVolts};
  ChartCurve curve{{}, kLabOutColour};
  if (r.converged) {
    for (std::size_t i = 0; i < r.seconds.size(); ++i)
      curve.points << QPointF(r.seconds[i] * 1e9, r.outVolts[i]);
    // Settled: Out stays at its end level.
    curve.points << QPointF(end * 1.2e9, r.outTo);
    const double way = r.outTo - r.outFrom;
    out.marks << ChartMark{
        ChartMark::Horizontal, {0.0, r.outFrom + 0.1 * way}, QStringLiteral("10 %"), kLabGuideColour};
    out.marks << ChartMark{
        ChartMark::Horizontal, {0.0, r.outFrom + 0.9 * way}, QStringLiteral("90 %"), kLabGuideColour};
    out.marks << ChartMark{
        ChartMark::Vertical, {r.delaySeconds * 1e9, 0.0}, QStringLiteral("t_d"), kLabLevelColour};
    out.marks << ChartMark{
        ChartMark::Dot, {r.delaySeconds * 1e9, 0.5 * kSupplyVolts}, QString(), kLabLevelColour};
    out.spans << ChartSpan{r.tenPercentSeconds * 1e9, r.ninetyPercentSeconds * 1e9, 0.5 * kSupplyVolts + 0.4,
                           QStringLiteral("10-90 %"), kLabMarginColour};
  }
  out.curves << curve;
  chart.panels << out;
  return chart;
}
