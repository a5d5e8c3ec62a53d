/*
 * Paints a chart from back to front: background and title, then for each panel the grid, the
 * clipped data, the labels and the frame with its ticks, and at the end the horizontal axis's
 * title. One layout, built from the same chart, area and font, turns values into pixels
 * throughout, so the room it measured fits the texts drawn here. The steps share the painter's
 * state: a pen set in one stays in force for the next, while save and restore confine clipping,
 * antialiasing and rotation.
 */
#include "plot/chartpainter.h"

#include "plot/chartlayout.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kTickLength = 4.0;
constexpr qreal kDotRadius = 4.0;
constexpr qreal kBarHalf = 4.0;

void drawPanel(QPainter& p, const Chart& chart, const ChartLayout& layout, int i, bool last,
               const QFontMetricsF& metrics) {
  const ChartPanel& panel = chart.panels[i];
  const QRectF f = layout.frame(i);
  // Grid first, under everything.
  p.setPen(QPen(kChartGridColour, 1.0));
  for (double t : layout.yTicks(i)) {
    // Only the y of the result is used; the axis minimum merely fills the other coordinate.
    const qreal y = layout.toPixel(i, {chart.x.min, t}).y();
    p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
  }
  for (double t : layout.xTicks()) {
    const qreal x = layout.toPixel(i, {t, panel.y.min}).x();
    p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
  }
  // The data, clipped to the frame.
  p.save();
  // Replaces the clip to the whole area until the restore below, so curves that leave the axis
  // range end at the frame while labels and ticks can still lie outside it.
  p.setClipRect(f);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const ChartCurve& c : panel.curves) {
    if (c.points.isEmpty()) continue;
    QPainterPath path(layout.toPixel(i, c.points.front()));
    for (qsizetype k = 1; k < c.points.size(); ++k) path.lineTo(layout.toPixel(i, c.points[k]));
    QPen pen(c.colour, c.width);
    if (c.dashed) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  // Levels and spans on whole pixels, sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const ChartMark& m : panel.marks) {
    // Dots wait for a later pass, so they lie on top of lines and spans.
    if (m.kind == ChartMark::Dot) continue;
    p.setPen(QPen(m.colour, 1.0, Qt::DashLine));
    if (m.kind == ChartMark::Vertical) {
      const qreal x = layout.toPixel(i, m.at).x();
      p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
    } else {
      const qreal y = layout.toPixel(i, m.at).y();
      p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
    }
  }
  for (const ChartSpan& s : panel.spans) {
    const QPointF a = layout.toPixel(i, {s.from, s.at}), b = layout.toPixel(i, {s.to, s.at});
    p.setPen(QPen(s.colour, 2.0));
    p.drawLine(a, b);
    p.drawLine(a - QPointF(0, kBarHalf), a + QPointF(0, kBarHalf));
    p.drawLine(b - QPointF(0, kBarHalf), b + QPointF(0, kBarHalf));
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const ChartMark& m : panel.marks) {
    if (m.kind != ChartMark::Dot) continue;
    p.setPen(QPen(m.colour, 1.0));
    p.setBrush(m.colour);
    p.drawEllipse(layout.toPixel(i, m.at), kDotRadius, kDotRadius);
  }
  p.restore();
  // Labels of marks and spans, inside the frame beside what they name.
  p.setPen(kChartAxisColour);
  for (const ChartMark& m : panel.marks) {
    if (m.label.isEmpty()) continue;
    QPointF at = layout.toPixel(i, m.at);
    // A line's label takes one coordinate from its mark and the other from the frame, as the
    // mark's own second coordinate has no meaning.
    if (m.kind == ChartMark::Vertical) at.setY(f.top() + metrics.ascent());
    if (m.kind == ChartMark::Horizontal) at.setX(f.right() - metrics.horizontalAdvance(m.label) - kBarHalf);
    p.setPen(m.colour);
    p.drawText(at + QPointF(kDotRadius + 2, -kDotRadius - 2), m.label);
  }
  for (const ChartSpan& s : panel.spans) {
    if (s.label.isEmpty()) continue;
    // Starts at the smaller end: a span from 3 to 1 has its label begin at 1.
    const QPointF a = layout.toPixel(i, {std::min(s.from, s.to), s.at});
    p.setPen(s.colour);
    p.drawText(a + QPointF(0, -kBarHalf - 2), s.label);
  }
  // The frame, its ticks and numbers.
  p.setPen(QPen(kChartAxisColour, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(f);
  for (double t : layout.yTicks(i)) {
    const qreal y = layout.toPixel(i, {chart.x.min, t}).y();
    p.drawLine(QPointF(f.left() - kTickLength, y), QPointF(f.left(), y));
    const QString text = chart.locale.toString(t);
    // Right-aligned to the tick, with the baseline lowered to centre the digits on it: an ascent
    // of 12 puts it 5 pixels below.
    p.drawText(
        QPointF(f.left() - kTickLength - 2 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2 - 1),
        text);
  }
  // The panels share the horizontal axis, so only the lowest carries its numbers.
  if (last)
    for (double t : layout.xTicks()) {
      const qreal x = layout.toPixel(i, {t, panel.y.min}).x();
      p.drawLine(QPointF(x, f.bottom()), QPointF(x, f.bottom() + kTickLength));
      const QString text = chart.locale.toString(t);
      p.drawText(
          QPointF(x - metrics.horizontalAdvance(text) / 2, f.bottom() + kTickLength + metrics.ascent()),
          text);
    }
  // The vertical axis's title, turned to read upwards along the frame.
  p.save();
  p.translate(f.left() - kTickLength - 2 - metrics.height() * 0.2, f.center().y());
  p.rotate(-90);
  qreal labelWidth = 0;
  for (double t : layout.yTicks(i))
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(chart.locale.toString(t)));
  // After the turn, negative y points left on the screen: this steps past the widest tick label.
  p.translate(0, -labelWidth - 8);
  p.drawText(QPointF(-metrics.horizontalAdvance(panel.y.title) / 2, 0), panel.y.title);
  p.restore();
}

}  // namespace

void paintChart(QPainter& painter, const Chart& chart, const QRectF& area, const QFont& font) {
  const ChartLayout layout(chart, area, font);
  const QFontMetricsF metrics(font);
  painter.save();
  painter.setFont(font);
  painter.fillRect(area, kChartBackground);
  painter.setClipRect(area);
  painter.setPen(kChartAxisColour);
  if (!chart.title.isEmpty())
    painter.drawText(layout.titleRect(), Qt::AlignLeft | Qt::AlignVCenter, chart.title);
  for (int i = 0; i < layout.panels(); ++i)
    drawPanel(painter, chart, layout, i, i + 1 == layout.panels(), metrics);
  // Without panels there is no last frame to place the title under.
  if (layout.panels() > 0) {
    const QRectF f = layout.frame(layout.panels() - 1);
    // Below the ticks and one line of numbers: height 16 and ascent 12 give 4 + 16 + 12 + 2 = 34
    // pixels under the frame, within the 40 the layout keeps free there.
    const qreal y = f.bottom() + 4.0 + metrics.height() + metrics.ascent() + 2;
    painter.drawText(QPointF(f.center().x() - metrics.horizontalAdvance(chart.x.title) / 2, y),
                     chart.x.title);
  }
  painter.restore();
}
