#include "lab/labschematic.h"

#include "circuit/circuit.h"
#include "gates/gateform.h"
#include "gates/pixelfont.h"
#include "why/levelcolour.h"
#include "why/whyexplain.h"
#include "why/whygeometry.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString labText(const char* text) { return QCoreApplication::translate("TLab", text); }

const TWhyGeometry& geometryOf(const TGateForm& window) {
  const TWhyGeometry* g = whyGeometryOf(window.objectName().toStdString());
  if (g == nullptr) qFatal("%s has no schematic geometry", qPrintable(window.objectName()));
  return *g;
}

// The schematic is drawn at two thirds of its window's size, so that
// the plots have room beside it on a 1024 x 768 screen.
constexpr double kScale = 0.66;

constexpr int kTextPixels = 13;

void drawTag(QPainter& p, const QRect& box, const QString& text, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  const int flags = Qt::AlignLeft | Qt::AlignVCenter;
  p.drawRect(p.boundingRect(box, flags, text).adjusted(-2, 0, 2, 0));
  p.setPen(colour);
  p.drawText(box, flags, text);
}

}  // namespace

TLabSchematic::TLabSchematic(TGateForm& window, QWidget* parent)
    : QWidget(parent), window_(window), geometry_(geometryOf(window)), frame_(window.frame()->geometry()) {
  setObjectName(QStringLiteral("labSchematic"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  const std::size_t nodes = window.definition().nodes.size();
  for (const TControlRow& row : window.spec().controls)
    if (row.set.node >= 0 && static_cast<std::size_t>(row.set.node) < nodes)
      wires_.push_back(
          {QRect(row.left, row.Top, row.width, row.height), row.set.node, row.set.Shape == stEllipse});
  // Each switch closed, and the wire from its input's letter to it part of
  // that input: in the lab the letter is the source, not +5V.
  const struct {
    const TSwitch& sw;
    int node;
  } switches[] = {{window.Switch1, kNodeA}, {window.Switch2, kNodeB}};
  for (const auto& s : switches) {
    if (s.sw.BarH == nullptr) continue;
    QRect bar = static_cast<const TShape*>(s.sw.BarH)->geometry();
    bar.moveTop(s.sw.RestTopH + SwitchTravel);
    switchBars_.push_back(bar);
    switchNodes_.push_back(s.node);
    for (Wire& w : wires_)
      if (w.node == kNodeSupply && w.box.right() <= bar.right() &&
          std::abs(w.box.center().y() - bar.bottom()) < 16)
        w.node = s.node;
  }
  for (const TSwitch* sw : {&window.Switch1, &window.Switch2})
    if (sw->BarH != nullptr)
      leftOut_.insert(leftOut_.end(),
                      {static_cast<const TShape*>(sw->BarH), static_cast<const TShape*>(sw->BarV),
                       static_cast<const TImage*>(sw->ClickArea)});
  const struct {
    const TLed& led;
    int node;
  } lamps[] = {{window.LedA, kNodeA}, {window.LedB, kNodeB}, {window.LedOut, kNodeOut}};
  for (const auto& l : lamps)
    if (l.led.Shape != nullptr) {
      const auto* shape = static_cast<const TShape*>(l.led.Shape);
      lamps_.push_back(shape->geometry());
      lampNodes_.push_back(l.node);
      leftOut_.push_back(shape);
    }
  for (int k = 1; k <= window.definition().transistors(); ++k) {
    regions_.push_back(window.mosfetStatus(k)->geometry());
    leftOut_.push_back(window.mosfetStatus(k));
  }
}

QSize TLabSchematic::sizeHint() const {
  return {static_cast<int>(std::ceil(frame_.width() * kScale)),
          static_cast<int>(std::ceil(frame_.height() * kScale))};
}

void TLabSchematic::setState(double aVolts, double bVolts, const DcSolution& solution) {
  aVolts_ = aVolts;
  bVolts_ = bVolts;
  solution_ = solution;
  update();
}

double TLabSchematic::nodeVolts(int node) const {
  if (node == kNodeA) return aVolts_;
  if (node == kNodeB) return bVolts_;
  if (node >= 0 && static_cast<std::size_t>(node) < solution_.volts.size())
    return solution_.volts[static_cast<std::size_t>(node)];
  return 0.0;
}

QString TLabSchematic::nodeText(int node) const {
  if (!solution_.converged) return {};
  const QLocale locale = whyLocale();
  if (node == kNodeOut && solution_.outUndetermined)
    //: Beside Out on the lab's schematic where every Out in a range solves the
    //: circuit: %1 and %2 the range's ends ("1.90", "3.10"). 13 px, about 110 px.
    return labText(QT_TRANSLATE_NOOP("TLab", "%1 to %2 V"))
        .arg(locale.toString(solution_.outLowest, 'f', 2), locale.toString(solution_.outHighest, 'f', 2));
  //: A node's voltage on the lab's schematic, 13 px bold: %1 the value ("2.47").
  return labText(QT_TRANSLATE_NOOP("TLab", "%1 V")).arg(locale.toString(nodeVolts(node), 'f', 2));
}

void TLabSchematic::resizeEvent(QResizeEvent*) { background_ = QPixmap(); }

void TLabSchematic::drawBackground() {
  const qreal ratio = devicePixelRatioF();
  background_ = QPixmap(size() * ratio);
  background_.setDevicePixelRatio(ratio);
  background_.fill(Qt::white);
  QPainter p(&background_);
  p.scale(double(width()) / frame_.width(), double(height()) / frame_.height());
  p.translate(-frame_.topLeft());
  for (QObject* o : window_.client()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w->isHidden() || w->isWindow() || !w->geometry().intersects(frame_)) continue;
    if (std::find(leftOut_.begin(), leftOut_.end(), w) != leftOut_.end()) continue;
    p.save();
    w->render(&p, w->pos(), QRegion(), QWidget::DrawChildren);
    p.restore();
  }
}

void TLabSchematic::paintEvent(QPaintEvent*) {
  if (background_.isNull() || background_.devicePixelRatio() != devicePixelRatioF()) drawBackground();
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
  p.scale(double(width()) / frame_.width(), double(height()) / frame_.height());
  p.translate(-frame_.topLeft());
  p.setPen(Qt::NoPen);
  for (const Wire& w : wires_) {
    p.setBrush(levelWireColour(nodeVolts(w.node)));
    if (w.ellipse)
      p.drawEllipse(w.box);
    else
      p.drawRect(w.box);
  }
  for (std::size_t i = 0; i < switchBars_.size(); ++i) {
    p.setBrush(levelWireColour(nodeVolts(switchNodes_[i])));
    p.drawRect(switchBars_[i]);
  }
  // A lamp glows in proportion to its voltage: white at 0 V, yellow at 5 V.
  p.setRenderHint(QPainter::Antialiasing);
  for (std::size_t i = 0; i < lamps_.size(); ++i) {
    const double t = std::clamp(nodeVolts(lampNodes_[i]) / kSupplyVolts, 0.0, 1.0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, static_cast<int>(std::lround(255 * (1 - t)))));
    p.drawEllipse(lamps_[i].adjusted(0, 0, -1, -1));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  if (!solution_.converged) return;

  p.setFont(pixelFont(font(), kTextPixels, true));
  const QFontMetrics metrics(p.font());
  for (const TWhyNodeLabel& l : geometry_.nodeLabels) {
    const QString text = nodeText(l.node);
    drawTag(p, QRect(l.left, l.Top, metrics.horizontalAdvance(text) + 2, metrics.height()), text,
            levelTextColour(nodeVolts(l.node)));
  }
  for (std::size_t k = 0; k < regions_.size() && k < solution_.mosfets.size(); ++k) {
    const char* region = nullptr;
    switch (solution_.mosfets[k].region) {
      //: A transistor's region on the lab's schematic, where its window writes on or
      //: off: 13 px bold, about 45 px: the textbooks' word or its abbreviation.
      case MosfetRegion::Off: region = QT_TRANSLATE_NOOP("TLab", "off"); break;
      //: The linear (triode) region, as "off"; about 45 px.
      case MosfetRegion::Linear: region = QT_TRANSLATE_NOOP("TLab", "lin."); break;
      //: The saturation region, as "off"; about 45 px.
      case MosfetRegion::Saturated: region = QT_TRANSLATE_NOOP("TLab", "sat."); break;
    }
    const QRect box = regions_[k];
    drawTag(p, QRect(box.left(), box.top(), 80, box.height()), labText(region), Qt::black);
  }
  // Three decimals: R1's 100 kOhm passes 0.05 mA, which matters here.
  //: Beside the current's path on the lab's schematic: %1 the supply's current
  //: ("0.490"). 13 px bold, about 110 px.
  const QString current = labText(QT_TRANSLATE_NOOP("TLab", "I = %1 mA"))
                              .arg(whyLocale().toString(solution_.supplyAmps * 1e3, 'f', 3));
  drawTag(p, QRect(geometry_.currentLeft, geometry_.currentTop, 200, 18), current, Qt::black);
}
