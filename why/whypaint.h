// Colours and drawing helpers of the why view, and the cache of the
// pictures its widgets draw for each input state. Inside the gates folder only.
#pragma once

#include "why/whygeometry.h"
#include "why/whyview.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace whyparts {

QString Tr(const char* text);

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

// allows beside a window manager's frame, as tall as 768 px less a title
// bar allows, never smaller than the window as designed.
inline constexpr int kShownWidth = 1012;
inline constexpr int kShownHeight = 730;
inline constexpr int kMargin = 8;
inline constexpr int kTextPixels = 12;

QColor WireColour(const NodeState& n);
QColor TextColour(const NodeState& n);
QFont PixelFont(const QWidget* w, int pixels, bool bold = false);
// A filled arrow head at p pointing along the direction.
void DrawArrow(QPainter& p, QPointF at, TWhyDirection d);
// A text on a white ground, so that it reads over wires.
void DrawTag(QPainter& p, const QRect& box, const QString& text, const QColor& colour, int flags);
// The device pixels per widget pixel a painter draws at; 0 for a drawing
// or a document (SVG, PDF), which gets lines and texts, not pixels.
qreal PixelRatioOf(QPainter& p);
// A widget drawn with its children at a point of the painter.
void RenderAt(QPainter& p, QWidget* w, QPoint at);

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
// at a time; where the screen still shows an older picture outside them,
// a repaint of those parts follows.
void DrawCached(QPainter& p, QPaintEvent* e, TStateCache& cache, const QPixmap& picture, bool drawnNow);

}  // namespace whyparts
