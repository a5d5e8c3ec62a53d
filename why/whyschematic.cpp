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

QRect TWhySchematic::NodeLabelRect(int node) const {
  for (const TWhyNodeLabel& l : geometry_.NodeLabels)
    if (l.Node == node) {
      const QString text = view_.Explanation().NodeVoltages.value(node);
      const QFontMetrics m(PixelFont(font(), kTextPixels, true));
      return {l.Left, l.Top, m.horizontalAdvance(text), m.height()};
    }
  return {};
}

std::vector<QRect> TWhySchematic::SupplyTagRects() const {
  const QFontMetrics m(PixelFont(font(), kTextPixels, true));
  std::vector<QRect> rects;
  // Above the wire's left half, clear of the letter before it and of the
  // switch after it.
  for (const QRect& w : supplies_)
    rects.emplace_back(w.left() + 4, w.top() - m.height() - 2, m.horizontalAdvance(QStringLiteral("+5V")),
                       m.height());
  return rects;
}

void TWhySchematic::StateChanged() {
  update(cache_.Since(cache_.Picture(
      view_.StateKey(), size(), devicePixelRatioF(), [this](QPainter& p) { DrawAll(p); }, Signature())));
}

void TWhySchematic::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const qreal ratio = PixelRatioOf(p);
  if (ratio <= 0) {
    DrawAll(p);
    return;
  }
  const int drawn = cache_.Drawn();
  const QPixmap& picture = cache_.Picture(
      view_.StateKey(), size(), ratio, [this](QPainter& q) { DrawAll(q); }, Signature());
  DrawCached(p, e, cache_, picture, cache_.Drawn() != drawn);
}

QString TWhySchematic::Signature() const {
  const TGateForm& w = view_.Window();
  QString s;
  for (const TLed* led : {&w.LedA, &w.LedB, &w.LedOut})
    if (const auto* shape = static_cast<const TShape*>(led->Shape))
      s += QString::number(int(shape->BrushStyle()));
  for (const TMosfet* m : {&w.M1, &w.M2, &w.M3, &w.M4})
    if (const auto* label = static_cast<const TLabel*>(m->StatusLabel))
      s += label->text() + label->palette().color(QPalette::WindowText).name();
  for (const TSwitch* sw : {&w.Switch1, &w.Switch2})
    if (sw->BarH != nullptr) s += QString::number(sw->BarH->ViewTop());
  s += w.isActiveWindow() ? u'1' : u'0';
  // Which of the controls under it are shown.
  for (QObject* o : parentWidget()->children()) {
    if (o == this) break;
    if (o->isWidgetType()) s += static_cast<QWidget*>(o)->isHidden() ? u'h' : u's';
  }
  return s;
}

void TWhySchematic::DrawAll(QPainter& p) {
  p.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  for (QObject* o : parentWidget()->children()) {
    if (o == this) break;
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w->isHidden() || w->isWindow() || !w->geometry().intersects(geometry())) continue;
    RenderAt(p, w, w->pos() - pos());
  }
  p.save();
  Draw(p);
  p.restore();
}

void TWhySchematic::Draw(QPainter& p) {
  p.translate(-pos());  // client coordinates, as the layouts give them
  const GateSolution& s = view_.Solution();
  const GateDefinition& gate = view_.Gate();
  if (s.nodes.empty()) return;
  // A document is drawn without a pixel grid, and a reader smooths each
  // edge: a colour laid exactly over the designed black wire leaves a
  // dark seam along it. There the colour covers a hair more.
  const bool document = PixelRatioOf(p) <= 0;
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
    const NodeState& n = s.nodes.at(static_cast<std::size_t>(w.Node));
    p.setPen(Qt::NoPen);
    if (n.drive == NodeDrive::Floating) {
      p.setBrush(Qt::white);
      fill(w.Rect, w.Ellipse);
      p.setBrush(kFloating);
      const bool vertical = w.Rect.height() > w.Rect.width();
      const int length = vertical ? w.Rect.height() : w.Rect.width();
      for (int at = 0; at < length; at += 9) {
        const int dash = std::min(5, length - at);
        p.drawRect(vertical ? QRect(w.Rect.left(), w.Rect.top() + at, w.Rect.width(), dash)
                            : QRect(w.Rect.left() + at, w.Rect.top(), dash, w.Rect.height()));
      }
      continue;
    }
    p.setBrush(WireColour(n));
    fill(w.Rect, w.Ellipse);
  }

  // The networks, each framed round its elements' pictures.
  const TWhyExplanation& e = view_.Explanation();
  const struct {
    bool conducts;
    const QString& caption;
    QRect frame;
    QRect box;
    bool right;
  } networks[] = {{s.pullUpConducts, e.PullUpCaption, geometry_.PullUpBox, geometry_.PullUpCaption,
                   geometry_.PullUpCaptionRight},
                  {s.pullDownConducts, e.PullDownCaption, geometry_.PullDownBox, geometry_.PullDownCaption,
                   geometry_.PullDownCaptionRight}};
  p.setFont(PixelFont(font(), kTextPixels, true));
  for (const auto& n : networks) {
    QPen pen(n.conducts ? kConducts : kOpen, n.conducts ? 2 : 1);
    if (!n.conducts) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(n.frame);
    DrawTag(p, n.box, n.caption, n.conducts ? kConducts : kOpen, CaptionFlags(n.right));
  }

  // Where current flows: arrows along its path, and its value.
  bool flows = false;
  auto arrows = [&](std::string_view name, double amps) {
    if (std::abs(amps) < 1e-12) return;
    flows = true;
    for (const TBoundArrow& bound : arrows_) {
      if (name != bound.Element) continue;
      const TWhyArrow& a = *bound.Arrow;
      const QRectF r = bound.Wire->geometry();
      const bool vertical = r.height() > r.width();
      const QPointF at = vertical ? QPointF(r.center().x(), r.top() + a.Along * r.height())
                                  : QPointF(r.left() + a.Along * r.width(), r.center().y());
      DrawArrow(p, at, a.Direction);
    }
  };
  for (std::size_t i = 0; i < gate.resistors.size(); ++i)
    arrows(gate.resistors[i].name, s.resistors.at(i).amps);
  for (std::size_t i = 0; i < gate.mosfets.size(); ++i) arrows(gate.mosfets[i].name, s.mosfets.at(i).amps);
  if (flows) {
    //: Beside the arrows of the current on the schematic: %1 its value ("0.49 mA").
    //: 12 px bold, about 110 px of room.
    const QString text =
        Tr(QT_TRANSLATE_NOOP("TWhyView", "I = %1")).arg(CurrentText(s.supplyAmps, WhyLocale()));
    DrawTag(p, QRect(geometry_.CurrentLeft, geometry_.CurrentTop, 200, 18), text, Qt::black,
            Qt::AlignLeft | Qt::AlignVCenter);
  }

  // The wires to the switches carry the supply, as their colour says.
  for (const QRect& r : SupplyTagRects())
    DrawTag(p, r, QStringLiteral("+5V"), TextColour(s.nodes.at(kNodeSupply)),
            Qt::AlignLeft | Qt::AlignVCenter);

  // Every node's voltage beside it, in its colour.
  for (const TWhyNodeLabel& l : geometry_.NodeLabels) {
    if (static_cast<std::size_t>(l.Node) >= s.nodes.size()) continue;
    DrawTag(p, NodeLabelRect(l.Node), e.NodeVoltages.value(l.Node),
            TextColour(s.nodes.at(static_cast<std::size_t>(l.Node))), Qt::AlignLeft | Qt::AlignVCenter);
  }
}

}  // namespace whyparts
