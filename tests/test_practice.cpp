// Practice in the gate windows: what stays hidden until a check, the
// marks a check gives a table of answers in states of each gate (right,
// wrong, partly right, left open), the round that completes once every
// state has been answered right, the keys, and that with practice off
// (and after it) every window shows exactly what it did.
#include "gates/gatemode.h"
#include "support/gatewindows.h"

#include "practice/practicepanel.h"
#include "practice/worksheet.h"
#include "why/whyview.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The truth, worked out by hand from the schematics: N-channel M1, M2
// follow inputs A and B, P-channel M3, M4 invert them; a resistor gate's
// low output lies a little above 0 V, with current from +5V through R1;
// a CMOS gate draws none.
struct TTruth {
  QString conducts;  // '1' on, '0' off, by transistor
  bool current;
  QChar output;  // 'H' high, 'Z' low at 0 V exactly (CMOS), 'A' a little above 0 V
};

TTruth truthOf(int gate, bool a, bool b) {
  TTruth t;
  t.conducts = QStringLiteral("%1%2").arg(int(a)).arg(int(b));
  if (transistorCount(gate) == 4) t.conducts += QStringLiteral("%1%2").arg(int(!a)).arg(int(!b));
  const bool high = outputLit(gate, a, b);
  t.current = gate < 2 && !high;
  t.output = high ? u'H' : gate < 2 ? u'A' : u'Z';
  return t;
}

TGatePractice* practiceOf(TGateForm* w) { return TGatePractice::of(*w); }

QWidget* childNamed(TGateForm* w, const QString& name) { return w->findChild<QWidget*>(name); }

QAbstractButton* answerButton(TGateForm* w, int k) {
  return qobject_cast<QAbstractButton*>(childNamed(w, QStringLiteral("paM%1Answer").arg(k)));
}

// The output choice for an answer letter: every gate offers the same three.
QRadioButton* outputButton(TGateForm* w, QChar answer) {
  const int index = answer == u'H' ? 0 : answer == u'Z' ? 1 : 2;
  return qobject_cast<QRadioButton*>(childNamed(w, QStringLiteral("paOutput%1").arg(index)));
}

// Answers as a student does with the mouse: each transistor's box clicked
// once for "on", twice for "off"; the current's and the output's choices
// clicked. '?' leaves a question open.
void answerByMouse(TGateForm* w, const QString& answers) {
  const QStringList parts = answers.split(u'|');
  for (int k = 1; k <= parts[0].size(); ++k) {
    const QChar c = parts[0].at(k - 1);
    if (c == u'?') continue;
    for (int i = 0; i < (c == u'1' ? 1 : 2); ++i) QTest::mouseClick(answerButton(w, k), Qt::LeftButton);
  }
  if (parts[1] != u'?')
    QTest::mouseClick(
        childNamed(w, parts[1] == u'1' ? QStringLiteral("paCurrentFlows") : QStringLiteral("paCurrentNone")),
        Qt::LeftButton, {}, QPoint(8, 10));
  if (parts[2] != u'?') QTest::mouseClick(outputButton(w, parts[2].at(0)), Qt::LeftButton, {}, QPoint(8, 10));
}

void typeKey(TGateForm* w, Qt::Key key) { QTest::keyClick(w->windowHandle(), key); }

// The same answers by keys alone: the transistor's number once for "on",
// twice for "off"; I once for "flows", twice for "none"; O through the
// output's choices; Enter checks.
void answerByKeys(TGateForm* w, const TTruth& t) {
  for (int k = 1; k <= t.conducts.size(); ++k)
    for (int i = 0; i < (t.conducts.at(k - 1) == u'1' ? 1 : 2); ++i) typeKey(w, Qt::Key(Qt::Key_0 + k));
  for (int i = 0; i < (t.current ? 1 : 2); ++i) typeKey(w, Qt::Key_I);
  const int presses = t.output == u'H' ? 1 : t.output == u'Z' ? 2 : 3;
  for (int i = 0; i < presses; ++i) typeKey(w, Qt::Key_O);
  typeKey(w, Qt::Key_Return);
}

// The marks the panel shows, as a string in the answers' shape: R right,
// W wrong, O open; each read from its sign and from what a screen reader
// is told.
QString shownMarks(TGateForm* w, int gate) {
  QString marks;
  auto read = [&](const QString& name) {
    auto* l = qobject_cast<QLabel*>(childNamed(w, name));
    if (l == nullptr) return u'x';
    if (l->text().isEmpty() && l->accessibleName().isEmpty()) return u'-';
    const QString spoken = l->accessibleName();
    if (l->text() == QStringLiteral("\u2713") && spoken.endsWith(QStringLiteral(", right"))) return u'R';
    if (l->text() == QStringLiteral("\u2717") && spoken.endsWith(QStringLiteral(", wrong"))) return u'W';
    if (l->text() == QStringLiteral("\u2013") && spoken.endsWith(QStringLiteral(", not answered")))
      return u'O';
    return u'x';
  };
  for (int k = 1; k <= transistorCount(gate); ++k) marks += read(QStringLiteral("paM%1Mark").arg(k));
  marks += u'|';
  marks += read(QStringLiteral("paCurrentMark"));
  marks += u'|';
  marks += read(QStringLiteral("paOutputMark"));
  return marks;
}

void setInputs(TGateForm* w, bool a, bool b) {
  if (w->Switch1.Closed != a) clickSwitch(w, 1);
  if (w->Switch2.Closed != b) clickSwitch(w, 2);
}

// What practice hides while the question is open, and shows after the
// check.
// Screen readers are told as little: a hidden status is "M1 ?", the
// hidden lamp has no name; after the check, what the window shows.
void checkHidden(TGateForm* w, int gate, bool hidden) {
  for (int k = 1; k <= transistorCount(gate); ++k) {
    auto* status = w->control<TLabel>(QStringLiteral("laM%1Status").arg(k).toLatin1().constData());
    QCOMPARE(status->isVisible(), !hidden);
    QCOMPARE(answerButton(w, k)->isVisible(), hidden);
    const QString name = QStringLiteral("M%1").arg(QChar(0x2080 + k));
    // The window says the state in whole words.
    const QString state = status->text().trimmed() == QLatin1String("on")
                              ? QStringLiteral("conducts")
                              : QStringLiteral("does not conduct");
    QCOMPARE(accessibleNameOf(status), hidden ? name + QStringLiteral(" ?") : name + u' ' + state);
  }
  auto* led = w->control<TShape>("shLed3");
  QCOMPARE(led->isVisible(), !hidden);
  QCOMPARE(led->accessibleName(),
           hidden ? QString()
                  : QStringLiteral("Output lamp, %1").arg(led->brushStyle() == bsSolid ? "lit" : "dark"));
  QCOMPARE(childNamed(w, QStringLiteral("paLamp"))->isVisible(), hidden);
}

QLabel* label(TGateForm* w, const char* name) {
  return qobject_cast<QLabel*>(childNamed(w, QString::fromLatin1(name)));
}

}  // namespace

class TestPractice : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void nothingMadeUntilTurnedOn();
  void marksOfAnswers_data();
  void marksOfAnswers();
  void roundCompletesAfterEveryState_data();
  void roundCompletesAfterEveryState();
  void switchStartsNextQuestion();
  void keyAndMenuItemTurnItOnEverywhere();
  void offLeavesThePixelsAsDesigned_data();
  void offLeavesThePixelsAsDesigned();
  void viewKeyKeepsTheAnswersHidden();
  void paperOfTheLocale_data();
  void paperOfTheLocale();

private:
  std::unique_ptr<TApplication> app_;
};

void TestPractice::init() {
  app_ = startProgram();
  QVERIFY(waitUntilActive(fQuorvel));
}

void TestPractice::cleanup() {
  practiceChoice()->setChecked(false);
  app_.reset();
}

void TestPractice::nothingMadeUntilTurnedOn() {
  for (int g = 0; g < 4; ++g) QVERIFY(!practiceOf(gateWindow(g))->built());
  auto* item = fQuorvel->findChild<QAction*>(QStringLiteral("mGatePractice"));
  QVERIFY(item != nullptr);
  QVERIFY(item->isCheckable());
  QVERIFY(!item->isChecked());
}

void TestPractice::marksOfAnswers_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<QString>("inputs");
  // Transistors M1.. | current (1 flows, 0 none) | output (H high, Z low
  // and exactly 0 V, A low a little above 0 V); '?' open.
  QTest::addColumn<QString>("answers");
  QTest::addColumn<QString>("marks");
  QTest::addColumn<int>("right");
  QTest::newRow("resistor NAND 11 all right") << 0 << "11"
                                              << "11|1|A"
                                              << "RR|R|R" << 4;
  QTest::newRow("resistor NAND 11 low but not 0 V") << 0 << "11"
                                                    << "11|1|Z"
                                                    << "RR|R|W" << 3;
  QTest::newRow("resistor NAND 00 all wrong") << 0 << "00"
                                              << "11|1|A"
                                              << "WW|W|W" << 0;
  // M1 on its threshold: switched on by its gate at 5 V.
  QTest::newRow("resistor NAND 10 partly right") << 0 << "10"
                                                 << "11|0|H"
                                                 << "RW|R|R" << 3;
  QTest::newRow("resistor NOR 01 current forgotten") << 1 << "01"
                                                     << "01|0|A"
                                                     << "RR|W|R" << 3;
  QTest::newRow("resistor NOR 11 parallel, low") << 1 << "11"
                                                 << "11|1|A"
                                                 << "RR|R|R" << 4;
  QTest::newRow("resistor NOR 10 nothing answered") << 1 << "10"
                                                    << "??|?|?"
                                                    << "OO|O|O" << 0;
  QTest::newRow("CMOS NAND 11 all right") << 2 << "11"
                                          << "1100|0|Z"
                                          << "RRRR|R|R" << 6;
  QTest::newRow("CMOS NAND 01 all right") << 2 << "01"
                                          << "0110|0|H"
                                          << "RRRR|R|R" << 6;
  QTest::newRow("CMOS NAND 01 partly right") << 2 << "01"
                                             << "1110|1|Z"
                                             << "WRRR|W|W" << 3;
  // A CMOS low is 0 V: the third choice, offered in CMOS too, is wrong there.
  QTest::newRow("CMOS NAND 11 low above 0 V") << 2 << "11"
                                              << "1100|0|A"
                                              << "RRRR|R|W" << 5;
  QTest::newRow("CMOS NOR 00 current where none flows") << 3 << "00"
                                                        << "0011|1|Z"
                                                        << "RRRR|W|W" << 4;
  QTest::newRow("CMOS NOR 10 one left open") << 3 << "10"
                                             << "1?01|0|Z"
                                             << "RORR|R|R" << 5;
  // On its threshold M4 is switched on by its gate, as its label says,
  // though no current flows through it.
  QTest::newRow("CMOS NOR 10 M4 on its threshold") << 3 << "10"
                                                   << "1001|0|Z"
                                                   << "RRRR|R|R" << 6;
  QTest::newRow("CMOS NOR 10 M4 taken as off") << 3 << "10"
                                               << "1000|0|Z"
                                               << "RRRW|R|R" << 5;
}

void TestPractice::marksOfAnswers() {
  QFETCH(int, gate);
  QFETCH(QString, inputs);
  QFETCH(QString, answers);
  QFETCH(QString, marks);
  QFETCH(int, right);
  practiceChoice()->setChecked(true);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  setInputs(w, inputs[0] == u'1', inputs[1] == u'1');
  checkHidden(w, gate, true);
  for (int k = 1; k <= transistorCount(gate); ++k) QCOMPARE(answerButton(w, k)->text(), QStringLiteral("?"));
  QCOMPARE(shownMarks(w, gate),
           QString(marks).replace(QRegularExpression(QStringLiteral("[RWO]")), QStringLiteral("-")));

  answerByMouse(w, answers);
  QTest::mouseClick(childNamed(w, QStringLiteral("paCheck")), Qt::LeftButton);
  checkHidden(w, gate, false);
  QCOMPARE(shownMarks(w, gate), marks);
  // The check shows the true state, as the window does without practice.
  checkState(w, gate, inputs[0] == u'1', inputs[1] == u'1');
  QCOMPARE(label(w, "paTally")->text(),
           QStringLiteral("This round: %1 of %2 right").arg(right).arg(transistorCount(gate) + 2));
  QVERIFY(label(w, "paResult")
              ->text()
              .startsWith(QStringLiteral("%1 of %2 right").arg(right).arg(transistorCount(gate) + 2)));
  // A second check of the same question counts nothing more.
  typeKey(w, Qt::Key_Return);
  QCOMPARE(practiceOf(w)->round().asked(), transistorCount(gate) + 2);
}

void TestPractice::roundCompletesAfterEveryState_data() { addGateRows(); }

void TestPractice::roundCompletesAfterEveryState() {
  QFETCH(int, gate);
  practiceChoice()->setChecked(true);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  const int questions = transistorCount(gate) + 2;
  // A wrong check first: it counts in the tally, not as a state done.
  TTruth wrong = truthOf(gate, false, false);
  wrong.current = !wrong.current;
  answerByKeys(w, wrong);
  QCOMPARE(practiceOf(w)->round().statesDone(), 0);
  QCOMPARE(label(w, "paStates")->text(), QStringLiteral("States all right: 0 of 4"));
  int asked = questions;
  int right = questions - 1;
  const bool states[4][2] = {{false, true}, {true, true}, {true, false}, {false, false}};
  for (int i = 0; i < 4; ++i) {
    const auto [a, b] = states[i];
    setInputs(w, a, b);
    checkHidden(w, gate, true);
    answerByKeys(w, truthOf(gate, a, b));
    asked += questions;
    right += questions;
    QCOMPARE(shownMarks(w, gate).count(u'R'), questions);
    QCOMPARE(label(w, "paTally")->text(), QStringLiteral("This round: %1 of %2 right").arg(right).arg(asked));
    QCOMPARE(practiceOf(w)->round().complete(), i == 3);
    QCOMPARE(label(w, "paComplete")->isVisible(), i == 3);
    if (i < 3) QCOMPARE(label(w, "paStates")->text(), QStringLiteral("States all right: %1 of 4").arg(i + 1));
  }
  QCOMPARE(label(w, "paComplete")->text(), QStringLiteral("Round complete: every state answered right."));
  // The next question starts a new round.
  clickSwitch(w, 1);
  QCOMPARE(practiceOf(w)->round().asked(), 0);
  QVERIFY(!label(w, "paComplete")->isVisible());
  QCOMPARE(label(w, "paTally")->text(), QStringLiteral("This round: 0 of 0 right"));
}

void TestPractice::switchStartsNextQuestion() {
  practiceChoice()->setChecked(true);
  TGateForm* w = openGate(2);
  QVERIFY(w != nullptr);
  typeKey(w, Qt::Key_1);
  typeKey(w, Qt::Key_Return);
  checkHidden(w, 2, false);
  // Answers are held once checked.
  typeKey(w, Qt::Key_2);
  QCOMPARE(practiceOf(w)->answers().conducts[1], std::optional<bool>());
  // The key B, as a click, changes the switch: a new question, all open.
  typeKey(w, Qt::Key_B);
  checkHidden(w, 2, true);
  QCOMPARE(practiceOf(w)->phase(), PracticeSession::Phase::Answering);
  QCOMPARE(answerButton(w, 1)->text(), QStringLiteral("?"));
  QVERIFY(!practiceOf(w)->answers().currentFlows.has_value());
  QCOMPARE(shownMarks(w, 2), QStringLiteral("----|-|-"));
  // The tally stays for the run of the window.
  QCOMPARE(practiceOf(w)->round().asked(), 6);
}

void TestPractice::keyAndMenuItemTurnItOnEverywhere() {
  TGateForm* w = openGate(1);
  QVERIFY(w != nullptr);
  auto* item = fQuorvel->findChild<QAction*>(QStringLiteral("mGatePractice"));
  typeKey(w, Qt::Key_P);
  QTRY_VERIFY(practiceChoice()->isChecked());
  QVERIFY(item->isChecked());
  for (int g = 0; g < 4; ++g)
    QVERIFY(practiceOf(gateWindow(g)) != nullptr && practiceOf(gateWindow(g))->active());
  checkHidden(w, 1, true);
  item->trigger();
  QVERIFY(!practiceChoice()->isChecked());
  for (int g = 0; g < 4; ++g) QVERIFY(!practiceOf(gateWindow(g))->active());
  checkState(w, 1, false, false);
  QVERIFY(w->control<TLabel>("laM1Status")->isVisible());
  QVERIFY(!childNamed(w, QStringLiteral("paPanel"))->isVisible());
  // The number keys are the practice's alone: off, they do nothing.
  typeKey(w, Qt::Key_1);
  QCOMPARE(practiceOf(w)->answers().conducts[0], std::optional<bool>());
}

void TestPractice::offLeavesThePixelsAsDesigned_data() { addGateRows(); }

void TestPractice::offLeavesThePixelsAsDesigned() {
  QFETCH(int, gate);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  clickSwitch(w, 1);
  const QImage before = clientPixels(w);
  practiceChoice()->setChecked(true);
  // Practice shows the "why" view's frame, its size a 1024x768 screen's
  // (a window designed taller keeps its height); the questions stand
  // where the truth table did.
  const TWhyView* view = TWhyView::of(*w);
  QVERIFY(view != nullptr && view->isShown());
  QCOMPARE(w->size(), view->shownSize());
  QVERIFY(w->width() <= 1012);
  QCOMPARE(w->height(), std::max(730, layoutOf(gate).clientHeight));
  QVERIFY(w->rect().contains(childNamed(w, QStringLiteral("paPanel"))->geometry()));
  // The view's levels, current and explanation wait for the check.
  QVERIFY(!view->schematic()->isVisible());
  QVERIFY(!view->panel()->isVisible());
  QVERIFY(!childNamed(w, QStringLiteral("paPanel"))->geometry().intersects(view->panel()->geometry()));
  typeKey(w, Qt::Key_Return);
  QVERIFY(view->schematic()->isVisible());
  QVERIFY(view->panel()->isVisible());
  QVERIFY(!childNamed(w, QStringLiteral("paPanel"))->geometry().intersects(view->panel()->geometry()));
  QVERIFY(clientPixels(w) != before);
  practiceChoice()->setChecked(false);
  QCOMPARE(w->size(), QSize(layoutOf(gate).clientWidth, layoutOf(gate).clientHeight));
  QCOMPARE(clientPixels(w), before);
}

// The view's own key shows it whole; while a question is open, practice
// keeps its levels hidden all the same; with practice off, the view is
// as the key left it.
void TestPractice::viewKeyKeepsTheAnswersHidden() {
  practiceChoice()->setChecked(true);
  TGateForm* w = openGate(0);
  QVERIFY(w != nullptr);
  const TWhyView* view = TWhyView::of(*w);
  QVERIFY(view != nullptr);
  for (int i = 0; i < 2; ++i) {
    typeKey(w, Qt::Key_V);
    QTRY_VERIFY(view->isShown());
    QVERIFY(!view->schematic()->isVisible());
    QVERIFY(!view->panel()->isVisible());
  }
  typeKey(w, Qt::Key_V);
  QVERIFY(whyChoice()->isChecked());
  practiceChoice()->setChecked(false);
  QVERIFY(view->isShown());
  QTRY_VERIFY(view->schematic()->isVisible());
  QVERIFY(view->panel()->isVisible());
  whyChoice()->setChecked(false);
}

void TestPractice::paperOfTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("paper");
  const int a4 = QPageSize::A4, letter = QPageSize::Letter;
  QTest::newRow("United States") << "en_US.UTF-8" << letter;
  QTest::newRow("Canada, French") << "fr_CA.UTF-8" << letter;
  QTest::newRow("Mexico, with a modifier") << "es_MX.UTF-8@euro" << letter;
  QTest::newRow("Chile") << "es_CL" << letter;
  QTest::newRow("the Philippines") << "en_PH.UTF-8" << letter;
  QTest::newRow("Spain") << "es_ES.UTF-8" << a4;
  QTest::newRow("United Kingdom") << "en_GB.UTF-8" << a4;
  QTest::newRow("Brazil") << "pt_BR.UTF-8" << a4;
  QTest::newRow("China") << "zh_CN.UTF-8" << a4;
  QTest::newRow("a language alone") << "en" << a4;
  QTest::newRow("C") << "C.UTF-8" << a4;
  QTest::newRow("POSIX") << "POSIX" << a4;
  QTest::newRow("nothing") << "" << a4;
}

void TestPractice::paperOfTheLocale() {
  QFETCH(QString, locale);
  QTEST(int(paperFromLocaleName(locale)), "paper");
}

QTEST_MAIN(TestPractice)
#include "test_practice.moc"
