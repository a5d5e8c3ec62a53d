// Colours and drawing helpers of the why view. Inside the why folder only.
#pragma once

#include "gates/pixelfont.h"
#include "why/statecache.h"
#include "why/whyexplain.h"
#include "why/whygeometry.h"
#include "why/whystate.h"

#include <QColor>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QWidget>

namespace whyparts {

// The levels' colours, a pair that colour-blind eyes tell apart (after
// Okabe and Ito): vermilion high, blue low; a weak level lighter; a
// floating node grey and dashed. Texts take the darker tones.
extern const QColor kHigh;
extern const QColor kLow;
extern const QColor kWeakHigh;
extern const QColor kWeakLow;
extern const QColor kFloating;
extern const QColor kHighText;
extern const QColor kLowText;
extern const QColor kFloatingText;
// A network that conducts: bluish green, solid; one that is open: grey, dashed.
extern const QColor kConducts;
extern const QColor kOpen;

// The window's client size while the view is shown: as wide as a 1024 px
// screen allows beside a window manager's frame, as tall as 768 px less a
// title bar allows, never smaller than the window as designed.
inline constexpr int kShownWidth = 1012;
inline constexpr int kShownHeight = 730;
inline constexpr int kMargin = 8;
inline constexpr int kTextPixels = 12;
// The smallest the explanation's steps are set where room is short.
inline constexpr int kSmallestTextPixels = 9;

QColor wireColour(const NodeState& n);
QColor textColour(const NodeState& n);
// A filled arrow head at p pointing along the direction.
void drawArrow(QPainter& p, QPointF at, TWhyDirection d);
// A text on a white ground, so that it reads over wires.
void drawTag(QPainter& p, const QRect& box, const QString& text, const QColor& colour, int flags);
// How a network's caption stands in its box: wrapped, beside the frame.
inline int captionFlags(bool right) {
  return Qt::TextWordWrap | Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft);
}
// The device pixels per widget pixel a painter draws at; 0 for a drawing
// or a document (SVG, PDF), which gets lines and texts, not pixels.
qreal pixelRatioOf(QPainter& p);
// A widget drawn with its children at a point of the painter.
void renderAt(QPainter& p, QWidget* w, QPoint at);

}  // namespace whyparts
