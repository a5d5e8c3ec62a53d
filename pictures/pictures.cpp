// The symbol pictures are drawn on first use, with QPainter, and kept for
// the life of the program: once at 1:1 and once for every device pixel
// ratio a window asks for. Leads, stubs, plates and channel segments are
// axis-aligned rectangles filled without antialiasing, so their pixels sit
// exactly where the wires of the windows expect them; only the round and
// slanted parts (circle, zigzag, designator) are antialiased. At a ratio
// above 1 the same drawing is made in device pixels, so the round parts
// are as smooth as the screen allows instead of a 1:1 bitmap enlarged.
#include "pictures/pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cmath>
#include <iterator>
#include <map>

namespace {

// Where the parts of one transistor symbol lie. Column and row numbers are
// pixel indices inside the picture; "core" is the middle pixel of a 3-px line.
struct MosfetGeometry {
  int width;
  int height;
  int leadX;      // core column of the full-height drain/source lead
  int gateY;      // core row of the gate lead
  int plateLeft;  // gate plate: columns plateLeft .. plateLeft + 2
  int plateTop;
  int plateBottom;
  int channelLeft;  // channel columns channelLeft .. channelRight
  int channelRight;
  int segments[3][2];  // first and last row of each channel segment
  int upperStubY;      // core rows of the stubs from channel to lead
  int lowerStubY;
  int arrowY;  // core row of the stub that carries the body arrow
  QPointF circleCentre;
  qreal circleRadius;
  bool arrowIntoChannel;  // N-channel: arrow points at the channel
};

constexpr int LineWidth = 3;
constexpr int ArrowLength = 10;  // from tip to base, in columns
constexpr int ArrowHalfHeight = 5;

// clang-format off
const MosfetGeometry NChannelGeometry{
    pictures::NChannelWidth, pictures::NChannelHeight,
    pictures::NChannelLeadX, pictures::NChannelGateY,
    32, 48, 76,
    47, 50,
    {{36, 50}, {53, 68}, {71, 86}},
    46, pictures::NChannelGateY, 61,
    QPointF(48.5, 61.5), 31.0,
    true,
};

const MosfetGeometry PChannelGeometry{
    pictures::PChannelWidth, pictures::PChannelHeight,
    pictures::PChannelLeadX, pictures::PChannelGateY,
    36, 47, 73,
    50, 52,
    {{34, 48}, {51, 66}, {69, 84}},
    45, pictures::PChannelGateY, 59,
    QPointF(51.5, 59.5), 30.0,
    false,
};
// clang-format on

// A white picture of the given size in picture pixels, made of ratio
// device pixels each way per picture pixel; a painter on it draws in
// picture pixels.
QImage blankPicture(int width, int height, qreal ratio) {
  QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

// A horizontal 3-px line whose core is row y, covering columns x0 .. x1.
void horizontalLine(QPainter& p, int x0, int x1, int y) {
  p.fillRect(x0, y - LineWidth / 2, x1 - x0 + 1, LineWidth, Qt::black);
}

QImage drawMosfet(const MosfetGeometry& g, qreal ratio) {
  QImage image = blankPicture(g.width, g.height, ratio);
  QPainter p(&image);

  // The envelope circle first, so the crisp parts are laid over it.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, LineWidth));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(g.circleCentre, g.circleRadius, g.circleRadius);
  p.setRenderHint(QPainter::Antialiasing, false);

  // Drain/source lead from the top edge to the bottom edge.
  p.fillRect(g.leadX - LineWidth / 2, 0, LineWidth, g.height, Qt::black);

  // Gate lead from the left edge to the plate, and the plate itself.
  horizontalLine(p, 0, g.plateLeft + LineWidth - 1, g.gateY);
  p.fillRect(g.plateLeft, g.plateTop, LineWidth, g.plateBottom - g.plateTop + 1, Qt::black);

  // The broken channel of an enhancement-mode device.
  const int channelWidth = g.channelRight - g.channelLeft + 1;
  for (const auto& segment : g.segments)
    p.fillRect(g.channelLeft, segment[0], channelWidth, segment[1] - segment[0] + 1, Qt::black);

  // Stubs from the channel to the lead.
  const int stubLeft = g.channelRight + 1;
  const int stubRight = g.leadX - LineWidth / 2 - 1;
  horizontalLine(p, stubLeft, stubRight, g.upperStubY);
  horizontalLine(p, stubLeft, stubRight, g.lowerStubY);
  horizontalLine(p, stubLeft, stubRight, g.arrowY);

  // Body arrow on the middle stub: towards the channel for N, towards the
  // lead for P. The head is filled column by column, so it stays symmetric
  // about the stub and keeps hard edges like the rest of the drawing.
  const int tipX = g.arrowIntoChannel ? stubLeft : stubRight;
  const int towardsBase = g.arrowIntoChannel ? 1 : -1;
  for (int i = 0; i < ArrowLength; ++i) {
    const int half = (i * ArrowHalfHeight + (ArrowLength - 1) / 2) / (ArrowLength - 1);
    p.fillRect(tipX + i * towardsBase, g.arrowY - half, 1, 2 * half + 1, Qt::black);
  }

  p.end();
  return image;
}

// The outline of one glyph, scaled uniformly to the given height and placed
// with its ink's top-left corner at the given point.
QPainterPath glyphOutline(const QString& text, const QFont& font, QPointF topLeft, qreal height) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return path;
  const qreal scale = height / ink.height();
  QTransform t;
  t.translate(topLeft.x(), topLeft.y());
  t.scale(scale, scale);
  t.translate(-ink.left(), -ink.top());
  return t.map(path);
}

QImage drawResistor(qreal ratio) {
  using namespace pictures;
  QImage image = blankPicture(ResistorWidth, ResistorHeight, ratio);
  QPainter p(&image);

  // The 2-px lead above and below the body.
  const int leadWidth = ResistorLeadX1 - ResistorLeadX0 + 1;
  p.fillRect(ResistorLeadX0, 0, leadWidth, ResistorBodyTop + 1, Qt::black);
  p.fillRect(ResistorLeadX0, ResistorBodyBottom, leadWidth, ResistorHeight - ResistorBodyBottom, Qt::black);

  // Zigzag body: from the lead out to the right, then five full swings,
  // ending back on the lead; three peaks on the right, two on the left.
  p.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(Qt::black, LineWidth);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  const qreal axis = ResistorLeadX1;  // line between the two lead columns
  const qreal right = 39.0;
  const qreal left = 14.5;
  const qreal top = ResistorBodyTop + 0.5;
  const qreal bottom = ResistorBodyBottom + 0.5;
  const qreal unit = (bottom - top) / 10.0;  // half a swing = 2 units
  const QPointF zigzag[] = {
      {axis, top},
      {right, top + 1 * unit},
      {left, top + 3 * unit},
      {right, top + 5 * unit},
      {left, top + 7 * unit},
      {right, top + 9 * unit},
      {axis, bottom},
  };
  p.drawPolyline(zigzag, int(std::size(zigzag)));

  // Designator R1: italic serif "R" with a subscript "1". Text outlines need
  // the application's font database, which exists once the GUI
  // application object has been created.
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setStyleHint(QFont::Serif);
  font.setItalic(true);
  font.setPixelSize(40);  // outlines are scaled down to the box below
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPath(glyphOutline(QStringLiteral("R"), font, QPointF(48.0, 54.0), 14.0));
  p.drawPath(glyphOutline(QStringLiteral("1"), font, QPointF(61.5, 64.0), 9.0));

  p.end();
  return image;
}

// The picture drawn by draw at the given ratio, kept for every ratio
// asked for. A map keeps its entries in place, so the references handed
// out stay valid while other ratios are added.
const QImage& atRatio(std::map<qreal, QImage>& kept, QImage (*draw)(qreal), qreal ratio) {
  if (!(ratio > 0.0)) ratio = 1.0;
  auto it = kept.find(ratio);
  if (it == kept.end()) it = kept.emplace(ratio, draw(ratio)).first;
  return it->second;
}

QImage drawNChannel(qreal ratio) { return drawMosfet(NChannelGeometry, ratio); }
QImage drawPChannel(qreal ratio) { return drawMosfet(PChannelGeometry, ratio); }

std::map<qreal, QImage> nChannelKept;
std::map<qreal, QImage> pChannelKept;
std::map<qreal, QImage> resistorKept;

}  // namespace

const QImage& NChannelPicture(qreal ratio) { return atRatio(nChannelKept, drawNChannel, ratio); }
const QImage& PChannelPicture(qreal ratio) { return atRatio(pChannelKept, drawPChannel, ratio); }
const QImage& ResistorPicture(qreal ratio) { return atRatio(resistorKept, drawResistor, ratio); }
