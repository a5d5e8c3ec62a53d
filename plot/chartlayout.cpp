/*
 * Divides an area from the outside in: the title and the axis texts take their room first, the
 * panels share the remaining height by weight, and the widest vertical tick label then sets one
 * left edge for the frames. Vertical ticks therefore have to be chosen before the frames exist,
 * from the heights alone. The conversions read the stored frames and the chart's axis ranges; the
 * chart is kept by pointer and must outlive the layout.
 */
#include "plot/chartlayout.h"

#include "plot/ticks.h"

#include <algorithm>

namespace {

// Between panels, around the area, and between a frame and its labels.
constexpr qreal kGap = 8.0;
// Room for ticks of about this many pixels apart.
constexpr qreal kTickSpacing = 48.0;

// At least two; 480 pixels give 480 / 48 + 1 = 11.
int mostTicks(qreal pixels) { return std::max(2, int(pixels / kTickSpacing) + 1); }

}  // namespace

ChartLayout::ChartLayout(const Chart& chart, const QRectF& area, const QFont& font) : chart_(&chart) {
  const QFontMetricsF metrics(font);
  const qreal line = metrics.height();
  const QRectF inner = area.adjusted(kGap, kGap, -kGap, -kGap);
  titleRect_ = QRectF(inner.left(), inner.top(), inner.width(), chart.title.isEmpty() ? 0.0 : line);
  // Left: the vertical axis's title, turned, and its widest tick label.
  qreal labelWidth = 0.0;
  QList<qreal> weights;
  qreal totalWeight = 0.0;
  for (const ChartPanel& p : chart.panels) {
    weights << std::max<qreal>(p.weight, 0.0);
    totalWeight += weights.back();
  }
  const qreal top = titleRect_.bottom() + (chart.title.isEmpty() ? 0.0 : kGap);
  // Below: tick labels and the horizontal axis's title.
  const qreal bottom = inner.bottom() - 2 * line - kGap;
  const qreal height = bottom - top - kGap * std::max<qsizetype>(0, chart.panels.size() - 1);
  QList<qreal> heights;
  // Weights 3 and 1 over 400 pixels give 300 and 100.
  for (qreal w : weights) heights << (totalWeight > 0 ? height * w / totalWeight : 0.0);
  for (int i = 0; i < chart.panels.size(); ++i) {
    const ChartAxis& y = chart.panels[i].y;
    yTicks_ << niceTicks(y.min, y.max, mostTicks(heights[i] * 1.3));
    for (double t : yTicks_.back())
      labelWidth = std::max(labelWidth, metrics.horizontalAdvance(chart.locale.toString(t)));
  }
  const qreal left = inner.left() + line + kGap + labelWidth + kGap;
  // Half of two digits stays free, since the last number is centred on its tick and may overhang
  // the frame.
  const qreal right = inner.right() - metrics.horizontalAdvance(QStringLiteral("00")) / 2;
  qreal y = top;
  for (qreal h : heights) {
    frames_ << QRectF(QPointF(left, y), QPointF(right, y + h));
    y += h + kGap;
  }
  xTicks_ = niceTicks(chart.x.min, chart.x.max, mostTicks(right - left));
}

QPointF ChartLayout::toPixel(int panel, QPointF v) const {
  const QRectF f = frame(panel);
  const ChartAxis& x = chart_->x;
  const ChartAxis& y = chart_->panels.value(panel).y;
  const qreal px = f.left() + (v.x() - x.min) / (x.max - x.min) * f.width();
  // Measured up from the bottom, as pixels grow downwards; max must differ from min.
  const qreal py = f.bottom() - (v.y() - y.min) / (y.max - y.min) * f.height();
  return {px, py};
}

QPointF ChartLayout::toValue(int panel, QPointF p) const {
  const QRectF f = frame(panel);
  const ChartAxis& x = chart_->x;
  const ChartAxis& y = chart_->panels.value(panel).y;
  return {x.min + (p.x() - f.left()) / f.width() * (x.max - x.min),
          y.min + (f.bottom() - p.y()) / f.height() * (y.max - y.min)};
}
