#include "forms/image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

const QImage* TImage::Picture() const {
  if (picture_ == nullptr && source_ != nullptr) picture_ = &source_(1.0);
  return picture_;
}

const QImage* TImage::PictureAsPainted() const {
  const qreal ratio = devicePixelRatioF();
  if (ratio == 1.0 || source_ == nullptr) return Picture();
  return &source_(ratio);
}

void TImage::SetPictureSource(TPictureSource source) {
  picture_ = nullptr;
  source_ = source;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  const QImage* picture = PictureAsPainted();
  if (picture == nullptr) return;
  // The image carries its device pixel ratio: it covers the picture's own
  // size in the control's coordinates, one image pixel per device pixel.
  QPainter p(this);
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
    if (rect().contains(e->position().toPoint())) emit Click();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}
