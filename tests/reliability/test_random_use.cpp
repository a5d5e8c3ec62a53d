// Random use of the whole program, checked after every step against a
// model of what it should show. The model is written here from the
// program's described behaviour alone: it never runs the program's circuit
// routines nor reads its element records; the only thing it takes from the
// program's sources is the designed geometry of the layout tables.
//
// QUORVEL_SEED picks the sequence (default below), QUORVEL_EVENTS its
// length. A failure prints the seed and the steps that led to it.
#include "gates/gatemode.h"
#include "practice/practicepanel.h"
#include "support/gatewindows.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::uint64_t kDefaultSeed = 20220901;
constexpr long kDefaultEvents = 3000;

// What the program is described to do with a switch lever.
constexpr int kAreaWidth = 70;
constexpr int kAreaHeight = 34;
constexpr int kTravel = 10;     // a closed switch's lever stands this much lower
constexpr int kAreaMargin = 2;  // the click area starts this far above the handle

// splitmix64: small, and the same sequence on every platform.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
  std::uint64_t state_;
};

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const QByteArray v = qgetenv(name);
  if (v.isEmpty()) return fallback;
  bool ok = false;
  const qulonglong n = v.toULongLong(&ok, 0);
  if (!ok) qFatal("%s=%s is not a number", name, v.constData());
  return n;
}

int rowIndex(const TFormSpec& spec, const char* name) {
  for (std::size_t i = 0; i < spec.controls.size(); ++i)
    if (qstrcmp(spec.controls[i].name, name) == 0) return static_cast<int>(i);
  qFatal("%s has no control %s in its layout", spec.name, name);
}

bool isWindowed(TControlKind k) {
  return k == TControlKind::StaticText || k == TControlKind::Memo || k == TControlKind::StringGrid ||
         k == TControlKind::RadioButton;
}

// ---------------------------------------------------------------- model

// Practice in one gate window as it is described: the answers given to
// the question of the state shown, whether it is checked, and the round's
// tally (every answer checked, the right ones, the states answered all
// right once; complete with all four, after which the next question
// starts a new round).
struct PracticeModel {
  std::array<std::optional<bool>, 4> conducts{};
  std::optional<bool> current;
  int output = -1;  // index into the gate's output choices
  bool checked = false;
  int right = 0;
  int asked = 0;
  std::array<bool, 4> done{};
};

// One gate window as the person using the program should see it.
struct GateModel {
  bool activated = false;  // shown and activated at least once
  std::array<bool, 2> closed{};
  PracticeModel practice;
};

struct ProgramModel {
  int chosen = -1;   // the checked radio button, -1 none
  int visible = -1;  // the gate window on screen, -1 none
  bool why = false;
  bool practice = false;
  std::array<GateModel, 4> gates{};
};

// The output's choices in the order the keys cycle them: high, then low,
// or for a gate with a pull-up resistor low at 0 V and low above it.
int outputChoiceCount(int gate) { return transistorCount(gate) == 4 ? 2 : 3; }

// The true answers of a state, from the gate's described logic: N channel
// M1, M2 conduct with A, B, P channel M3, M4 without; current flows from
// +5V to 0V only through the pull-up resistor of a low output, which a
// conducting transistor's resistance leaves a little above 0 V.
struct Truth {
  std::array<bool, 4> conducts{};
  bool current = false;
  int output = 0;
};
Truth truthOf(int gate, bool a, bool b) {
  Truth t;
  t.conducts = {a, b, !a, !b};
  const bool high = outputLit(gate, a, b);
  const bool resistor = transistorCount(gate) == 2;
  t.current = resistor && !high;
  t.output = high ? 0 : resistor ? 2 : 1;
  return t;
}

// A new question: every answer open; a complete round starts afresh.
void ask(PracticeModel& p) {
  if (std::count(p.done.begin(), p.done.end(), true) == 4) p = PracticeModel{};
  p.conducts = {};
  p.current.reset();
  p.output = -1;
  p.checked = false;
}

void checkModel(PracticeModel& p, int gate, bool a, bool b) {
  if (p.checked) return;
  const Truth t = truthOf(gate, a, b);
  const int n = transistorCount(gate);
  int right = 0;
  for (int k = 0; k < n; ++k) right += p.conducts[k] == t.conducts[k];
  right += p.current == t.current;
  right += p.output == t.output;
  p.right += right;
  p.asked += n + 2;
  if (right == n + 2) p.done[(a ? 2 : 0) + (b ? 1 : 0)] = true;
  p.checked = true;
}

// The fixed facts about one window: its controls and designed geometry.
struct GateView {
  TGateForm* window = nullptr;
  const TFormSpec* layout = nullptr;
  std::array<TShape*, 3> lamps{};   // A, B, out
  std::array<TLabel*, 4> status{};  // M1..M4 (M3, M4 only in CMOS)
  std::array<TShape*, 2> bladeH{};  // per input
  std::array<TShape*, 2> handleV{};
  std::array<TImage*, 2> area{};
  std::array<int, 2> areaLeft{};
  std::array<int, 2> areaDesignedTop{};
  std::array<int, 2> restTopH{};
  std::array<int, 2> restTopV{};
  // Boxes of controls stacked above a click area that reach into the
  // space it can ever occupy: click points there are not generated.
  std::array<std::vector<QRect>, 2> coveredBy{};
};

// Where input k's click area stands in the model.
QRect areaBox(const GateView& v, const GateModel& m, int k) {
  int top = v.areaDesignedTop[k];
  if (m.activated) top = v.restTopV[k] + (m.closed[k] ? kTravel : 0) - kAreaMargin;
  return {v.areaLeft[k], top, kAreaWidth, kAreaHeight};
}

QString captionText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString captionText(int v) { return QString::number(v); }
QString captionText(const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); }
QString captionText(TBrushStyle v) {
  switch (v) {
    case bsSolid: return QStringLiteral("bsSolid");
    case bsClear: return QStringLiteral("bsClear");
    case bsBDiagonal: return QStringLiteral("bsBDiagonal");
    case bsDiagCross: return QStringLiteral("bsDiagCross");
  }
  return QStringLiteral("brush %1").arg(int(v));
}
QString captionText(const std::optional<bool>& v) {
  return v.has_value() ? captionText(*v) : QStringLiteral("open");
}
QString textColour(TColor c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')); }

// ---------------------------------------------------------------- log

enum class Kind : std::uint8_t { Click, Choose, Revisit, CloseBox, ToggleWhy, TogglePractice, Answer };

struct Step {
  Kind kind;
  std::int8_t gate;  // window clicked / radio chosen / window closed
  std::int16_t x, y;
  std::int8_t hit;  // model: input whose switch the click toggles, -1 none; the answer key
};

// The practice keys: 1 to 4 a transistor, I the current, O the output,
// Return the check.
constexpr Qt::Key kAnswerKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3,     Qt::Key_4,
                                   Qt::Key_I, Qt::Key_O, Qt::Key_Return};

QString describe(const Step& s) {
  switch (s.kind) {
    case Kind::Click:
      return QStringLiteral("click gate %1 at %2,%3 (%4)")
          .arg(s.gate)
          .arg(s.x)
          .arg(s.y)
          .arg(s.hit < 0 ? QStringLiteral("no switch") : QStringLiteral("switch %1").arg(s.hit + 1));
    case Kind::Choose: return QStringLiteral("choose radio rbGate%1").arg(s.gate + 1);
    case Kind::Revisit:
      return s.gate < 0 ? QStringLiteral("activate the selector")
                        : QStringLiteral("activate the selector, back to gate %1").arg(s.gate);
    case Kind::CloseBox: return QStringLiteral("close box of gate %1").arg(s.gate);
    case Kind::ToggleWhy: return QStringLiteral("Gate > Show why");
    case Kind::TogglePractice: return QStringLiteral("Gate > Practice");
    case Kind::Answer:
      return QStringLiteral("gate %1: practice key %2")
          .arg(s.gate)
          .arg(QKeySequence(kAnswerKeys[s.hit]).toString());
  }
  return {};
}

// ---------------------------------------------------------------- test

class TestRandomUse : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void randomUse();

private:
  void bind();
  QString mismatches(const QWidget* expectedActive) const;
  QPoint clickPoint(int gate, Random& rng, int& hit) const;
  bool waitActive(QWidget* w) const;
  void report(const QString& what, long index) const;

  std::unique_ptr<TApplication> app_;
  std::array<GateView, 4> views_{};
  std::array<TRadioButton*, 4> radios_{};
  ProgramModel model_;
  std::uint64_t seed_ = kDefaultSeed;
  std::vector<Step> log_;
};

// The offscreen platform cannot raise windows and says so at every showActivated():
// keep that out of the log of a long run, pass everything else on.
QtMessageHandler gPreviousHandler = nullptr;

void dropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text == QLatin1String("This plugin does not support raise()")) return;
  gPreviousHandler(type, context, text);
}

void TestRandomUse::initTestCase() {
  gPreviousHandler = qInstallMessageHandler(dropRaiseNotice);
  app_ = startProgram();
  QVERIFY(waitActive(fQuorvel));
  bind();
}

void TestRandomUse::cleanupTestCase() {
  app_.reset();
  qInstallMessageHandler(gPreviousHandler);
}

// Finds the controls the checks read and takes the designed geometry from
// the layout tables.
void TestRandomUse::bind() {
  for (int k = 0; k < 4; ++k) {
    const QByteArray name = QStringLiteral("rbGate%1").arg(k + 1).toLatin1();
    radios_[k] = fQuorvel->control<TRadioButton>(name.constData());
    QVERIFY(radios_[k] != nullptr);
  }
  // The model here knows four gates; the program's table must hold as many.
  QCOMPARE(gateCount(), int(views_.size()));
  for (int g = 0; g < 4; ++g) {
    GateView& v = views_[g];
    v.window = gateWindow(g);
    v.layout = &layoutOf(g);
    QVERIFY(v.window != nullptr);
    auto need = [&](auto* c, const char* name) {
      if (c == nullptr) qFatal("%s has no control %s", v.layout->name, name);
      return c;
    };
    const char* lamps[] = {"shLed1", "shLed2", "shLed3"};
    for (int i = 0; i < 3; ++i) v.lamps[i] = need(v.window->control<TShape>(lamps[i]), lamps[i]);
    const int transistors = transistorCount(g);
    for (int i = 0; i < transistors; ++i) {
      const QByteArray name = QStringLiteral("laM%1Status").arg(i + 1).toLatin1();
      v.status[i] = need(v.window->control<TLabel>(name.constData()), name.constData());
    }
    const std::span<const TControlRow> rows = v.layout->controls;
    std::array<QRect, 2> sweptBoxes;
    for (int k = 0; k < 2; ++k) {
      const QByteArray h = QStringLiteral("shSwitch%1H").arg(k + 1).toLatin1();
      const QByteArray vv = QStringLiteral("shSwitch%1V").arg(k + 1).toLatin1();
      const QByteArray a = QStringLiteral("imSwitch%1").arg(k + 1).toLatin1();
      v.bladeH[k] = need(v.window->control<TShape>(h.constData()), h.constData());
      v.handleV[k] = need(v.window->control<TShape>(vv.constData()), vv.constData());
      v.area[k] = need(v.window->control<TImage>(a.constData()), a.constData());
      const int areaRow = rowIndex(*v.layout, a.constData());
      v.areaLeft[k] = rows[areaRow].left;
      v.areaDesignedTop[k] = rows[areaRow].Top;
      v.restTopH[k] = rows[rowIndex(*v.layout, h.constData())].Top;
      v.restTopV[k] = rows[rowIndex(*v.layout, vv.constData())].Top;

      // Every place the click area can stand: designed, open, closed.
      const int lowest = std::min(v.areaDesignedTop[k], v.restTopV[k] - kAreaMargin);
      const int highest = std::max(v.areaDesignedTop[k], v.restTopV[k] + kTravel - kAreaMargin);
      const QRect swept(v.areaLeft[k], lowest, kAreaWidth, highest - lowest + kAreaHeight);
      sweptBoxes[k] = swept;
      for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TControlRow& r = rows[i];
        if (i == areaRow || (i < areaRow && !isWindowed(r.kind))) continue;
        QRect box(r.left, r.Top, r.width, r.height);
        // Labels size themselves to their caption: allow for that.
        if (r.kind == TControlKind::Label) box.adjust(-2, -2, 12, 8);
        if (box.intersects(swept)) v.coveredBy[k].push_back(box);
      }
    }
    // The model's hit test assumes the two areas never overlap.
    QVERIFY2(!sweptBoxes[0].intersects(sweptBoxes[1]), v.layout->name);
  }
}

bool TestRandomUse::waitActive(QWidget* w) const { return waitUntilActive(w); }

// A click point in the window's client area: half of them inside a click
// area where the model has it, the others anywhere. Points on a control
// stacked above a click area are avoided. hit: the input the model expects
// the click to toggle, or -1.
QPoint TestRandomUse::clickPoint(int gate, Random& rng, int& hit) const {
  const GateView& v = views_[gate];
  const GateModel& m = model_.gates[gate];
  for (;;) {
    QPoint p;
    // While practising, the answers and the panel of questions stand over
    // the schematic and the truth table: clicks only on the switches then.
    if (rng.below(2) == 0 || model_.practice) {
      const QRect box = areaBox(v, m, rng.below(2));
      p = QPoint(box.left() + rng.below(box.width()), box.top() + rng.below(box.height()));
    } else {
      p = QPoint(rng.below(v.layout->clientWidth), rng.below(v.layout->clientHeight));
    }
    bool covered = false;
    hit = -1;
    for (int k = 0; k < 2; ++k) {
      for (const QRect& c : v.coveredBy[k]) covered = covered || c.contains(p);
      const QRect box = areaBox(v, m, k);
      // x in [left, left + width), y in [top, top + height)
      if (p.x() >= box.left() && p.x() < box.left() + kAreaWidth && p.y() >= box.top() &&
          p.y() < box.top() + kAreaHeight)
        hit = k;
    }
    if (!covered) return p;
  }
}

// Every difference between what the program shows and the model.
QString TestRandomUse::mismatches(const QWidget* expectedActive) const {
  QStringList out;
  auto differ = [&](const QString& what, const auto& actual, const auto& expected) {
    if (actual != expected)
      out << QStringLiteral("%1: shows %2, expected %3")
                 .arg(what, captionText(actual), captionText(expected));
  };
  differ(QStringLiteral("selector visible"), fQuorvel->isVisible(), true);
  differ(QStringLiteral("CurrentGate()"), fQuorvel->CurrentGate(), model_.chosen);
  for (int k = 0; k < 4; ++k)
    differ(QStringLiteral("rbGate%1 checked").arg(k + 1), radios_[k]->isChecked(), model_.chosen == k);
  if (expectedActive != nullptr && QApplication::activeWindow() != expectedActive)
    out << QStringLiteral("active window: %1, expected %2")
               .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                 : QStringLiteral("none"),
                    expectedActive->objectName());

  for (int g = 0; g < 4; ++g) {
    const GateView& v = views_[g];
    const GateModel& m = model_.gates[g];
    const QString w = QString::fromLatin1(v.layout->name);
    differ(w + QStringLiteral(" visible"), v.window->isVisible(), model_.visible == g);

    auto style = [](bool lit) { return lit ? bsSolid : bsDiagCross; };
    const bool a = m.closed[0], b = m.closed[1];
    const TBrushStyle lampA = m.activated ? style(a) : bsBDiagonal;
    const TBrushStyle lampB = m.activated ? style(b) : bsBDiagonal;
    const TBrushStyle lampOut = m.activated ? style(outputLit(g, a, b)) : bsSolid;
    differ(w + QStringLiteral(".shLed1 brush"), v.lamps[0]->brushStyle(), lampA);
    differ(w + QStringLiteral(".shLed2 brush"), v.lamps[1]->brushStyle(), lampB);
    differ(w + QStringLiteral(".shLed3 brush"), v.lamps[2]->brushStyle(), lampOut);

    // M1, M2 are N-channel on inputs A, B; M3, M4 P-channel on A, B.
    const int transistors = transistorCount(g);
    for (int i = 0; i < transistors; ++i) {
      const bool pChannel = i >= 2;
      const bool input = (i % 2 == 0) ? a : b;
      const bool on = m.activated ? (pChannel ? !input : input) : pChannel;
      QString caption = on ? QStringLiteral("on") : QStringLiteral("off");
      if (!m.activated) caption = QLatin1Char(' ') + caption + QLatin1Char(' ');
      const QString l = w + QStringLiteral(".laM%1Status").arg(i + 1);
      differ(l + QStringLiteral(" caption"), v.status[i]->caption(), caption);
      differ(l + QStringLiteral(" colour"), textColour(v.status[i]->fontColor()),
             textColour(on ? clLime : clRed));
    }

    // What the window shows beside its designed controls.
    const GateMode mode = model_.practice
                              ? (m.practice.checked ? GateMode::PracticeChecked : GateMode::PracticeAsking)
                          : model_.why ? GateMode::Why
                                       : GateMode::Plain;
    differ(w + QStringLiteral(" mode"), int(v.window->mode()), int(mode));
    const bool grown = model_.why || model_.practice;
    differ(w + QStringLiteral(" width"), v.window->width() > v.layout->clientWidth, grown);
    differ(w + QStringLiteral(" truth table hidden"), v.window->truthTable()->isHidden(), model_.practice);
    differ(w + QStringLiteral(" status hidden"), v.status[0]->isHidden(), mode == GateMode::PracticeAsking);
    if (const TGatePractice* p = TGatePractice::of(*v.window); p != nullptr && p->built()) {
      const PracticeModel& pm = m.practice;
      differ(w + QStringLiteral(" tally right"), p->round().right(), pm.right);
      differ(w + QStringLiteral(" tally asked"), p->round().asked(), pm.asked);
      differ(w + QStringLiteral(" states done"), p->round().statesDone(),
             int(std::count(pm.done.begin(), pm.done.end(), true)));
      if (model_.practice) {
        differ(w + QStringLiteral(" checked"), p->phase() == PracticeSession::Phase::Checked, pm.checked);
        for (int i = 0; i < transistors; ++i)
          differ(w + QStringLiteral(" answer M%1").arg(i + 1), captionText(p->answers().conducts[i]),
                 captionText(pm.conducts[i]));
        differ(w + QStringLiteral(" answer current"), captionText(p->answers().currentFlows),
               captionText(pm.current));
      }
    }

    for (int k = 0; k < 2; ++k) {
      const int drop = m.activated && m.closed[k] ? kTravel : 0;
      const QString s = w + QStringLiteral(".switch%1 ").arg(k + 1);
      differ(s + QStringLiteral("blade top"), v.bladeH[k]->y(), v.restTopH[k] + drop);
      differ(s + QStringLiteral("handle top"), v.handleV[k]->y(), v.restTopV[k] + drop);
      differ(s + QStringLiteral("click area top"), v.area[k]->y(), areaBox(v, m, k).top());
      differ(s + QStringLiteral("click area left"), v.area[k]->x(), v.areaLeft[k]);
    }
  }
  return out.join(QLatin1Char('\n'));
}

void TestRandomUse::report(const QString& what, long index) const {
  constexpr std::size_t kShown = 2000;
  std::fprintf(stderr, "random use failed after step %ld of seed %llu\n", index,
               static_cast<unsigned long long>(seed_));
  const std::size_t first = log_.size() > kShown ? log_.size() - kShown : 0;
  if (first > 0)
    std::fprintf(stderr, "(steps 0..%zu left out: replay with QUORVEL_SEED=%llu QUORVEL_EVENTS=%ld)\n",
                 first - 1, static_cast<unsigned long long>(seed_), index + 1);
  for (std::size_t i = first; i < log_.size(); ++i)
    std::fprintf(stderr, "  %6zu %s\n", i, qPrintable(describe(log_[i])));
  std::fprintf(stderr, "%s\n", qPrintable(what));
}

void TestRandomUse::randomUse() {
  seed_ = envNumber("QUORVEL_SEED", kDefaultSeed);
  const long events = static_cast<long>(envNumber("QUORVEL_EVENTS", kDefaultEvents));
  qInfo("seed %llu, %ld events", static_cast<unsigned long long>(seed_), events);
  Random rng(seed_);
  log_.clear();
  log_.reserve(static_cast<std::size_t>(events));
  long clicks = 0, toggles = 0, practiceToggles = 0, checks = 0;

  {
    const QString start = mismatches(fQuorvel);
    if (!start.isEmpty()) {
      report(start, -1);
      QFAIL("the start state differs from the model");
    }
  }

  auto check = [&](long i, const QWidget* active) {
    const QString m = mismatches(active);
    if (m.isEmpty()) return true;
    report(m, i);
    return false;
  };
  auto waitFor = [&](long i, QWidget* w) {
    if (waitActive(w)) return true;
    report(QStringLiteral("%1 never became active").arg(w->objectName()), i);
    return false;
  };

  for (long i = 0; i < events; ++i) {
    const int shown = model_.visible;
    // With a gate window on screen: mostly clicks; without: mostly choices.
    const int roll = rng.below(100);
    Kind kind;
    if (roll >= 96)
      kind = roll == 99 ? Kind::TogglePractice : Kind::ToggleWhy;
    else if (shown < 0)
      kind = roll < 80 ? Kind::Choose : Kind::Revisit;
    else if (model_.practice && roll < 30)
      kind = Kind::Answer;
    else if (roll < 55)
      kind = Kind::Click;
    else if (roll < 75)
      kind = Kind::Choose;
    else if (roll < 88)
      kind = Kind::Revisit;
    else
      kind = Kind::CloseBox;

    Step step{kind, -1, 0, 0, -1};
    const QWidget* active = nullptr;  // the window that must be active after the step
    switch (kind) {
      case Kind::Click: {
        int hit = -1;
        const QPoint p = clickPoint(shown, rng, hit);
        step = {kind, std::int8_t(shown), std::int16_t(p.x()), std::int16_t(p.y()), std::int8_t(hit)};
        log_.push_back(step);
        clickWindowAt(views_[shown].window, p);
        QCoreApplication::processEvents();
        ++clicks;
        if (hit >= 0) {
          model_.gates[shown].closed[hit] = !model_.gates[shown].closed[hit];
          ask(model_.gates[shown].practice);
          ++toggles;
        }
        active = views_[shown].window;
        break;
      }
      case Kind::Choose: {
        const int r = rng.below(4);
        step.gate = std::int8_t(r);
        log_.push_back(step);
        chooseGate(r);
        if (QTest::currentTestFailed()) {
          report(QStringLiteral("no radio button rbGate%1").arg(r + 1), i);
          return;
        }
        if (r != model_.chosen) {
          model_.chosen = r;
          model_.visible = r;
          model_.gates[r].activated = true;
          model_.gates[r].closed = {false, false};
          ask(model_.gates[r].practice);
          if (!waitFor(i, views_[r].window)) QFAIL("a chosen gate window did not become active");
          active = views_[r].window;
        } else {
          QCoreApplication::processEvents();
          active = shown >= 0 ? views_[shown].window : nullptr;
        }
        break;
      }
      case Kind::Revisit: {
        step.gate = std::int8_t(shown);
        log_.push_back(step);
        fQuorvel->activateWindow();
        if (!waitFor(i, fQuorvel)) QFAIL("the selector did not become active");
        if (!check(i, fQuorvel)) QFAIL("the program differs from the model with the selector active");
        active = fQuorvel;
        if (shown >= 0) {
          views_[shown].window->activateWindow();
          if (!waitFor(i, views_[shown].window)) QFAIL("the gate window did not become active again");
          model_.gates[shown].closed = {false, false};
          ask(model_.gates[shown].practice);
          active = views_[shown].window;
        }
        break;
      }
      case Kind::CloseBox: {
        step.gate = std::int8_t(shown);
        log_.push_back(step);
        views_[shown].window->close();
        QCoreApplication::processEvents();
        model_.visible = -1;
        break;
      }
      case Kind::ToggleWhy:
      case Kind::TogglePractice: {
        log_.push_back(step);
        const bool practice = kind == Kind::TogglePractice;
        (practice ? practiceChoice() : whyChoice())->toggle();
        QCoreApplication::processEvents();
        if (practice) {
          model_.practice = !model_.practice;
          // Practice begins with a question in every gate window.
          if (model_.practice)
            for (GateModel& g : model_.gates) ask(g.practice);
          ++practiceToggles;
        } else {
          model_.why = !model_.why;
        }
        active = shown >= 0 ? views_[shown].window : nullptr;
        break;
      }
      case Kind::Answer: {
        const int transistors = transistorCount(shown);
        // A transistor's key, I, O or Return.
        const int pick = rng.below(transistors + 3);
        const int key = pick < transistors ? pick : 4 + (pick - transistors);
        step.gate = std::int8_t(shown);
        step.hit = std::int8_t(key);
        log_.push_back(step);
        QTest::keyClick(views_[shown].window, kAnswerKeys[key]);
        QCoreApplication::processEvents();
        GateModel& g = model_.gates[shown];
        PracticeModel& p = g.practice;
        if (key == 6) {
          checkModel(p, shown, g.closed[0], g.closed[1]);
          ++checks;
        } else if (!p.checked) {
          if (key < 4) p.conducts[key] = !p.conducts[key].has_value() ? true : !*p.conducts[key];
          if (key == 4) p.current = !p.current.has_value() ? true : !*p.current;
          if (key == 5) p.output = (p.output + 1) % outputChoiceCount(shown);
        }
        active = views_[shown].window;
        break;
      }
    }
    if (!check(i, active)) QFAIL("the program differs from the model");
  }
  qInfo("%ld clicks, %ld of them on a switch; practice turned on or off %ld times, %ld checks", clicks,
        toggles, practiceToggles, checks);
  // Leave the choices as a fresh program has them.
  whyChoice()->setChecked(false);
  practiceChoice()->setChecked(false);
  // A run whose clicks never reached a switch would prove little.
  if (events >= 100) QVERIFY2(toggles > 0, "no click toggled a switch");
  if (events >= 1000) QVERIFY2(checks > 0, "no answers were ever checked");
}

}  // namespace

QTEST_MAIN(TestRandomUse)
#include "test_random_use.moc"
