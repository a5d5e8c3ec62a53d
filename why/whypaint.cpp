#include "why/whypaint.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPicture>

namespace whyparts {

// The levels' colours, a pair that colour-blind eyes tell apart (after
// Okabe and Ito): vermilion high, blue low; a weak level lighter; a
// floating node grey and dashed. Texts take the darker tones.
const QColor kHigh(213, 94, 0);
const QColor kLow(0, 114, 178);
// The weak tints still lighter than the strong ones, yet 3:1 on white, as
// a line must be to be seen.
const QColor kWeakHigh(220, 120, 45);
const QColor kWeakLow(66, 150, 205);
const QColor kFloating(150, 150, 150);
const QColor kHighText(166, 73, 0);
const QColor kLowText(0, 90, 150);
const QColor kFloatingText(100, 100, 100);
// A network that conducts: bluish green, solid; one that is open: grey, dashed.
const QColor kConducts(0, 140, 100);
const QColor kOpen(110, 110, 110);

QColor wireColour(const NodeState& n) {
  const bool high = n.volts > kSupplyVolts / 2;
  switch (n.drive) {
    case NodeDrive::Floating: return kFloating;
    case NodeDrive::Weak: return high ? kWeakHigh : kWeakLow;
    case NodeDrive::Driven: break;
  }
  return high ? kHigh : kLow;
}

QColor textColour(const NodeState& n) {
  if (n.drive == NodeDrive::Floating) return kFloatingText;
  return n.volts > kSupplyVolts / 2 ? kHighText : kLowText;
}

// A filled arrow head at p pointing along the direction.
void drawArrow(QPainter& p, QPointF at, TWhyDirection d) {
  QPointF tip, left, right;
  constexpr double len = 11, half = 5;
  switch (d) {
    case TWhyDirection::Down:
      tip = at + QPointF(0, len / 2);
      left = at + QPointF(-half, -len / 2);
      right = at + QPointF(half, -len / 2);
      break;
    case TWhyDirection::Left:
      tip = at + QPointF(-len / 2, 0);
      left = at + QPointF(len / 2, -half);
      right = at + QPointF(len / 2, half);
      break;
    case TWhyDirection::Right:
      tip = at + QPointF(len / 2, 0);
      left = at + QPointF(-len / 2, -half);
      right = at + QPointF(-len / 2, half);
      break;
  }
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(left);
  path.lineTo(right);
  path.closeSubpath();
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  p.drawPath(path);
}

// A text on a white ground, so that it reads over wires.
void drawTag(QPainter& p, const QRect& box, const QString& text, const QColor& colour, int flags) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  const QRect ink = p.boundingRect(box, flags, text).adjusted(-2, 0, 2, 0);
  p.drawRect(ink);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

// The device pixels per widget pixel a painter draws at; 0 for a drawing
// or a document (SVG, PDF), which gets lines and texts, not pixels.
qreal pixelRatioOf(QPainter& p) {
  const QPaintEngine* engine = p.paintEngine();
  if (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf) return 0;
  return engine->paintDevice() != nullptr ? engine->paintDevice()->devicePixelRatioF() : 0;
}

// A widget drawn with its children at a point of the painter. Into a
// drawing or document it goes through a recording: a widget rendered
// straight into the painter of another one's paint event there would not
// be where that painter is.
void renderAt(QPainter& p, QWidget* w, QPoint at) {
  if (pixelRatioOf(p) > 0) {
    p.save();
    w->render(&p, at, QRegion(), QWidget::DrawChildren);
    p.restore();
    return;
  }
  QPicture picture;
  {
    QPainter recorder(&picture);
    w->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  p.drawPicture(at, picture);
}

}  // namespace whyparts
