// Practice's session without any window: questions, answers, the check,
// the marks and the round's tally, against the truth the tests derive
// themselves for each gate (N channel M1, M2 on inputs A, B; P channel
// M3, M4 on A, B; NAND or NOR; a pull-up resistor's low above 0 V).
#include "circuit/practicesession.h"

#include <QtTest>

namespace {

const GateDefinition& gateDefinition(const char* name) {
  const GateDefinition* g = gateNamed(name);
  if (g == nullptr) qFatal("no gate %s", name);
  return *g;
}

bool isCmos(const QByteArray& gate) { return gate.startsWith("cmos"); }
bool output(const QByteArray& gate, bool a, bool b) { return gate.endsWith("nand") ? !(a && b) : !(a || b); }

// The true answer to every question of a state, as the student should give it.
void answerRight(PracticeSession& s, const QByteArray& gate, bool a, bool b) {
  QVERIFY(s.setConducts(0, a));
  QVERIFY(s.setConducts(1, b));
  if (isCmos(gate)) {
    QVERIFY(s.setConducts(2, !a));
    QVERIFY(s.setConducts(3, !b));
  }
  // Current flows only through a pull-up resistor and a conducting pull-down.
  const bool out = output(gate, a, b);
  QVERIFY(s.setCurrentFlows(!isCmos(gate) && !out));
  // A CMOS low is 0 V exactly; a resistor gate's low lies above it.
  QVERIFY(s.setOutput(out ? OutputLevel::High : isCmos(gate) ? OutputLevel::LowZero : OutputLevel::LowAbove));
}

}  // namespace

class TestPracticeSession : public QObject {
  Q_OBJECT
private slots:
  void rightAnswers_data();
  void rightAnswers();
  void openAndWrongAnswers_data();
  void openAndWrongAnswers();
  void answersOnlyWhileAsking();
  void cycles_data();
  void cycles();
  void roundCompletesAndRestarts();
  void answeredSheetLeavesTheRound();
};

void TestPracticeSession::rightAnswers_data() {
  QTest::addColumn<QByteArray>("gate");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  for (const char* g : {"resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"})
    for (int state = 0; state < 4; ++state)
      QTest::addRow("%s-%d%d", g, state >> 1, state & 1)
          << QByteArray(g) << bool(state & 2) << bool(state & 1);
}

void TestPracticeSession::rightAnswers() {
  QFETCH(QByteArray, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  PracticeSession s(gateDefinition(gate.constData()));
  s.ask(a, b);
  QCOMPARE(s.phase(), PracticeSession::Phase::Answering);
  QCOMPARE(s.questions(), (isCmos(gate) ? 4 : 2) + 2);
  answerRight(s, gate, a, b);
  QVERIFY(s.check());
  QCOMPARE(s.phase(), PracticeSession::Phase::Checked);
  QVERIFY(s.marks().allRight());
  for (int q = 0; q < s.questions(); ++q) QCOMPARE(s.markOf(q), Mark::Right);
  QCOMPARE(s.round().right(), s.questions());
  QCOMPARE(s.round().asked(), s.questions());
  QVERIFY(s.round().stateDone(a, b));
  QCOMPARE(s.round().statesDone(), 1);
}

void TestPracticeSession::openAndWrongAnswers_data() {
  QTest::addColumn<QByteArray>("gate");
  QTest::addColumn<int>("wrongTransistor");  // -1 none
  QTest::addColumn<bool>("answerCurrent");
  QTest::addColumn<int>("right");
  // Switches 1 and 0: the resistor NAND's M1 conducts, M2 not, no current,
  // output high.
  QTest::newRow("all open") << QByteArray("resistor-nand") << -1 << false << 0;
  QTest::newRow("one wrong, the rest open") << QByteArray("resistor-nand") << 0 << false << 0;
  QTest::newRow("current right, M1 wrong") << QByteArray("resistor-nand") << 0 << true << 1;
  QTest::newRow("cmos: current right, M3 wrong") << QByteArray("cmos-nor") << 2 << true << 1;
}

void TestPracticeSession::openAndWrongAnswers() {
  QFETCH(QByteArray, gate);
  QFETCH(int, wrongTransistor);
  QFETCH(bool, answerCurrent);
  QFETCH(int, right);
  PracticeSession s(gateDefinition(gate.constData()));
  s.ask(true, false);
  if (wrongTransistor >= 0) QVERIFY(s.setConducts(wrongTransistor, !s.facts().conducts[wrongTransistor]));
  if (answerCurrent) QVERIFY(s.setCurrentFlows(s.facts().currentFlows));
  QVERIFY(s.check());
  QCOMPARE(s.marks().right(), right);
  QVERIFY(!s.marks().allRight());
  for (int k = 0; k < s.transistors(); ++k)
    QCOMPARE(s.markOf(k), k == wrongTransistor ? Mark::Wrong : Mark::Open);
  QCOMPARE(s.markOf(s.transistors()), answerCurrent ? Mark::Right : Mark::Open);
  QCOMPARE(s.markOf(s.transistors() + 1), Mark::Open);
  QCOMPARE(s.round().asked(), s.questions());
  QCOMPARE(s.round().statesDone(), 0);
}

void TestPracticeSession::answersOnlyWhileAsking() {
  PracticeSession s(gateDefinition("cmos-nand"));
  s.ask(false, false);
  // No fifth transistor; "low" alone is no choice, not even in CMOS.
  QVERIFY(!s.setConducts(4, true));
  QVERIFY(!s.setConducts(-1, true));
  QVERIFY(!s.setOutput(OutputLevel::Low));
  QVERIFY(s.check());
  // Checked: nothing changes, and a second check counts nothing.
  QVERIFY(!s.setConducts(0, true));
  QVERIFY(!s.setCurrentFlows(true));
  QVERIFY(!s.cycleOutput());
  QVERIFY(!s.check());
  QCOMPARE(s.answers().conducts[0], std::optional<bool>());
  QCOMPARE(s.round().asked(), 6);
  // The next question opens every answer again.
  s.ask(true, true);
  QCOMPARE(s.phase(), PracticeSession::Phase::Answering);
  QVERIFY(s.setConducts(0, true));
}

void TestPracticeSession::cycles_data() {
  QTest::addColumn<QByteArray>("gate");
  QTest::addColumn<QList<int>>("outputs");  // OutputLevel after each press
  QTest::newRow("resistor") << QByteArray("resistor-nor")
                            << QList<int>{int(OutputLevel::High), int(OutputLevel::LowZero),
                                          int(OutputLevel::LowAbove), int(OutputLevel::High)};
  // The same three choices in CMOS: fewer would give the answer away.
  QTest::newRow("cmos") << QByteArray("cmos-nor")
                        << QList<int>{int(OutputLevel::High), int(OutputLevel::LowZero),
                                      int(OutputLevel::LowAbove), int(OutputLevel::High)};
}

void TestPracticeSession::cycles() {
  QFETCH(QByteArray, gate);
  QFETCH(QList<int>, outputs);
  PracticeSession s(gateDefinition(gate.constData()));
  s.ask(false, true);
  for (int level : outputs) {
    QVERIFY(s.cycleOutput());
    QCOMPARE(int(*s.answers().output), level);
  }
  // A transistor: open, on, off, on; the current: open, flows, none.
  const std::optional<bool> conducts[] = {true, false, true};
  for (const auto& c : conducts) {
    QVERIFY(s.cycleConducts(1));
    QCOMPARE(s.answers().conducts[1], c);
  }
  QVERIFY(!s.cycleConducts(7));
  QVERIFY(s.cycleCurrent());
  QCOMPARE(s.answers().currentFlows, std::optional<bool>(true));
  QVERIFY(s.cycleCurrent());
  QCOMPARE(s.answers().currentFlows, std::optional<bool>(false));
}

void TestPracticeSession::roundCompletesAndRestarts() {
  const QByteArray gate = "resistor-nor";
  PracticeSession s(gateDefinition(gate.constData()));
  // One state answered wrong first, then every state right once.
  s.ask(true, true);
  QVERIFY(s.check());
  for (int state = 0; state < 4; ++state) {
    const bool a = state & 2, b = state & 1;
    QVERIFY(!s.round().complete());
    s.ask(a, b);
    answerRight(s, gate, a, b);
    QVERIFY(s.check());
  }
  QVERIFY(s.round().complete());
  QCOMPARE(s.round().asked(), 5 * 4);
  QCOMPARE(s.round().right(), 4 * 4);
  // The next question starts a new round.
  s.ask(false, false);
  QCOMPARE(s.round().asked(), 0);
  QCOMPARE(s.round().statesDone(), 0);
}

void TestPracticeSession::answeredSheetLeavesTheRound() {
  PracticeSession s(gateDefinition("resistor-nand"));
  s.askAnswered(true, true);
  QCOMPARE(s.phase(), PracticeSession::Phase::Checked);
  QVERIFY(s.marks().allRight());
  QCOMPARE(*s.answers().output, OutputLevel::LowAbove);
  QCOMPARE(s.round().asked(), 0);
}

QTEST_APPLESS_MAIN(TestPracticeSession)
#include "test_practicesession.moc"
