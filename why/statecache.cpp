#include "why/statecache.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace whyparts {

QRegion TStateCache::differing(const QImage& first, const QImage& second, qreal ratio) {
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

// The parts of a kept picture that a paint event asks for, one rectangle
// at a time, so that no more pixels are copied than are to be painted;
// where the screen still shows an older picture outside them, a repaint
// of those parts follows.
void drawCached(QPainter& p, QPaintEvent* e, TStateCache& cache, const QPixmap& picture, bool drawnNow) {
  // A picture drawn in this paint event (what is under the view changed
  // without a change of state): all of it is painted anew next.
  const QRegion rest = drawnNow ? QRegion(picture.rect()) : cache.since(picture) - e->region();
  cache.painted(picture);
  const qreal ratio = picture.devicePixelRatio();
  for (const QRect& r : e->region()) {
    const QRectF source(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
    p.drawPixmap(QRectF(r), picture, source);
  }
  if (!rest.isEmpty()) static_cast<QWidget*>(p.device())->update(rest);
}

}  // namespace whyparts
