#include "forms/shape.h"

#include "forms/appearance.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

Qt::BrushStyle toQtBrush(TBrushStyle s) {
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

void TShape::setShapeType(TShapeType t) {
  shape_ = t;
  update();
}

void TShape::setBrushColor(TColor c) {
  brushColor_ = c;
  update();
}

void TShape::viewSetBrushStyle(TBrushStyle style) {
  if (style == brushStyle_) return;
  brushStyle_ = style;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QBrush(toQColor(brushColor_, palette()), toQtBrush(brushStyle_)));
  // The ratio of what is painted on, which is the window's on screen and
  // a picture's own when the window is drawn into one (the painter's
  // device is the control either way; its engine's device is the target).
  // Drawings and documents (SVG, PDF) have no pixel grid to snap to: they
  // get the exact outline, as a scaled window does.
  const QPaintEngine* engine = p.paintEngine();
  const bool vector = engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf;
  if (engine->paintDevice()->devicePixelRatioF() == 1.0 && !vector) {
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
