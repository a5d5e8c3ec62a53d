#include "why/whyschematic.h"

#include "gates/gateform.h"

#include <QPainterPath>

namespace whyparts {

TWhySchematic::TWhySchematic(QWidget* parent, const TWhyState& view, const TWhyGeometry& geometry,
                             std::vector<TWireBox> wires, const std::vector<TBoundArrow>& arrows)
    : QWidget(parent), view_(view), geometry_(geometry), wires_(std::move(wires)), arrows_(arrows) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // It paints every pixel of its box: what the controls under it draw,
  // kept with its own drawing for each state, so that a click repaints
  // none of them, only the kept picture where it changed.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setObjectName(QStringLiteral("whySchematic"));
}

QRect TWhySchematic::nodeLabelRect(int node) const {
  for (const TWhyNodeLabel& l : geometry_.nodeLabels)
    if (l.node == node) {
      const QString text = view_.explanation().nodeVoltages.value(node);
      const QFontMetrics m(pixelFont(font(), kTextPixels, true));
      return {l.left, l.Top, m.horizontalAdvance(text), m.height()};
    }
  return {};
}

std::vector<QRect> TWhySchematic::supplyTagRects() const {
  const QFontMetrics m(pixelFont(font(), kTextPixels, true));
  std::vector<QRect> rects;
  // Above the wire's left half, clear of the letter before it and of the
  // switch after it.
  for (const QRect& w : supplies_)
    rects.emplace_back(w.left() + 4, w.top() - m.height() - 2, m.horizontalAdvance(QStringLiteral("+5V")),
                       m.height());
  return rects;
}

void TWhySchematic::stateChanged() {
  update(cache_.since(cache_.shownPicture(
      view_.stateKey(), size(), devicePixelRatioF(), [this](QPainter& p) { drawAll(p); }, signature())));
}

void TWhySchematic::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const qreal ratio = pixelRatioOf(p);
  if (ratio <= 0) {
    drawAll(p);
    return;
  }
  const int drawn = cache_.drawn();
  const QPixmap& picture = cache_.shownPicture(
      view_.stateKey(), size(), ratio, [this](QPainter& q) { drawAll(q); }, signature());
  drawCached(p, e, cache_, picture, cache_.drawn() != drawn);
}

QString TWhySchematic::signature() const {
  const TGateForm& w = view_.window();
  QString s;
  for (const TLed* led : {&w.LedA, &w.LedB, &w.LedOut})
    if (const auto* shape = static_cast<const TShape*>(led->Shape))
      s += QString::number(int(shape->brushStyle()));
  for (const TMosfet* m : {&w.M1, &w.M2, &w.M3, &w.M4})
    if (const auto* label = static_cast<const TLabel*>(m->StatusLabel))
      s += label->text() + label->palette().color(QPalette::WindowText).name();
  for (const TSwitch* sw : {&w.Switch1, &w.Switch2})
    if (sw->BarH != nullptr) s += QString::number(sw->BarH->viewTop());
  s += w.isActiveWindow() ? u'1' : u'0';
  // Which of the controls under it are shown.
  for (QObject* o : parentWidget()->children()) {
    if (o == this) break;
    if (o->isWidgetType()) s += static_cast<QWidget*>(o)->isHidden() ? u'h' : u's';
  }
  return s;
}

void TWhySchematic::drawAll(QPainter& p) {
  p.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  for (QObject* o : parentWidget()->children()) {
    if (o == this) break;
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w->isHidden() || w->isWindow() || !w->geometry().intersects(geometry())) continue;
    renderAt(p, w, w->pos() - pos());
  }
  p.save();
  draw(p);
  p.restore();
}

void TWhySchematic::draw(QPainter& p) {
  p.translate(-pos());  // client coordinates, as the layouts give them
  const GateSolution& s = view_.solution();
  const GateDefinition& gate = view_.gateDefinition();
  if (s.nodes.empty()) return;
  // A document is drawn without a pixel grid, and a reader smooths each
  // edge: a colour laid exactly over the designed black wire leaves a
  // dark seam along it. There the colour covers a hair more.
  const bool document = pixelRatioOf(p) <= 0;
  auto fill = [&](const QRect& r, bool ellipse) {
    if (!document) {
      if (ellipse)
        p.drawEllipse(r);
      else
        p.drawRect(r);
      return;
    }
    const QRectF box = QRectF(r).adjusted(-0.35, -0.35, 0.35, 0.35);
    if (ellipse)
      p.drawEllipse(box);
    else
      p.drawRect(box);
  };
  for (const TWireBox& w : wires_) {
    const NodeState& n = s.nodes.at(static_cast<std::size_t>(w.node));
    p.setPen(Qt::NoPen);
    if (n.drive == NodeDrive::Floating) {
      p.setBrush(Qt::white);
      fill(w.rect, w.ellipse);
      p.setBrush(kFloating);
      const bool vertical = w.rect.height() > w.rect.width();
      const int length = vertical ? w.rect.height() : w.rect.width();
      for (int at = 0; at < length; at += 9) {
        const int dash = std::min(5, length - at);
        p.drawRect(vertical ? QRect(w.rect.left(), w.rect.top() + at, w.rect.width(), dash)
                            : QRect(w.rect.left() + at, w.rect.top(), dash, w.rect.height()));
      }
      continue;
    }
    p.setBrush(wireColour(n));
    fill(w.rect, w.ellipse);
  }

  // The networks, each framed round its elements' pictures.
  const TWhyExplanation& e = view_.explanation();
  const struct {
    bool conducts;
    const QString& caption;
    QRect frame;
    QRect box;
    bool right;
  } networks[] = {{s.pullUpConducts, e.pullUpCaption, geometry_.pullUpBox, geometry_.pullUpCaption,
                   geometry_.pullUpCaptionRight},
                  {s.pullDownConducts, e.pullDownCaption, geometry_.pullDownBox, geometry_.pullDownCaption,
                   geometry_.pullDownCaptionRight}};
  p.setFont(pixelFont(font(), kTextPixels, true));
  for (const auto& n : networks) {
    QPen pen(n.conducts ? kConducts : kOpen, n.conducts ? 2 : 1);
    if (!n.conducts) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(n.frame);
    drawTag(p, n.box, n.caption, n.conducts ? kConducts : kOpen, captionFlags(n.right));
  }

  // Where current flows: arrows along its path, and its value.
  bool flows = false;
  auto arrows = [&](std::string_view name, double amps) {
    if (std::abs(amps) < 1e-12) return;
    flows = true;
    for (const TBoundArrow& bound : arrows_) {
      if (name != bound.element) continue;
      const TWhyArrow& a = *bound.arrow;
      const QRectF r = bound.wire->geometry();
      const bool vertical = r.height() > r.width();
      const QPointF at = vertical ? QPointF(r.center().x(), r.top() + a.along * r.height())
                                  : QPointF(r.left() + a.along * r.width(), r.center().y());
      drawArrow(p, at, a.direction);
    }
  };
  for (std::size_t i = 0; i < gate.resistors.size(); ++i)
    arrows(gate.resistors[i].name, s.resistors.at(i).amps);
  for (std::size_t i = 0; i < gate.mosfets.size(); ++i) arrows(gate.mosfets[i].name, s.mosfets.at(i).amps);
  if (flows) {
    //: Beside the arrows of the current on the schematic: %1 its value ("0.49 mA").
    //: 12 px bold, about 110 px of room.
    const QString text =
        whyTr(QT_TRANSLATE_NOOP("TWhyView", "I = %1")).arg(currentText(s.supplyAmps, whyLocale()));
    drawTag(p, QRect(geometry_.currentLeft, geometry_.currentTop, 200, 18), text, Qt::black,
            Qt::AlignLeft | Qt::AlignVCenter);
  }

  // The wires to the switches carry the supply, as their colour says.
  for (const QRect& r : supplyTagRects())
    drawTag(p, r, QStringLiteral("+5V"), textColour(s.nodes.at(kNodeSupply)),
            Qt::AlignLeft | Qt::AlignVCenter);

  // Every node's voltage beside it, in its colour.
  for (const TWhyNodeLabel& l : geometry_.nodeLabels) {
    if (static_cast<std::size_t>(l.node) >= s.nodes.size()) continue;
    drawTag(p, nodeLabelRect(l.node), e.nodeVoltages.value(l.node),
            textColour(s.nodes.at(static_cast<std::size_t>(l.node))), Qt::AlignLeft | Qt::AlignVCenter);
  }
}

}  // namespace whyparts
