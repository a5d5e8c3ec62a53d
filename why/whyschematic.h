// The why view's overlay over the schematic: the wires in the colours of
// their levels, the nodes' voltages, the currents' arrows. Inside the why folder only.
#pragma once

#include "why/whygeometry.h"
#include "why/whypaint.h"

#include <QFontMetrics>
#include <QPainterPath>

namespace whyparts {

struct TWireBox {
  QRect rect;  // client coordinates
  int node;
  bool ellipse;
};

// Over the schematic, painting only: the clicks pass through to the
// switches' click areas, the hints to the pictures under it.
class TWhySchematic : public QWidget {
public:
  TWhySchematic(QWidget* parent, const TWhyState& view, const TWhyGeometry& geometry,
                std::vector<TWireBox> wires, const std::vector<TBoundArrow>& arrows);

  QRect nodeLabelRect(int node) const;
  // The wires from +5V to the switches, and where their "+5V" stands.
  void setInputSupplies(std::vector<QRect> wires) { supplies_ = std::move(wires); }
  std::vector<QRect> supplyTagRects() const;

  // After the view's state changed from the state key from: repaints
  // what differs.
  void stateChanged();

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  // What the window's own controls under the view show: its switches,
  // lamps and transistor labels, whether it is active, which are shown.
  QString signature() const;

  // The controls under the view, in their stacking order, then the view.
  void drawAll(QPainter& p);
  void draw(QPainter& p);

  const TWhyState& view_;
  const TWhyGeometry& geometry_;
  std::vector<TWireBox> wires_;
  const std::vector<TBoundArrow>& arrows_;
  std::vector<QRect> supplies_;
  TStateCache cache_;
};

}  // namespace whyparts
