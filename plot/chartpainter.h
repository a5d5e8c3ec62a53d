// Draws a chart: its panels, axes, ticks, curves, marks and texts, where
// ChartLayout places them.
#pragma once

#include "plot/chart.h"

class QFont;
class QPainter;
class QRectF;

// The chart drawn into area with font for its texts.
void paintChart(QPainter& painter, const Chart& chart, const QRectF& area, const QFont& font);
