// Where a chart's parts go in a rectangle: the title on top, each panel's
// frame with room for its tick labels and axis title on the left, the
// shared horizontal axis's below the last panel. The painter and a window
// that answers mouse clicks on a plot read the same layout.
#pragma once

#include "plot/chart.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>

class ChartLayout {
public:
  ChartLayout(const Chart& chart, const QRectF& area, const QFont& font);

  // The frame of panel i, where its data are drawn.
  QRectF frame(int panel) const { return frames_.value(panel); }
  int panels() const { return static_cast<int>(frames_.size()); }
  // A point in panel i's units to the pixel it is drawn at, and back.
  QPointF toPixel(int panel, QPointF value) const;
  QPointF toValue(int panel, QPointF pixel) const;
  QList<double> xTicks() const { return xTicks_; }
  QList<double> yTicks(int panel) const { return yTicks_.value(panel); }
  QRectF titleRect() const { return titleRect_; }

private:
  const Chart* chart_;
  QList<QRectF> frames_;
  QList<double> xTicks_;
  QList<QList<double>> yTicks_;
  QRectF titleRect_;
};
