// What a plot shows: one horizontal axis shared by panels stacked from
// the top, each with its own vertical axis, curves and marks. Plain data:
// the lab fills it in, the painter draws it (chartpainter.h; chartlayout.h says where).
#pragma once

#include <QColor>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

struct ChartAxis {
  QString title;  // "Input voltage (V)"
  double min = 0.0;
  double max = 1.0;
};

struct ChartCurve {
  QList<QPointF> points;  // in the axes' units
  QColor colour = Qt::black;
  qreal width = 2.0;
  bool dashed = false;
};

// A marked point or level: a dot, or a line across the panel at one value
// of the horizontal axis (Vertical) or of the vertical (Horizontal).
struct ChartMark {
  enum Kind { Dot, Vertical, Horizontal };
  Kind kind = Dot;
  QPointF at;  // Vertical reads at.x(), Horizontal at.y()
  QString label;
  QColor colour = Qt::black;
};

// A stretch between two values of the horizontal axis, drawn as a line
// with end bars at the height `at` of the vertical axis: a noise margin,
// a transition time.
struct ChartSpan {
  double from = 0.0;
  double to = 0.0;
  double at = 0.0;
  QString label;
  QColor colour = Qt::black;
};

struct ChartPanel {
  ChartAxis y;
  QList<ChartCurve> curves;
  QList<ChartMark> marks;
  QList<ChartSpan> spans;
  // The panel's share of the height, against the others'.
  qreal weight = 1.0;
};

struct Chart {
  QString title;
  ChartAxis x;
  QList<ChartPanel> panels;
  // Numbers at the ticks in this locale's way (a decimal comma in German).
  QLocale locale = QLocale::c();
};

// The colours the plots use besides the curves' own.
inline const QColor kChartAxisColour{0x20, 0x20, 0x20};
inline const QColor kChartGridColour{0xdd, 0xdd, 0xdd};
inline const QColor kChartBackground{Qt::white};
