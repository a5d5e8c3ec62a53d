#include "forms/shape.h"

#include "forms/appearance.h"

#include <QPainter>

namespace {

Qt::BrushStyle ToQtBrush(TBrushStyle s) {
  switch (s) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

}  // namespace

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetShapeType(TShapeType t) {
  shape_ = t;
  update();
}

void TShape::SetBrushColor(TColor c) {
  brushColor_ = c;
  update();
}

void TShape::ViewSetBrushStyle(TBrushStyle style) {
  if (style == brushStyle_) return;
  brushStyle_ = style;
  update();
  emit BrushStyleChanged(style);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QBrush(ToQColor(brushColor_, palette()), ToQtBrush(brushStyle_)));
  if (devicePixelRatioF() == 1.0) {
    const QRect box = rect().adjusted(0, 0, -1, -1);
    if (shape_ == stEllipse) {
      p.drawEllipse(box);
    } else {
      p.drawRect(box);
    }
    return;
  }
  // Scaled, the 1-px pen is wider than a device pixel: its middle runs
  // half a pixel inside the box, so that the whole line lies on the box's
  // outermost pixels instead of half of it beyond the edge.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (shape_ == stEllipse) {
    p.drawEllipse(box);
  } else {
    p.drawRect(box);
  }
}
