/*
 * Stores a copy of the chart and queues a repaint, so several settings in a row may paint once.
 */
#include "lab/chartview.h"

#include "plot/chartpainter.h"

#include <QPainter>

TChartView::TChartView(QWidget* parent) : QWidget(parent) {}

void TChartView::setChart(const Chart& chart) {
  chart_ = chart;
  update();
}

void TChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintChart(painter, chart_, QRectF(rect()), font());
}
