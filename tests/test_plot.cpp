// The plots: ticks at round numbers, the layout of panels sharing one
// horizontal axis, and what the painter puts where: curves, dots, lines
// and spans at the pixels the layout gives, clipped to their frame. Pixels
// of lines and marks only, never of text.
#include "plot/chart.h"
#include "plot/chartlayout.h"
#include "plot/chartpainter.h"
#include "plot/ticks.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

const QColor kCurve{0x00, 0x40, 0xff};
const QColor kMark{0xe0, 0x10, 0x10};
const QColor kSpan{0x10, 0xa0, 0x10};

Chart twoPanels() {
  Chart c;
  c.title = QStringLiteral("Title");
  c.x = {QStringLiteral("x"), 0.0, 5.0};
  ChartPanel top;
  top.y = {QStringLiteral("y"), 0.0, 5.0};
  top.weight = 2.0;
  ChartPanel bottom;
  bottom.y = {QStringLiteral("i"), 0.0, 3.0};
  c.panels << top << bottom;
  return c;
}

QFont font() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(12);
  return f;
}

QImage draw(const Chart& chart, QSize size = {400, 300}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);  // no part of a chart is magenta
  QPainter p(&image);
  paintChart(p, chart, QRectF(QPointF(0, 0), size), font());
  return image;
}

// Whether the colour is within a few pixels of the point (antialiasing
// and half-pixel centres move a line's pixels by one).
bool colourNear(const QImage& image, QPointF at, const QColor& colour, int radius = 1) {
  for (int dx = -radius; dx <= radius; ++dx)
    for (int dy = -radius; dy <= radius; ++dy) {
      const QPoint p = at.toPoint() + QPoint(dx, dy);
      if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
    }
  return false;
}

int countColour(const QImage& image, const QRect& rect, const QColor& colour) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

}  // namespace

class TestPlot : public QObject {
  Q_OBJECT
private slots:
  void ticks_data();
  void ticks();
  void panelsShareTheHorizontalAxis();
  void pixelsAndValuesRoundTrip();
  void curveDrawnWhereLayoutSays();
  void curveClippedToItsFrame();
  void dotsLinesAndSpans();
  void axesFramed();
  void nothingOutsideTheArea();
};

void TestPlot::ticks_data() {
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<int>("most");
  QTest::addColumn<QList<double>>("expected");
  QTest::newRow("volts") << 0.0 << 5.0 << 6 << QList<double>{0, 1, 2, 3, 4, 5};
  QTest::newRow("volts, room for 11")
      << 0.0 << 5.0 << 11 << QList<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5};
  QTest::newRow("milliamps") << 0.0 << 2.9 << 6 << QList<double>{0, 0.5, 1, 1.5, 2, 2.5};
  QTest::newRow("nanoseconds") << 0.0 << 1530.0 << 5 << QList<double>{0, 500, 1000, 1500};
  QTest::newRow("below zero") << -1.0 << 1.0 << 5 << QList<double>{-1, -0.5, 0, 0.5, 1};
  QTest::newRow("no range") << 2.0 << 2.0 << 5 << QList<double>{};
  QTest::newRow("upside down") << 5.0 << 0.0 << 5 << QList<double>{};
}

void TestPlot::ticks() {
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(int, most);
  QFETCH(QList<double>, expected);
  const QList<double> ticks = niceTicks(min, max, most);
  QCOMPARE(ticks.size(), expected.size());
  for (qsizetype i = 0; i < ticks.size(); ++i) QVERIFY(qAbs(ticks[i] - expected[i]) < 1e-9);
  QVERIFY(ticks.size() <= most);
}

void TestPlot::panelsShareTheHorizontalAxis() {
  const Chart c = twoPanels();
  const ChartLayout l(c, QRectF(0, 0, 400, 300), font());
  QCOMPARE(l.panels(), 2);
  const QRectF top = l.frame(0), bottom = l.frame(1);
  QCOMPARE(top.left(), bottom.left());
  QCOMPARE(top.right(), bottom.right());
  QVERIFY(top.bottom() < bottom.top());
  // Heights by weight, 2 : 1.
  QVERIFY(qAbs(top.height() - 2 * bottom.height()) < 1e-6);
  QVERIFY(l.titleRect().bottom() <= top.top());
  // Room on the left for tick labels and the axis title, below for the
  // shared axis.
  QVERIFY(top.left() > 30);
  QVERIFY(bottom.bottom() < 300 - 30);
  // The same x at the same pixel column in both panels.
  QCOMPARE(l.toPixel(0, {2.5, 1.0}).x(), l.toPixel(1, {2.5, 1.0}).x());
  QCOMPARE(l.toPixel(0, {0.0, 0.0}), top.bottomLeft());
  QCOMPARE(l.toPixel(1, {5.0, 3.0}), bottom.topRight());
}

void TestPlot::pixelsAndValuesRoundTrip() {
  const Chart c = twoPanels();
  const ChartLayout l(c, QRectF(10, 20, 500, 320), font());
  for (QPointF v : {QPointF(0.3, 4.2), QPointF(4.9, 0.1), QPointF(2.5, 2.5)}) {
    const QPointF back = l.toValue(1, l.toPixel(1, v));
    QVERIFY(qAbs(back.x() - v.x()) < 1e-9 && qAbs(back.y() - v.y()) < 1e-9);
  }
}

void TestPlot::curveDrawnWhereLayoutSays() {
  Chart c = twoPanels();
  ChartCurve curve;
  curve.colour = kCurve;
  curve.width = 3;
  for (int i = 0; i <= 50; ++i) curve.points << QPointF(0.1 * i, 5.0 - 0.1 * i);
  c.panels[0].curves << curve;
  const QImage image = draw(c);
  const ChartLayout l(c, QRectF(0, 0, 400, 300), font());
  for (double x : {0.5, 1.7, 2.5, 4.1})
    QVERIFY2(colourNear(image, l.toPixel(0, {x, 5.0 - x}), kCurve), qPrintable(QString::number(x)));
  // Not in the other panel, nor off the line.
  QCOMPARE(countColour(image, l.frame(1).toRect(), kCurve), 0);
  QVERIFY(!colourNear(image, l.toPixel(0, {1.0, 1.0}), kCurve, 3));
}

void TestPlot::curveClippedToItsFrame() {
  Chart c = twoPanels();
  ChartCurve curve;
  curve.colour = kCurve;
  curve.points << QPointF(-1.0, 2.0) << QPointF(6.0, 2.0) << QPointF(6.0, 9.0);
  c.panels[1].curves << curve;
  const QImage image = draw(c);
  const ChartLayout l(c, QRectF(0, 0, 400, 300), font());
  const QRect inside = l.frame(1).toRect().adjusted(1, 1, -1, -1);
  QVERIFY(countColour(image, inside, kCurve) > inside.width() / 2);
  QCOMPARE(countColour(image, image.rect(), kCurve), countColour(image, l.frame(1).toRect(), kCurve));
}

void TestPlot::dotsLinesAndSpans() {
  Chart c = twoPanels();
  c.panels[0].marks << ChartMark{ChartMark::Dot, {2.0, 3.0}, QString(), kMark};
  c.panels[0].marks << ChartMark{ChartMark::Vertical, {4.0, 0.0}, QString(), kMark};
  c.panels[1].marks << ChartMark{ChartMark::Horizontal, {0.0, 1.5}, QString(), kMark};
  c.panels[1].spans << ChartSpan{1.0, 3.0, 2.5, QString(), kSpan};
  const QImage image = draw(c);
  const ChartLayout l(c, QRectF(0, 0, 400, 300), font());
  // The dot: filled around its centre.
  QCOMPARE(image.pixelColor(l.toPixel(0, {2.0, 3.0}).toPoint()), kMark);
  // The vertical line across the whole top panel, dashed: many of its
  // pixels, from near the top to near the bottom.
  const int x = qRound(l.toPixel(0, {4.0, 0.0}).x());
  const QRectF f0 = l.frame(0);
  const QRect column(x - 1, int(f0.top()) + 1, 3, int(f0.height()) - 2);
  QVERIFY(countColour(image, column, kMark) > f0.height() / 4);
  QVERIFY(countColour(image, QRect(column.left(), column.top(), 3, 12), kMark) > 0);
  QVERIFY(countColour(image, QRect(column.left(), column.bottom() - 12, 3, 12), kMark) > 0);
  // The level across the bottom panel.
  const int y = qRound(l.toPixel(1, {0.0, 1.5}).y());
  const QRectF f1 = l.frame(1);
  QVERIFY(countColour(image, QRect(int(f1.left()) + 1, y - 1, int(f1.width()) - 2, 3), kMark) >
          f1.width() / 4);
  // The span from 1 to 3 at 2.5, ends included, nothing past them.
  const QPointF a = l.toPixel(1, {1.0, 2.5}), b = l.toPixel(1, {3.0, 2.5});
  QVERIFY(colourNear(image, (a + b) / 2, kSpan));
  QVERIFY(colourNear(image, a + QPointF(0, 3), kSpan));
  QVERIFY(colourNear(image, b - QPointF(0, 3), kSpan));
  QVERIFY(!colourNear(image, b + QPointF(6, 0), kSpan, 2));
  QVERIFY(!colourNear(image, a - QPointF(6, 0), kSpan, 2));
}

void TestPlot::axesFramed() {
  const Chart c = twoPanels();
  const QImage image = draw(c);
  const ChartLayout l(c, QRectF(0, 0, 400, 300), font());
  for (int i = 0; i < 2; ++i) {
    const QRectF f = l.frame(i);
    for (QPointF at : {QPointF(f.left(), f.center().y()), QPointF(f.center().x(), f.bottom()),
                       QPointF(f.right(), f.center().y()), QPointF(f.center().x(), f.top())})
      QVERIFY(colourNear(image, at, kChartAxisColour));
    // A tick beside every round value of the vertical axis.
    for (double t : l.yTicks(i))
      QVERIFY(colourNear(image, l.toPixel(i, {0.0, t}) - QPointF(2, 0), kChartAxisColour));
  }
  for (double t : l.xTicks())
    QVERIFY(colourNear(image, l.toPixel(1, {t, 0.0}) + QPointF(0, 2), kChartAxisColour));
  QVERIFY(l.xTicks().size() >= 3);
}

void TestPlot::nothingOutsideTheArea() {
  Chart c = twoPanels();
  ChartCurve curve;
  curve.colour = kCurve;
  curve.points << QPointF(0, 0) << QPointF(5, 5);
  c.panels[0].curves << curve;
  QImage image(500, 400, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter p(&image);
  const QRect area(50, 40, 300, 250);
  paintChart(p, c, area, font());
  p.end();
  QCOMPARE(countColour(image, image.rect(), Qt::magenta),
           image.width() * image.height() - area.width() * area.height());
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  TestPlot test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_plot.moc"
