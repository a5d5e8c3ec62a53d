// The truth table's row of the present inputs, marked while the view
// tells why: a frame drawn over the designed grid, which stays as it is.
// Inside the why folder only.
#pragma once

#include "why/whystate.h"

#include <QRect>
#include <QWidget>

class TStringGrid;

namespace whyparts {

class TWhyRowMark : public QWidget {
public:
  TWhyRowMark(QWidget* parent, const TWhyState& view, const TStringGrid& grid);
  // Where the frame stands, in its parent's coordinates; empty where no
  // row holds the present inputs.
  QRect markRect() const;
  void stateChanged() { update(); }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  const TWhyState& view_;
  const TStringGrid& grid_;
};

}  // namespace whyparts
