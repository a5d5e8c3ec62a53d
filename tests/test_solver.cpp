// The solver against values worked out by hand for every gate and every
// pair of inputs: each node's voltage and drive, each transistor's state,
// V_GS (V_SG) from its own source and current, R1's current, the supply's
// current and power, and the state of each network.
#include "circuit/gatetables.h"
#include "circuit/solver.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A node that floats, or a transistor whose source floats, has no voltage.
constexpr double kFloats = std::numeric_limits<double>::quiet_NaN();
// Close enough for values derived by hand from exact fractions.
constexpr double kVoltsTolerance = 1e-6;
constexpr double kMilliTolerance = 1e-6;

// The hand calculations use these, as the model states them: +5V supply,
// R1 = 10 kOhm, a conducting channel 100 Ohm, |V_T| = 1 V.
constexpr double kR1 = 10'000.0;
constexpr double kOn = 100.0;

bool same(double expected, double actual, double tolerance) {
  if (std::isnan(expected)) return std::isnan(actual);
  return std::abs(expected - actual) <= tolerance;
}

QString list(const QList<double>& values) {
  QStringList s;
  for (double v : values) s << (std::isnan(v) ? QStringLiteral("floats") : QString::number(v, 'g', 9));
  return s.join(u' ');
}

}  // namespace

class TestSolver : public QObject {
  Q_OBJECT
private slots:
  void everyNodeAndElement_data();
  void everyNodeAndElement();
  void logicOfTheNetlist_data();
  void logicOfTheNetlist();
  void definitionsNameTheirParts();
  void weakLevelUnderLoad_data();
  void weakLevelUnderLoad();
  void tablesAsWritten_data();
  void tablesAsWritten();
  void notSettledIsSaid();
};

void TestSolver::everyNodeAndElement_data() {
  QTest::addColumn<QString>("gate");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  // From Out on: Out, then the gate's internal node if it has one.
  QTest::addColumn<QList<double>>("volts");
  QTest::addColumn<QString>("drive");               // D driven, W weak, F floating, per node from Out on
  QTest::addColumn<QString>("conducts");            // per transistor, M1 first
  QTest::addColumn<QList<double>>("controlVolts");  // V_GS (N), V_SG (P); floats: source floats
  QTest::addColumn<QStringList>("sources");         // the node each V_GS is measured from
  QTest::addColumn<QList<double>>("milliamps");     // per transistor
  QTest::addColumn<double>("r1Milliamps");          // from +5V to Out; resistor gates only
  QTest::addColumn<double>("supplyMilliamps");
  QTest::addColumn<double>("milliwatts");
  QTest::addColumn<bool>("pullUp");
  QTest::addColumn<bool>("pullDown");
  QTest::addColumn<bool>("high");

  // Resistor NAND: R1 from +5V to Out; M1 (gate A) from Out down to
  // M1-M2, M2 (gate B) from M1-M2 down to 0V.
  //
  // 0,0: both gates at 0 V, neither channel can conduct; no current, so
  // R1 drops nothing and Out is 5 V; M1-M2 touches only two open channels.
  QTest::newRow("resistor-nand 00") << "resistor-nand" << false << false << QList<double>{5.0, kFloats}
                                    << "DF"
                                    << "00" << QList<double>{kFloats, 0.0} << QStringList{"M1-M2", "0V"}
                                    << QList<double>{0.0, 0.0} << 0.0 << 0.0 << 0.0 << true << false << true;
  // 0,1: M2 conducts and ties M1-M2 to 0V; M1's gate at 0 V over a 0 V
  // source stays off; still no path, no current.
  QTest::newRow("resistor-nand 01") << "resistor-nand" << false << true << QList<double>{5.0, 0.0} << "DD"
                                    << "01" << QList<double>{0.0, 5.0} << QStringList{"M1-M2", "0V"}
                                    << QList<double>{0.0, 0.0} << 0.0 << 0.0 << 0.0 << true << false << true;
  // 1,0: M1's gate at 5 V passes Out's 5 V down only as far as
  // V_G - V_T = 4 V; there it stops conducting current (V_GS = 1 V
  // exactly, from M1-M2); M2 is off, no current.
  QTest::newRow("resistor-nand 10") << "resistor-nand" << true << false << QList<double>{5.0, 4.0} << "DW"
                                    << "10" << QList<double>{1.0, 0.0} << QStringList{"M1-M2", "0V"}
                                    << QList<double>{0.0, 0.0} << 0.0 << 0.0 << 0.0 << true << false << true;
  // 1,1: one path, R1 + 100 + 100 Ohm: I = 5/10200 A = 0.4902 mA;
  // Out = 200 I = 1000/10200 V = 0.0980 V; M1-M2 = 100 I = 0.0490 V;
  // M1's V_GS = 5 - 0.0490 V; power 5 I = 25/10200 W = 2.451 mW.
  QTest::newRow("resistor-nand 11") << "resistor-nand" << true << true
                                    << QList<double>{1000.0 / 10200, 500.0 / 10200} << "DD"
                                    << "11" << QList<double>{5.0 - 500.0 / 10200, 5.0}
                                    << QStringList{"M1-M2", "0V"}
                                    << QList<double>{5000.0 / 10200, 5000.0 / 10200} << 5000.0 / 10200
                                    << 5000.0 / 10200 << 25000.0 / 10200 << true << true << false;

  // Resistor NOR: R1 from +5V to Out; M1 (gate A) and M2 (gate B) each
  // from Out to 0V.
  //
  // 0,0: both off, no current, Out at 5 V.
  QTest::newRow("resistor-nor 00") << "resistor-nor" << false << false << QList<double>{5.0} << "D"
                                   << "00" << QList<double>{0.0, 0.0} << QStringList{"0V", "0V"}
                                   << QList<double>{0.0, 0.0} << 0.0 << 0.0 << 0.0 << true << false << true;
  // 0,1 and 1,0: one channel, R1 + 100 Ohm: I = 5/10100 A = 0.4950 mA,
  // Out = 100 I = 500/10100 V = 0.0495 V, power 25/10100 W.
  QTest::newRow("resistor-nor 01") << "resistor-nor" << false << true << QList<double>{500.0 / 10100} << "D"
                                   << "01" << QList<double>{0.0, 5.0} << QStringList{"0V", "0V"}
                                   << QList<double>{0.0, 5000.0 / 10100} << 5000.0 / 10100 << 5000.0 / 10100
                                   << 25000.0 / 10100 << true << true << false;
  QTest::newRow("resistor-nor 10") << "resistor-nor" << true << false << QList<double>{500.0 / 10100} << "D"
                                   << "10" << QList<double>{5.0, 0.0} << QStringList{"0V", "0V"}
                                   << QList<double>{5000.0 / 10100, 0.0} << 5000.0 / 10100 << 5000.0 / 10100
                                   << 25000.0 / 10100 << true << true << false;
  // 1,1: two channels side by side, 50 Ohm: I = 5/10050 A = 0.4975 mA,
  // half through each; Out = 50 I = 250/10050 V = 0.0249 V.
  QTest::newRow("resistor-nor 11") << "resistor-nor" << true << true << QList<double>{250.0 / 10050} << "D"
                                   << "11" << QList<double>{5.0, 5.0} << QStringList{"0V", "0V"}
                                   << QList<double>{2500.0 / 10050, 2500.0 / 10050} << 5000.0 / 10050
                                   << 5000.0 / 10050 << 25000.0 / 10050 << true << true << false;

  // CMOS NAND: M1 above M2 as in the resistor NAND; M3 (gate A) and M4
  // (gate B), P channel, each from +5V to Out. Exactly one network
  // conducts, so no current ever flows and Out sits on a rail.
  //
  // 0,0: M3 and M4 on (V_SG = 5 V from +5V), Out = 5 V; M1-M2 floats.
  QTest::newRow("cmos-nand 00") << "cmos-nand" << false << false << QList<double>{5.0, kFloats} << "DF"
                                << "0011" << QList<double>{kFloats, 0.0, 5.0, 5.0}
                                << QStringList{"M1-M2", "0V", "+5V", "+5V"} << QList<double>{0, 0, 0, 0}
                                << 0.0 << 0.0 << 0.0 << true << false << true;
  // 0,1: M2 ties M1-M2 to 0 V; M4's gate at 5 V, V_SG = 0.
  QTest::newRow("cmos-nand 01") << "cmos-nand" << false << true << QList<double>{5.0, 0.0} << "DD"
                                << "0110" << QList<double>{0.0, 5.0, 5.0, 0.0}
                                << QStringList{"M1-M2", "0V", "+5V", "+5V"} << QList<double>{0, 0, 0, 0}
                                << 0.0 << 0.0 << 0.0 << true << false << true;
  // 1,0: M1 lets M1-M2 up to V_G - V_T = 4 V only, V_GS = 1 V from
  // M1-M2; M4 holds Out at 5 V.
  QTest::newRow("cmos-nand 10") << "cmos-nand" << true << false << QList<double>{5.0, 4.0} << "DW"
                                << "1001" << QList<double>{1.0, 0.0, 0.0, 5.0}
                                << QStringList{"M1-M2", "0V", "+5V", "+5V"} << QList<double>{0, 0, 0, 0}
                                << 0.0 << 0.0 << 0.0 << true << false << true;
  // 1,1: M1 and M2 hold Out and M1-M2 at 0 V; M3, M4 off (V_SG = 0).
  QTest::newRow("cmos-nand 11") << "cmos-nand" << true << true << QList<double>{0.0, 0.0} << "DD"
                                << "1100" << QList<double>{5.0, 5.0, 0.0, 0.0}
                                << QStringList{"M1-M2", "0V", "+5V", "+5V"} << QList<double>{0, 0, 0, 0}
                                << 0.0 << 0.0 << 0.0 << false << true << false;

  // CMOS NOR: M1 and M2 each from Out to 0V; M3 (gate A) from +5V down
  // to M3-M4, M4 (gate B) from M3-M4 down to Out, P channel.
  //
  // 0,0: M3 and M4 on, M3-M4 and Out at 5 V; M4's V_SG from M3-M4.
  QTest::newRow("cmos-nor 00") << "cmos-nor" << false << false << QList<double>{5.0, 5.0} << "DD"
                               << "0011" << QList<double>{0.0, 0.0, 5.0, 5.0}
                               << QStringList{"0V", "0V", "+5V", "M3-M4"} << QList<double>{0, 0, 0, 0} << 0.0
                               << 0.0 << 0.0 << true << false << true;
  // 0,1: M2 holds Out at 0 V; M3 keeps M3-M4 at 5 V; M4's gate at 5 V
  // over a 5 V source: V_SG = 0, off.
  QTest::newRow("cmos-nor 01") << "cmos-nor" << false << true << QList<double>{0.0, 5.0} << "DD"
                               << "0110" << QList<double>{0.0, 5.0, 5.0, 0.0}
                               << QStringList{"0V", "0V", "+5V", "M3-M4"} << QList<double>{0, 0, 0, 0} << 0.0
                               << 0.0 << 0.0 << false << true << false;
  // 1,0: M1 holds Out at 0 V; M4 (gate 0 V) passes the low up from Out
  // only to V_G + |V_T| = 1 V at M3-M4, V_SG = 1 V from there; M3 off.
  QTest::newRow("cmos-nor 10") << "cmos-nor" << true << false << QList<double>{0.0, 1.0} << "DW"
                               << "1001" << QList<double>{5.0, 0.0, 0.0, 1.0}
                               << QStringList{"0V", "0V", "+5V", "M3-M4"} << QList<double>{0, 0, 0, 0} << 0.0
                               << 0.0 << 0.0 << false << true << false;
  // 1,1: M3 and M4 off, M3-M4 floats; M4's source is that node.
  QTest::newRow("cmos-nor 11") << "cmos-nor" << true << true << QList<double>{0.0, kFloats} << "DF"
                               << "1100" << QList<double>{5.0, 5.0, 0.0, kFloats}
                               << QStringList{"0V", "0V", "+5V", "M3-M4"} << QList<double>{0, 0, 0, 0} << 0.0
                               << 0.0 << 0.0 << false << true << false;
}

void TestSolver::everyNodeAndElement() {
  QFETCH(QString, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  QFETCH(QList<double>, volts);
  QFETCH(QString, drive);
  QFETCH(QString, conducts);
  QFETCH(QList<double>, controlVolts);
  QFETCH(QStringList, sources);
  QFETCH(QList<double>, milliamps);
  QFETCH(double, r1Milliamps);
  QFETCH(double, supplyMilliamps);
  QFETCH(double, milliwatts);
  QFETCH(bool, pullUp);
  QFETCH(bool, pullDown);
  QFETCH(bool, high);
  const GateDefinition* g = gateNamed(gate.toStdString());
  QVERIFY(g != nullptr);
  const GateSolution s = solveGate(*g, a, b);
  QVERIFY(s.settled);
  QCOMPARE(s.a, a);
  QCOMPARE(s.b, b);
  QCOMPARE(s.nodes.size(), g->nodes.size());
  QCOMPARE(s.mosfets.size(), g->mosfets.size());
  QCOMPARE(s.resistors.size(), g->resistors.size());

  // The rails and the inputs.
  const double level[] = {0.0, 5.0};
  QCOMPARE(s.nodes[kNodeSupply].volts, 5.0);
  QCOMPARE(s.nodes[kNodeGround].volts, 0.0);
  QCOMPARE(s.nodes[kNodeA].volts, level[a]);
  QCOMPARE(s.nodes[kNodeB].volts, level[b]);
  QList<double> gotVolts;
  QString gotDrive;
  for (std::size_t n = kNodeOut; n < s.nodes.size(); ++n) {
    const NodeState& node = s.nodes[n];
    gotVolts << (node.drive == NodeDrive::Floating ? kFloats : node.volts);
    gotDrive += node.drive == NodeDrive::Driven ? u'D' : node.drive == NodeDrive::Weak ? u'W' : u'F';
  }
  QCOMPARE(gotDrive, drive);
  QCOMPARE(gotVolts.size(), volts.size());
  for (qsizetype n = 0; n < volts.size(); ++n) {
    QVERIFY2(same(volts[n], gotVolts[n], kVoltsTolerance), qPrintable(list(gotVolts) + " != " + list(volts)));
  }

  QString gotConducts;
  QList<double> gotControl, gotMilliamps;
  QStringList gotSources;
  for (const MosfetState& m : s.mosfets) {
    gotConducts += m.conducts ? u'1' : u'0';
    gotControl << (m.sourceFloats ? kFloats : m.controlVolts);
    gotSources << QString::fromLatin1(g->nodes[m.sourceNode].data(), g->nodes[m.sourceNode].size());
    gotMilliamps << m.amps * 1000;
  }
  QCOMPARE(gotConducts, conducts);
  QCOMPARE(gotSources, sources);
  for (qsizetype k = 0; k < controlVolts.size(); ++k) {
    QVERIFY2(same(controlVolts[k], gotControl[k], kVoltsTolerance),
             qPrintable(list(gotControl) + " != " + list(controlVolts)));
    QVERIFY2(same(milliamps[k], gotMilliamps[k], kMilliTolerance),
             qPrintable(list(gotMilliamps) + " != " + list(milliamps)));
  }
  if (!g->resistors.empty()) {
    QVERIFY2(same(r1Milliamps, s.resistors[0].amps * 1000, kMilliTolerance),
             qPrintable(QString::number(s.resistors[0].amps * 1000)));
  }
  QVERIFY2(same(supplyMilliamps, s.supplyAmps * 1000, kMilliTolerance),
           qPrintable(QString::number(s.supplyAmps)));
  QVERIFY2(same(milliwatts, s.supplyWatts * 1000, kMilliTolerance),
           qPrintable(QString::number(s.supplyWatts)));
  QCOMPARE(s.pullUpConducts, pullUp);
  QCOMPARE(s.pullDownConducts, pullDown);
  QCOMPARE(s.outputHigh, high);
}

// What each gate computes, written out here, against the solved netlist
// and against gateOutput.
void TestSolver::logicOfTheNetlist_data() {
  QTest::addColumn<QString>("gate");
  QTest::addColumn<QString>("outputs");  // for inputs 00, 01, 10, 11
  QTest::newRow("resistor-nand") << "resistor-nand"
                                 << "1110";
  QTest::newRow("resistor-nor") << "resistor-nor"
                                << "1000";
  QTest::newRow("cmos-nand") << "cmos-nand"
                             << "1110";
  QTest::newRow("cmos-nor") << "cmos-nor"
                            << "1000";
}

void TestSolver::logicOfTheNetlist() {
  QFETCH(QString, gate);
  QFETCH(QString, outputs);
  const GateDefinition* g = gateNamed(gate.toStdString());
  QVERIFY(g != nullptr);
  QString solved, table;
  for (int s = 0; s < 4; ++s) {
    solved += solveGate(*g, s & 2, s & 1).outputHigh ? u'1' : u'0';
    table += gateOutput(g->logic, s & 2, s & 1) ? u'1' : u'0';
  }
  QCOMPARE(solved, outputs);
  QCOMPARE(table, outputs);
}

// The names the windows, files and command line use, in the selector's
// order, and what each definition holds.
void TestSolver::definitionsNameTheirParts() {
  const auto gates = gateDefinitions();
  QCOMPARE(gates.size(), std::size_t(4));
  const char* roles[] = {"fNand1", "fNor1", "fNand2", "fNor2"};
  const char* files[] = {"resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"};
  const int transistors[] = {2, 2, 4, 4};
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(gates[i].role, std::string_view(roles[i]));
    QCOMPARE(gates[i].fileName, std::string_view(files[i]));
    QCOMPARE(gates[i].transistors(), transistors[i]);
    QCOMPARE(gateNamed(files[i]), &gates[i]);
    QCOMPARE(gateNamed(roles[i]), &gates[i]);
    QCOMPARE(gates[i].resistors.size(), std::size_t(i < 2 ? 1 : 0));
    for (int k = 0; k < gates[i].transistors(); ++k) {
      QCOMPARE(gates[i].mosfets[k].name, std::string_view(QByteArray("M") + QByteArray::number(k + 1)));
      QCOMPARE(gates[i].mosfets[k].channel, k < 2 ? Channel::N : Channel::P);
      // M1 and M3 are driven by A, M2 and M4 by B.
      QCOMPARE(gates[i].mosfets[k].gate, k % 2 == 0 ? int(kNodeA) : int(kNodeB));
    }
  }
  QCOMPARE(gates[0].nodes[kFirstInternalNode], std::string_view("M1-M2"));
  QCOMPARE(gates[2].nodes[kFirstInternalNode], std::string_view("M1-M2"));
  QCOMPARE(gates[3].nodes[kFirstInternalNode], std::string_view("M3-M4"));
  QCOMPARE(gates[1].nodes.size(), std::size_t(kFirstInternalNode));
  QCOMPARE(gateNamed("nand"), nullptr);
}

// One transistor and one 10 kOhm resistor in series between the rails,
// through a node S of their own: the current a channel passes at its weak
// level, and the supply's current through a P channel's source.
//
// N channel, drain +5V, gate 5 V, R1 from S to 0V: S stops at 5 - 1 = 4 V
// (weak); 4 V / 10 kOhm = 0.4 mA. P channel, drain 0V, gate 0 V, R1 from
// +5V to S: S stops at 0 + 1 = 1 V (weak); (5 - 1) V / 10 kOhm = 0.4 mA.
// P channel, source +5V, gate 0 V, R1 from S to 0V: a divider of 100 Ohm
// and 10 kOhm, S = 5 * 10000/10100 V, V_SG = 5 V, I = 5/10100 A.
void TestSolver::weakLevelUnderLoad_data() {
  QTest::addColumn<bool>("nChannel");
  QTest::addColumn<bool>("gateHigh");
  QTest::addColumn<int>("drain");
  QTest::addColumn<int>("source");
  QTest::addColumn<bool>("resistorToGround");  // else from +5V to S
  QTest::addColumn<bool>("weak");
  QTest::addColumn<double>("sVolts");
  QTest::addColumn<double>("controlVolts");
  QTest::addColumn<int>("sourceNode");
  QTest::addColumn<double>("milliamps");
  constexpr int s = kFirstInternalNode;
  QTest::newRow("N channel passing a high")
      << true << true << int(kNodeSupply) << s << true << true << 4.0 << 1.0 << s << 0.4;
  QTest::newRow("P channel passing a low")
      << false << false << int(kNodeGround) << s << false << true << 1.0 << 1.0 << s << 0.4;
  QTest::newRow("P channel from +5V into a load")
      << false << false << s << int(kNodeSupply) << true << false << 50000.0 / 10100 << 5.0
      << int(kNodeSupply) << 5000.0 / 10100;
}

void TestSolver::weakLevelUnderLoad() {
  QFETCH(bool, nChannel);
  QFETCH(bool, gateHigh);
  QFETCH(int, drain);
  QFETCH(int, source);
  QFETCH(bool, resistorToGround);
  QFETCH(bool, weak);
  QFETCH(double, sVolts);
  QFETCH(double, controlVolts);
  QFETCH(int, sourceNode);
  QFETCH(double, milliamps);
  static constexpr std::string_view nodes[] = {"+5V", "0V", "A", "B", "Out", "S"};
  constexpr int s = kFirstInternalNode;
  const NetMosfet m{"M1", nChannel ? Channel::N : Channel::P, kNodeA, drain, source, Network::PullUp};
  const NetResistor load = resistorToGround ? NetResistor{"R1", s, kNodeGround, kR1, Network::PullDown}
                                            : NetResistor{"R1", kNodeSupply, s, kR1, Network::PullUp};
  const GateDefinition gate{"fFixture", "fixture", GateLogic::Nand, nodes, {&load, 1}, {&m, 1}};
  const GateSolution solved = solveGate(gate, gateHigh, false);
  QVERIFY(solved.settled);
  QCOMPARE(solved.nodes[s].drive, weak ? NodeDrive::Weak : NodeDrive::Driven);
  QVERIFY2(same(sVolts, solved.nodes[s].volts, kVoltsTolerance),
           qPrintable(QString::number(solved.nodes[s].volts)));
  QVERIFY(solved.mosfets[0].conducts);
  QCOMPARE(solved.mosfets[0].sourceNode, sourceNode);
  QVERIFY(same(controlVolts, solved.mosfets[0].controlVolts, kVoltsTolerance));
  QVERIFY2(same(milliamps, solved.mosfets[0].amps * 1000, kMilliTolerance),
           qPrintable(QString::number(solved.mosfets[0].amps * 1000)));
  QVERIFY2(same(milliamps, std::abs(solved.resistors[0].amps) * 1000, kMilliTolerance),
           qPrintable(QString::number(solved.resistors[0].amps * 1000)));
  QVERIFY2(same(milliamps, solved.supplyAmps * 1000, kMilliTolerance),
           qPrintable(QString::number(solved.supplyAmps)));
  QVERIFY(same(5 * milliamps, solved.supplyWatts * 1000, kMilliTolerance));
}

// The files the export writes, rounded by hand from the values above:
// 1000/10200 V = 0.098 V, 500/10200 V = 0.049 V, 5/10200 A = 0.490 mA,
// 25/10200 W = 2.451 mW; 500/10100 V = 0.050 V, 5/10100 A = 0.495 mA,
// 25/10100 W = 2.475 mW; 250/10050 V = 0.025 V, 5/10050 A = 0.498 mA,
// 25/10050 W = 2.488 mW.
void TestSolver::tablesAsWritten_data() {
  QTest::addColumn<QString>("gate");
  QTest::addColumn<QByteArray>("truthTable");
  QTest::addColumn<QByteArray>("voltages");
  QTest::newRow("resistor-nand") << "resistor-nand" << QByteArray("A,B,Out\n0,0,1\n0,1,1\n1,0,1\n1,1,0\n")
                                 << QByteArray(
                                        "A,B,Out (V),M1-M2 (V),Current (mA),Power (mW)\n"
                                        "0,0,5.000,floating,0.000,0.000\n"
                                        "0,1,5.000,0.000,0.000,0.000\n"
                                        "1,0,5.000,4.000,0.000,0.000\n"
                                        "1,1,0.098,0.049,0.490,2.451\n");
  QTest::newRow("resistor-nor") << "resistor-nor" << QByteArray("A,B,Out\n0,0,1\n0,1,0\n1,0,0\n1,1,0\n")
                                << QByteArray(
                                       "A,B,Out (V),Current (mA),Power (mW)\n"
                                       "0,0,5.000,0.000,0.000\n"
                                       "0,1,0.050,0.495,2.475\n"
                                       "1,0,0.050,0.495,2.475\n"
                                       "1,1,0.025,0.498,2.488\n");
  QTest::newRow("cmos-nand") << "cmos-nand" << QByteArray("A,B,Out\n0,0,1\n0,1,1\n1,0,1\n1,1,0\n")
                             << QByteArray(
                                    "A,B,Out (V),M1-M2 (V),Current (mA),Power (mW)\n"
                                    "0,0,5.000,floating,0.000,0.000\n"
                                    "0,1,5.000,0.000,0.000,0.000\n"
                                    "1,0,5.000,4.000,0.000,0.000\n"
                                    "1,1,0.000,0.000,0.000,0.000\n");
  QTest::newRow("cmos-nor") << "cmos-nor" << QByteArray("A,B,Out\n0,0,1\n0,1,0\n1,0,0\n1,1,0\n")
                            << QByteArray(
                                   "A,B,Out (V),M3-M4 (V),Current (mA),Power (mW)\n"
                                   "0,0,5.000,5.000,0.000,0.000\n"
                                   "0,1,0.000,5.000,0.000,0.000\n"
                                   "1,0,0.000,1.000,0.000,0.000\n"
                                   "1,1,0.000,floating,0.000,0.000\n");
}

void TestSolver::tablesAsWritten() {
  QFETCH(QString, gate);
  QFETCH(QByteArray, truthTable);
  QFETCH(QByteArray, voltages);
  const GateDefinition* g = gateNamed(gate.toStdString());
  QVERIFY(g != nullptr);
  QCOMPARE(QByteArray::fromStdString(truthTableCsv(*g)), truthTable);
  QCOMPARE(QByteArray::fromStdString(voltagesCsv(*g)), voltages);
}

// The resistor NAND with A closed and B open takes the solver two looks
// (M1 conducts at first, then holds M1-M2 at its weak level): given one,
// it has not settled. The solver says so, and the tables write no number
// for that state; the other states take one look and stay as they are.
void TestSolver::notSettledIsSaid() {
  const GateDefinition* g = gateNamed("resistor-nand");
  QVERIFY(g != nullptr);
  for (const bool a : {false, true})
    for (const bool b : {false, true}) {
      QCOMPARE(solveGate(*g, a, b, 1).settled, !(a && !b));
      QVERIFY(solveGate(*g, a, b).settled);
    }
  QCOMPARE(unsettledMessage(*g, true, false), "the model of fNand1 did not settle with A closed and B open");
  QCOMPARE(QByteArray::fromStdString(truthTableCsv(*g, 1)), "A,B,Out\n0,0,1\n0,1,1\n1,0,unsettled\n1,1,0\n");
  QCOMPARE(QByteArray::fromStdString(voltagesCsv(*g, 1)),
           "A,B,Out (V),M1-M2 (V),Current (mA),Power (mW)\n"
           "0,0,5.000,floating,0.000,0.000\n"
           "0,1,5.000,0.000,0.000,0.000\n"
           "1,0,unsettled,unsettled,unsettled,unsettled\n"
           "1,1,0.098,0.049,0.490,2.451\n");
}

QTEST_APPLESS_MAIN(TestSolver)
#include "test_solver.moc"
