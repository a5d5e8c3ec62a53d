// The "why" view of the gate windows: what it says in every state and
// language against the model worked by hand (Ohm's law over R1 and the
// conducting channels) and against what the window's own labels and lamp
// show; that it is made only when first turned on and leaves the window
// pixel for pixel as designed when turned off; that the switches keep
// their clicks under it; the key V, the menu item and the reset; that the
// window with it fits a 1024 x 768 screen and its texts their boxes; the
// schematic's accessible description and its change events; the pictures
// of --export --why and of Ctrl+C.
#include "export/picture.h"
#include "export/picturekeys.h"
#include "forms/stringgrid.h"
#include "gates/gateexport.h"
#include "gates/gatemode.h"
#include "gates/gateregistry.h"
#include "support/gatewindows.h"
#include "why/whypaint.h"
#include "why/whyview.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QStringList kLanguages = {QString(),
                                QStringLiteral("de"),
                                QStringLiteral("fr"),
                                QStringLiteral("es"),
                                QStringLiteral("it"),
                                QStringLiteral("pt_BR"),
                                QStringLiteral("nl"),
                                QStringLiteral("pl"),
                                QStringLiteral("cs"),
                                QStringLiteral("ru"),
                                QStringLiteral("tr"),
                                QStringLiteral("zh_CN")};

QString whyTr(const char* text) { return QCoreApplication::translate("TWhyView", text); }
// A unit symbol as the language writes it.
QString unit(const char* symbol) { return QCoreApplication::translate("TWhyView", symbol, "unit symbol"); }
constexpr QChar kNoBreak(0x00A0);

// The state of a gate worked by hand: which networks conduct, and the
// resistance of the pull-down path that carries current (0: none flows).
struct THandWorked {
  bool pullUp;
  bool pullDown;
  double pullDownOhms;
};

THandWorked worked(int gate, bool a, bool b) {
  const bool nand = isNand(gate);
  const bool pullDown = nand ? a && b : a || b;
  if (gate < 2) {
    // R1 always conducts; the N channels in series add, in parallel halve.
    const double ohms = !pullDown ? 0.0
                        : nand    ? 2 * kMosfetOnOhms
                                  : kMosfetOnOhms / ((a ? 1 : 0) + (b ? 1 : 0));
    return {true, pullDown, ohms};
  }
  const bool pullUp = nand ? !a || !b : !a && !b;
  return {pullUp, pullDown, 0.0};
}

void setInputs(TGateForm* w, bool a, bool b) {
  if (w->Switch1.Closed != a) clickSwitch(w, 1);
  if (w->Switch2.Closed != b) clickSwitch(w, 2);
}

// The view's labels that do not fit where they stand.
QStringList cramped(const TWhyView& view) {
  QStringList problems;
  QWidget* client = view.panel()->parentWidget();
  // The panel shows the picture of a page laid out at its size.
  for (const char* box : {"whyPanelPage", "whyLegend"}) {
    auto* w = client->findChild<QWidget*>(QLatin1String(box));
    if (w == nullptr || w->layout() == nullptr) {
      problems << QStringLiteral("no %1").arg(QLatin1String(box));
      continue;
    }
    if (!client->rect().contains(QRect(w->mapTo(client, QPoint()), w->size())))
      problems << QStringLiteral("%1 out of the window").arg(box);
    w->layout()->activate();
    if (w->layout()->minimumSize().height() > w->height() ||
        w->layout()->totalHeightForWidth(w->width()) > w->height())
      problems << QStringLiteral("%1 needs %2 px, has %3")
                      .arg(QLatin1String(box))
                      .arg(w->layout()->totalHeightForWidth(w->width()))
                      .arg(w->height());
    for (auto* l : w->findChildren<QLabel*>())
      if (l->isVisibleTo(w) &&
          (l->heightForWidth(l->width()) > l->height() || l->minimumSizeHint().width() > l->width()))
        problems << QStringLiteral("\"%1\" cut in %2").arg(l->text(), QLatin1String(box));
  }
  if (auto* model = client->findChild<QLabel*>(QStringLiteral("whyModel"))) {
    if (model->isVisibleTo(client) && (model->heightForWidth(model->width()) > model->height() ||
                                       !client->rect().contains(model->geometry()) ||
                                       model->geometry().intersects(view.panel()->geometry())))
      problems << QStringLiteral("the model cut or covered at (%1, %2)").arg(model->x()).arg(model->y());
  } else {
    problems << QStringLiteral("no model");
  }
  // What the view draws itself: every line of it inside its box.
  for (const TWhyView::TDrawnText& t : view.drawnTexts())
    if (!t.box.contains(t.ink))
      problems << QStringLiteral("\"%1\" drawn at (%2, %3) %4 x %5, outside its box (%6, %7) %8 x %9")
                      .arg(t.captionText)
                      .arg(t.ink.left())
                      .arg(t.ink.top())
                      .arg(t.ink.width())
                      .arg(t.ink.height())
                      .arg(t.box.left())
                      .arg(t.box.top())
                      .arg(t.box.width())
                      .arg(t.box.height());
  return problems;
}

}  // namespace

class TestWhyView : public QObject {
  Q_OBJECT
private slots:
  void cleanup();
  void factsAgreeWithModel_data();
  void factsAgreeWithModel();
  void madeOnFirstUseAndOffAsDesigned_data() { addGateRows(); }
  void madeOnFirstUseAndOffAsDesigned();
  void switchesKeepTheirClicks_data() { addGateRows(); }
  void switchesKeepTheirClicks();
  void keyMenuAndResetKeepTheChoice();
  void fitsTheScreenAndItsBoxes_data();
  void fitsTheScreenAndItsBoxes();
  void thresholdExplainedAsATeacherWould_data();
  void thresholdExplainedAsATeacherWould();
  void numbersKeepTheirUnits_data() { factsAgreeWithModel_data(); }
  void numbersKeepTheirUnits();
  void explanationAfterACheckWhereThereIsRoom_data() { addGateRows(); }
  void explanationAfterACheckWhereThereIsRoom();
  void levelColoursSeenOnWhite_data();
  void levelColoursSeenOnWhite();
  void truthTableRowMarked_data() { addGateRows(); }
  void truthTableRowMarked();
  void explanationIsTheSchematicsDescription();
  void picturesWithTheView();

private:
  void start(const QString& lang);
  std::unique_ptr<TApplication> app_;
};

void TestWhyView::start(const QString& lang) {
  QString language;
  app_ = startProgram({lang.isEmpty() ? QStringLiteral("en") : lang}, &language);
  QCOMPARE(language, lang);
  QVERIFY(waitUntilActive(fQuorvel));
}

void TestWhyView::cleanup() {
  if (app_ != nullptr) whyChoice()->setChecked(false);
  app_.reset();
  TApplication::useLanguage({QStringLiteral("en")});
}

void TestWhyView::factsAgreeWithModel_data() {
  QTest::addColumn<QString>("lang");
  for (const QString& lang : kLanguages) QTest::newRow(lang.isEmpty() ? "English" : qPrintable(lang)) << lang;
}

// In every state of every gate, in every language: each transistor's
// verdict is the one its status label shows and its numbers give, the
// networks, the current and the output are those worked by hand, the
// lamp step the lamp.
void TestWhyView::factsAgreeWithModel() {
  QFETCH(QString, lang);
  start(lang);
  whyChoice()->setChecked(true);
  const QLocale locale(lang.isEmpty() ? QStringLiteral("en") : lang);
  const QString on = whyTr("on"), off = whyTr("off");
  QVERIFY(lang.isEmpty() || on != QLatin1String("on"));
  for (int gate = 0; gate < 4; ++gate) {
    TGateForm* w = openGate(gate);
    QVERIFY(w != nullptr);
    TWhyView* view = TWhyView::of(*w);
    QVERIFY(view != nullptr && view->isShown());
    for (const bool a : {false, true})
      for (const bool b : {false, true}) {
        setInputs(w, a, b);
        const QString state = QStringLiteral("%1 %2%3: ").arg(QLatin1String(gateName(gate))).arg(a).arg(b);
        const TWhyExplanation& e = view->explanation();
        const GateSolution& s = view->solution();
        QCOMPARE(s.a, a);
        QCOMPARE(s.b, b);
        // Inputs, transistors, each weak level, two networks, their case,
        // current, output, lamp.
        int weak = 0;
        for (const NodeState& n : s.nodes) weak += n.drive == NodeDrive::Weak ? 1 : 0;
        QCOMPARE(e.steps.size(), 7 + transistorCount(gate) + weak);
        const int after = transistorCount(gate) + weak;
        const TMosfet* records[] = {&w->M1, &w->M2, &w->M3, &w->M4};
        for (int k = 0; k < transistorCount(gate); ++k) {
          const QString step = e.steps.at(1 + k);
          const bool label = records[k]->IsOn;
          QVERIFY2(step.endsWith(label ? on : off), qPrintable(state + step));
          QCOMPARE(s.mosfets.at(k).conducts, label);
          if (!s.mosfets.at(k).sourceFloats) QCOMPARE(s.mosfets.at(k).controlVolts >= kThresholdVolts, label);
          QCOMPARE(e.mosfetReasons.at(k), step);
        }
        const THandWorked hand = worked(gate, a, b);
        QCOMPARE(s.pullUpConducts, hand.pullUp);
        QCOMPARE(s.pullDownConducts, hand.pullDown);
        const int which = hand.pullUp ? (hand.pullDown ? 2 : 0) : (hand.pullDown ? 1 : 3);
        QCOMPARE(e.steps.at(3 + after), whyLegendCases().at(which));
        const bool flows = hand.pullDownOhms > 0;
        const double amps = flows ? kSupplyVolts / (kPullUpOhms + hand.pullDownOhms) : 0.0;
        const double outVolts =
            flows ? amps * hand.pullDownOhms : (outputLit(gate, a, b) ? kSupplyVolts : 0.0);
        // Three significant digits, the unit after a no-break space.
        const QString mA = locale.toString(amps * 1e3, 'f', 3) + kNoBreak + unit("mA");
        const QString mW = locale.toString(amps * kSupplyVolts * 1e3, 'f', 2) + kNoBreak + unit("mW");
        if (flows) {
          QVERIFY2(e.current.endsWith(mA), qPrintable(state + e.current));
          QVERIFY2(e.power.endsWith(mW), qPrintable(state + e.power));
          QVERIFY2(e.steps.at(4 + after).endsWith(mA), qPrintable(state + e.steps.join('\n')));
        } else {
          QCOMPARE(e.current, whyTr("No current: no path from +5V to 0V"));
          QVERIFY2(e.power.endsWith(QStringLiteral("0") + kNoBreak + unit("W")), qPrintable(state + e.power));
        }
        // Below a volt in millivolts: 98.0 mV, 49.5 mV, 24.9 mV.
        const QString outText = flows ? locale.toString(outVolts * 1e3, 'f', 1) + kNoBreak + unit("mV")
                                      : locale.toString(outVolts, 'f', 2) + kNoBreak + unit("V");
        QCOMPARE(e.nodeVoltages.at(kNodeOut), outText);
        QCOMPARE(e.nodeVoltages.at(kNodeA), locale.toString(a ? 5.0 : 0.0, 'f', 2) + kNoBreak + unit("V"));
        const bool lit = static_cast<TShape*>(w->LedOut.Shape)->brushStyle() == bsSolid;
        QCOMPARE(lit, outputLit(gate, a, b));
        QCOMPARE(s.outputHigh, lit);
        const QString outStep = e.steps.at(5 + after);
        if (flows) {
          // The divider: R1 over the conducting transistors, worked by hand.
          const QString lower = locale.toString(hand.pullDownOhms) + kNoBreak + unit("Ω");
          const QString total =
              locale.toString((kPullUpOhms + hand.pullDownOhms) / 1000.0, 'g', 4) + kNoBreak + unit("kΩ");
          QVERIFY2(outStep.contains(lower) && outStep.contains(total) && outStep.contains(outText) &&
                       outStep.contains(QStringLiteral("R₁")),
                   qPrintable(state + outStep));
        } else {
          QCOMPARE(
              outStep,
              keepTogether(
                  (lit ? whyTr("Out = %1: high") : whyTr("Out = %1: low")).arg(e.nodeVoltages.at(kNodeOut))));
        }
        QCOMPARE(e.steps.last(), lit ? whyTr("The output lamp is lit.") : whyTr("The output lamp is dark."));
        QCOMPARE(e.pullUpCaption, hand.pullUp ? whyTr("pull-up: conducts") : whyTr("pull-up: open"));
        QCOMPARE(e.pullDownCaption, hand.pullDown ? whyTr("pull-down: conducts") : whyTr("pull-down: open"));
        // What the panel shows is what the explanation says.
        QCOMPARE(view->panel()->findChild<QLabel*>(QStringLiteral("whySteps"))->text(), e.captionText());
        QVERIFY(view->panel()->accessibleDescription().contains(e.captionText()));
        QCOMPARE(view->panel()->findChild<QLabel*>(QStringLiteral("whyCurrent"))->text(), e.current);
      }
  }
}

// Nothing of the view exists before it is first turned on; turned off, the
// window is again its designed size and draws the same pixels as before.
void TestWhyView::madeOnFirstUseAndOffAsDesigned() {
  QFETCH(int, gate);
  start(QString());
  for (int g = 0; g < 4; ++g) QVERIFY(!TWhyView::of(*gateWindow(g))->built());
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  clickSwitch(w, 1);
  const QImage designed = clientPixels(w);
  const QSize size = w->size();
  whyChoice()->setChecked(true);
  TWhyView* view = TWhyView::of(*w);
  QVERIFY(view != nullptr);
  QCOMPARE(w->size(), view->shownSize());
  QVERIFY(clientPixels(w) != designed);
  QVERIFY(!w->control<TImage>("Image1")->toolTip().isEmpty());
  clickSwitch(w, 2);
  clickSwitch(w, 2);
  whyChoice()->setChecked(false);
  QCOMPARE(w->size(), size);
  QCOMPARE(clientPixels(w), designed);
  QVERIFY(w->control<TImage>("Image1")->toolTip().isEmpty());
  QVERIFY(view->schematic()->accessibleDescription().isEmpty());
}

// Over the schematic the view takes no click: the switches answer as
// before, and the view follows them.
void TestWhyView::switchesKeepTheirClicks() {
  QFETCH(int, gate);
  start(QString());
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  whyChoice()->setChecked(true);
  TWhyView* view = TWhyView::of(*w);
  for (int input : {1, 2}) {
    QCOMPARE(w->client()->childAt(switchPoint(w, input)),
             w->control<TImage>(input == 1 ? "imSwitch1" : "imSwitch2"));
    clickSwitch(w, input);
  }
  QVERIFY(w->Switch1.Closed && w->Switch2.Closed);
  QVERIFY(view->solution().a && view->solution().b);
}

// V turns the view on and off in every window and the menu item follows;
// the reset on activation resets the switches, not the view.
void TestWhyView::keyMenuAndResetKeepTheChoice() {
  start(QString());
  auto* item = fQuorvel->findChild<QAction*>(QStringLiteral("mGateWhy"));
  QVERIFY(item != nullptr && item->isCheckable() && !item->isChecked());
  TGateForm* w = openGate(0);
  QVERIFY(w != nullptr);
  QTest::keyClick(w, Qt::Key_V);
  QVERIFY(whyChoice()->isChecked());
  QVERIFY(item->isChecked());
  for (int g = 0; g < 4; ++g) QVERIFY(TWhyView::of(*gateWindow(g))->isShown());
  clickSwitch(w, 1);
  TGateForm* other = openGate(3);
  QVERIFY(other != nullptr);
  QVERIFY(TWhyView::of(*other)->isShown());
  QVERIFY(!TWhyView::of(*other)->solution().a);
  w = openGate(0);
  QVERIFY(!w->Switch1.Closed);
  QVERIFY(TWhyView::of(*w)->isShown());
  QVERIFY(!TWhyView::of(*w)->solution().a);
  item->trigger();
  QVERIFY(!whyChoice()->isChecked());
  QVERIFY(!TWhyView::of(*w)->isShown());
  QCOMPARE(w->size(), QSize(layoutOf(0).clientWidth, layoutOf(0).clientHeight));
  QTest::keyClick(w, Qt::Key_V);
  QVERIFY(item->isChecked());
}

void TestWhyView::fitsTheScreenAndItsBoxes_data() { factsAgreeWithModel_data(); }

// With the view the window fits 1024 x 768 less a title bar (the CMOS NOR
// window, taller as designed, keeps its height), and in every language
// each text of the view has room where it stands, in every state.
void TestWhyView::fitsTheScreenAndItsBoxes() {
  QFETCH(QString, lang);
  start(lang);
  whyChoice()->setChecked(true);
  QStringList problems;
  for (int gate = 0; gate < 4; ++gate) {
    TGateForm* w = openGate(gate);
    QVERIFY(w != nullptr);
    TWhyView* view = TWhyView::of(*w);
    QVERIFY(view->shownSize().width() <= 1024 - 2 * 4);
    QVERIFY(view->shownSize().height() <= std::max(768 - 30, layoutOf(gate).clientHeight));
    for (const bool a : {false, true})
      for (const bool b : {false, true}) {
        setInputs(w, a, b);
        for (const QString& p : cramped(*view))
          problems << QStringLiteral("%1 %2%3: %4").arg(QLatin1String(gateName(gate))).arg(a).arg(b).arg(p);
      }
  }
  problems.removeDuplicates();
  for (const QString& p : problems) qWarning("%s", qPrintable(p));
  QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0)));
}

void TestWhyView::thresholdExplainedAsATeacherWould_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<int>("transistor");
  QTest::addColumn<QString>("reason");
  QTest::addColumn<QString>("weak");
  const QString nb(kNoBreak);
  const QString n =
      QStringLiteral("M₁ passes a high only up to V_G − V_T") + nb + "=" + nb + QStringLiteral("4.00") + nb +
      QStringLiteral("V: there V_GS has fallen to V_T and it stops conducting, so the level is weak");
  // A = 1, B = 0 in each: the transistor whose gate is at a rail passes the
  // other rail's level only to a threshold from its gate.
  QTest::newRow("resistor NAND, M1") << 0 << 0
                                     << QStringLiteral("M₁ (N channel): switched on by its gate at 5.00") +
                                            nb + QStringLiteral("V: on")
                                     << n;
  QTest::newRow("CMOS NAND, M1") << 2 << 0
                                 << QStringLiteral("M₁ (N channel): switched on by its gate at 5.00") + nb +
                                        QStringLiteral("V: on")
                                 << n;
  QTest::newRow("CMOS NOR, M4")
      << 3 << 3
      << QStringLiteral("M₄ (P channel): switched on by its gate at 0.00") + nb + QStringLiteral("V: on")
      << QStringLiteral("M₄ passes a low only down to V_G + |\u2060V_T|\u2060") + nb + "=" + nb +
             QStringLiteral("1.00") + nb +
             QStringLiteral(
                 "V: there V_SG has fallen to |\u2060V_T|\u2060 and it stops conducting, so the level "
                 "is weak");
}

// On its threshold a transistor is switched on by its gate, yet it carries
// no current: the explanation says so, and why the level it passed is weak,
// instead of a bare "V_GS = 1 V >= 1 V".
void TestWhyView::thresholdExplainedAsATeacherWould() {
  QFETCH(int, gate);
  QFETCH(int, transistor);
  QFETCH(QString, reason);
  QFETCH(QString, weak);
  start(QString());
  whyChoice()->setChecked(true);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  setInputs(w, true, false);
  const TWhyView* view = TWhyView::of(*w);
  const GateSolution& s = view->solution();
  QVERIFY(s.mosfets.at(transistor).conducts);
  QCOMPARE(s.mosfets.at(transistor).amps, 0.0);
  QCOMPARE(view->explanation().mosfetReasons.at(transistor), reason);
  const QStringList steps = view->explanation().steps;
  QCOMPARE(steps.at(1 + transistor), reason);
  QCOMPARE(steps.at(1 + transistorCount(gate)), weak);
  for (const QString& step : steps) QVERIFY2(!step.contains(QStringLiteral("1.00 V ≥")), qPrintable(step));
}

// Every text the view composes, in every language and state: a no-break
// space between each number and its unit and on both sides of "=", and
// both bars of |V_T| held to what they enclose.
void TestWhyView::numbersKeepTheirUnits() {
  QFETCH(QString, lang);
  start(lang);
  whyChoice()->setChecked(true);
  QStringList units{QStringLiteral("V"), QStringLiteral("mV"), QStringLiteral("A"), QStringLiteral("mA"),
                    QStringLiteral("W"), QStringLiteral("mW"), QStringLiteral("Ω"), QStringLiteral("kΩ")};
  for (qsizetype i = 0, n = units.size(); i < n; ++i) units << unit(qPrintable(units.at(i)));
  const QRegularExpression apart(
      QStringLiteral("\\d[ \\t\\n]+(%1)(?![\\p{L}])").arg(units.join(QLatin1Char('|'))),
      QRegularExpression::UseUnicodePropertiesOption);
  const QRegularExpression equals(QStringLiteral("[^\\x{00A0}]=|=[^\\x{00A0}]"));
  const QRegularExpression bar(QStringLiteral("\\|(?!\\x{2060})"));
  QStringList problems;
  auto check = [&](const QString& where, const QString& text) {
    for (const QRegularExpression* re : {&apart, &equals, &bar})
      if (re->match(text).hasMatch())
        problems << QStringLiteral("%1: \"%2\" at \"%3\"").arg(where, text, re->match(text).captured(0));
  };
  check(QStringLiteral("About"), whyAboutText());
  for (int gate = 0; gate < 4; ++gate) {
    TGateForm* w = openGate(gate);
    QVERIFY(w != nullptr);
    TWhyView* view = TWhyView::of(*w);
    check(QStringLiteral("model"), whyModelText(view->gateDefinition()));
    for (const bool a : {false, true})
      for (const bool b : {false, true}) {
        setInputs(w, a, b);
        const TWhyExplanation& e = view->explanation();
        const QString state = QStringLiteral("%1 %2%3").arg(QLatin1String(gateName(gate))).arg(a).arg(b);
        for (const QString& t : e.steps + e.nodeVoltages + e.mosfetReasons + QStringList{e.current, e.power})
          check(state, t);
        for (const TWhyView::TDrawnText& t : view->drawnTexts()) check(state, t.captionText);
      }
  }
  problems.removeDuplicates();
  for (const QString& p : problems) qWarning("%s", qPrintable(p));
  QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0)));
}

// After a check in practice the explanation runs in columns under the
// schematic where it fits there whole (the resistor NAND in English has
// the room), else in the column beside the practice panel; wherever it
// stands it covers neither the schematic nor the practice panel, and its
// columns together say every step once, in order.
void TestWhyView::explanationAfterACheckWhereThereIsRoom() {
  QFETCH(int, gate);
  QStringList problems;
  for (const QString& lang : kLanguages) {
    start(lang);
    whyChoice()->setChecked(true);
    TGateForm* w = openGate(gate);
    QVERIFY(w != nullptr);
    TWhyView* view = TWhyView::of(*w);
    for (const bool a : {false, true})
      for (const bool b : {false, true}) {
        setInputs(w, a, b);
        w->setMode(GateMode::PracticeChecked);
        const QString state = QStringLiteral("%1 %2%3: ").arg(lang).arg(a).arg(b);
        const QRect panel = view->panel()->geometry();
        const bool under = panel.top() > w->frame()->geometry().bottom();
        if (gate == 0 && lang.isEmpty() && !under)
          problems << state + QStringLiteral("not under the schematic");
        if (panel.intersects(w->frame()->geometry()))
          problems << state + QStringLiteral("over the schematic");
        const int questions = w->practicePart()->questionsBottom();
        if (!under && panel.left() < layoutOf(gate).clientWidth && panel.top() <= questions)
          problems << state + QStringLiteral("over the questions");
        QStringList said;
        for (auto* l : view->panel()->findChildren<QLabel*>())
          if (l->objectName().contains(QLatin1String("Steps")) && !l->isHidden()) said << l->text();
        if (said.join(QLatin1Char('\n')) != view->explanation().captionText())
          problems << state + QStringLiteral("the columns say ") + said.join(QStringLiteral(" | "));
        for (const QString& p : cramped(*view)) problems << state + p;
        w->setMode(GateMode::Why);
      }
  }
  problems.removeDuplicates();
  for (const QString& p : problems) qWarning("%s", qPrintable(p));
  QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0)));
}

void TestWhyView::levelColoursSeenOnWhite_data() {
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<QColor>("stronger");  // the strong level a weak one is lighter than
  QTest::newRow("high") << whyparts::kHigh << QColor();
  QTest::newRow("low") << whyparts::kLow << QColor();
  QTest::newRow("weak high") << whyparts::kWeakHigh << whyparts::kHigh;
  QTest::newRow("weak low") << whyparts::kWeakLow << whyparts::kLow;
}

// Every level's colour stands out from the white ground and the lamps at
// 3:1 at least, as a line must to be seen, and a weak one is still the
// lighter of its pair.
void TestWhyView::levelColoursSeenOnWhite() {
  QFETCH(QColor, colour);
  QFETCH(QColor, stronger);
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double contrast = 1.05 / (luminance(colour) + 0.05);
  QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(colour.name()).arg(contrast)));
  if (stronger.isValid()) QVERIFY(luminance(colour) > luminance(stronger));
}

// While the view tells why, the truth table's row of the present inputs
// is framed, and only that row; in practice, whose questions take the
// table's place, and with the view off, nothing is.
void TestWhyView::truthTableRowMarked() {
  QFETCH(int, gate);
  start(QString());
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  whyChoice()->setChecked(true);
  TWhyView* view = TWhyView::of(*w);
  TStringGrid* grid = w->truthTable();
  for (const bool a : {false, true})
    for (const bool b : {false, true}) {
      setInputs(w, a, b);
      const QRect mark = view->truthRowRect();
      QVERIFY(!mark.isEmpty());
      int framed = 0;
      for (int row = 1; row < grid->rowCount(); ++row) {
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        const QPoint centre = grid->viewport()->mapTo(w->client(), cell.center());
        const bool inside = mark.contains(centre);
        framed += inside ? 1 : 0;
        if (inside) {
          QCOMPARE(grid->cell(0, row).trimmed(), a ? QStringLiteral("1") : QStringLiteral("0"));
          QCOMPARE(grid->cell(1, row).trimmed(), b ? QStringLiteral("1") : QStringLiteral("0"));
        }
      }
      QCOMPARE(framed, 1);
    }
  practiceChoice()->setChecked(true);
  QVERIFY(view->truthRowRect().isEmpty());
  practiceChoice()->setChecked(false);
  QVERIFY(!view->truthRowRect().isEmpty());
  whyChoice()->setChecked(false);
  QVERIFY(view->truthRowRect().isEmpty());
}

// Assistive technology reads the explanation as the schematic's
// description, in every state (that it hears of each change, only a real
// bus shows: tests/x11/atspi_why_test.sh).
void TestWhyView::explanationIsTheSchematicsDescription() {
  start(QString());
  TGateForm* w = openGate(2);
  QVERIFY(w != nullptr);
  whyChoice()->setChecked(true);
  TWhyView* view = TWhyView::of(*w);
  QAccessibleInterface* schematic = QAccessible::queryAccessibleInterface(view->schematic());
  QVERIFY(schematic != nullptr);
  QCOMPARE(schematic->text(QAccessible::Name), QStringLiteral("Schematic"));
  QCOMPARE(schematic->text(QAccessible::Description), view->explanation().captionText());
  // At rest both P-channel MOSFETs of the CMOS NAND conduct.
  QVERIFY(view->explanation().captionText().contains(
      QStringLiteral("M₃ (P channel): V_SG\u00A0=\u00A05.00\u00A0V ≥ 1\u00A0V: on")));
  QVERIFY(view->explanation().captionText().contains(
      QStringLiteral("M₄ (P channel): V_SG\u00A0=\u00A05.00\u00A0V ≥ 1\u00A0V: on")));
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
  bool listed = false;
  for (int i = 0; i < window->childCount(); ++i) listed |= window->child(i)->object() == view->schematic();
  QVERIFY(listed);

  clickSwitch(w, 1);
  QCOMPARE(schematic->text(QAccessible::Description), view->explanation().captionText());
  QVERIFY(view->explanation().captionText().contains(
      QStringLiteral("M₃ (P channel): V_SG\u00A0=\u00A00.00\u00A0V < 1\u00A0V: off")));
}

// --export --why draws each picture a second time with the view on,
// beside the plain one; Ctrl+C copies what the window shows.
void TestWhyView::picturesWithTheView() {
  start(QString());
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  TPictureRequest request;
  request.folder = dir.path();
  request.gates = {QStringLiteral("resistor-nand")};
  request.inputs = {QStringLiteral("11")};
  request.withSelector = false;
  request.why = true;
  QStringList written;
  QString error;
  QVERIFY(writePictures(
      request, *fQuorvel, [&](const QString& p) { written << QFileInfo(p).fileName(); }, &error));
  QCOMPARE(written,
           QStringList({QStringLiteral("resistor-nand-11.png"), QStringLiteral("resistor-nand-11-why.png"),
                        QStringLiteral("resistor-nand-truth-table.csv"),
                        QStringLiteral("resistor-nand-voltages.csv")}));
  const QImage plain(QDir(dir.path()).filePath(QStringLiteral("resistor-nand-11.png")));
  const QImage why(QDir(dir.path()).filePath(QStringLiteral("resistor-nand-11-why.png")));
  TGateForm* w = gateWindow(0);
  QCOMPARE(plain.size(), QSize(layoutOf(0).clientWidth, layoutOf(0).clientHeight));
  QCOMPARE(why.size(), TWhyView::of(*w)->shownSize());
  QVERIFY(!TWhyView::of(*w)->isShown());
  QCOMPARE(w->size(), plain.size());

  w = openGate(0);
  QVERIFY(w != nullptr);
  clickSwitch(w, 1);
  clickSwitch(w, 2);
  whyChoice()->setChecked(true);
  auto* keys = w->findChild<TPictureKeys*>();
  QVERIFY(keys != nullptr);
  std::unique_ptr<QMimeData> copied(keys->pictureMimeData());
  const QImage image = qvariant_cast<QImage>(copied->imageData());
  QCOMPARE(image.size(), TWhyView::of(*w)->shownSize());
  QCOMPARE(image.convertToFormat(QImage::Format_RGB32), why.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestWhyView)
#include "test_whyview.moc"
