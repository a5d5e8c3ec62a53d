#include "lab/labwindow.h"

#include "gates/gateform.h"
#include "gates/gatemode.h"
#include "lab/chartview.h"
#include "lab/labcharts.h"
#include "lab/labschematic.h"
#include "platform/platform.h"
#include "why/whyexplain.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString labText(const char* text) { return QCoreApplication::translate("TLab", text); }

//: Title bar of the lab window: %1 the gate's title ("MOSFET and resistor NAND
//: gate"). The window is about 1000 px wide.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("TLab", "Lab: %1");

//: The legend under the lab's schematic (12 px, wraps in about 450 px, at most
//: five lines): the model. Keep β, V_T, λ and C_L as they are; the units as the
//: why view writes them (Russian: мА/В², В).
constexpr const char* kModel = QT_TRANSLATE_NOOP(
    "TLab",
    "Model: the square law (level 1), β = 2.5 mA/V², |V_T| = 1 V, λ = 0, no body effect; supply 5 V, "
    "inputs ideal sources, C_L the only capacitance. Every number here is this model's: where it differs "
    "from the why view's switch model (a conducting MOSFET 100 Ω) in the third decimal, the lab's is "
    "shown.");
//: The legend's second paragraph (12 px, wraps in about 450 px, at most three
//: lines): how the schematic shows a level. lin. and sat. as the schematic writes
//: them.
constexpr const char* kColours = QT_TRANSLATE_NOOP(
    "TLab",
    "A wire's colour goes from blue at 0 V to vermilion at 5 V, mixed in proportion between them; its "
    "voltage is written beside it. lin. = linear region, sat. = saturated, and a lamp glows as its "
    "voltage.");
//: Heading above the three experiments, bold 13 px, about 450 px.
constexpr const char* kTryHeading = QT_TRANSLATE_NOOP("TLab", "What to try");
const char* const kExperiments[] = {
    //: First experiment, one sentence (12 px, wraps in about 450 px, at most two lines).
    QT_TRANSLATE_NOOP("TLab",
                      "Set a CMOS gate's swept input to 2.5 V: both networks conduct, and a crowbar current "
                      "flows from +5V to 0V."),
    //: Second experiment, one sentence, as the first. Keep R₁ and V_OL.
    QT_TRANSLATE_NOOP(
        "TLab",
        "Move R₁ from 1 kΩ to 100 kΩ: V_OL and the static current fall, and Out rises ever more "
        "slowly."),
    //: Third experiment, one sentence, as the first. Keep C_L and R₁.
    QT_TRANSLATE_NOOP(
        "TLab",
        "Raise C_L: the delay grows with it, and Out charges through R₁ far more slowly than it "
        "discharges through the transistors."),
};

QPointer<TLabWindow> gLab;

}  // namespace

QStringList TLabWindow::texts() {
  QStringList t{labText(kModel), labText(kColours), labText(kTryHeading)};
  for (const char* e : kExperiments) t << labText(e);
  return t;
}

TLabWindow::TLabWindow(TGateForm& gate)
    : QWidget(nullptr, Qt::Window), gate_(gate), definition_(gate.definition()) {
  setObjectName(QStringLiteral("labWindow"));
  setAttribute(Qt::WA_QuitOnClose, false);
  QString title = gate.title()->text().trimmed();
  if (title.endsWith(u'.')) title.chop(1);
  setWindowTitle(labText(kTitle).arg(title));

  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 0);
  columns->addLayout(right, 1);

  auto* grid = new QGridLayout;
  left->addLayout(grid);
  //: A slider's caption in the lab, left of it, 12 px, about 150 px; keep V_A.
  addRow(grid, LabQuantity::InputA, QT_TRANSLATE_NOOP("TLab", "Input A, V_A"),
         //: What a screen reader calls the slider of input A (spoken, no length limit).
         QT_TRANSLATE_NOOP("TLab", "Voltage of input A"),
         //: A slider's value as a screen reader speaks it: %1 the number ("2.50").
         QT_TRANSLATE_NOOP("TLab", "%1 volts"), 0.0, kSupplyVolts, 0.01, 2, kSupplyVolts);
  //: As "Input A, V_A"; keep V_B.
  addRow(grid, LabQuantity::InputB, QT_TRANSLATE_NOOP("TLab", "Input B, V_B"),
         //: What a screen reader calls the slider of input B (spoken).
         QT_TRANSLATE_NOOP("TLab", "Voltage of input B"), QT_TRANSLATE_NOOP("TLab", "%1 volts"), 0.0,
         kSupplyVolts, 0.01, 2, decidingVolts(definition_));
  if (!definition_.resistors.empty())
    //: As "Input A, V_A": the pull-up resistor; keep R₁.
    addRow(grid, LabQuantity::PullUp, QT_TRANSLATE_NOOP("TLab", "Pull-up R₁"),
           //: What a screen reader calls the slider of R₁ (spoken).
           QT_TRANSLATE_NOOP("TLab", "Pull-up resistor R1"),
           //: R₁'s value as a screen reader speaks it: %1 the number ("10.0").
           QT_TRANSLATE_NOOP("TLab", "%1 kilohms"), kLabMinPullUpOhms / 1e3, kLabMaxPullUpOhms / 1e3, 0.1, 1,
           kPullUpOhms / 1e3);
  //: As "Input A, V_A": the load on Out; keep C_L.
  addRow(grid, LabQuantity::Load, QT_TRANSLATE_NOOP("TLab", "Load C_L"),
         //: What a screen reader calls the slider of C_L (spoken).
         QT_TRANSLATE_NOOP("TLab", "Load capacitance C_L"),
         //: C_L's value as a screen reader speaks it: %1 the number ("10").
         QT_TRANSLATE_NOOP("TLab", "%1 picofarads"), 0.0, kLabMaxLoadFarads * 1e12, 1.0, 0, 10.0);

  sweepChoice_ = new QComboBox(this);
  sweepChoice_->setObjectName(QStringLiteral("labSweep"));
  //: The choice of the input the transfer curve sweeps, 12 px, about 150 px.
  auto* sweepLabel = new QLabel(labText(QT_TRANSLATE_NOOP("TLab", "Swept input")), this);
  sweepLabel->setBuddy(sweepChoice_);
  sweepChoice_->addItems({QStringLiteral("A"), QStringLiteral("B"),
                          //: The third choice of the swept input: both inputs tied together, about 150 px.
                          labText(QT_TRANSLATE_NOOP("TLab", "A and B tied"))});
  const int row = grid->rowCount();
  grid->addWidget(sweepLabel, row, 0);
  grid->addWidget(sweepChoice_, row, 1, 1, 2);
  edgeChoice_ = new QComboBox(this);
  edgeChoice_->setObjectName(QStringLiteral("labEdge"));
  //: The choice of the step the step-response plot shows, 12 px, about 150 px.
  auto* edgeLabel = new QLabel(labText(QT_TRANSLATE_NOOP("TLab", "Input step")), this);
  edgeLabel->setBuddy(edgeChoice_);
  edgeChoice_->addItems({//: The swept input steps from 0 to 5 V (about 150 px).
                         labText(QT_TRANSLATE_NOOP("TLab", "rising, 0 → 5 V")),
                         //: The swept input steps from 5 to 0 V (about 150 px).
                         labText(QT_TRANSLATE_NOOP("TLab", "falling, 5 → 0 V"))});
  grid->addWidget(edgeLabel, row + 1, 0);
  grid->addWidget(edgeChoice_, row + 1, 1, 1, 2);

  schematic_ = new TLabSchematic(gate, this);
  //: What a screen reader calls the lab's schematic; its description says each
  //: node's voltage.
  schematic_->setAccessibleName(labText(QT_TRANSLATE_NOOP("TLab", "Schematic at these inputs")));
  schematic_->setFixedSize(schematic_->sizeHint());
  left->addWidget(schematic_);
  auto addText = [&](const QString& text, bool bold) {
    auto* l = new QLabel(text, this);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(bold ? 13 : 12);
    f.setBold(bold);
    l->setFont(f);
    l->setFixedWidth(450);
    left->addWidget(l);
    return l;
  };
  addText(keepAbsoluteBars(labText(kModel)), false)->setObjectName(QStringLiteral("labModel"));
  addText(labText(kColours), false);
  addText(labText(kTryHeading), true);
  for (const char* e : kExperiments) addText(QStringLiteral("• ") + labText(e), false);
  left->addStretch(1);

  transferView_ = new TChartView(this);
  transferView_->setObjectName(QStringLiteral("labTransfer"));
  //: What a screen reader calls the transfer plot.
  transferView_->setAccessibleName(labText(QT_TRANSLATE_NOOP("TLab", "Transfer curve and supply current")));
  stepView_ = new TChartView(this);
  stepView_->setObjectName(QStringLiteral("labStep"));
  //: What a screen reader calls the step-response plot.
  stepView_->setAccessibleName(labText(QT_TRANSLATE_NOOP("TLab", "Step response")));
  transferView_->setMinimumSize(420, 360);
  stepView_->setMinimumSize(420, 260);
  right->addWidget(transferView_, 3);
  right->addWidget(stepView_, 2);

  connect(sweepChoice_, &QComboBox::currentIndexChanged, this, [this](int i) {
    sweep_ = kSweeps[std::clamp(i, 0, 2)];
    recomputeCurves();
  });
  connect(edgeChoice_, &QComboBox::currentIndexChanged, this, [this] { recomputeCurves(); });
  recomputeCurves();
  resize(1010, 730);
}

void TLabWindow::addRow(QGridLayout* grid, LabQuantity q, const char* label, const char* accessibleName,
                        const char* valueText, double min, double max, double step, int decimals,
                        double value) {
  Row& r = rows_[index(q)];
  r.unitsPerStep = step;
  r.valueText = valueText;
  r.slider = new QSlider(Qt::Horizontal, this);
  r.spin = new QDoubleSpinBox(this);
  const int steps = static_cast<int>(std::lround((max - min) / step));
  r.slider->setRange(0, steps);
  r.slider->setSingleStep(1);
  // Page Up and Page Down: 0.5 V on an input, a tenth of the range else.
  r.slider->setPageStep(q == LabQuantity::InputA || q == LabQuantity::InputB ? 50 : steps / 10);
  r.slider->setFocusPolicy(Qt::StrongFocus);
  r.slider->setMinimumWidth(180);
  r.spin->setRange(min, max);
  r.spin->setDecimals(decimals);
  r.spin->setSingleStep(step);
  //: The unit after a typed value in the lab: V, kΩ or pF as this language writes them.
  const char* unit = q == LabQuantity::PullUp ? QT_TRANSLATE_NOOP("TLab", " kΩ")
                     //: The unit after the typed value of C_L.
                     : q == LabQuantity::Load ? QT_TRANSLATE_NOOP("TLab", " pF")
                                              //: The unit after the typed value of an input.
                                              : QT_TRANSLATE_NOOP("TLab", " V");
  r.spin->setSuffix(labText(unit));
  r.spin->setLocale(whyLocale());
  r.spin->setValue(value);
  r.slider->setValue(static_cast<int>(std::lround((value - min) / step)));
  auto* caption = new QLabel(labText(label), this);
  caption->setBuddy(r.slider);
  r.slider->setAccessibleName(labText(accessibleName));
  r.spin->setAccessibleName(labText(accessibleName));
  const int at = grid->rowCount();
  grid->addWidget(caption, at, 0);
  grid->addWidget(r.slider, at, 1);
  grid->addWidget(r.spin, at, 2);
  const bool input = q == LabQuantity::InputA || q == LabQuantity::InputB;
  connect(r.slider, &QSlider::valueChanged, this, [this, q, min, step, input](int v) {
    Row& row = rows_[index(q)];
    const QSignalBlocker block(row.spin);
    row.spin->setValue(min + v * step);
    describe(q);
    input ? solve() : recomputeCurves();
  });
  connect(r.spin, &QDoubleSpinBox::valueChanged, this, [this, q, min, step, input](double v) {
    Row& row = rows_[index(q)];
    {
      const QSignalBlocker block(row.slider);
      row.slider->setValue(static_cast<int>(std::lround((v - min) / step)));
    }
    describe(q);
    input ? solve() : recomputeCurves();
  });
  describe(q);
}

double TLabWindow::value(LabQuantity q) const {
  const Row& r = rows_[index(q)];
  return r.spin != nullptr ? r.spin->value() : 0.0;
}

void TLabWindow::describe(LabQuantity q) {
  Row& r = rows_[index(q)];
  const QString text = labText(r.valueText).arg(r.spin->textFromValue(r.spin->value()));
  r.slider->setAccessibleDescription(text);
  QAccessibleValueChangeEvent event(r.slider, r.slider->value());
  QAccessible::updateAccessibility(&event);
}

double TLabWindow::inputVolts(Sweep input) const {
  return value(input == Sweep::B ? LabQuantity::InputB : LabQuantity::InputA);
}

QPointF TLabWindow::operatingPoint() const {
  const double out = solution_.converged ? solution_.volts.at(kNodeOut) : 0.0;
  return {inputVolts(sweep_), out};
}

void TLabWindow::solve() {
  const double a = value(LabQuantity::InputA);
  const double b = value(LabQuantity::InputB);
  const DcSolution previous = solution_;
  solution_ = solveDc(definition_, a, b, circuit_, previous.converged ? &previous : nullptr);
  schematic_->setState(a, b, solution_);
  showTransfer();
  emit stateChanged();
}

void TLabWindow::showTransfer() {
  std::optional<TransferPoint> point;
  if (solution_.converged)
    point = TransferPoint{
        inputVolts(sweep_), {value(LabQuantity::InputA), value(LabQuantity::InputB)}, solution_};
  transferView_->setChart(transferChart(curve_, levels_, sweep_, point, whyLocale()));
}

void TLabWindow::recomputeCurves() {
  if (rows_[index(LabQuantity::PullUp)].spin != nullptr)
    circuit_.pullUpOhms = value(LabQuantity::PullUp) * 1e3;
  circuit_.loadFarads = value(LabQuantity::Load) * 1e-12;
  curve_ = transferCurve(definition_, sweep_, circuit_);
  levels_ = transferLevels(definition_, sweep_, circuit_);
  TimingRow row;
  row.input = sweep_ == Sweep::B ? Sweep::B : Sweep::A;
  row.rising = edgeChoice_->currentIndex() == 0;
  const double from = row.rising ? 0.0 : kSupplyVolts;
  const double to = kSupplyVolts - from;
  const InputVolts before = sweepInputs(definition_, sweep_, from);
  const InputVolts after = sweepInputs(definition_, sweep_, to);
  row.response = stepResponse(definition_, before.a, before.b, after.a, after.b, circuit_);
  stepView_->setChart(stepChart(row, whyLocale()));
  solve();
}

TLabWindow* openLabWindow() { return gLab; }

TLabWindow* openLab(TGateForm& gate) {
  if (gLab != nullptr && &gLab->gateWindow() != &gate) delete gLab;
  if (gLab == nullptr) {
    gLab = new TLabWindow(gate);
    // It draws its gate window's schematic: gone with that window.
    QObject::connect(&gate, &QObject::destroyed, gLab, [] { delete gLab; });
  }
  TPlatform::current().showWindow(*gLab);
  gLab->raise();
  gLab->activateWindow();
  return gLab;
}

void attachLab() {
  attachLabWindow({
      .open = [](TGateForm& gate) { openLab(gate); },
      //: Item of the selector's Gate menu (15 px): opens the lab for the gate shown.
      //: The key L in a gate window does the same.
      .itemText = [] { return labText(QT_TRANSLATE_NOOP("TLab", "Lab (L)")); },
      //: A paragraph of the About box, after the why view's (the box is at most about
      //: 500 px wide; it wraps): how to open the lab and its model. Keep "L", β, V_T, λ
      //: and the units.
      .aboutText =
          [] {
            return keepAbsoluteBars(labText(QT_TRANSLATE_NOOP(
                "TLab",
                "The key L in a gate window, or Gate > Lab, opens the lab: sliders for the inputs, R₁ "
                "and C_L, the voltages between the rails, the transfer curve and the step response. "
                "Its model: the square law, β = 2.5 mA/V², |V_T| = 1 V, λ = 0.")));
          },
  });
}
