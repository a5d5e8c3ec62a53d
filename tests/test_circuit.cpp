// The circuit model against a fake view: what each routine leaves shown.
#include "circuit/circuit.h"
#include "circuit/solver.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Stores the last top it was given and adds "name.top=value" to a log that several fakes can
// share. The log is held by reference, so it must be constructed before the fake and outlive it.
class FakeControl : public TViewControl {
public:
  FakeControl(Log& log, std::string name, int top) : top_(top), log_(log), name_(std::move(name)) {}
  int viewTop() const override { return top_; }
  void viewSetTop(int top) override {
    top_ = top;
    log_.push_back(name_ + ".top=" + std::to_string(top));
  }
  int top_;

protected:
  Log& log_;
  std::string name_;
};

class FakeShape : public TViewShape {
public:
  // The starting style and top are stored without a log entry, so the log holds only what the
  // routines under test set.
  FakeShape(Log& log, std::string name, int top, TBrushStyle style = bsSolid)
      : style_(style), top_(top), log_(log), name_(std::move(name)) {}
  int viewTop() const override { return top_; }
  void viewSetTop(int top) override {
    top_ = top;
    log_.push_back(name_ + ".top=" + std::to_string(top));
  }
  void viewSetBrushStyle(TBrushStyle s) override {
    style_ = s;
    log_.push_back(name_ + ".brush=" + std::to_string(static_cast<int>(s)));
  }
  TBrushStyle style_;
  int top_;

private:
  Log& log_;
  std::string name_;
};

class FakeLabel : public TViewLabel {
public:
  FakeLabel(Log& log, std::string name, std::string caption, TColor color)
      : caption_(std::move(caption)), color_(color), log_(log), name_(std::move(name)) {}
  int viewTop() const override { return 0; }
  // A label has no position here: the call is logged without its value, and viewTop() stays 0.
  void viewSetTop(int) override { log_.push_back(name_ + ".top"); }
  void viewSetCaption(std::string_view c) override {
    caption_ = std::string(c);
    log_.push_back(name_ + ".caption=" + caption_);
  }
  void viewSetFontColor(TColor c) override {
    color_ = c;
    log_.push_back(name_ + ".color=" + std::to_string(c));
  }
  std::string caption_;
  TColor color_;

private:
  Log& log_;
  std::string name_;
};

// One gate's controls and records, bound as a gate window binds them; the
// designed tops are those of the resistor NAND window.
struct Bench {
  // Binds the records to the fakes once all members exist. Each switch gets its two bars, its
  // click area and the bar tops of the open position (370 and 352 for switch 1), and starts open.
  explicit Bench(int gate) : gate(gate) {
    Switch1 = {&bar1H, &bar1V, &click1, 370, 352, false};
    Switch2 = {&bar2H, &bar2V, &click2, 490, 472, false};
    LedA.Shape = &ledA;
    LedB.Shape = &ledB;
    LedOut.Shape = &ledOut;
    // 'N' conducts on a high level, 'P' on a low one. All four flags start false although the
    // labels of M3 and M4 already read " on ", so call reset() before comparing flags with labels.
    M1 = {&m1, 'N', false};
    M2 = {&m2, 'N', false};
    M3 = {&m3, 'P', false};
    M4 = {&m4, 'P', false};
  }
  bool cmos() const { return gate >= 2; }
  // The resistor gates are reset without M3 and M4, so those two labels must keep their designed
  // text; checkRest relies on it.
  void reset() {
    if (cmos())
      ResetCmosCircuit(Switch1, Switch2, LedA, LedB, LedOut, M1, M2, M3, M4);
    else
      ResetCircuit(Switch1, Switch2, LedA, LedB, LedOut, M1, M2);
  }
  void evaluate() {
    // Reads the Closed flags and drives the transistors and the output lamp. A gate index outside
    // 0 to 3 matches no case and leaves everything as it was.
    switch (gate) {
      case 0: EvalResistorNand(Switch1, Switch2, M1, M2, LedOut); break;
      case 1: EvalResistorNor(Switch1, Switch2, M1, M2, LedOut); break;
      case 2: EvalCmosNand(Switch1, Switch2, M1, M2, M3, M4, LedOut); break;
      case 3: EvalCmosNor(Switch1, Switch2, M1, M2, M3, M4, LedOut); break;
    }
  }
  // What a click on a switch does.
  void clickOn(int input) {
    // Input 1 is switch 1; any other value means switch 2.
    if (input == 1)
      ToggleSwitch(Switch1, LedA);
    else
      ToggleSwitch(Switch2, LedB);
    // The toggle sets only the switch and its own input lamp, so the transistors and the output
    // lamp would stay stale without this evaluation.
    evaluate();
  }
  // Where one switch's lever and click area stand.
  std::string lever(int input) const {
    const FakeShape& h = input == 1 ? bar1H : bar2H;
    const FakeShape& v = input == 1 ? bar1V : bar2V;
    const FakeControl& c = input == 1 ? click1 : click2;
    // The order is horizontal bar, vertical bar, click area. Switch 1 gives "370,352,344" as
    // designed, "370,352,350" once set open and "380,362,360" when closed.
    return std::to_string(h.top_) + "," + std::to_string(v.top_) + "," + std::to_string(c.top_);
  }
  std::string levers() const { return lever(1) + ";" + lever(2); }
  // Everything the view shows.
  std::string snapshot() const {
    // Holds positions, brush styles, captions and colours but none of the IsOn or Closed flags, so
    // a test that cares about the flags must compare them separately.
    std::string s = levers() + "|";
    for (const FakeShape* l : {&ledA, &ledB, &ledOut}) s += std::to_string(int(l->style_)) + ",";
    for (const FakeLabel* m : {&m1, &m2, &m3, &m4}) s += m->caption_ + ":" + std::to_string(m->color_) + ",";
    return s;
  }

  int gate;
  // Must stay ahead of the fakes: members are constructed in the order they are declared, and each
  // fake binds a reference to this log. A copied Bench would still point at the fakes and the log
  // of the first one, so don't copy it.
  Log log;
  FakeShape bar1H{log, "bar1H", 370}, bar1V{log, "bar1V", 352};
  FakeShape bar2H{log, "bar2H", 490}, bar2V{log, "bar2V", 472};
  // The click areas start 6 px above where an open switch puts them (344 against 350, 464 against
  // 470), so a test can tell whether a switch was ever set.
  FakeControl click1{log, "click1", 344}, click2{log, "click2", 464};
  // The input lamps start in a hatch that SetLed never leaves, neither bsSolid for lit nor
  // bsDiagCross for dark, so an untouched lamp can be recognised.
  FakeShape ledA{log, "ledA", 0, bsBDiagonal}, ledB{log, "ledB", 0, bsBDiagonal};
  FakeShape ledOut{log, "ledOut", 0, bsSolid};
  // The designed captions have blanks around them while the routines write "on" and "off" without,
  // so an exact comparison shows whether a label was written.
  FakeLabel m1{log, "m1", " off ", clRed}, m2{log, "m2", " off ", clRed};
  FakeLabel m3{log, "m3", " on ", clLime}, m4{log, "m4", " on ", clLime};
  TSwitch Switch1, Switch2;
  TLed LedA, LedB, LedOut;
  TMosfet M1, M2, M3, M4;
};

// A failed QVERIFY2 returns from this helper only: the test is marked failed, but the caller goes
// on to its next check.
void checkMosfet(const FakeLabel& l, bool on, const char* which) {
  QVERIFY2(l.caption_ == (on ? "on" : "off"), which);
  QVERIFY2(l.color_ == (on ? clLime : clRed), which);
}

// The state after a reset, the same for all four gates: both switches open, input lamps dark,
// output lamp lit. With both inputs low, NAND and NOR alike give a high output.
void checkRest(const Bench& b) {
  QCOMPARE(b.bar1H.top_, 370);
  QCOMPARE(b.bar1V.top_, 352);
  QCOMPARE(b.click1.top_, 350);
  QCOMPARE(b.bar2H.top_, 490);
  QCOMPARE(b.bar2V.top_, 472);
  QCOMPARE(b.click2.top_, 470);
  QVERIFY(!b.Switch1.Closed && !b.Switch2.Closed);
  QCOMPARE(b.ledA.style_, bsDiagCross);
  QCOMPARE(b.ledB.style_, bsDiagCross);
  QCOMPARE(b.ledOut.style_, bsSolid);
  checkMosfet(b.m1, false, "M1");
  checkMosfet(b.m2, false, "M2");
  if (b.cmos()) {
    checkMosfet(b.m3, true, "M3");
    checkMosfet(b.m4, true, "M4");
  } else {
    // The resistor gates never touch a third or fourth label.
    QCOMPARE(b.m3.caption_, std::string(" on "));
    QCOMPARE(b.m4.caption_, std::string(" on "));
  }
}

}  // namespace

class TestCircuit : public QObject {
  Q_OBJECT
private slots:
  void gateStates_data();
  void gateStates();
  void labelsAgreeWithSolver_data();
  void labelsAgreeWithSolver();
  void resetGivesRestState_data();
  void resetGivesRestState();
  void evaluatingTwiceChangesNothing_data();
  void evaluatingTwiceChangesNothing();
  void evaluationDrivesTransistorsAndOutputOnly();
  void setSwitchNeverDrifts();
  void firstOpenMovesClickAreaFromDesignedTop();
  void toggleSwitchTwiceRestores();
  void setMosfet_data();
  void setMosfet();
  void setLedReplacesDesignedHatch();
  void pairs_data();
  void pairs();
};

void TestCircuit::gateStates_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  QTest::addColumn<bool>("out");
  // M1 follows A and M2 follows B in every gate; M3 and M4 are their
  // inverses in the CMOS gates.
  const char* names[] = {"resistor NAND", "resistor NOR", "CMOS NAND", "CMOS NOR"};
  for (int gate = 0; gate < 4; ++gate) {
    // Even indices are the NAND gates, odd ones the NOR gates.
    const bool nand = gate == 0 || gate == 2;
    for (int ab = 0; ab < 4; ++ab) {
      // Bit 1 of ab is input A and bit 0 is B. ab = 2 gives A=1, B=0, where a NAND outputs high
      // and a NOR low.
      const bool a = ab & 2, b = ab & 1;
      const bool out = nand ? !(a && b) : !(a || b);
      QTest::addRow("%s A=%d B=%d", names[gate], a, b) << gate << a << b << out;
    }
  }
}

void TestCircuit::gateStates() {
  QFETCH(int, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  QFETCH(bool, out);
  Bench bench(gate);
  bench.reset();
  // Switches are open after the reset, so a single click closes one.
  if (a) bench.clickOn(1);
  if (b) bench.clickOn(2);
  QCOMPARE(bench.Switch1.Closed, a);
  QCOMPARE(bench.Switch2.Closed, b);
  QCOMPARE(bench.ledA.style_, a ? bsSolid : bsDiagCross);
  QCOMPARE(bench.ledB.style_, b ? bsSolid : bsDiagCross);
  QCOMPARE(bench.ledOut.style_, out ? bsSolid : bsDiagCross);
  QCOMPARE(bench.LedOut.IsOn, out);
  checkMosfet(bench.m1, a, "M1");
  checkMosfet(bench.m2, b, "M2");
  if (bench.cmos()) {
    checkMosfet(bench.m3, !a, "M3");
    checkMosfet(bench.m4, !b, "M4");
  }
  // A closed switch stands 10 px lower. For the click area this counts from its open place, 350,
  // not from the designed 344, hence 360.
  QCOMPARE(bench.bar1H.top_, a ? 380 : 370);
  QCOMPARE(bench.bar1V.top_, a ? 362 : 352);
  QCOMPARE(bench.click1.top_, a ? 360 : 350);
  QCOMPARE(bench.bar2H.top_, b ? 500 : 490);
  QCOMPARE(bench.bar2V.top_, b ? 482 : 472);
  QCOMPARE(bench.click2.top_, b ? 480 : 470);

  // The same state reached in the other order shows the same.
  Bench other(gate);
  other.reset();
  if (b) other.clickOn(2);
  if (a) other.clickOn(1);
  QCOMPARE(other.snapshot(), bench.snapshot());
}

void TestCircuit::labelsAgreeWithSolver_data() { gateStates_data(); }

// What the window's labels and output lamp say is what the solved netlist
// of the same gate does, in every state.
void TestCircuit::labelsAgreeWithSolver() {
  QFETCH(int, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  Bench bench(gate);
  bench.reset();
  if (a) bench.clickOn(1);
  if (b) bench.clickOn(2);
  const GateDefinition& definition = gateDefinitions()[gate];
  const GateSolution solved = solveGate(definition, a, b);
  // Listed in the order of the definition's transistors, since the loop below pairs them by index.
  // It runs to the solver's count, so M3 and M4 are left out for the resistor gates.
  const TMosfet* shown[] = {&bench.M1, &bench.M2, &bench.M3, &bench.M4};
  QCOMPARE(solved.mosfets.size(), std::size_t(bench.cmos() ? 4 : 2));
  for (std::size_t k = 0; k < solved.mosfets.size(); ++k) {
    QVERIFY2(shown[k]->IsOn == solved.mosfets[k].conducts, definition.mosfets[k].name.data());
  }
  QCOMPARE(bench.LedOut.IsOn, solved.outputHigh);
}

void TestCircuit::resetGivesRestState_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<int>("clicks");  // bit 0: switch 1, bit 1: switch 2
  for (int gate = 0; gate < 4; ++gate)
    for (int clicks = 0; clicks < 4; ++clicks)
      QTest::addRow("gate %d after clicks %d", gate, clicks) << gate << clicks;
}

void TestCircuit::resetGivesRestState() {
  QFETCH(int, gate);
  QFETCH(int, clicks);
  Bench bench(gate);
  bench.reset();
  // This check covers a reset from the designed state; the one at the end covers a reset from each
  // combination of closed switches. clicks = 3 closes both.
  checkRest(bench);
  if (clicks & 1) bench.clickOn(1);
  if (clicks & 2) bench.clickOn(2);
  bench.reset();
  checkRest(bench);
}

void TestCircuit::evaluatingTwiceChangesNothing_data() { gateStates_data(); }

void TestCircuit::evaluatingTwiceChangesNothing() {
  QFETCH(int, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  Bench bench(gate);
  bench.reset();
  if (a) bench.clickOn(1);
  if (b) bench.clickOn(2);
  const std::string before = bench.snapshot();
  // The flags are kept beside the snapshot because it doesn't contain them.
  const bool m1 = bench.M1.IsOn, m2 = bench.M2.IsOn, out = bench.LedOut.IsOn;
  bench.evaluate();
  bench.evaluate();
  QCOMPARE(bench.snapshot(), before);
  QCOMPARE(bench.M1.IsOn, m1);
  QCOMPARE(bench.M2.IsOn, m2);
  QCOMPARE(bench.LedOut.IsOn, out);
}

void TestCircuit::evaluationDrivesTransistorsAndOutputOnly() {
  Bench bench(3);
  bench.reset();
  // Setting the flag directly instead of clicking leaves lever and lamp in the open state, so any
  // move or light made by the evaluation would show up.
  bench.Switch1.Closed = true;  // the evaluation reads only the flags
  const std::string levers = bench.levers();
  bench.evaluate();
  // CMOS NOR with A closed, B open: M1 conducts, M2 and M3 do not, M4 does;
  // the output is dark.
  checkMosfet(bench.m1, true, "M1");
  checkMosfet(bench.m2, false, "M2");
  checkMosfet(bench.m3, false, "M3");
  checkMosfet(bench.m4, true, "M4");
  QCOMPARE(bench.ledOut.style_, bsDiagCross);
  QVERIFY(!bench.LedOut.IsOn);
  // The input lamps and the levers show what they showed before: only a
  // click moves a lever or lights an input lamp.
  QCOMPARE(bench.ledA.style_, bsDiagCross);
  QCOMPARE(bench.ledB.style_, bsDiagCross);
  QVERIFY(!bench.LedA.IsOn);
  QCOMPARE(bench.levers(), levers);
}

void TestCircuit::setSwitchNeverDrifts() {
  Bench bench(0);
  const std::string otherLever = bench.lever(2);
  for (int i = 0; i < 3; ++i) {
    // Something else moved the click area: the switch puts it back.
    bench.click1.top_ = 100 + i;
    // Positions must be set outright, not added to. A routine adding 10 px to the current top
    // would leave the bar at 390 on the second pass, and the click area at 111 instead of 360.
    SetSwitch(bench.Switch1, true);
    QVERIFY(bench.Switch1.Closed);
    QCOMPARE(bench.bar1H.top_, 380);
    QCOMPARE(bench.bar1V.top_, 362);
    QCOMPARE(bench.click1.top_, 360);
  }
  for (int i = 0; i < 3; ++i) {
    SetSwitch(bench.Switch1, false);
    QVERIFY(!bench.Switch1.Closed);
    QCOMPARE(bench.bar1H.top_, 370);
    QCOMPARE(bench.bar1V.top_, 352);
    QCOMPARE(bench.click1.top_, 350);
  }
  // The other switch never moved, and setting a switch leaves its lamp
  // as it was: the lamp is the toggle's to set.
  QCOMPARE(bench.lever(2), otherLever);
  QCOMPARE(bench.ledA.style_, bsBDiagonal);
  QVERIFY(!bench.LedA.IsOn);
}

void TestCircuit::firstOpenMovesClickAreaFromDesignedTop() {
  Bench bench(0);
  QCOMPARE(bench.click1.top_, 344);
  // The switch is already open, yet the call must still move the click area from 344 to 350:
  // SetSwitch may not return early when the state is unchanged.
  SetSwitch(bench.Switch1, false);
  QCOMPARE(bench.click1.top_, 350);
  QCOMPARE(bench.bar1H.top_, 370);
  QCOMPARE(bench.bar1V.top_, 352);
}

void TestCircuit::toggleSwitchTwiceRestores() {
  Bench bench(0);
  ToggleSwitch(bench.Switch1, bench.LedA);
  QVERIFY(bench.Switch1.Closed);
  QVERIFY(bench.LedA.IsOn);
  QCOMPARE(bench.ledA.style_, bsSolid);
  ToggleSwitch(bench.Switch1, bench.LedA);
  QVERIFY(!bench.Switch1.Closed);
  QVERIFY(!bench.LedA.IsOn);
  QCOMPARE(bench.ledA.style_, bsDiagCross);
  QCOMPARE(bench.click1.top_, 350);
}

void TestCircuit::setMosfet_data() {
  QTest::addColumn<char>("channel");
  QTest::addColumn<bool>("level");
  QTest::addColumn<bool>("on");
  QTest::newRow("N high") << 'N' << true << true;
  QTest::newRow("N low") << 'N' << false << false;
  QTest::newRow("P high") << 'P' << true << false;
  QTest::newRow("P low") << 'P' << false << true;
}

void TestCircuit::setMosfet() {
  QFETCH(char, channel);
  QFETCH(bool, level);
  QFETCH(bool, on);
  Log log;
  FakeLabel label(log, "m", " off ", clRed);
  // Starts with the opposite flag, so the test passes only if SetMosfet writes it.
  TMosfet m{&label, channel, !on};
  SetMosfet(m, level);
  QCOMPARE(m.IsOn, on);
  QCOMPARE(label.caption_, std::string(on ? "on" : "off"));
  QCOMPARE(label.color_, on ? clLime : clRed);
  // Caption first, then colour.
  QCOMPARE(log.size(), std::size_t(2));
  // With exactly two entries in the log, caption and colour are each set once, even when the
  // colour was already right.
  QVERIFY(log[0].find(".caption=") != std::string::npos);
}

void TestCircuit::setLedReplacesDesignedHatch() {
  Bench bench(0);
  QCOMPARE(bench.ledA.style_, bsBDiagonal);
  SetLed(bench.LedA, false);
  QCOMPARE(bench.ledA.style_, bsDiagCross);
  QVERIFY(!bench.LedA.IsOn);
  SetLed(bench.LedA, true);
  QCOMPARE(bench.ledA.style_, bsSolid);
  QVERIFY(bench.LedA.IsOn);
}

void TestCircuit::pairs_data() {
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  for (int ab = 0; ab < 4; ++ab) QTest::addRow("%d%d", ab >> 1, ab & 1) << bool(ab & 2) << bool(ab & 1);
}

void TestCircuit::pairs() {
  QFETCH(bool, a);
  QFETCH(bool, b);
  Bench bench(0);
  bool series = !(a && b), parallel = !(a || b);  // start from the wrong answer
  // M1 and M2 are N-channel, so the series path conducts only when both inputs are high: a=1, b=0
  // turns M1 on and M2 off and gives false.
  SeriesPair(a, b, bench.M1, bench.M2, series);
  QCOMPARE(series, a && b);
  checkMosfet(bench.m1, a, "series Ma");
  checkMosfet(bench.m2, b, "series Mb");
  // Both transistors are driven whatever the result.
  ParallelPair(a, b, bench.M3, bench.M4, parallel);
  // M3 and M4 are P-channel: a=1, b=0 turns M3 off and M4 on, and one conducting transistor is
  // enough for the parallel path.
  QCOMPARE(parallel, !a || !b);  // P-channel: on while the gate is low
  checkMosfet(bench.m3, !a, "parallel Ma");
  checkMosfet(bench.m4, !b, "parallel Mb");
}

// The fakes replace every widget, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestCircuit)
#include "test_circuit.moc"
