// The lab's square-law solver: values worked out by hand, the current law
// at every solution from any start, the rails against the switch model,
// the point where lambda = 0 leaves Out open, failures said, and the step
// response against the RC charge it must be where only R1 drives Out.
#include "circuit/dcsolver.h"
#include "circuit/solver.h"
#include "circuit/transient.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(const GateDefinition*)

namespace {

constexpr double kBeta = 2.5e-3;

const GateDefinition& gate(const char* name) { return *gateNamed(name); }

// What the switch model's view shows: two decimals.
double shown(double x) { return std::round(x * 100.0) / 100.0; }

}  // namespace

class TestSquareLaw : public QObject {
  Q_OBJECT
private slots:
  void channelRegions_data();
  void channelRegions();
  void workedByHand_data();
  void workedByHand();
  void currentLawFromAnyStart_data();
  void currentLawFromAnyStart();
  void railsAgreeWithSwitchModel_data();
  void railsAgreeWithSwitchModel();
  void bothNetworksSaturated();
  void failureIsSaid_data();
  void failureIsSaid();
  void sliderMoveStartsNearby();
  void rcChargeThroughPullUp_data();
  void rcChargeThroughPullUp();
  void noLoadSwitchesAtOnce();
};

void TestSquareLaw::channelRegions_data() {
  QTest::addColumn<int>("channel");
  QTest::addColumn<double>("gate");
  QTest::addColumn<double>("drain");
  QTest::addColumn<double>("source");
  QTest::addColumn<double>("amps");
  QTest::addColumn<int>("region");
  const int n = int(Channel::N), p = int(Channel::P);
  const int off = int(MosfetRegion::Off), lin = int(MosfetRegion::Linear), sat = int(MosfetRegion::Saturated);
  QTest::newRow("N off at V_T") << n << 1.0 << 5.0 << 0.0 << 0.0 << off;
  // beta[(4)(1) - 1/2] = 3.5 beta
  QTest::newRow("N linear") << n << 5.0 << 1.0 << 0.0 << 3.5 * kBeta << lin;
  // beta/2 (2)^2 = 2 beta
  QTest::newRow("N saturated") << n << 3.0 << 4.0 << 0.0 << 2.0 * kBeta << sat;
  // drain below source: the channel's drain is the netlist's source
  QTest::newRow("N reversed") << n << 5.0 << 0.0 << 1.0 << -3.5 * kBeta << lin;
  // mirrored: V_SG = 4, V_SD = 1 from the higher terminal
  QTest::newRow("P linear") << p << 0.0 << 4.0 << 5.0 << -3.5 * kBeta << lin;
  QTest::newRow("P saturated") << p << 2.0 << 0.0 << 5.0 << -2.0 * kBeta << sat;
  QTest::newRow("P off") << p << 4.5 << 0.0 << 5.0 << 0.0 << off;
}

void TestSquareLaw::channelRegions() {
  QFETCH(int, channel);
  QFETCH(double, gate);
  QFETCH(double, drain);
  QFETCH(double, source);
  QFETCH(double, amps);
  QFETCH(int, region);
  const auto ch = Channel(channel);
  const ChannelCurrent c = channelCurrent(ch, gate, drain, source);
  QVERIFY2(std::abs(c.amps - amps) < 1e-12, qPrintable(QString::number(c.amps)));
  QCOMPARE(int(c.region), region);
  // The derivatives Newton's method uses, against difference quotients.
  constexpr double d = 1e-6;
  auto diff = [&](double dg, double dd, double ds) {
    return (channelCurrent(ch, gate + dg, drain + dd, source + ds).amps -
            channelCurrent(ch, gate - dg, drain - dd, source - ds).amps) /
           (2 * d);
  };
  QVERIFY(std::abs(c.dGate - diff(d, 0, 0)) < 1e-6);
  QVERIFY(std::abs(c.dDrain - diff(0, d, 0)) < 1e-6);
  QVERIFY(std::abs(c.dSource - diff(0, 0, d)) < 1e-6);
}

void TestSquareLaw::workedByHand_data() {
  QTest::addColumn<const GateDefinition*>("gate");
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("b");
  QTest::addColumn<double>("r1");
  QTest::addColumn<double>("out");
  QTest::addColumn<double>("milliamps");
  QTest::addColumn<double>("tolerance");
  // Resistor NOR, A = 5 V: M1 linear against R1,
  // (5 - V)/R1 = beta[4V - V^2/2], with R1 beta = 25: 12.5 V^2 - 101 V + 5 = 0.
  {
    const double v = (101.0 - std::sqrt(9951.0)) / 25.0;
    QTest::newRow("resistor NOR, A 5 V")
        << &gate("resistor-nor") << 5.0 << 0.0 << 10e3 << v << (5.0 - v) / 10.0 << 1e-9;
  }
  // With R1 = 1 kOhm, R1 beta = 2.5: 1.25 V^2 - 11 V + 5 = 0.
  {
    const double v = (11.0 - std::sqrt(121.0 - 25.0)) / 2.5;
    QTest::newRow("resistor NOR, A 5 V, 1 kOhm")
        << &gate("resistor-nor") << 5.0 << 0.0 << 1e3 << v << (5.0 - v) << 1e-9;
  }
  // CMOS NAND, B = 5 V, A = 2.5 V: M2 linear (V_GS 5 V) below M1
  // saturated, (1.5 - x)^2/2 = 4x - x^2/2, 2x^2 - 11x + 2.25 = 0, against
  // M3 linear at the same current: u^2 - 3u + 2I/beta = 0 for u = 5 - Out.
  {
    const double x = (11.0 - std::sqrt(103.0)) / 4.0;
    const double i = kBeta / 2.0 * (1.5 - x) * (1.5 - x);
    const double u = (3.0 - std::sqrt(9.0 - 8.0 * i / kBeta)) / 2.0;
    QTest::newRow("CMOS NAND, A 2.5 V, B 5 V")
        << &gate("cmos-nand") << 2.5 << 5.0 << 10e3 << 5.0 - u << i * 1e3 << 1e-7;
  }
  // The figures the lab's legend states for the resistor NAND at 1, 1.
  QTest::newRow("resistor NAND 1, 1")
      << &gate("resistor-nand") << 5.0 << 5.0 << 10e3 << 0.0992 << 0.4901 << 5e-5;
}

void TestSquareLaw::workedByHand() {
  QFETCH(const GateDefinition*, gate);
  QFETCH(double, a);
  QFETCH(double, b);
  QFETCH(double, r1);
  QFETCH(double, out);
  QFETCH(double, milliamps);
  QFETCH(double, tolerance);
  const DcSolution s = solveDc(*gate, a, b, {r1, 0.0});
  QVERIFY(s.converged);
  QVERIFY2(std::abs(s.volts[kNodeOut] - out) < tolerance,
           qPrintable(QString::number(s.volts[kNodeOut], 'g', 12)));
  QVERIFY2(std::abs(s.supplyAmps * 1e3 - milliamps) < tolerance,
           qPrintable(QString::number(s.supplyAmps * 1e3, 'g', 12)));
  QVERIFY(!s.outUndetermined);
}

void TestSquareLaw::currentLawFromAnyStart_data() {
  QTest::addColumn<const GateDefinition*>("gate");
  QTest::addColumn<double>("r1");
  QTest::addColumn<double>("startVolts");
  for (const GateDefinition& g : gateDefinitions())
    for (double r1 : {1e3, 10e3, 100e3})
      for (double start : {0.0, 2.5, 5.0}) {
        if (g.resistors.empty() && r1 != 10e3) continue;
        QTest::addRow("%s %g Ohm from %g V", g.fileName.data(), r1, start) << &g << r1 << start;
      }
}

void TestSquareLaw::currentLawFromAnyStart() {
  QFETCH(const GateDefinition*, gate);
  QFETCH(double, r1);
  QFETCH(double, startVolts);
  DcSolution start;
  start.volts.assign(gate->nodes.size(), startVolts);
  for (int i = 0; i <= 50; ++i)
    for (int j = 0; j <= 50; j += 5) {
      const double a = 0.1 * i, b = 0.5 * j / 5;
      const DcSolution s = solveDc(*gate, a, b, {r1, 0.0}, &start);
      QVERIFY2(s.converged, qPrintable(QStringLiteral("A %1 B %2").arg(a).arg(b)));
      QVERIFY2(s.residualAmps < 1e-9,
               qPrintable(QStringLiteral("A %1 B %2: %3 A").arg(a).arg(b).arg(s.residualAmps)));
      // What the supply gives, the networks take: nothing is lost.
      double intoGround = 0.0;
      for (std::size_t m = 0; m < gate->mosfets.size(); ++m) {
        if (gate->mosfets[m].source == kNodeGround) intoGround += s.mosfets[m].amps;
        if (gate->mosfets[m].drain == kNodeGround) intoGround -= s.mosfets[m].amps;
      }
      QVERIFY(std::abs(intoGround - s.supplyAmps) < 1e-9);
      QVERIFY(s.volts[kNodeOut] >= 0.0 && s.volts[kNodeOut] <= 5.0);
    }
}

void TestSquareLaw::railsAgreeWithSwitchModel_data() {
  QTest::addColumn<const GateDefinition*>("gate");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  for (const GateDefinition& g : gateDefinitions())
    for (int ab = 0; ab < 4; ++ab)
      QTest::addRow("%s %d%d", g.fileName.data(), ab >> 1, ab & 1) << &g << bool(ab & 2) << bool(ab & 1);
}

void TestSquareLaw::railsAgreeWithSwitchModel() {
  QFETCH(const GateDefinition*, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  const GateSolution sw = solveGate(*gate, a, b);
  const DcSolution sq = solveDc(*gate, a ? 5.0 : 0.0, b ? 5.0 : 0.0);
  QVERIFY(sq.converged);
  QCOMPARE(shown(sq.volts[kNodeOut]), shown(sw.nodes[kNodeOut].volts));
  QCOMPARE(shown(sq.supplyAmps * 1e3), shown(sw.supplyAmps * 1e3));
}

void TestSquareLaw::bothNetworksSaturated() {
  // CMOS NAND with B at 5 V: M1 (saturated, its source on M2, which is
  // linear) against M3 (saturated) carry the same current where
  // A - 1 - x = 4 - A and (4 - A)^2 = 8x - x^2 for x = 2A - 5:
  // 5A^2 - 44A + 81 = 0. Any Out from A - 1 (M1 leaves saturation) to
  // A + 1 (M3 does) then holds the current law.
  const double a = (44.0 - std::sqrt(316.0)) / 10.0;
  const GateDefinition& nand = gate("cmos-nand");
  const DcSolution s = solveDc(nand, a, 5.0);
  QVERIFY(s.converged);
  QVERIFY(s.outUndetermined);
  QVERIFY2(std::abs(s.outLowest - (a - 1.0)) < 1e-6, qPrintable(QString::number(s.outLowest, 'g', 10)));
  QVERIFY2(std::abs(s.outHighest - (a + 1.0)) < 1e-6, qPrintable(QString::number(s.outHighest, 'g', 10)));
  QVERIFY(std::abs(s.volts[kNodeOut] - a) < 1e-6);
  QVERIFY(s.residualAmps < 1e-9);
  QVERIFY(std::abs(s.supplyAmps - kBeta / 2 * (4.0 - a) * (4.0 - a)) < 1e-9);
  // A millivolt to either side, Out is determined and on either side of
  // the step.
  const DcSolution below = solveDc(nand, a - 1e-3, 5.0), above = solveDc(nand, a + 1e-3, 5.0);
  QVERIFY(below.converged && above.converged);
  QVERIFY(!below.outUndetermined && !above.outUndetermined);
  QVERIFY(below.volts[kNodeOut] > a + 0.9);
  QVERIFY(above.volts[kNodeOut] < a - 0.9);
}

void TestSquareLaw::failureIsSaid_data() {
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("r1");
  QTest::addColumn<int>("iterations");
  QTest::addColumn<bool>("stepping");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("input not a number") << nan << 10e3 << 200 << true;
  QTest::newRow("input infinite") << std::numeric_limits<double>::infinity() << 10e3 << 200 << true;
  QTest::newRow("no R1") << 5.0 << 0.0 << 200 << true;
  QTest::newRow("R1 not a number") << 5.0 << nan << 200 << true;
  // From 5 V, half a volt a step, Out needs ten steps to reach 0.05 V.
  QTest::newRow("too few steps") << 5.0 << 10e3 << 3 << false;
}

void TestSquareLaw::failureIsSaid() {
  QFETCH(double, a);
  QFETCH(double, r1);
  QFETCH(int, iterations);
  QFETCH(bool, stepping);
  DcSolution start;
  start.volts.assign(5, 5.0);
  const DcSolution s = solveDc(gate("resistor-nor"), a, 0.0, {r1, 0.0}, &start, {iterations, stepping});
  QVERIFY(!s.converged);
}

void TestSquareLaw::sliderMoveStartsNearby() {
  // A slider step of 10 mV from the last solution takes a few Newton
  // steps, and gives what a solve from nothing gives.
  const GateDefinition& nand = gate("cmos-nand");
  DcSolution last = solveDc(nand, 2.0, 5.0);
  for (double a = 2.01; a < 3.0; a += 0.01) {
    const DcSolution s = solveDc(nand, a, 5.0, {}, &last);
    const DcSolution fresh = solveDc(nand, a, 5.0);
    QVERIFY(s.converged && fresh.converged);
    QVERIFY(std::abs(s.volts[kNodeOut] - fresh.volts[kNodeOut]) < 1e-7);
    QVERIFY2(s.iterations <= 12, qPrintable(QStringLiteral("A %1: %2 steps").arg(a).arg(s.iterations)));
    last = s;
  }
}

void TestSquareLaw::rcChargeThroughPullUp_data() {
  QTest::addColumn<const GateDefinition*>("gate");
  QTest::addColumn<double>("r1");
  QTest::addColumn<double>("farads");
  QTest::newRow("resistor NAND 10 kOhm 10 pF") << &gate("resistor-nand") << 10e3 << 10e-12;
  QTest::newRow("resistor NAND 47 kOhm 47 pF") << &gate("resistor-nand") << 47e3 << 47e-12;
  QTest::newRow("resistor NOR 2.2 kOhm 220 pF") << &gate("resistor-nor") << 2.2e3 << 220e-12;
}

void TestSquareLaw::rcChargeThroughPullUp() {
  // A falls with B deciding: the pull-down network is off from t = 0 and
  // R1 alone charges C_L: V(t) = 5 - (5 - V0) exp(-t / R1 C_L).
  QFETCH(const GateDefinition*, gate);
  QFETCH(double, r1);
  QFETCH(double, farads);
  const double b = gate->logic == GateLogic::Nand ? 5.0 : 0.0;
  const StepResponse r = stepResponse(*gate, 5.0, b, 0.0, b, {r1, farads});
  QVERIFY(r.converged);
  // 5 V but for the leak that keeps every node determined, 1 pS.
  QVERIFY(std::abs(r.outTo - 5.0) < 1e-6);
  const double tau = r1 * farads, v0 = r.outFrom;
  QVERIFY(v0 < 1.0);
  for (std::size_t i = 0; i < r.seconds.size(); ++i) {
    const double expected = 5.0 - (5.0 - v0) * std::exp(-r.seconds[i] / tau);
    QVERIFY2(
        std::abs(r.outVolts[i] - expected) < 1e-4,
        qPrintable(QStringLiteral("t %1: %2, not %3").arg(r.seconds[i]).arg(r.outVolts[i]).arg(expected)));
  }
  QVERIFY(std::abs(r.delaySeconds - tau * std::log((5.0 - v0) / 2.5)) < 1e-4 * tau);
  QVERIFY(std::abs(r.transitionSeconds() - tau * std::log(9.0)) < 1e-4 * tau);
  // It ends where Out has come within 0.1 % of its way.
  QVERIFY(r.seconds.back() > tau * std::log(1000.0) * 0.99);
  QVERIFY(r.seconds.back() < tau * std::log(1000.0) * 1.5);
}

void TestSquareLaw::noLoadSwitchesAtOnce() {
  const StepResponse r = stepResponse(gate("cmos-nor"), 0.0, 0.0, 5.0, 0.0, {kPullUpOhms, 0.0});
  QVERIFY(r.converged);
  QVERIFY(std::abs(r.outFrom - 5.0) < 1e-6);
  QVERIFY(std::abs(r.outTo) < 1e-9);
  QCOMPARE(r.delaySeconds, 0.0);
  QCOMPARE(r.transitionSeconds(), 0.0);
}

QTEST_APPLESS_MAIN(TestSquareLaw)
#include "test_squarelaw.moc"
