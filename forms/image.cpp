#include "forms/image.h"

#include <QAccessibleWidget>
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

namespace {

// A picture control that answers clicks is a button to assistive
// technology: it can be pressed, and its name tells what it is.
class TClickAreaAccessible : public QAccessibleWidget {
public:
  explicit TClickAreaAccessible(TImage* w) : QAccessibleWidget(w, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<TImage*>(widget())->Click();
  }
};

}  // namespace

QAccessibleInterface* ClickAreaFactory(const QString& key, QObject* object) {
  if (key != QLatin1String("TImage")) return nullptr;
  auto* image = qobject_cast<TImage*>(object);
  if (image == nullptr || image->HasPicture()) return nullptr;
  return new TClickAreaAccessible(image);
}
