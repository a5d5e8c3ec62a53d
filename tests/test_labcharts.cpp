// The lab's charts: what the transfer plot and the step plot mark, and
// where (V_M on Out = V_in, the unity-gain inputs, the output levels, the
// noise margins, the operating point on both curves; the delay and the
// 10-90 % span), that a point which did not converge is never drawn, and
// the widget that shows a chart drawing its curve where the layout says.
#include "circuit/labtables.h"
#include "lab/chartview.h"
#include "lab/labcharts.h"
#include "plot/chartlayout.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

namespace {

const ChartMark* markNamed(const ChartPanel& panel, const QString& label) {
  for (const ChartMark& m : panel.marks)
    if (m.label == label) return &m;
  return nullptr;
}

const ChartSpan* spanNamed(const ChartPanel& panel, const QString& label) {
  for (const ChartSpan& s : panel.spans)
    if (s.label == label) return &s;
  return nullptr;
}

const GateDefinition& gate(const char* name) { return *gateNamed(name); }

}  // namespace

class TestLabCharts : public QObject {
  Q_OBJECT
private slots:
  void transferMarksItsLevels();
  void operatingPointOnBothCurves();
  void openRangeDrawnAsTheStep();
  void unsolvedPointsLeftOut();
  void stepMarksDelayAndTransition();
  void viewDrawsTheCurve();
};

void TestLabCharts::transferMarksItsLevels() {
  const GateDefinition& g = gate("resistor-nor");
  const TransferLevels levels = transferLevels(g, Sweep::A, {});
  const Chart c = transferChart(transferCurve(g, Sweep::A, {}), levels, Sweep::A);
  QCOMPARE(c.panels.size(), 2);
  const ChartPanel& out = c.panels[0];
  QCOMPARE(c.x.min, 0.0);
  QCOMPARE(c.x.max, 5.0);
  const ChartMark* vm = markNamed(out, QStringLiteral("V_M"));
  QVERIFY(vm && vm->kind == ChartMark::Dot);
  QCOMPARE(vm->at, QPointF(levels.switchVolts, levels.switchVolts));
  const ChartMark* vil = markNamed(out, QStringLiteral("V_IL"));
  const ChartMark* vih = markNamed(out, QStringLiteral("V_IH"));
  QVERIFY(vil && vil->kind == ChartMark::Vertical && vil->at.x() == levels.inputLowVolts);
  QVERIFY(vih && vih->kind == ChartMark::Vertical && vih->at.x() == levels.inputHighVolts);
  const ChartMark* vol = markNamed(out, QStringLiteral("V_OL"));
  const ChartMark* voh = markNamed(out, QStringLiteral("V_OH"));
  QVERIFY(vol && vol->kind == ChartMark::Horizontal && vol->at.y() == levels.outputLowVolts);
  QVERIFY(voh && voh->kind == ChartMark::Horizontal && voh->at.y() == levels.outputHighVolts);
  // The noise margins between the levels they are the difference of.
  const ChartSpan* low = spanNamed(out, QStringLiteral("NM_L"));
  const ChartSpan* high = spanNamed(out, QStringLiteral("NM_H"));
  QVERIFY(low && high);
  QCOMPARE(low->to - low->from, levels.noiseMarginLow());
  QCOMPARE(high->to - high->from, levels.noiseMarginHigh());
  // The current below, on the same inputs, in mA, its axis above its peak.
  const ChartCurve& current = c.panels[1].curves.back();
  QCOMPARE(current.points.size(), 101);
  const DcSolution at = solveDc(g, 5.0, 0.0);
  QVERIFY(std::abs(current.points.back().y() - at.supplyAmps * 1e3) < 1e-12);
  for (const QPointF& p : current.points) QVERIFY(p.y() <= c.panels[1].y.max);
}

void TestLabCharts::operatingPointOnBothCurves() {
  const GateDefinition& g = gate("cmos-nand");
  TransferPoint p;
  p.inVolts = 2.5;
  p.inputs = sweepInputs(g, Sweep::A, 2.5);
  p.dc = solveDc(g, p.inputs.a, p.inputs.b);
  const Chart c = transferChart(transferCurve(g, Sweep::A, {}), transferLevels(g, Sweep::A, {}), Sweep::A, p);
  // The hand-worked point: 4.27 V, 2.07 mA.
  auto dotAt = [](const ChartPanel& panel, QPointF at, double tolerance) {
    for (const ChartMark& m : panel.marks)
      if (m.kind == ChartMark::Dot && m.label.isEmpty() && std::abs(m.at.x() - at.x()) < 1e-12 &&
          std::abs(m.at.y() - at.y()) < tolerance)
        return true;
    return false;
  };
  QVERIFY(dotAt(c.panels[0], {2.5, 4.27}, 0.005));
  QVERIFY(dotAt(c.panels[1], {2.5, 2.07}, 0.005));
}

void TestLabCharts::openRangeDrawnAsTheStep() {
  // CMOS NAND, B swept with A at 5 V: at 2.5 V Out is open from 2 to 3.5 V,
  // drawn as a vertical stretch of the curve.
  const GateDefinition& g = gate("cmos-nand");
  const Chart c = transferChart(transferCurve(g, Sweep::B, {}), transferLevels(g, Sweep::B, {}), Sweep::B);
  const ChartCurve& out = c.panels[0].curves.back();
  QList<double> at;
  for (const QPointF& p : out.points)
    if (p.x() == 2.5) at << p.y();
  QCOMPARE(at.size(), 3);
  QVERIFY(std::abs(at[0] - 3.5) < 1e-5 && std::abs(at[1] - 2.75) < 1e-5 && std::abs(at[2] - 2.0) < 1e-5);
}

void TestLabCharts::unsolvedPointsLeftOut() {
  std::vector<TransferPoint> curve = transferCurve(gate("resistor-nand"), Sweep::A, {});
  curve[40].dc.converged = false;
  curve[40].dc.volts[kNodeOut] = 99.0;
  const Chart c = transferChart(curve, {}, Sweep::A);
  QCOMPARE(c.panels[0].curves.back().points.size(), 100);
  for (const QPointF& p : c.panels[0].curves.back().points) QVERIFY(p.y() != 99.0);
  QCOMPARE(c.panels[1].curves.back().points.size(), 100);
  // Levels that did not converge are not marked either.
  QVERIFY(markNamed(c.panels[0], QStringLiteral("V_M")) == nullptr);
}

void TestLabCharts::stepMarksDelayAndTransition() {
  const std::vector<TimingRow> rows = timingRows(gate("resistor-nand"), {});
  const TimingRow& fall = rows[1];  // A falls: Out rises through R1
  const Chart c = stepChart(fall);
  QCOMPARE(c.panels.size(), 1);
  const ChartPanel& out = c.panels[0];
  const ChartMark* td = markNamed(out, QStringLiteral("t_d"));
  QVERIFY(td && td->kind == ChartMark::Vertical);
  QVERIFY(std::abs(td->at.x() - fall.response.delaySeconds * 1e9) < 1e-12);
  const ChartSpan* span = spanNamed(out, QStringLiteral("10-90 %"));
  QVERIFY(span);
  QVERIFY(std::abs(span->to - span->from - fall.response.transitionSeconds() * 1e9) < 1e-9);
  // The time axis in ns covers the whole response.
  QVERIFY(c.x.max >= fall.response.seconds.back() * 1e9);
  const ChartMark* ten = markNamed(out, QStringLiteral("10 %"));
  QVERIFY(ten && std::abs(ten->at.y() - (fall.response.outFrom +
                                         0.1 * (fall.response.outTo - fall.response.outFrom))) < 1e-12);
}

void TestLabCharts::viewDrawsTheCurve() {
  const GateDefinition& g = gate("cmos-nor");
  const Chart c =
      transferChart(transferCurve(g, Sweep::AB, {}, 501), transferLevels(g, Sweep::AB, {}), Sweep::AB);
  TChartView view;
  view.resize(560, 420);
  view.setChart(c);
  QImage image(view.size(), QImage::Format_RGB32);
  view.render(&image);
  const ChartLayout layout(c, QRectF(view.rect()), view.font());
  // The supply current at 1.5 V, inside its panel, away from every mark.
  const ChartCurve& current = c.panels[1].curves.back();
  const QPointF point = current.points[150];
  QCOMPARE(point.x(), 1.5);
  QVERIFY(point.y() > 0.2 * c.panels[1].y.max);
  const QPoint at = layout.toPixel(1, point).toPoint();
  bool found = false;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      found = found || image.pixelColor(at + QPoint(dx, dy)) == kLabCurrentColour;
  QVERIFY(found);
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TestLabCharts test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_labcharts.moc"
