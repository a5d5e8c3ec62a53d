// The four gate windows, driven through real input: clicks delivered to
// the window at points of its client area, activation, and what the
// window then shows, down to the pixels of lamps and picture leads.
#include "support/gatewindows.h"

#include "gates/controlnames.h"
#include "pictures/pictures.h"
#include "why/whyview.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

#include <functional>
#include <optional>

namespace {

// Turns a layout row into a QRect, whose right() and bottom() are the last pixels inside: a row
// with left 10 and width 3 covers columns 10 to 12. The wire checks further down add 1 to those
// values for that reason.
QRect designedBox(const TControlRow& r) { return {r.left, r.Top, r.width, r.height}; }

// A point of a gate window that a row clicks: found from a control's box,
// or none if the window has no control of that name.
using TPlace = std::function<std::optional<QPoint>(TGateForm* w, int gate)>;

// From the control's designed box.
TPlace designed(const char* name, std::function<QPoint(const QRect&)> point) {
  // The lambda is stored in a test data row and runs long after this call has returned, so it
  // captures by value. For the name this copies just the pointer, so callers must pass a string
  // that lives on, such as a literal.
  return [=](TGateForm*, int gate) -> std::optional<QPoint> {
    // The lookup runs when the test row does, with that row's gate, so one TPlace can serve
    // several gates whose layouts put the control in different places.
    for (const TControlRow& r : layoutOf(gate).controls)
      if (qstrcmp(r.name, name) == 0) return point(designedBox(r));
    // The caller has to check for this: clicksBesideClickAreasChangeNothing turns an empty result
    // into a failure with its own message.
    return std::nullopt;
  };
}

// From the box where the control stands now.
TPlace live(const char* name, std::function<QPoint(const QRect&)> point) {
  // Reads the geometry at the moment of the call, so a place asked for after the switches were
  // clicked follows the control to its new position. The designed box could not do that.
  return [=](TGateForm* w, int) -> std::optional<QPoint> {
    if (const auto* c = w->control<QWidget>(name)) return point(c->geometry());
    return std::nullopt;
  };
}

// What the window shows of its circuit.
struct Shown {
  // Entries 0 to 2 belong to switch 1 and entries 3 to 5 to switch 2. statesByClicks relies on
  // this grouping to pick out the switch that was not clicked.
  int tops[6];  // shSwitch1H, shSwitch1V, imSwitch1, shSwitch2H, shSwitch2V, imSwitch2
  TBrushStyle lamps[3];
  // Slots of status labels the window does not have hold an empty string here and clDefault in
  // colors, so they compare equal between two snapshots of the same window.
  QString captions[4];
  TColor colors[4];
  // Compares everything the snapshot holds, so a test can ask whether a click changed anything
  // without naming the part that should have moved.
  bool operator==(const Shown& o) const {
    for (int i = 0; i < 6; ++i)
      if (tops[i] != o.tops[i]) return false;
    for (int i = 0; i < 3; ++i)
      if (lamps[i] != o.lamps[i]) return false;
    for (int i = 0; i < 4; ++i)
      if (captions[i] != o.captions[i] || colors[i] != o.colors[i]) return false;
    return true;
  }
};

// Must stay in the order of Shown::tops, because observe fills that array by index from these
// names.
const char* const kLevers[] = {"shSwitch1H", "shSwitch1V", "imSwitch1",
                               "shSwitch2H", "shSwitch2V", "imSwitch2"};

// Takes a snapshot by value, so it stays as it was while later clicks change the window. Two
// snapshots around an action show whether it had an effect.
Shown observe(TGateForm* w) {
  Shown s{};
  // Levers and lamps are used without a null check, so a gate window has to have all of these
  // names. Just the status labels below may be absent.
  for (int i = 0; i < 6; ++i) s.tops[i] = w->control<QWidget>(kLevers[i])->y();
  const char* lamps[] = {"shLed1", "shLed2", "shLed3"};
  for (int i = 0; i < 3; ++i) s.lamps[i] = w->control<TShape>(lamps[i])->brushStyle();
  for (int i = 0; i < 4; ++i) {
    // Control names count from 1 and the arrays from 0, so i = 2 looks for laM3Status. The
    // temporary byte array lives until the end of the whole statement, long enough for the lookup.
    auto* l = w->control<TLabel>(QStringLiteral("laM%1Status").arg(i + 1).toLatin1().constData());
    s.captions[i] = l != nullptr ? l->text() : QString();
    s.colors[i] = l != nullptr ? l->fontColor() : clDefault;
  }
  return s;
}

// Output of the window's own truth table for inputs a, b.
std::optional<bool> gridOutput(TGateForm* w, bool a, bool b) {
  // Finds the row by the text of its two input cells instead of computing an index, so the order
  // of the rows does not matter. Cells are addressed column first: cell(2, r) is the output of row
  // r.
  auto* g = w->control<TStringGrid>("sgTruthTable");
  // Row 0 holds the headings. Cell texts are trimmed before comparing, since they may be padded
  // with blanks as the headings are.
  for (int r = 1; r < g->rowCount(); ++r) {
    if (g->cell(0, r).trimmed() == (a ? "1" : "0") && g->cell(1, r).trimmed() == (b ? "1" : "0"))
      return g->cell(2, r).trimmed() == "1";
  }
  // Keeps a missing row apart from a row whose output is 0, which a plain bool could not do.
  return std::nullopt;
}

// An exact match without tolerance: a pixel blended with its neighbour, such as (255, 255, 40),
// does not count as yellow.
bool isYellow(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 0; }

// How many pixels of a patch around the lamp's centre are yellow.
std::pair<int, int> lampPatch(TGateForm* w, const char* lamp) {
  // Client coordinates index the image directly, so the control's geometry can be used as pixel
  // positions without conversion.
  const QImage img = clientPixels(w);
  const QPoint c = w->control<TShape>(lamp)->geometry().center();
  int yellow = 0, other = 0;
  // Covers 13 by 13 pixels, so the two counts add up to 169. The patch has to stay within the
  // lamp's fill: a pixel of its outline would be counted as other and break the tests that expect
  // a solid lamp to have none.
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) (isYellow(img.pixel(c.x() + dx, c.y() + dy)) ? yellow : other)++;
  return {yellow, other};
}

}  // namespace

// Lets a TPlace be stored in a test data column and fetched again. The macro specializes a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TPlace)

class TestGateWindows : public TProgramTest {
  Q_OBJECT
private slots:
  // Qt Test pairs slots by name: the one ending in _data fills the table, then the test runs once
  // for each row. Tests run in the order of their declaration here.
  void boundControls_data() { addGateRows(); }
  void boundControls();
  void renamedControlIsMissing_data();
  void renamedControlIsMissing();
  void frame_data();
  void frame();
  void designedStateBeforeFirstActivation_data();
  void designedStateBeforeFirstActivation();
  void statesByClicks_data();
  void statesByClicks();
  void secondClickUndoesFirst_data();
  void secondClickUndoesFirst();
  void clicksBesideClickAreasChangeNothing_data();
  void clicksBesideClickAreasChangeNothing();
  void reactivationGivesRestState_data();
  void reactivationGivesRestState();
  void subscripts_data();
  void subscripts();
  void clickAreasHintAndCursor_data();
  void clickAreasHintAndCursor();
  void lampFill_data();
  void lampFill();
  void leadsMeetTheirWires_data();
  void leadsMeetTheirWires();
  void stacking_data();
  void stacking();
  void accessibleNamesFollowTheCircuit_data();
  void accessibleNamesFollowTheCircuit();
};

// The rows must carry an int column called gate, because QFETCH looks columns up by name and type.
void TestGateWindows::frame_data() { addGateRows(); }

void TestGateWindows::frame() {
  QFETCH(int, gate);
  TGateForm* w = gateWindow(gate);
  const TFormSpec& spec = layoutOf(gate);
  // The window already exists with its controls while hidden. The checks that follow do not open
  // it.
  QVERIFY(!w->isVisible());
  QCOMPARE(w->windowTitle(), QStringLiteral("MOSFET logic gates"));
  QCOMPARE(w->pos(), QPoint(spec.left, spec.Top));
  QCOMPARE(w->size(), QSize(spec.clientWidth, spec.clientHeight));
  QCOMPARE(w->client(), static_cast<QWidget*>(w));  // no menu bar
  QCOMPARE(w->font().pixelSize(), 18);
  const Qt::WindowFlags flags = w->windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  // Fails if either of the two buttons is present, since the mask joins both flags.
  QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  // Every control of the layout, where it was designed (labels keep left
  // and top, their size follows the caption).
  int drawn = 0;
  for (const TControlRow& r : spec.controls) {
    QWidget* c = w->control<QWidget>(r.name);
    QVERIFY2(c != nullptr, r.name);
    if (r.kind == TControlKind::Label) {
      QCOMPARE(c->pos(), QPoint(r.left, r.Top));
    } else if (qstrncmp(r.name, "imSwitch", 8) != 0) {
      // Reached by neither labels nor the two click areas, whose first eight letters are skipped
      // above. The designed tops of the click areas are checked in
      // designedStateBeforeFirstActivation.
      QCOMPARE(c->geometry(), designedBox(r));
    }
    if (r.kind == TControlKind::Shape || r.kind == TControlKind::Image || r.kind == TControlKind::Label)
      ++drawn;
  }
  // The memos and the grid take no focus; the grid is disabled.
  QCOMPARE(w->control<TMemo>("edGate")->focusPolicy(), Qt::NoFocus);
  QCOMPARE(w->control<TMemo>("edMosfet")->focusPolicy(), Qt::NoFocus);
  QVERIFY(w->control<TMemo>("edMosfet")->isReadOnly());
  auto* grid = w->control<TStringGrid>("sgTruthTable");
  QVERIFY(!grid->isEnabled());
  QCOMPARE(grid->columnCount(), 3);
  // One heading row and one row for each of the four input combinations.
  QCOMPARE(grid->rowCount(), 5);
  QCOMPARE(grid->cell(0, 0), QStringLiteral("    A"));
  QCOMPARE(grid->cell(2, 0), QStringLiteral("  Out"));
  // The argument order differs from cell: item takes the row first, as in QTableWidget. So item(1,
  // 0) on the next line is a data cell of the first column, not the heading of the second.
  QVERIFY(grid->item(0, 0)->font().bold());
  QVERIFY(!grid->item(1, 0)->font().bold());
  // The whole table is visible: rows fit the grid, columns fill it.
  int width = 0;
  for (int c = 0; c < 3; ++c) width += grid->columnWidth(c);
  // Equality rules out both a gap at the right edge and columns that would need scrolling.
  QCOMPARE(width, grid->viewport()->width());
  // Row 4 is the last one, so if its lower edge fits the viewport, the rows above it fit as well.
  QVERIFY(grid->rowViewportPosition(4) + grid->rowHeight(4) <= grid->viewport()->height());
  for (bool a : {false, true})
    for (bool b : {false, true}) {
      // The optional is checked before it is read, so a table without this combination fails the
      // row instead of reading an empty value.
      const std::optional<bool> out = gridOutput(w, a, b);
      QVERIFY(out.has_value());
      QCOMPARE(*out, outputLit(gate, a, b));
    }
  // A layout with no drawn controls would otherwise pass the loop above without comparing anything
  // drawn.
  QVERIFY(drawn > 0);
}

void TestGateWindows::designedStateBeforeFirstActivation_data() { addGateRows(); }

void TestGateWindows::designedStateBeforeFirstActivation() {
  QFETCH(int, gate);
  // Fetches the window without activating it. The designed values can be seen just until openGate
  // below, because activation replaces them with the rest state.
  TGateForm* w = gateWindow(gate);
  // Designed: hatched input lamps, solid output lamp, the stored captions
  // with their blanks, click areas at their designed tops.
  QCOMPARE(w->control<TShape>("shLed1")->brushStyle(), bsBDiagonal);
  QCOMPARE(w->control<TShape>("shLed2")->brushStyle(), bsBDiagonal);
  QCOMPARE(w->control<TShape>("shLed3")->brushStyle(), bsSolid);
  QCOMPARE(w->control<TImage>("imSwitch1")->y(), designedRow(gate, "imSwitch1").Top);
  QCOMPARE(w->control<TImage>("imSwitch2")->y(), designedRow(gate, "imSwitch2").Top);
  int widths[4] = {};
  // Stops at the gate's own number of transistors, since label lookups here are not checked for
  // null.
  for (int k = 1; k <= transistorCount(gate); ++k) {
    const QByteArray name = QStringLiteral("laM%1Status").arg(k).toLatin1();
    auto* l = w->control<TLabel>(name.constData());
    QCOMPARE(l->text(), QString::fromLatin1(designedRow(gate, name.constData()).set.caption));
    QVERIFY(l->text().startsWith(' ') && l->text().endsWith(' '));
    // The designed colours already fit both inputs being low, when M₁ and M₂ do not conduct while
    // M₃ and M₄ do.
    QCOMPARE(l->fontColor(), k <= 2 ? clRed : clLime);
    // Kept from before the activation, so the test can show later that each label became narrower
    // when its padded caption was replaced.
    widths[k - 1] = l->width();
  }
  // Comparing pointers shows that opening a gate brings up this same window and does not build a
  // second one, which would make the stored widths meaningless.
  QVERIFY(openGate(gate) == w);
  for (int k = 1; k <= transistorCount(gate); ++k) {
    const QByteArray name = QStringLiteral("laM%1Status").arg(k).toLatin1();
    auto* l = w->control<TLabel>(name.constData());
    QVERIFY2(l->width() < widths[k - 1], "status label did not shrink to its caption");
    QCOMPARE(l->pos(),
             QPoint(designedRow(gate, name.constData()).left, designedRow(gate, name.constData()).Top));
    // Shrinking alone could leave a label too wide or cut off; its width must be exactly what the
    // new caption asks for.
    QCOMPARE(l->width(), l->sizeHint().width());
  }
  // Both switches open is the rest state that the first activation must produce.
  checkState(w, gate, false, false);
}

void TestGateWindows::statesByClicks_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<QString>("clicks");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  // Each digit is one click on that switch, and an input ends up high after an odd number of
  // clicks. "122" closes A, closes B and opens B again, leaving a true and b false. "12" and "21"
  // together show that the order does not matter.
  struct {
    const char* clicks;
    bool a, b;
  } states[] = {
      {"", false, false}, {"1", true, false},   {"2", false, true},     {"12", true, true},
      {"21", true, true}, {"122", true, false}, {"1221", false, false},
  };
  // Crosses the seven click sequences with the gates, so every gate goes through all four input
  // combinations.
  for (int g = 0; g < gateCount(); ++g)
    for (const auto& s : states)
      QTest::addRow("%s clicks '%s'", gateName(g), s.clicks)
          << g << QString::fromLatin1(s.clicks) << s.a << s.b;
}

void TestGateWindows::statesByClicks() {
  QFETCH(int, gate);
  QFETCH(QString, clicks);
  QFETCH(bool, a);
  QFETCH(bool, b);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  for (QChar c : clicks) {
    // Turns the character into the switch number, so the clicks string may hold nothing but the
    // digits 1 and 2.
    const int input = c.digitValue();
    const Shown before = observe(w);
    clickSwitch(w, input);
    const Shown after = observe(w);
    // The other switch and its lamp stay as they were.
    const int other = input == 1 ? 3 : 0;
    // After a click on switch 1 this walks entries 3 to 5, the parts of switch 2, and after a
    // click on switch 2 entries 0 to 2. It is checked after each click, so a disturbance that a
    // later click undoes is still noticed.
    for (int i = other; i < other + 3; ++i) QCOMPARE(after.tops[i], before.tops[i]);
    // Lamps have one entry per input, so the other lamp of input 1 is index 1 and that of input 2
    // is index 0. The output lamp is left out because it may rightly change.
    QCOMPARE(after.lamps[input == 1 ? 1 : 0], before.lamps[input == 1 ? 1 : 0]);
  }
  checkState(w, gate, a, b);
  // The output lamp agrees with the window's own truth table.
  QCOMPARE(w->control<TShape>("shLed3")->brushStyle() == bsSolid, gridOutput(w, a, b).value());
}

void TestGateWindows::secondClickUndoesFirst_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<int>("input");
  QTest::addColumn<bool>("otherClosed");
  // Four rows per gate: both switches, each tried with the other one open and closed, because the
  // output may react differently in the two cases.
  for (int g = 0; g < gateCount(); ++g)
    for (int input : {1, 2})
      for (bool otherClosed : {false, true})
        QTest::addRow("%s switch %d, other %s", gateName(g), input, otherClosed ? "closed" : "open")
            << g << input << otherClosed;
}

void TestGateWindows::secondClickUndoesFirst() {
  QFETCH(int, gate);
  QFETCH(int, input);
  QFETCH(bool, otherClosed);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  // 3 - input gives the other switch: 1 becomes 2 and 2 becomes 1.
  if (otherClosed) clickSwitch(w, 3 - input);
  // Taken after the other switch was set, so that setting is part of the state the second click
  // must restore.
  const Shown before = observe(w);
  clickSwitch(w, input);
  // Without this, clicks that did nothing at all would pass the final comparison.
  QVERIFY(!(observe(w) == before));
  clickSwitch(w, input);
  QVERIFY(observe(w) == before);
}

void TestGateWindows::clicksBesideClickAreasChangeNothing_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<TPlace>("place");
  QTest::addColumn<bool>("switchClosed");
  // Used for places well inside a control; the edge cases below have lambdas of their own.
  auto centre = [](const QRect& box) { return box.center(); };
  // The places next to the click areas are one pixel outside. As right() and bottom() are still
  // inside, adding 1 gives the first pixel beyond: an area with left 100 and width 40 has right()
  // 139 and is missed at x = 140. On the other two sides, subtracting 1 does the same.
  const struct {
    const char* name;
    TPlace place;
  } places[] = {
      {"lamp A", designed("shLed1", centre)},
      {"output lamp", designed("shLed3", centre)},
      {"symbol M1", designed("Image1", centre)},
      {"wire to lamp A", designed("Shape18", [](const QRect& b) { return b.center() + QPoint(20, 0); })},
      {"grid", designed("sgTruthTable", centre)},
      {"memo", designed("edMosfet", centre)},
      {"status M1", live("laM1Status", centre)},
      {"above click area A",
       live("imSwitch1", [](const QRect& a) { return QPoint(a.center().x(), a.top() - 1); })},
      {"left of click area A",
       live("imSwitch1", [](const QRect& a) { return QPoint(a.left() - 1, a.center().y()); })},
      {"below click area B",
       live("imSwitch2", [](const QRect& a) { return QPoint(a.center().x(), a.bottom() + 1); })},
      {"right of click area B",
       live("imSwitch2", [](const QRect& a) { return QPoint(a.right() + 1, a.center().y()); })},
      {"wire from input A", designed("Shape21", [](const QRect& b) { return b.topLeft() + QPoint(5, 1); })},
  };
  // Each place is tried with the switches open and closed, because the click areas may stand
  // elsewhere once the switches are closed. That makes 24 rows per gate.
  for (int g = 0; g < gateCount(); ++g)
    for (const auto& p : places)
      for (bool closed : {false, true})
        QTest::addRow("%s %s, switches %s", gateName(g), p.name, closed ? "closed" : "open")
            << g << p.place << closed;
}

void TestGateWindows::clicksBesideClickAreasChangeNothing() {
  QFETCH(int, gate);
  QFETCH(TPlace, place);
  QFETCH(bool, switchClosed);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  if (switchClosed) {
    clickSwitch(w, 1);
    clickSwitch(w, 2);
  }
  // Read after the switches were set, so these are the boxes in force when the click lands.
  const QRect area1 = w->control<TImage>("imSwitch1")->geometry();
  const QRect area2 = w->control<TImage>("imSwitch2")->geometry();
  // Where the switches stand now, for the places beside them.
  const std::optional<QPoint> at = place(w, gate);
  QVERIFY2(at.has_value(), "the row names a control the window lacks");
  const QPoint p = *at;
  // Guards the row itself: a point that fell inside a click area would make the window change
  // rightly and be mistaken for a failure of the window.
  QVERIFY(!area1.contains(p) && !area2.contains(p));
  // Serves twice: nothing may differ from it after the click beside the areas, and something must
  // differ after the click on area 1.
  const Shown before = observe(w);
  clickWindowAt(w, p);
  QVERIFY(observe(w) == before);
  // The same kind of click on a click area does act: the click reached
  // the window.
  clickWindowAt(w, area1.center());
  QVERIFY(!(observe(w) == before));
}

void TestGateWindows::reactivationGivesRestState_data() { addGateRows(); }

void TestGateWindows::reactivationGivesRestState() {
  QFETCH(int, gate);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  // Kept to show that another activation leaves these texts alone, since the subscripts in them
  // must not be applied a second time.
  const QString memo = w->control<TMemo>("edMosfet")->toPlainText();
  const QString name = w->control<TLabel>("laM1")->text();
  clickSwitch(w, 1);
  clickSwitch(w, 2);
  checkState(w, gate, true, true);
  // Work in the selector, then come back.
  fQuorvel->activateWindow();
  // Activation arrives through the event loop, so the test has to wait for it. Checking at once
  // could look at the window before it has been left.
  QVERIFY(QTest::qWaitForWindowActive(fQuorvel));
  checkState(w, gate, true, true);  // leaving changes nothing
  w->activateWindow();
  // The reset comes with the activation, so the state may be compared just after the window is
  // reported active.
  QVERIFY(QTest::qWaitForWindowActive(w));
  checkState(w, gate, false, false);
  QCOMPARE(w->control<TMemo>("edMosfet")->toPlainText(), memo);
  QCOMPARE(w->control<TLabel>("laM1")->text(), name);
  // Hidden and shown again from the selector: the rest state again.
  clickSwitch(w, 2);
  // Picks the next gate and wraps around, so gate 3 chooses gate 0. Choosing another gate is what
  // hides this window.
  chooseGate((gate + 1) % 4);
  QVERIFY(QTest::qWaitForWindowActive(gateWindow((gate + 1) % 4)));
  QVERIFY(!w->isVisible());
  QVERIFY(openGate(gate) == w);
  checkState(w, gate, false, false);
}

// Holds the full expected text of each memo, so the comparison covers the subscripts and also
// shows that no other character was altered.
void TestGateWindows::subscripts_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<QString>("memo");
  QTest::newRow("resistor NAND")
      << 0
      << QString::fromUtf8(
             "The pull-up resistor R₁ makes the output high by default. The two N-channel MOSFETs in "
             "series require both M₁ and M₂ to be turned on to pull the output low. Thus, when both "
             "inputs A and B are high, the output voltage is pulled low; else it is high.");
  // The comparison is exact, so the blank before the full stop after "turned on" belongs to the
  // expected text.
  QTest::newRow("resistor NOR")
      << 1
      << QString::fromUtf8(
             "The pull-up resistor R₁ makes the output high by default. The two N-channel MOSFETs in "
             "parallel pull the output low for either M₁ or M₂ being turned on . Thus, when either "
             "input A or B is high, the output voltage is pulled low; when the two inputs are low, it "
             "is high.");
  QTest::newRow("CMOS NAND")
      << 2
      << QString::fromUtf8(
             "When input A or input B is low, one at least of the two P-channel MOSFETs in parallel M₃ "
             "and M₄ is turned on and the output voltage is pulled high. Otherwise, it is pulled low "
             "via the N-channel MOSFETs M₁ and M₂. Thus, when both inputs A and B are high, the output "
             "voltage is pulled low; else it is high.");
  QTest::newRow("CMOS NOR")
      << 3
      << QString::fromUtf8(
             "When both input A and input B are low, the two P-channel MOSFETs in series M₃ and M₄ are "
             "turned on and the output voltage is pulled high. Otherwise, it is pulled low via the "
             "N-channel MOSFETs M₁ and/or M₂. Thus, when the two inputs A and B are low, the output "
             "voltage is pulled high; else it is low.");
}

void TestGateWindows::subscripts() {
  QFETCH(int, gate);
  QFETCH(QString, memo);
  // Obtained without opening it, so the first check below sees the subscripts before this test
  // activates the window.
  TGateForm* w = gateWindow(gate);
  const QString subs[] = {QString::fromUtf8("M₁"), QString::fromUtf8("M₂"), QString::fromUtf8("M₃"),
                          QString::fromUtf8("M₄")};
  // A failing QCOMPARE returns from the lambda and not from the test. The row is still recorded as
  // failed, but the steps after the call go on running.
  auto check = [&] {
    // Gates with two transistors are asked for M₁ and M₂ alone, as the loop ends at their count.
    for (int k = 1; k <= transistorCount(gate); ++k)
      QCOMPARE(w->control<TLabel>(QStringLiteral("laM%1").arg(k).toLatin1().constData())->text(),
               subs[k - 1]);
    QCOMPARE(w->control<TMemo>("edMosfet")->toPlainText(), memo);
  };
  check();
  // Nothing else is touched: the title, the gate memo, the other labels.
  QVERIFY(!w->control<TStaticText>("stTitle")->text().contains(QChar(0x2081)));
  // The supply labels are found by their designed caption instead of by name, and the window must
  // still show that caption unchanged. Rows without a caption are skipped.
  const char* plain[] = {"+5V", "0V"};
  for (const TControlRow& r : layoutOf(gate).controls)
    for (const char* p : plain)
      if (r.set.caption != nullptr && qstrcmp(r.set.caption, p) == 0)
        QCOMPARE(w->control<TLabel>(r.name)->text(), QString::fromLatin1(p));
  // Applied once: activations do not apply them again.
  QVERIFY(openGate(gate) == w);
  fQuorvel->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fQuorvel));
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
  // The first opening and the return from the selector have both activated the window by now, and
  // the texts must equal those of the first check.
  check();
}

void TestGateWindows::clickAreasHintAndCursor_data() { addGateRows(); }

void TestGateWindows::clickAreasHintAndCursor() {
  QFETCH(int, gate);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  for (const char* name : {"imSwitch1", "imSwitch2"}) {
    auto* area = w->control<TImage>(name);
    QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
    // The click area has no picture of its own. The user sees the lever beneath it, which the
    // stacking test checks.
    QVERIFY(area->shownPicture() == nullptr);
    // Carries the same point twice, in the area's coordinates and in screen coordinates, as a help
    // event requires.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), area->mapToGlobal(QPoint(5, 5)));
    // Delivered directly and handled before the call returns, so the test needs no mouse movement
    // or hover delay.
    QApplication::sendEvent(area, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Click to open/close the switch"));
    QToolTip::hideText();
  }
}

void TestGateWindows::lampFill_data() { addGateRows(); }

void TestGateWindows::lampFill() {
  QFETCH(int, gate);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  // Rest: lamp A dark (hatched), output lit (solid).
  auto [yellow, other] = lampPatch(w, "shLed1");
  // A hatch leaves gaps between its lines, so both counts must be above zero: no yellow would mean
  // an empty lamp, and nothing but yellow a lit one.
  QVERIFY2(yellow > 0 && other > 0, "a dark lamp shows the yellow cross hatch");
  // With both inputs low all four gates give a high output, so one expectation fits each row.
  std::tie(yellow, other) = lampPatch(w, "shLed3");
  QCOMPARE(other, 0);
  clickSwitch(w, 1);
  std::tie(yellow, other) = lampPatch(w, "shLed1");
  // A lit lamp is filled solid, so not a single pixel of the patch may differ from yellow.
  QCOMPARE(other, 0);
  QVERIFY(yellow > 0);
  // The hatch is a cross: a probe along either diagonal crosses yellow
  // lines (two pixels wide, since one-pixel diagonals can pass each other).
  clickSwitch(w, 1);
  // A fresh picture, taken after the second click has returned lamp A to its hatched state.
  const QImage img = clientPixels(w);
  const QRect lamp = w->control<TShape>("shLed1")->geometry();
  int along = 0, across = 0;
  // Probes 25 points along each diagonal; i = -12 starts one at the upper left and the other at
  // the lower left. With lines in one direction only, the probe running parallel to them could
  // stay in a gap and count nothing, so both counts are needed.
  for (int i = -12; i <= 12; ++i) {
    const QPoint d1 = lamp.center() + QPoint(i, i), d2 = lamp.center() + QPoint(i, -i);
    along += isYellow(img.pixel(d1)) || isYellow(img.pixel(d1 + QPoint(1, 0)));
    across += isYellow(img.pixel(d2)) || isYellow(img.pixel(d2 + QPoint(1, 0)));
  }
  QVERIFY(along > 0 && across > 0);
}

void TestGateWindows::leadsMeetTheirWires_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<QString>("image");
  QTest::addColumn<int>("offset");  // lead core from the wire's centre line, px
  // Every lead lies inside the wire laid over it, except in the CMOS NOR
  // window, where the P-channel leads run alongside their wires.
  for (int g = 0; g < gateCount(); ++g)
    for (const TControlRow& r : layoutOf(g).controls)
      if (r.kind == TControlKind::Image && r.set.shownPicture != nullptr) {
        // A picture is recognised by comparing its source with the known ones. Images without a
        // picture have no leads and get no row.
        const bool alongside = g == 3 && r.set.shownPicture == TPictureSource(PChannelPicture);
        QTest::addRow("%s %s", gateName(g), r.name)
            << g << QString::fromLatin1(r.name) << (alongside ? 2 : 0);
      }
}

void TestGateWindows::leadsMeetTheirWires() {
  QFETCH(int, gate);
  QFETCH(QString, image);
  QFETCH(int, offset);
  const QByteArray imageName = image.toLatin1();
  // Has to be a reference to the row in the layout itself, because the loop below recognises the
  // picture by its address.
  const TControlRow& pic = designedRow(gate, imageName.constData());
  // A gateY of -1 means the picture has no gate lead. It stays so for the resistor, which switches
  // off the horizontal checks.
  int leadX0 = 0, leadX1 = 0, gateY = -1;
  if (pic.set.shownPicture == TPictureSource(NChannelPicture)) {
    leadX0 = leadX1 = pictures::NChannelLeadX;
    gateY = pictures::NChannelGateY;
  } else if (pic.set.shownPicture == TPictureSource(PChannelPicture)) {
    leadX0 = leadX1 = pictures::PChannelLeadX;
    gateY = pictures::PChannelGateY;
  } else if (pic.set.shownPicture == TPictureSource(ResistorPicture)) {
    // The resistor's lead is given by a first and a last column, while the transistors have a
    // single column and set both ends to it.
    leadX0 = pictures::ResistorLeadX0;
    leadX1 = pictures::ResistorLeadX1;
  } else {
    QFAIL("no picture");
  }
  const QRect box = designedBox(pic);
  // Moves the lead from picture coordinates to window coordinates, so it can be compared with the
  // boxes of the wires.
  const int leadLeft = box.left() + leadX0, leadRight = box.left() + leadX1;
  const int gateRow = gateY >= 0 ? box.top() + gateY : -1;

  // Wires laid over the picture: thin rectangles created after it that
  // touch its box, near the lead.
  bool afterPicture = false;
  // Count the wires that were really checked, so that a layout in which none qualified cannot
  // pass.
  int vertical = 0, horizontal = 0;
  for (const TControlRow& r : layoutOf(gate).controls) {
    if (&r == &pic) {
      afterPicture = true;
      continue;
    }
    // Later controls lie on top, so rectangles created before the picture are beneath it and do
    // not count as wires laid over it.
    if (!afterPicture || r.kind != TControlKind::Shape || r.set.Shape != stRectangle) continue;
    const QRect wire = designedBox(r);
    // A wire is at most 3 pixels thick in one direction. Larger rectangles that touch the picture
    // are something else.
    if (!wire.intersects(box) || (wire.width() > 3 && wire.height() > 3)) continue;
    const bool isVertical = wire.height() > wire.width();
    // In pixel-edge coordinates: column c spans [c, c + 1).
    if (isVertical && wire.left() <= leadRight + 3 && wire.right() >= leadLeft - 3) {
      ++vertical;
      // The middle of the lead in edge coordinates: a lead of the single column 40 has its centre
      // at 40.5. A wire with left 39 and width 3 spans 39 to 42, has the same centre and so
      // contains it.
      const double lead = (leadLeft + leadRight + 1) / 2.0;
      const double centre = (wire.left() + wire.right() + 1) / 2.0;
      const bool inside = lead >= wire.left() && lead <= wire.right() + 1;
      if (offset == 0) {
        QVERIFY2(inside, r.name);
      } else {
        QVERIFY2(!inside, r.name);  // alongside
        // Bounds the distance on both sides, here between 2 and 3 pixels. For a wire spanning 39
        // to 42 with centre 40.5, a lead in column 42 has its centre at 42.5: outside the wire and
        // 2 away, so it passes.
        QVERIFY2(std::abs(lead - centre) >= offset && std::abs(lead - centre) <= offset + 1, r.name);
      }
    } else if (!isVertical && gateRow >= 0 && wire.top() <= gateRow + 3 && wire.bottom() >= gateRow - 3) {
      ++horizontal;
      const double centre = (wire.top() + wire.bottom() + 1) / 2.0;
      // The gate lead is one row high. With gateRow 20 its centre is 20.5; a wire with top 17 and
      // height 3 has centre 18.5, which gives exactly 2. Halves are exact in a double, so the
      // equality test below is sound.
      const double lead = gateRow + 0.5;
      if (offset == 0)
        QVERIFY2(lead >= wire.top() && lead <= wire.bottom() + 1, r.name);
      else
        QVERIFY2(std::abs(lead - centre) == offset, r.name);
    }
  }
  // Every picture that gets a row must have at least one wire over its vertical lead.
  QVERIFY2(vertical > 0, "no wire over the full-height lead");
  if (gateRow >= 0) QVERIFY2(horizontal > 0, "no wire over the gate lead");

  // On screen, the picture is shown 1:1 at its place: its lead pixels are
  // dark where nothing lies over them.
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  const QImage shot = clientPixels(w);
  const QImage& picture = *w->control<TImage>(imageName.constData())->shownPicture();
  // Equal sizes mean no scaling, which the pixel by pixel comparison below depends on.
  QCOMPARE(picture.size(), box.size());
  int matching = 0, compared = 0;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      const QPoint at = box.topLeft() + QPoint(x, y);
      // childAt names the topmost control at the point, so pixels covered by a wire or another
      // control are left out.
      if (w->client()->childAt(at) != w->control<QWidget>(imageName.constData())) continue;
      ++compared;
      matching += shot.pixel(at) == picture.pixel(x, y);
    }
  // Makes sure enough of the picture was uncovered to mean something: a box of 40 by 60 pixels
  // needs more than 800 compared.
  QVERIFY(compared > box.width() * box.height() / 3);
  QCOMPARE(matching, compared);
}

void TestGateWindows::stacking_data() { addGateRows(); }

void TestGateWindows::stacking() {
  QFETCH(int, gate);
  TGateForm* w = gateWindow(gate);
  // Drawn controls stack in creation order; windowed ones lie above them.
  QStringList drawnOrder, windowedNames;
  for (const TControlRow& r : layoutOf(gate).controls) {
    if (r.kind == TControlKind::Shape || r.kind == TControlKind::Image || r.kind == TControlKind::Label)
      drawnOrder << QString::fromLatin1(r.name);
    else
      windowedNames << QString::fromLatin1(r.name);
  }
  QStringList stack;
  // Qt keeps sibling widgets in this list from the bottom of the stack to the top, so a position
  // in it stands for height. Children that are not widgets are passed over.
  for (QObject* o : w->client()->children())
    if (qobject_cast<QWidget*>(o) != nullptr) stack << o->objectName();
  QStringList drawnInStack;
  for (const QString& n : stack)
    if (drawnOrder.contains(n)) drawnInStack << n;
  // Comparing whole lists also catches a drawn control that is missing or present twice, not just
  // a wrong order.
  QCOMPARE(drawnInStack, drawnOrder);
  // Compared with the highest drawn control, so lying above it means lying above all of them. A
  // windowed control that is missing has index -1 and fails too.
  const qsizetype lastDrawn = stack.indexOf(drawnOrder.last());
  for (const QString& n : windowedNames) QVERIFY2(stack.indexOf(n) > lastDrawn, qPrintable(n));
  // Each click area lies over its lever: hit testing finds it.
  for (int input : {1, 2}) {
    const QByteArray h = QStringLiteral("shSwitch%1H").arg(input).toLatin1();
    const QByteArray v = QStringLiteral("shSwitch%1V").arg(input).toLatin1();
    for (const QByteArray& part : {h, v}) {
      // Tries the centre of both lever parts, since the user aims at the lever while the click
      // area has to receive the click.
      const QPoint p = w->control<QWidget>(part.constData())->geometry().center();
      QCOMPARE(w->client()->childAt(p)->objectName(), QStringLiteral("imSwitch%1").arg(input));
    }
  }
}

void TestGateWindows::accessibleNamesFollowTheCircuit_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  // Counts through the input combinations as two bits, A the upper and B the lower: ab = 2 gives a
  // true and b false.
  for (int g = 0; g < gateCount(); ++g)
    for (int ab = 0; ab < 4; ++ab)
      QTest::addRow("%s A=%d B=%d", gateName(g), ab >> 1, ab & 1) << g << bool(ab & 2) << bool(ab & 1);
}

void TestGateWindows::accessibleNamesFollowTheCircuit() {
  QFETCH(int, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  // Asks for the name at the time of the call, so the comparisons below see the names as they are
  // after the presses.
  auto nameOf = [&](const char* control) { return accessibleNameOf(w->control<QWidget>(control)); };
  // Through assistive technology the switches are buttons that can be
  // pressed; pressing one acts as a click does.
  const struct {
    const char* area;
    bool closed;
  } presses[] = {{"imSwitch1", a}, {"imSwitch2", b}};
  // Both areas are checked for their role and action in every row, even if the row leaves that
  // switch open.
  for (const auto& p : presses) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w->control<QWidget>(p.area));
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->actionInterface() != nullptr);
    // The window was just opened with both switches open, so a single press closes one.
    if (p.closed) iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  checkState(w, gate, a, b);
  const bool out = outputLit(gate, a, b);
  auto state = [](bool on, const char* yes, const char* no) { return QString::fromLatin1(on ? yes : no); };
  QCOMPARE(nameOf("imSwitch1"), "Switch A, " + state(a, "closed", "open"));
  QCOMPARE(nameOf("imSwitch2"), "Switch B, " + state(b, "closed", "open"));
  QCOMPARE(nameOf("shLed1"), "Lamp A, " + state(a, "lit", "dark"));
  QCOMPARE(nameOf("shLed2"), "Lamp B, " + state(b, "lit", "dark"));
  QCOMPARE(nameOf("shLed3"), "Output lamp, " + state(out, "lit", "dark"));
  QCOMPARE(nameOf("laM1Status"), QString::fromUtf8("M₁ ") + state(a, "conducts", "does not conduct"));
  QCOMPARE(nameOf("laM2Status"), QString::fromUtf8("M₂ ") + state(b, "conducts", "does not conduct"));
  if (transistorCount(gate) == 4) {
    // M₃ and M₄ are expected to do the opposite of M₁ and M₂ for the same input: with A high and B
    // low, M₃ does not conduct and M₄ does.
    QCOMPARE(nameOf("laM3Status"), QString::fromUtf8("M₃ ") + state(!a, "conducts", "does not conduct"));
    QCOMPARE(nameOf("laM4Status"), QString::fromUtf8("M₄ ") + state(!b, "conducts", "does not conduct"));
  }
  // The hint is there for the click areas too, with the switch's key.
  for (const char* input : {"1", "2"}) {
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(
        w->control<QWidget>(QByteArray("imSwitch").append(input).constData()));
    // The description is longer than the tooltip: it adds the key, A for the first switch and B
    // for the second.
    QCOMPARE(area->text(QAccessible::Description),
             QStringLiteral("Click to open/close the switch, or press %1").arg(input[0] == '1' ? "A" : "B"));
  }
}

// Every designed control the window and its why view name is in the
// window's layout: renaming one there fails here (and stops the program).
void TestGateWindows::boundControls() {
  QFETCH(int, gate);
  const TGateForm* w = gateWindow(gate);
  const std::vector<const char*> names = w->boundNames();
  // Compares the text of the names, since a plain std::find on const char* would compare
  // addresses. Requiring the truth table here also keeps an empty list from passing the next
  // check.
  QVERIFY(std::find_if(names.begin(), names.end(), [](const char* n) {
            return qstrcmp(n, gatecontrol::TruthTable) == 0;
          }) != names.end());
  QCOMPARE(missingControls(layoutOf(gate), names), std::vector<const char*>());
  bool hasGeometry = false;
  const std::vector<const char*> why = whyBoundNames(layoutOf(gate).name, &hasGeometry);
  // Checked separately because a gate unknown to the why view could have no names to look for, and
  // then nothing would be reported missing.
  QVERIFY2(hasGeometry, "a gate without geometry of the why view");
  QVERIFY(!why.empty());
  QCOMPARE(missingControls(layoutOf(gate), why), std::vector<const char*>());
}

void TestGateWindows::renamedControlIsMissing_data() {
  QTest::addColumn<QByteArray>("renamed");
  // Tells which of the two lists must notice the change: the names bound by the why view or those
  // bound by the gate window.
  QTest::addColumn<bool>("byWhy");
  // The wire the resistor NOR's current arrows part on, and the truth
  // table practice puts away.
  QTest::newRow("Shape28") << QByteArray("Shape28") << true;
  QTest::newRow("sgTruthTable") << QByteArray("sgTruthTable") << false;
  QTest::newRow("StaticText1") << QByteArray("StaticText1") << false;
}

void TestGateWindows::renamedControlIsMissing() {
  QFETCH(QByteArray, renamed);
  QFETCH(bool, byWhy);
  const TFormSpec& nor1 = layoutOf(1);
  // Works on a copy of the rows, so the layout that the windows use keeps its names.
  std::vector<TControlRow> rows(nor1.controls.begin(), nor1.controls.end());
  for (TControlRow& r : rows)
    if (renamed == r.name) r.name = "renamedInTheLayout";
  TFormSpec changed = nor1;
  changed.controls = rows;
  bool hasGeometry = false;
  // The names come from the unchanged program and the layout is the changed copy, so the renamed
  // control is the one that can no longer be found.
  const std::vector<const char*> names =
      byWhy ? whyBoundNames(nor1.name, &hasGeometry) : gateWindow(1)->boundNames();
  const std::vector<const char*> missing = missingControls(changed, names);
  // Needed before the loop, which would pass without a comparison if nothing were reported
  // missing.
  QVERIFY(!missing.empty());
  // Allows the name to be reported more than once, but no other name may appear.
  for (const char* m : missing) QCOMPARE(QByteArray(m), renamed);
}

// Supplies the main function that creates the application object and runs the slots. The moc
// output is included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestGateWindows)
#include "test_gatewindows.moc"
