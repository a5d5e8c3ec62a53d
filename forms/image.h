// TImage: a picture shown 1:1 from its top-left corner; without one it
// draws nothing but still takes the clicks over its whole box.
#pragma once

#include "circuit/view.h"

#include <QImage>
#include <QWidget>

class QAccessibleInterface;

class TImage : public QWidget, public TViewControl {
  Q_OBJECT
public:
  // Where a picture comes from: drawn on its first call and kept.
  using TPictureSource = const QImage& (*)();

  explicit TImage(QWidget* parent);
  // The picture, drawn now if it has not been drawn yet.
  const QImage* Picture() const;
  bool HasPicture() const { return picture_ != nullptr || source_ != nullptr; }
  // The picture is drawn when it is first needed (painted or asked for),
  // not when the window is built.
  void SetPictureSource(TPictureSource source);

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }

signals:
  void Click();

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  mutable const QImage* picture_ = nullptr;
  TPictureSource source_ = nullptr;
  bool pressed_ = false;
};

// Accessibility factory: a picture control that answers clicks (one
// without a picture) is a button that can be pressed.
QAccessibleInterface* ClickAreaFactory(const QString& key, QObject* object);
