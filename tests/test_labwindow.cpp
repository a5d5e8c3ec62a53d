// The lab window: its sliders and typed values agree, the operating point
// and the schematic follow the solver (against values worked by hand),
// the keys step the inputs, R1 is offered for the resistor gates only, it
// opens by L and by the menu for the gate shown, and the designed windows
// are pixel for pixel as before once it is closed.
#include "circuit/dcsolver.h"
#include "gates/gateregistry.h"
#include "lab/chartview.h"
#include "lab/labschematic.h"
#include "lab/labwindow.h"
#include "support/gatewindows.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSlider>

namespace {

TLabWindow* openLabOf(int gate) {
  TGateForm* w = openGate(gate);
  if (w == nullptr) return nullptr;
  QTest::keyClick(w, Qt::Key_L);
  TLabWindow* lab = openLabWindow();
  return lab != nullptr && waitUntilActive(lab) ? lab : nullptr;
}

}  // namespace

class TestLabWindow : public TProgramTest {
  Q_OBJECT
private slots:
  void slidersAndSpinBoxesAgree_data();
  void slidersAndSpinBoxesAgree();
  void operatingPointFollowsSolver_data();
  void operatingPointFollowsSolver();
  void keysStepTheInputs();
  void pullUpOnlyForResistorGates_data() { addGateRows(); }
  void pullUpOnlyForResistorGates();
  void opensForTheGateShown();
  void designedWindowUnchangedOnceClosed_data() { addGateRows(); }
  void designedWindowUnchangedOnceClosed();
  void slidersSpeakTheirUnits();
};

void TestLabWindow::slidersAndSpinBoxesAgree_data() {
  QTest::addColumn<int>("quantity");
  QTest::addColumn<int>("position");
  QTest::addColumn<double>("value");
  QTest::newRow("V_A 2.47 V") << int(LabQuantity::InputA) << 247 << 2.47;
  QTest::newRow("V_B 0 V") << int(LabQuantity::InputB) << 0 << 0.0;
  QTest::newRow("V_B 5 V") << int(LabQuantity::InputB) << 500 << 5.0;
  // R1 in 0.1 kOhm from 1 kOhm.
  QTest::newRow("R1 47 kOhm") << int(LabQuantity::PullUp) << 460 << 47.0;
  QTest::newRow("R1 1 kOhm") << int(LabQuantity::PullUp) << 0 << 1.0;
  QTest::newRow("C_L 220 pF") << int(LabQuantity::Load) << 220 << 220.0;
  QTest::newRow("C_L 1000 pF") << int(LabQuantity::Load) << 1000 << 1000.0;
}

void TestLabWindow::slidersAndSpinBoxesAgree() {
  QFETCH(int, quantity);
  QFETCH(int, position);
  QFETCH(double, value);
  TLabWindow* lab = openLabOf(0);
  QVERIFY(lab != nullptr);
  const auto q = static_cast<LabQuantity>(quantity);
  QSlider* slider = lab->slider(q);
  QDoubleSpinBox* spin = lab->spinBox(q);
  QVERIFY(slider != nullptr && spin != nullptr);
  // The slider moved: the typed value follows.
  slider->setValue(position);
  QCOMPARE(spin->value(), value);
  // A value typed elsewhere first, then this one: the slider follows.
  spin->setValue(q == LabQuantity::PullUp ? 10.0 : 0.5);
  QVERIFY(slider->value() != position);
  spin->setValue(value);
  QCOMPARE(slider->value(), position);
  if (q == LabQuantity::PullUp) QCOMPARE(lab->circuit().pullUpOhms, value * 1e3);
  if (q == LabQuantity::Load) QCOMPARE(lab->circuit().loadFarads, value * 1e-12);
}

void TestLabWindow::operatingPointFollowsSolver_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<double>("a");
  QTest::addColumn<double>("b");
  QTest::addColumn<double>("out");  // worked by hand; negative: read from the solver only
  // Both on, level 1: Out = 0.0992 V, which the schematic shows as 0.10 V.
  QTest::newRow("resistor-nand 5 5") << 0 << 5.0 << 5.0 << 0.0992;
  // Nothing conducts but R1: Out at the rail.
  QTest::newRow("resistor-nor 0 0") << 1 << 0.0 << 0.0 << 5.0;
  // Both networks conduct: M3 (P) linear against M1 (N) saturated,
  // (5 - Out) ... worked in the solver's tests: 4.27 V.
  QTest::newRow("cmos-nand 2.5 5") << 2 << 2.5 << 5.0 << 4.27;
  QTest::newRow("cmos-nor 1.3 0") << 3 << 1.3 << 0.0 << -1.0;
  QTest::newRow("resistor-nand 1.73 5") << 0 << 1.73 << 5.0 << -1.0;
}

void TestLabWindow::operatingPointFollowsSolver() {
  QFETCH(int, gate);
  QFETCH(double, a);
  QFETCH(double, b);
  QFETCH(double, out);
  TLabWindow* lab = openLabOf(gate);
  QVERIFY(lab != nullptr);
  lab->spinBox(LabQuantity::InputA)->setValue(a < 2.5 ? 5.0 : 0.0);
  QSignalSpy moved(lab, &TLabWindow::stateChanged);
  lab->spinBox(LabQuantity::InputA)->setValue(a);
  lab->spinBox(LabQuantity::InputB)->setValue(b);
  QVERIFY(moved.count() >= 1);
  const DcSolution expected = solveDc(gateDefinitions()[gate], a, b, lab->circuit());
  QVERIFY(expected.converged && lab->solution().converged);
  const double shown = lab->solution().volts.at(kNodeOut);
  QVERIFY2(std::abs(shown - expected.volts.at(kNodeOut)) < 1e-6, qPrintable(QString::number(shown)));
  if (out >= 0) QVERIFY2(std::abs(shown - out) < 0.006, qPrintable(QString::number(shown)));
  QCOMPARE(lab->operatingPoint(), QPointF(a, shown));
  // The dot on the transfer curve and the value beside Out.
  bool dot = false;
  for (const ChartMark& m : lab->transferView()->chart().panels.value(0).marks)
    dot = dot || (m.kind == ChartMark::Dot && m.label.isEmpty() && m.at == QPointF(a, shown));
  QVERIFY(dot);
  QCOMPARE(lab->schematic()->nodeText(kNodeOut), QString::number(shown, 'f', 2) + QStringLiteral(" V"));
  QCOMPARE(lab->schematic()->nodeText(kNodeA), QString::number(a, 'f', 2) + QStringLiteral(" V"));
}

void TestLabWindow::keysStepTheInputs() {
  TLabWindow* lab = openLabOf(2);
  QVERIFY(lab != nullptr);
  QSlider* a = lab->slider(LabQuantity::InputA);
  a->setFocus();
  QTRY_VERIFY(a->hasFocus());
  lab->spinBox(LabQuantity::InputA)->setValue(2.0);
  QTest::keyClick(a, Qt::Key_Right);
  QCOMPARE(lab->spinBox(LabQuantity::InputA)->value(), 2.01);
  QTest::keyClick(a, Qt::Key_Left);
  QTest::keyClick(a, Qt::Key_Left);
  QCOMPARE(lab->spinBox(LabQuantity::InputA)->value(), 1.99);
  QTest::keyClick(a, Qt::Key_PageUp);
  QCOMPARE(lab->spinBox(LabQuantity::InputA)->value(), 2.49);
  QTest::keyClick(a, Qt::Key_PageDown);
  QTest::keyClick(a, Qt::Key_PageDown);
  QCOMPARE(lab->spinBox(LabQuantity::InputA)->value(), 1.49);
  QCOMPARE(lab->operatingPoint().x(), 1.49);
  // Tab goes down the rows: each slider, then its typed value.
  QWidget* order[] = {a,
                      lab->spinBox(LabQuantity::InputA),
                      lab->slider(LabQuantity::InputB),
                      lab->spinBox(LabQuantity::InputB),
                      lab->slider(LabQuantity::Load),
                      lab->spinBox(LabQuantity::Load),
                      lab->sweepChoice(),
                      lab->edgeChoice()};
  for (QWidget* w : order) QVERIFY(w->focusPolicy() & Qt::TabFocus);
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    QTRY_VERIFY2(order[i]->hasFocus(), qPrintable(QString::number(i)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QTRY_VERIFY(order[std::size(order) - 1]->hasFocus());
}

void TestLabWindow::pullUpOnlyForResistorGates() {
  QFETCH(int, gate);
  TLabWindow* lab = openLabOf(gate);
  QVERIFY(lab != nullptr);
  const bool resistor = gateDefinitions()[gate].resistors.size() == 1;
  QCOMPARE(lab->slider(LabQuantity::PullUp) != nullptr, resistor);
  QCOMPARE(lab->spinBox(LabQuantity::PullUp) != nullptr, resistor);
  bool named = false;
  for (QWidget* w : lab->findChildren<QWidget*>()) named = named || w->accessibleName().contains(u'R');
  QCOMPARE(named, resistor);
  for (LabQuantity q : {LabQuantity::InputA, LabQuantity::InputB, LabQuantity::Load})
    QVERIFY(lab->slider(q) != nullptr && lab->slider(q)->isVisible());
}

void TestLabWindow::opensForTheGateShown() {
  const QPointer<TLabWindow> lab = openLabOf(1);
  QVERIFY(lab != nullptr);
  QCOMPARE(&lab->gateWindow(), gateWindow(1));
  QVERIFY(lab->windowTitle().contains(QStringLiteral("resistor NOR")));
  // The menu, after another gate was chosen: a lab for that gate in its place.
  QVERIFY(openGate(3) != nullptr);
  QAction* item = fQuorvel->findChild<QAction*>(QStringLiteral("mGateLab"));
  QVERIFY(item != nullptr);
  item->trigger();
  QVERIFY(openLabWindow() != nullptr);
  QCOMPARE(&openLabWindow()->gateWindow(), gateWindow(3));
  QVERIFY(openLabWindow()->isVisible());
  // The lab of the gate before is gone: one lab at a time.
  QVERIFY(lab.isNull());
  QCOMPARE(openLabWindow()->slider(LabQuantity::PullUp), nullptr);
}

void TestLabWindow::designedWindowUnchangedOnceClosed() {
  QFETCH(int, gate);
  TGateForm* w = openGate(gate);
  QVERIFY(w != nullptr);
  const QSize size = w->size();
  const QImage before = clientPixels(w);
  QTest::keyClick(w, Qt::Key_L);
  TLabWindow* lab = openLabWindow();
  QVERIFY(lab != nullptr && waitUntilActive(lab));
  lab->spinBox(LabQuantity::InputA)->setValue(2.5);
  lab->grab();
  lab->close();
  QVERIFY(!lab->isVisible());
  QVERIFY(waitUntilActive(w) || w->isVisible());
  QCOMPARE(w->size(), size);
  QCOMPARE(clientPixels(w), before);
}

void TestLabWindow::slidersSpeakTheirUnits() {
  TLabWindow* lab = openLabOf(0);
  QVERIFY(lab != nullptr);
  lab->spinBox(LabQuantity::InputA)->setValue(2.5);
  lab->spinBox(LabQuantity::PullUp)->setValue(47);
  lab->spinBox(LabQuantity::Load)->setValue(220);
  const struct {
    LabQuantity q;
    const char* name;
    const char* value;
  } rows[] = {{LabQuantity::InputA, "Voltage of input A", "2.50 volts"},
              {LabQuantity::PullUp, "Pull-up resistor R1", "47.0 kilohms"},
              {LabQuantity::Load, "Load capacitance C_L", "220 picofarads"}};
  for (const auto& r : rows) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(lab->slider(r.q));
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->text(QAccessible::Name), QLatin1String(r.name));
    QCOMPARE(iface->text(QAccessible::Description), QLatin1String(r.value));
  }
}

QTEST_MAIN(TestLabWindow)
#include "test_labwindow.moc"
