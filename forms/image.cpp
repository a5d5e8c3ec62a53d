#include "forms/image.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

const QImage* TImage::shownPicture() const {
  if (picture_ == nullptr && source_ != nullptr) picture_ = &source_(1.0);
  return picture_;
}

const QImage* TImage::pictureAt(qreal ratio) const {
  if (ratio == 1.0 || source_ == nullptr) return shownPicture();
  return &source_(ratio);
}

void TImage::setPictureSource(TPictureSource source) {
  picture_ = nullptr;
  source_ = source;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (!hasPicture()) return;
  QPainter p(this);
  // Drawn for the ratio of what is painted on: the window's on screen, a
  // picture's own when the window is drawn into one (the painter's device
  // is the control either way; its engine's device is the target).
  // Drawings and documents have no device pixels; there the picture is
  // drawn fine enough to stay sharp when printed or enlarged.
  const QPaintEngine* engine = p.paintEngine();
  const bool vector = engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf;
  const QImage* picture = pictureAt(vector ? vectorPictureRatio : engine->paintDevice()->devicePixelRatioF());
  if (picture == nullptr) return;
  // The image carries its device pixel ratio: it covers the picture's own
  // size in the control's coordinates, one image pixel per device pixel.
  p.drawImage(QPointF(0, 0), *picture);
}

void TImage::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    pressed_ = true;
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    e->accept();
    if (rect().contains(e->position().toPoint())) emit clicked();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}
