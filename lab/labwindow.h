// The lab: a window of its own for one gate between 0 and 5 V under the
// square law. Sliders with typed values beside them set the inputs, R1 (a
// resistor gate's only) and C_L; the gate's schematic shows the solver's
// node voltages at those inputs, the transfer curve the operating point
// moving on it, the step response the delay and transition time at R1 and
// C_L. Opened by the key L in a gate window and by Gate > Lab.
#pragma once

#include "circuit/labtables.h"

#include <QWidget>

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class TChartView;
class TGateForm;
class TLabSchematic;

// What a slider sets.
enum class LabQuantity : std::uint8_t { InputA, InputB, PullUp, Load };

class TLabWindow : public QWidget {
  Q_OBJECT

public:
  explicit TLabWindow(TGateForm& gate);

  const TGateForm& gateWindow() const { return gate_; }
  // The slider of a quantity and the typed value beside it; none for R1
  // in a CMOS gate.
  QSlider* slider(LabQuantity q) const { return rows_[index(q)].slider; }
  QDoubleSpinBox* spinBox(LabQuantity q) const { return rows_[index(q)].spin; }
  QComboBox* sweepChoice() const { return sweepChoice_; }
  QComboBox* edgeChoice() const { return edgeChoice_; }
  TLabSchematic* schematic() const { return schematic_; }
  TChartView* transferView() const { return transferView_; }
  TChartView* stepView() const { return stepView_; }

  // What the window shows now.
  double inputVolts(Sweep input) const;
  const LabCircuit& circuit() const { return circuit_; }
  const DcSolution& solution() const { return solution_; }
  Sweep sweep() const { return sweep_; }
  // The operating point on the transfer curve: the swept input's voltage
  // and Out.
  QPointF operatingPoint() const;

  // The texts of the legend and of what to try, for the fit checks.
  static QStringList texts();

signals:
  // After the operating point moved: the inputs or the circuit changed.
  void stateChanged();

private:
  struct Row {
    QSlider* slider = nullptr;
    QDoubleSpinBox* spin = nullptr;
    double unitsPerStep = 1.0;  // what one step of the slider is, in the spin box's unit
    const char* valueText = nullptr;
  };
  static std::size_t index(LabQuantity q) { return static_cast<std::size_t>(q); }
  void addRow(class QGridLayout* grid, LabQuantity q, const char* label, const char* accessibleName,
              const char* valueText, double min, double max, double step, int decimals, double value);
  double value(LabQuantity q) const;
  void describe(LabQuantity q);
  // The inputs moved: a new DC solution from the one before.
  void solve();
  // R1, C_L or the swept input changed: the curves anew, then the inputs.
  void recomputeCurves();
  void showTransfer();

  TGateForm& gate_;
  const GateDefinition& definition_;
  std::array<Row, 4> rows_{};
  QComboBox* sweepChoice_ = nullptr;
  QComboBox* edgeChoice_ = nullptr;
  TLabSchematic* schematic_ = nullptr;
  TChartView* transferView_ = nullptr;
  TChartView* stepView_ = nullptr;
  LabCircuit circuit_;
  Sweep sweep_ = Sweep::A;
  DcSolution solution_;
  std::vector<TransferPoint> curve_;
  TransferLevels levels_;
};

// Opens the lab for that gate window: a new lab window, which takes the
// place of one open for another gate.
TLabWindow* openLab(TGateForm& gate);
// The lab window open now, or none.
TLabWindow* openLabWindow();
// Attaches the lab to the gate windows and the selector made from now on.
void attachLab();
