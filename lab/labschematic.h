// The gate's schematic in the lab: the gate window's own drawing, its
// wires in the why view's colours of the solver's node voltages between
// the rails, each node's voltage written beside it, each transistor's
// region where its window shows on or off, the lamps lit as brightly as
// their voltage, and the switches closed: in the lab each input is an
// ideal source of the voltage its slider sets.
#pragma once

#include "circuit/dcsolver.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <vector>

class TGateForm;
struct TWhyGeometry;

class TLabSchematic : public QWidget {
  Q_OBJECT

public:
  TLabSchematic(TGateForm& window, QWidget* parent = nullptr);

  // The state shown: the inputs and the solution at them.
  void setState(double aVolts, double bVolts, const DcSolution& solution);
  // The text written beside a node, empty for a node not labelled.
  QString nodeText(int node) const;
  QSize sizeHint() const override;
  // The schematic's box in its window, in the window's pixels.
  QRect frame() const { return frame_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  struct Wire {
    QRect box;  // in the window's pixels
    int node;
    bool ellipse;
  };
  // The window's controls that do not change in the lab, drawn once.
  void drawBackground();
  double nodeVolts(int node) const;

  TGateForm& window_;
  const TWhyGeometry& geometry_;
  QRect frame_;
  std::vector<Wire> wires_;
  std::vector<QRect> switchBars_;  // closed, in the window's pixels
  std::vector<int> switchNodes_;
  std::vector<QRect> lamps_;
  std::vector<int> lampNodes_;
  std::vector<QRect> regions_;  // where each transistor's region is written
  std::vector<const QWidget*> leftOut_;
  QPixmap background_;
  double aVolts_ = 0.0;
  double bVolts_ = 0.0;
  DcSolution solution_;
};
