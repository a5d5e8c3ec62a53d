// What a widget draws in each of its window's four input states, kept
// once drawn, and where two kept pictures differ: a click then puts only
// the changed pixels of the new state on the screen. Inside the why folder
// only.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QString>

#include <array>
#include <functional>
#include <map>

namespace whyparts {

class TStateCache {
public:
  // The picture of state key (0 to 3) at the ratio, drawn by draw on
  // first use, and again when what else it shows (the signature) changed.
  const QPixmap& shownPicture(int key, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw,
                              const QString& signature = {}) {
    if (ratio != ratio_ || size != size_) clear(size, ratio);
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
  QRegion since(const QPixmap& to) {
    if (shown_.isNull() || shown_.size() != to.size()) return QRect(QPoint(), size_);
    if (shown_.cacheKey() == to.cacheKey()) return {};
    const auto key = std::make_pair(shown_.cacheKey(), to.cacheKey());
    if (const auto it = differences_.find(key); it != differences_.end()) return it->second;
    if (differences_.size() > 64) differences_.clear();
    const QRegion r = differing(shown_.toImage(), to.toImage(), to.devicePixelRatio());
    differences_[key] = r;
    differences_[{key.second, key.first}] = r;
    return r;
  }
  // The picture now on the screen.
  void painted(const QPixmap& picture) { shown_ = picture; }
  // How many pictures have been drawn.
  int drawn() const { return drawn_; }

private:
  void clear(QSize size, qreal ratio) {
    size_ = size;
    ratio_ = ratio;
    for (QPixmap& pm : pictures_) pm = QPixmap();
  }
  // Where two pictures differ, in tiles of 8 x 8 device pixels: each row
  // of tiles in runs, a run that repeats the one above it merged into it.
  // A wire that changes colour is then one rectangle, a changed text two
  // or three: few rectangles, little more than the changed pixels, for a
  // repaint and a flush to the screen that cost little.
  static QRegion differing(const QImage& first, const QImage& second, qreal ratio);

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
void drawCached(QPainter& p, QPaintEvent* e, TStateCache& cache, const QPixmap& picture, bool drawnNow);

}  // namespace whyparts
