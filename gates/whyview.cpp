#include "gates/whyview.h"

#include "forms/forms.h"
#include "gates/gateform.h"
#include "gates/quorvel.h"
#include "gates/whygeometry.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TWhyView", text); }

bool gShownEverywhere = false;

// The levels' colours, a pair that colour-blind eyes tell apart (after
// Okabe and Ito): vermilion high, blue low; a weak level lighter; a
// floating node grey and dashed. Texts take the darker tones.
const QColor kHigh(213, 94, 0);
const QColor kLow(0, 114, 178);
const QColor kWeakHigh(238, 172, 128);
const QColor kWeakLow(128, 186, 218);
const QColor kFloating(150, 150, 150);
const QColor kHighText(166, 73, 0);
const QColor kLowText(0, 90, 150);
const QColor kFloatingText(100, 100, 100);
// A network that conducts: bluish green, solid; one that is open: grey, dashed.
const QColor kConducts(0, 140, 100);
const QColor kOpen(110, 110, 110);

// Client size of a gate window with the view: as wide as a 1024-px screen
// allows beside a window manager's frame, as tall as 768 px less a title
// bar allows, never smaller than the window as designed.
constexpr int kShownWidth = 1012;
constexpr int kShownHeight = 730;
constexpr int kMargin = 8;
constexpr int kTextPixels = 12;

QColor WireColour(const NodeState& n) {
  const bool high = n.volts > kSupplyVolts / 2;
  switch (n.drive) {
    case NodeDrive::Floating: return kFloating;
    case NodeDrive::Weak: return high ? kWeakHigh : kWeakLow;
    case NodeDrive::Driven: break;
  }
  return high ? kHigh : kLow;
}

QColor TextColour(const NodeState& n) {
  if (n.drive == NodeDrive::Floating) return kFloatingText;
  return n.volts > kSupplyVolts / 2 ? kHighText : kLowText;
}

QFont PixelFont(const QWidget* w, int pixels, bool bold = false) {
  QFont f = w->font();
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A filled arrow head at p pointing along the direction.
void DrawArrow(QPainter& p, QPointF at, TWhyDirection d) {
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
void DrawTag(QPainter& p, const QRect& box, const QString& text, const QColor& colour, int flags) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  const QRect ink = p.boundingRect(box, flags, text).adjusted(-2, 0, 2, 0);
  p.drawRect(ink);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

// Whether a painter draws pixels at this ratio (not a drawing or a document).
// The device pixels per widget pixel a painter draws at; 0 for a drawing
// or a document (SVG, PDF), which gets lines and texts, not pixels.
qreal PixelRatioOf(QPainter& p) {
  const QPaintEngine* engine = p.paintEngine();
  if (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf) return 0;
  return engine->paintDevice() != nullptr ? engine->paintDevice()->devicePixelRatioF() : 0;
}

// A widget drawn with its children at a point of the painter. Into a
// drawing or document it goes through a recording: a widget rendered
// straight into the painter of another one's paint event there would not
// be where that painter is.
void RenderAt(QPainter& p, QWidget* w, QPoint at) {
  if (PixelRatioOf(p) > 0) {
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

// What a widget of the view draws in each input state, kept once drawn: a
// click then only puts the picture of the new state on the screen, and
// only where it differs from the old one.
class TStateCache {
public:
  // The picture of state key (0 to 3) at the ratio, drawn by draw on
  // first use, and again when what else it shows (the signature) changed.
  const QPixmap& Picture(int key, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw,
                         const QString& signature = {}) {
    if (ratio != ratio_ || size != size_) Clear(size, ratio);
    QPixmap& pm = pictures_[key];
    if (!pm.isNull() && signatures_[key] != signature) pm = QPixmap();
    if (pm.isNull()) {
      ++drawn_;
      signatures_[key] = signature;
      pm = QPixmap(size * ratio);
      pm.setDevicePixelRatio(ratio);
      // Opaque: the view's widgets paint every pixel of their boxes, and
      // an opaque picture is copied, not blended.
      pm.fill(Qt::white);
      QPainter p(&pm);
      draw(p);
    }
    return pm;
  }
  // Where a picture differs from the one painted last, in widget
  // coordinates: all of the widget if none was painted at this size.
  QRegion Since(const QPixmap& to) {
    if (shown_.isNull() || shown_.size() != to.size()) return QRect(QPoint(), size_);
    if (shown_.cacheKey() == to.cacheKey()) return {};
    const auto key = std::make_pair(shown_.cacheKey(), to.cacheKey());
    if (const auto it = differences_.find(key); it != differences_.end()) return it->second;
    if (differences_.size() > 64) differences_.clear();
    const QRegion r = Differing(shown_.toImage(), to.toImage(), to.devicePixelRatio());
    differences_[key] = r;
    differences_[{key.second, key.first}] = r;
    return r;
  }
  // The picture now on the screen.
  void Painted(const QPixmap& picture) { shown_ = picture; }
  // How many pictures have been drawn.
  int Drawn() const { return drawn_; }

private:
  void Clear(QSize size, qreal ratio) {
    size_ = size;
    ratio_ = ratio;
    for (QPixmap& pm : pictures_) pm = QPixmap();
  }
  // Where two pictures differ, in tiles of 8 x 8 device pixels: each row
  // of tiles in runs, a run that repeats the one above it merged into it.
  // A wire that changes colour is then one rectangle, a changed text two
  // or three: few rectangles, little more than the changed pixels, for a
  // repaint and a flush to the screen that cost little.
  static QRegion Differing(const QImage& first, const QImage& second, qreal ratio) {
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) return QRect(QPoint(), a.size() / ratio);
    constexpr int kTile = 8;
    const int columns = (a.width() + kTile - 1) / kTile;
    std::vector<QRect> done, open, next;
    std::vector<char> differs(static_cast<std::size_t>(columns));
    for (int top = 0; top < a.height(); top += kTile) {
      std::fill(differs.begin(), differs.end(), 0);
      const int bottom = std::min(top + kTile, a.height());
      for (int y = top; y < bottom; ++y) {
        const auto* la = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
          if (la[x] != lb[x]) differs[static_cast<std::size_t>(x / kTile)] = 1;
      }
      next.clear();
      for (int c = 0; c < columns;) {
        if (!differs[static_cast<std::size_t>(c)]) {
          ++c;
          continue;
        }
        int end = c;
        while (end < columns && differs[static_cast<std::size_t>(end)]) ++end;
        const int left = c * kTile, right = std::min(end * kTile, a.width()) - 1;
        auto same = std::find_if(open.begin(), open.end(),
                                 [&](const QRect& r) { return r.left() == left && r.right() == right; });
        if (same != open.end()) {
          same->setBottom(bottom - 1);
          next.push_back(*same);
          open.erase(same);
        } else {
          next.emplace_back(QPoint(left, top), QPoint(right, bottom - 1));
        }
        c = end;
      }
      done.insert(done.end(), open.begin(), open.end());
      std::swap(open, next);
    }
    done.insert(done.end(), open.begin(), open.end());
    // United one by one: merged rectangles do not keep the bands that
    // QRegion::setRects needs.
    QRegion region;
    for (const QRect& r : done)
      region += QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio).toAlignedRect();
    return region;
  }

  std::array<QPixmap, 4> pictures_;
  std::array<QString, 4> signatures_;
  // Where two pictures differ, by their cache keys.
  std::map<std::pair<qint64, qint64>, QRegion> differences_;
  QPixmap shown_;
  int drawn_ = 0;
  QSize size_;
  qreal ratio_ = 0;
};

// The parts of a kept picture that a paint event asks for, one rectangle
// at a time, so that no more pixels are copied than are to be painted;
// where the screen still shows an older picture outside them, a repaint
// of those parts follows.
void DrawCached(QPainter& p, QPaintEvent* e, TStateCache& cache, const QPixmap& picture, bool drawnNow) {
  // A picture drawn in this paint event (what is under the view changed
  // without a change of state): all of it is painted anew next.
  const QRegion rest = drawnNow ? QRegion(picture.rect()) : cache.Since(picture) - e->region();
  cache.Painted(picture);
  const qreal ratio = picture.devicePixelRatio();
  for (const QRect& r : e->region()) {
    const QRectF source(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
    p.drawPixmap(QRectF(r), picture, source);
  }
  if (!rest.isEmpty()) static_cast<QWidget*>(p.device())->update(rest);
}

struct TWireBox {
  QRect Rect;  // client coordinates
  int Node;
  bool Ellipse;
};

// Over the schematic, painting only: the clicks pass through to the
// switches' click areas, the hints to the pictures under it.
class TWhySchematic : public QWidget {
public:
  TWhySchematic(QWidget* parent, const TWhyView& view, const TWhyGeometry& geometry,
                std::vector<TWireBox> wires)
      : QWidget(parent), view_(view), geometry_(geometry), wires_(std::move(wires)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints every pixel of its box: what the controls under it draw,
    // kept with its own drawing for each state, so that a click repaints
    // none of them, only the kept picture where it changed.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("whySchematic"));
  }

  QRect NodeLabelRect(int node) const {
    for (const TWhyNodeLabel& l : geometry_.NodeLabels)
      if (l.Node == node) {
        const QString text = view_.Explanation().NodeVoltages.value(node);
        const QFontMetrics m(PixelFont(this, kTextPixels, true));
        return {l.Left, l.Top, m.horizontalAdvance(text), m.height()};
      }
    return {};
  }

  // After the view's state changed from the state key from: repaints
  // what differs.
  void StateChanged() {
    update(cache_.Since(cache_.Picture(
        view_.StateKey(), size(), devicePixelRatioF(), [this](QPainter& p) { DrawAll(p); }, Signature())));
  }

protected:
  void paintEvent(QPaintEvent* e) override {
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

private:
  // What the window's own controls under the view show: its switches,
  // lamps and transistor labels, whether it is active, which are shown.
  QString Signature() const {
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

  // The controls under the view, in their stacking order, then the view.
  void DrawAll(QPainter& p) {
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

  void Draw(QPainter& p) {
    p.translate(-pos());  // client coordinates, as the layouts give them
    const GateSolution& s = view_.Solution();
    const GateDefinition& gate = view_.Gate();
    if (s.nodes.empty()) return;
    for (const TWireBox& w : wires_) {
      const NodeState& n = s.nodes.at(static_cast<std::size_t>(w.Node));
      p.setPen(Qt::NoPen);
      if (n.drive == NodeDrive::Floating) {
        p.setBrush(Qt::white);
        if (w.Ellipse)
          p.drawEllipse(w.Rect);
        else
          p.drawRect(w.Rect);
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
      if (w.Ellipse)
        p.drawEllipse(w.Rect);
      else
        p.drawRect(w.Rect);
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
    p.setFont(PixelFont(this, kTextPixels, true));
    for (const auto& n : networks) {
      QPen pen(n.conducts ? kConducts : kOpen, n.conducts ? 2 : 1);
      if (!n.conducts) pen.setStyle(Qt::DashLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(n.frame);
      DrawTag(p, n.box, n.caption, n.conducts ? kConducts : kOpen,
              Qt::TextWordWrap | Qt::AlignVCenter | (n.right ? Qt::AlignRight : Qt::AlignLeft));
    }

    // Where current flows: arrows along its path, and its value.
    bool flows = false;
    auto arrows = [&](std::string_view name, double amps) {
      if (std::abs(amps) < 1e-12) return;
      flows = true;
      for (const TWhyElement& el : geometry_.Elements) {
        if (name != el.Name) continue;
        for (const TWhyArrow& a : el.Arrows) {
          auto* wire = parentWidget()->findChild<QWidget*>(QLatin1String(a.Wire), Qt::FindDirectChildrenOnly);
          if (wire == nullptr) continue;
          const QRectF r = wire->geometry();
          const bool vertical = r.height() > r.width();
          const QPointF at = vertical ? QPointF(r.center().x(), r.top() + a.Along * r.height())
                                      : QPointF(r.left() + a.Along * r.width(), r.center().y());
          DrawArrow(p, at, a.Direction);
        }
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

    // Every node's voltage beside it, in its colour.
    for (const TWhyNodeLabel& l : geometry_.NodeLabels) {
      if (static_cast<std::size_t>(l.Node) >= s.nodes.size()) continue;
      DrawTag(p, NodeLabelRect(l.Node), e.NodeVoltages.value(l.Node),
              TextColour(s.nodes.at(static_cast<std::size_t>(l.Node))), Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  const TWhyView& view_;
  const TWhyGeometry& geometry_;
  std::vector<TWireBox> wires_;
  TStateCache cache_;
};

// The panel of the explanation: its texts are laid out on a page that is
// never shown itself; the panel shows the page's picture for each state.
class TWhyPanel : public QWidget {
public:
  TWhyPanel(QWidget* parent, const TWhyView& view) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("whyPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("whyPanelPage"));
    page_->hide();
  }
  QWidget* Page() const { return page_; }
  void StateChanged() {
    update(cache_.Since(
        cache_.Picture(view_.StateKey(), size(), devicePixelRatioF(), [this](QPainter& p) { DrawPage(p); })));
  }

protected:
  void resizeEvent(QResizeEvent*) override { page_->resize(size()); }
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const qreal ratio = PixelRatioOf(p);
    if (ratio <= 0) {
      DrawPage(p);
      return;
    }
    const int drawn = cache_.Drawn();
    const QPixmap& picture =
        cache_.Picture(view_.StateKey(), size(), ratio, [this](QPainter& q) { DrawPage(q); });
    DrawCached(p, e, cache_, picture, cache_.Drawn() != drawn);
  }

private:
  void DrawPage(QPainter& p) {
    p.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
    page_->layout()->activate();
    RenderAt(p, page_, QPoint());
  }

public:
private:
  const TWhyView& view_;
  QWidget* page_;
  TStateCache cache_;
};

// The key to the colours and marks, in a strip beside the window's title.
class TWhySwatches : public QWidget {
public:
  explicit TWhySwatches(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("whySwatches"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // The texts it shows, for assistive technology and the tests.
  static QStringList Texts() {
    return {
        //: Legend of the wires' colours, in a strip right of the window's title, 12 px:
        //: the colour of a high level. All eight texts share one or two lines of about
        //: 420 px.
        Tr(QT_TRANSLATE_NOOP("TWhyView", "high")),
        //: Legend: the colour of a low level.
        Tr(QT_TRANSLATE_NOOP("TWhyView", "low")),
        //: Legend: a weak level, drawn in a lighter colour.
        Tr(QT_TRANSLATE_NOOP("TWhyView", "weak: lighter")),
        //: Legend: a floating node, drawn grey and dashed.
        Tr(QT_TRANSLATE_NOOP("TWhyView", "floating: grey, dashed")),
        //: Legend: the arrows show conventional current (from + to −).
        Tr(QT_TRANSLATE_NOOP("TWhyView", "conventional current")),
        //: Legend: a network framed solid green conducts.
        Tr(QT_TRANSLATE_NOOP("TWhyView", "network conducts")),
        //: Legend: a network framed dashed grey is open.
        Tr(QT_TRANSLATE_NOOP("TWhyView", "network open")),
    };
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(PixelFont(this, kTextPixels));
    const QStringList texts = Texts();
    const QFontMetrics m(p.font());
    int x = 0, y = 2;
    const int line = m.height() + 3;
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const int need = 22 + m.horizontalAdvance(texts.at(i)) + 12;
      if (x > 0 && x + need > width()) {
        x = 0;
        y += line;
      }
      const QRect mark(x, y + m.height() / 2 - 2, 18, 5);
      p.setPen(Qt::NoPen);
      switch (i) {
        case 0: p.fillRect(mark, kHigh); break;
        case 1: p.fillRect(mark, kLow); break;
        case 2:
          p.fillRect(mark.adjusted(0, 0, -10, 0), kWeakHigh);
          p.fillRect(mark.adjusted(10, 0, 0, 0), kWeakLow);
          break;
        case 3:
          p.fillRect(QRect(mark.left(), mark.top(), 5, 5), kFloating);
          p.fillRect(QRect(mark.left() + 9, mark.top(), 5, 5), kFloating);
          break;
        case 4: DrawArrow(p, QPointF(mark.center()) + QPointF(0, 0.5), TWhyDirection::Right); break;
        case 5:
        case 6: {
          QPen pen(i == 5 ? kConducts : kOpen, i == 5 ? 2 : 1);
          if (i == 6) pen.setStyle(Qt::DashLine);
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
          p.drawRect(QRect(mark.left(), y + 1, 18, m.height() - 3));
          break;
        }
      }
      p.setPen(Qt::black);
      p.drawText(QPoint(x + 22, y + m.ascent()), texts.at(i));
      x += need;
    }
  }
};

QLabel* AddLabel(QVBoxLayout* layout, QWidget* parent, const char* name, int pixels, bool bold) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setWordWrap(true);
  l->setFont(PixelFont(parent, pixels, bold));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(l);
  return l;
}

QWidget* Sibling(const TGateForm& w, const char* name) {
  return w.Client()->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

TWhyView::TWhyView(TGateForm& window)
    : QObject(&window),
      window_(window),
      gate_(window.Definition()),
      geometry_(*WhyGeometryOf(window.objectName().toStdString())) {
  setObjectName(QStringLiteral("whyView"));
  QWidget* client = window.Client();
  const TFormSpec& spec = window.Spec();
  const int designedWidth = spec.ClientWidth;
  const int designedHeight = spec.ClientHeight;
  shownSize_ = QSize(std::max(designedWidth, kShownWidth), std::max(designedHeight, kShownHeight));

  std::vector<TWireBox> wires;
  for (const TControlRow& row : spec.Controls)
    if (row.Set.Node >= 0 && static_cast<std::size_t>(row.Set.Node) < gate_.nodes.size())
      wires.push_back(
          {QRect(row.Left, row.Top, row.Width, row.Height), row.Set.Node, row.Set.Shape == stEllipse});
  const QWidget* frame = Sibling(window, geometry_.Frame);
  schematic_ = new TWhySchematic(client, *this, geometry_, std::move(wires));
  schematic_->setGeometry(frame->geometry());
  //: What assistive technology calls the schematic while the view explains it; its
  //: description is the numbered explanation.
  schematic_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TWhyView", "Schematic")));

  const QWidget* title = Sibling(window, "stTitle");
  swatches_ = new TWhySwatches(client);
  swatches_->setGeometry(title->geometry().right() + 16, 6,
                         designedWidth - kMargin - title->geometry().right() - 16, 36);
  swatches_->setAccessibleName(TWhySwatches::Texts().join(QStringLiteral(", ")));

  // The legend, right of the truth table in the room the window gains.
  const QWidget* grid = Sibling(window, "sgTruthTable");
  legend_ = new QWidget(client);
  legend_->setObjectName(QStringLiteral("whyLegend"));
  legend_->setGeometry(designedWidth + 4, 48, shownSize_.width() - designedWidth - 4 - kMargin,
                       grid->geometry().bottom() - 48);
  auto* legendLayout = new QVBoxLayout(legend_);
  legendLayout->setContentsMargins(0, 0, 0, 0);
  legendLayout->setSpacing(4);
  //: Heading of the legend of the four cases, bold 13 px, in a column of at least 110
  //: px right of the truth table.
  AddLabel(legendLayout, legend_, "whyLegendHeading", 13, true)
      ->setText(Tr(QT_TRANSLATE_NOOP("TWhyView", "Cases")));
  const char* const cases[] = {
      //: The four cases of the two networks, in the legend column (12 px, at least 110
      //: px wide, wraps): first, only the pull-up network conducts.
      QT_TRANSLATE_NOOP("TWhyView", "pull-up only → high"),
      //: Second case in the legend column: only the pull-down network conducts.
      QT_TRANSLATE_NOOP("TWhyView", "pull-down only → low"),
      //: Third case in the legend column: both conduct; current flows and the output
      //: is a voltage divider.
      QT_TRANSLATE_NOOP("TWhyView", "both → current flows, Out is a divider"),
      //: Fourth case in the legend column: neither conducts.
      QT_TRANSLATE_NOOP("TWhyView", "neither → Out floats"),
  };
  for (const char* c : cases) AddLabel(legendLayout, legend_, "whyCase", kTextPixels, false)->setText(Tr(c));
  legendLayout->addSpacing(8);
  AddLabel(legendLayout, legend_, "whyModel", kTextPixels, false)->setText(WhyModelText());
  legendLayout->addStretch(1);

  // The explanation, under the truth table and the legend, right of the
  // schematic, down to the window's foot.
  auto* panel = new TWhyPanel(client, *this);
  panel_ = panel;
  //: What assistive technology calls the panel beside the schematic.
  panel_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TWhyView", "Why")));
  const int left = frame->geometry().right() + 12;
  const int top = grid->geometry().bottom() + 12;
  panel_->setGeometry(left, top, shownSize_.width() - kMargin - left, shownSize_.height() - kMargin - top);
  QWidget* page = panel->Page();
  page->resize(panel_->size());
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  heading_ = AddLabel(layout, page, "whyHeading", 14, true);
  current_ = AddLabel(layout, page, "whyCurrent", kTextPixels, true);
  power_ = AddLabel(layout, page, "whyPower", kTextPixels, false);
  steps_ = AddLabel(layout, page, "whySteps", kTextPixels, false);
  layout->addStretch(1);

  for (QWidget* w : {static_cast<QWidget*>(schematic_), swatches_, legend_, panel_}) w->hide();
}

TWhyView* TWhyView::Of(const TGateForm& window) {
  return window.findChild<TWhyView*>(QStringLiteral("whyView"), Qt::FindDirectChildrenOnly);
}

bool TWhyView::ShownEverywhere() { return gShownEverywhere; }

void TWhyView::ShowEverywhere(bool on) {
  gShownEverywhere = on;
  for (int i = 0; i < 4; ++i) {
    TGateForm* w = GateWindow(i);
    if (w == nullptr) continue;
    TWhyView* view = Of(*w);
    if (view == nullptr && on) view = new TWhyView(*w);
    if (view != nullptr) view->SetShown(on);
  }
  if (fQuorvel != nullptr)
    if (auto* item = fQuorvel->findChild<QAction*>(QStringLiteral("mGateWhy"))) {
      const QSignalBlocker block(item);
      item->setChecked(on);
    }
}

void TWhyView::SetShown(bool on) {
  if (on == shown_) return;
  shown_ = on;
  if (on) Refresh();
  for (QWidget* w : {schematic_, swatches_, legend_, panel_}) w->setVisible(on);
  const TFormSpec& spec = window_.Spec();
  window_.resize(on ? shownSize_ : QSize(spec.ClientWidth, spec.ClientHeight));
  if (!on) {
    schematic_->setAccessibleDescription(QString());
    for (const TWhyElement& el : geometry_.Elements)
      if (QWidget* pic = Sibling(window_, el.Picture)) pic->setToolTip(QString());
  } else {
    UpdateTexts();
  }
  if (window_.isVisible()) Place();
}

void TWhyView::Place() {
  // The grown window stays on its screen, as a window is placed when it
  // is shown.
  QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  const QRect frame = window_.frameGeometry();
  const QPoint to = TForm::PlaceInside(frame, screen->availableGeometry());
  if (to != frame.topLeft()) window_.move(to);
}

void TWhyView::Refresh() {
  if (!shown_) return;
  const int from = solution_.nodes.empty() ? -1 : StateKey();
  const bool a = window_.Switch1.Closed, b = window_.Switch2.Closed;
  const int to = (a ? 2 : 0) + (b ? 1 : 0);
  // Each state is solved and explained once: the numbers and the
  // language stay as they are while the program runs.
  TState& state = states_.at(static_cast<std::size_t>(to));
  if (state.Solution.nodes.empty()) {
    state.Solution = solveGate(gate_, a, b);
    state.Explanation = ExplainGate(gate_, state.Solution);
  }
  if (from != to) {
    solution_ = state.Solution;
    explanation_ = state.Explanation;
    UpdateTexts();
  }
  // The controls under the view may have changed even where the state
  // did not (the reset on activation).
  static_cast<TWhySchematic*>(schematic_)->StateChanged();
  static_cast<TWhyPanel*>(panel_)->StateChanged();
}

void TWhyView::UpdateTexts() {
  const NodeState& out = solution_.nodes.at(kNodeOut);
  heading_->setText(out.drive == NodeDrive::Floating
                        //: Heading of the side panel, bold 14 px, at least 270 px (wraps): the output floats.
                        ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Why the output floats"))
                        : solution_.outputHigh
                              //: Heading of the side panel, bold 14 px, at least 270 px (wraps).
                              ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Why the output is high"))
                              //: Heading of the side panel for a low output.
                              : Tr(QT_TRANSLATE_NOOP("TWhyView", "Why the output is low")));
  current_->setText(explanation_.Current);
  power_->setText(explanation_.Power);
  const QString text = explanation_.Text();
  steps_->setText(text);
  panel_->setAccessibleDescription(
      QStringList{heading_->text(), current_->text(), power_->text(), text}.join(QLatin1Char('\n')));
  for (std::size_t i = 0; i < gate_.mosfets.size(); ++i)
    for (const TWhyElement& el : geometry_.Elements)
      if (gate_.mosfets[i].name == el.Name)
        if (QWidget* pic = Sibling(window_, el.Picture))
          pic->setToolTip(explanation_.MosfetReasons.value(static_cast<qsizetype>(i)));
  // The explanation is the schematic's description; assistive technology
  // hears of every change.
  if (schematic_->accessibleDescription() != text) {
    schematic_->setAccessibleDescription(text);
    QAccessibleEvent changed(schematic_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

QRect TWhyView::NodeLabelRect(int node) const {
  return static_cast<const TWhySchematic*>(schematic_)->NodeLabelRect(node);
}

void AttachWhyView(TGateForm& window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_V), &window);
  key->setAutoRepeat(false);
  QObject::connect(key, &QShortcut::activated, &window,
                   [] { TWhyView::ShowEverywhere(!TWhyView::ShownEverywhere()); });
}

void RefreshWhyView(TGateForm& window) {
  if (TWhyView* view = TWhyView::Of(window)) view->Refresh();
}

void AddWhyMenuItem(TForm& selector) {
  auto* gateMenu = selector.findChild<QMenu*>(QStringLiteral("mGate"));
  auto* exit = selector.findChild<QAction*>(QStringLiteral("mGateExit"));
  if (gateMenu == nullptr) return;
  //: Checkable item of the selector's Gate menu (15 px): shows in every gate window the
  //: voltages, the current and why the output is what it is. The key V in a gate window
  //: does the same.
  auto* item = new QAction(Tr(QT_TRANSLATE_NOOP("TWhyView", "Show why (V)")), gateMenu);
  item->setObjectName(QStringLiteral("mGateWhy"));
  item->setCheckable(true);
  item->setChecked(TWhyView::ShownEverywhere());
  gateMenu->insertAction(exit, item);
  QObject::connect(item, &QAction::toggled, item, [](bool on) { TWhyView::ShowEverywhere(on); });
}

QString WhyAboutText() {
  //: A paragraph of the About box, after the version (the box is at most about 500 px
  //: wide; it wraps): the view, how to turn it on, and its model. Keep "V", R₁, V_T
  //: and the units.
  return KeepAbsoluteBars(Tr(
      QT_TRANSLATE_NOOP("TWhyView",
                        "The key V in a gate window, or Gate > Show why, shows every wire's voltage, the "
                        "current and why the output is what it is. Its model: +5V supply, R₁ = 10 kΩ, each "
                        "conducting MOSFET 100 Ω, |V_T| = 1 V; gates and lamps draw no current.")));
}

QString WhySuffix(const TGateForm& window) {
  const TWhyView* view = TWhyView::Of(window);
  return view != nullptr && view->IsShown() ? QStringLiteral("-why") : QString();
}
