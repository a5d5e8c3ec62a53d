// A chart on screen, and in the export's pictures: a widget that paints
// its chart over its whole area with the widget's font.
#pragma once

#include "plot/chart.h"

#include <QWidget>

class TChartView : public QWidget {
  Q_OBJECT

public:
  explicit TChartView(QWidget* parent = nullptr);

  void setChart(const Chart& chart);
  const Chart& chart() const { return chart_; }
  QSize sizeHint() const override { return {560, 420}; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Chart chart_;
};
