// The lab's tables: the transfer CSV's shape and sweeps, the levels read
// off a transfer curve against values worked out by hand, and the timing
// CSV's rows.
#include "circuit/labtables.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(const GateDefinition*)

namespace {

QStringList lines(const std::string& csv) {
  QStringList l = QString::fromStdString(csv).split(QLatin1Char('\n'));
  if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
  return l;
}

const GateDefinition& gate(const char* name) { return *gateNamed(name); }

}  // namespace

class TestLabTables : public QObject {
  Q_OBJECT
private slots:
  void transferCsvShape_data();
  void transferCsvShape();
  void levelsOfResistorNor();
  void levelsWhereBothSaturate();
  void timingCsvShape_data();
  void timingCsvShape();
  void timingOverTheWholeRange_data();
  void timingOverTheWholeRange();
};

void TestLabTables::transferCsvShape_data() {
  QTest::addColumn<const GateDefinition*>("gate");
  for (const GateDefinition& g : gateDefinitions()) QTest::newRow(g.fileName.data()) << &g;
}

void TestLabTables::transferCsvShape() {
  QFETCH(const GateDefinition*, gate);
  const QStringList l = lines(transferCsv(*gate, {}));
  QCOMPARE(l.size(), 1 + 3 * 101);
  QCOMPARE(l[0], QStringLiteral("Sweep,A (V),B (V),Out (V),Current (mA)"));
  const double other = gate->logic == GateLogic::Nand ? 5.0 : 0.0;
  const QRegularExpression number(QStringLiteral("^\\d+\\.\\d{4}$"));
  const QStringList sweeps{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("AB")};
  for (int s = 0; s < 3; ++s) {
    double lastOut = 6.0;
    for (int i = 0; i < 101; ++i) {
      const QStringList cells = l[1 + s * 101 + i].split(QLatin1Char(','));
      QCOMPARE(cells.size(), 5);
      QCOMPARE(cells[0], sweeps[s]);
      for (int c = 1; c < 5; ++c) QVERIFY2(number.match(cells[c]).hasMatch(), qPrintable(cells[c]));
      const double in = 0.05 * i;
      const double a = s == 1 ? other : in, b = s == 0 ? other : in;
      QCOMPARE(cells[1], QString::number(a, 'f', 4));
      QCOMPARE(cells[2], QString::number(b, 'f', 4));
      // Out never rises as the input does.
      const double out = cells[3].toDouble();
      QVERIFY(out <= lastOut + 1e-4);
      lastOut = out;
    }
  }
  // The rows agree with the solver, to the digits written.
  const DcSolution s = solveDc(*gate, 2.5, other);
  QCOMPARE(l[1 + 50].split(QLatin1Char(','))[3], QString::number(s.volts[kNodeOut], 'f', 4));
}

void TestLabTables::levelsOfResistorNor() {
  // A swept, B at 0 V: Out = 5 - R1 beta/2 (V_in - 1)^2 while M1 is
  // saturated, of slope -R1 beta (V_in - 1): -1 at V_in = 1 + 1/(R1 beta),
  // 1.04 V for 10 kOhm. V_OL as the quadratic of the hand-worked test.
  const TransferLevels l = transferLevels(gate("resistor-nor"), Sweep::A, {});
  QVERIFY(l.converged);
  QVERIFY(l.unityGain);
  QVERIFY2(std::abs(l.inputLowVolts - 1.04) < 1e-5, qPrintable(QString::number(l.inputLowVolts, 'g', 10)));
  const double vol = (101.0 - std::sqrt(9951.0)) / 25.0;
  QVERIFY(std::abs(l.outputLowVolts - vol) < 1e-7);
  QVERIFY(std::abs(l.outputHighVolts - 5.0) < 1e-6);
  QVERIFY(std::abs(l.noiseMarginLow() - (1.04 - vol)) < 1e-5);
  // V_IH where the slope is -1 again, in the linear region, by differences
  // of the solver's own points; V_M between the two.
  auto out = [](double a) { return solveDc(gate("resistor-nor"), a, 0.0).volts[kNodeOut]; };
  const double h = 1e-4, x = l.inputHighVolts;
  QVERIFY(std::abs((out(x + h) - out(x - h)) / (2 * h) + 1.0) < 1e-3);
  QVERIFY(l.inputHighVolts > l.switchVolts && l.switchVolts > l.inputLowVolts);
  QVERIFY(std::abs(out(l.switchVolts) - l.switchVolts) < 1e-6);
  QVERIFY(std::abs(l.noiseMarginHigh() - (l.outputHighVolts - l.inputHighVolts)) < 1e-12);
}

void TestLabTables::levelsWhereBothSaturate() {
  // CMOS NOR, A swept with B at 0 V: M1 and M3 each at V_GS = 2.5 V carry
  // the same saturated current at 2.5 V, where Out is open over a range
  // that holds 2.5 V: V_M is there.
  const TransferLevels l = transferLevels(gate("cmos-nor"), Sweep::A, {});
  QVERIFY(l.converged);
  QVERIFY(std::abs(l.switchVolts - 2.5) < 1e-6);
  QVERIFY(l.unityGain);
  QVERIFY(l.inputLowVolts < 2.5 && l.inputHighVolts > 2.5);
  QVERIFY(std::abs(l.outputLowVolts) < 1e-6);
  const DcSolution at = solveDc(gate("cmos-nor"), 2.5, 0.0);
  QVERIFY(at.outUndetermined);
  QVERIFY(at.outLowest < 2.5 && at.outHighest > 2.5);
}

void TestLabTables::timingCsvShape_data() {
  QTest::addColumn<const GateDefinition*>("gate");
  for (const GateDefinition& g : gateDefinitions()) QTest::newRow(g.fileName.data()) << &g;
}

void TestLabTables::timingCsvShape() {
  QFETCH(const GateDefinition*, gate);
  const std::vector<TimingRow> rows = timingRows(*gate, {});
  const QStringList l = lines(timingCsv(rows));
  QCOMPARE(l.size(), 5);
  QCOMPARE(l[0], QStringLiteral("Input,Edge,Out from (V),Out to (V),Delay (ns),Transition (ns)"));
  const QStringList first{QStringLiteral("A,rise"), QStringLiteral("A,fall"), QStringLiteral("B,rise"),
                          QStringLiteral("B,fall")};
  for (int i = 0; i < 4; ++i) {
    QVERIFY2(l[1 + i].startsWith(first[i] + QLatin1Char(',')), qPrintable(l[1 + i]));
    const QStringList cells = l[1 + i].split(QLatin1Char(','));
    QCOMPARE(cells.size(), 6);
    // An inverting gate: the input's rise takes Out from high to low.
    const bool rise = i % 2 == 0;
    QCOMPARE(cells[2].toDouble() > 2.5, rise);
    QCOMPARE(cells[3].toDouble() > 2.5, !rise);
    QVERIFY(cells[4].toDouble() > 0.0 && cells[5].toDouble() > 0.0);
    QCOMPARE(cells[4], QString::number(rows[i].response.delaySeconds * 1e9, 'f', 3));
  }
}

void TestLabTables::timingOverTheWholeRange_data() {
  QTest::addColumn<double>("ohms");
  QTest::addColumn<double>("farads");
  for (double ohms : {1e3, 47e3, 100e3})
    for (double farads : {0.0, 1e-12, 47e-12, 1000e-12})
      QTest::addRow("%g Ohm, %g pF", ohms, farads * 1e12) << ohms << farads;
}

// Every step response the lab's sliders can ask for converges, and its
// times grow with C_L: a large C_L over the first short steps puts
// rounding above any fixed current tolerance.
void TestLabTables::timingOverTheWholeRange() {
  QFETCH(double, ohms);
  QFETCH(double, farads);
  for (const GateDefinition& g : gateDefinitions())
    for (const TimingRow& row : timingRows(g, {ohms, farads})) {
      const StepResponse& r = row.response;
      QVERIFY2(r.converged, g.fileName.data());
      QVERIFY(r.delaySeconds >= 0.0 && r.transitionSeconds() >= 0.0);
      QVERIFY(std::abs(r.outVolts.back() - r.outTo) <= 1e-3 * std::abs(r.outTo - r.outFrom) + 1e-9);
      if (farads == 0.0)
        QCOMPARE(r.delaySeconds, 0.0);
      else
        QVERIFY(r.delaySeconds > 0.0);
    }
}

QTEST_APPLESS_MAIN(TestLabTables)
#include "test_labtables.moc"
