// TImage: a picture shown 1:1 from its top-left corner; without one it
// draws nothing but still takes the clicks over its whole box. In a scaled
// window the picture is drawn for the window's device pixel ratio.
#pragma once

#include "circuit/view.h"
#include "forms/layout.h"

#include <QImage>
#include <QWidget>

class TImage : public QWidget, public TViewControl {
  Q_OBJECT
public:
  explicit TImage(QWidget* parent);
  // The picture at 1:1, drawn now if it has not been drawn yet.
  const QImage* shownPicture() const;
  // The picture drawn for the given device pixel ratio (as painted: the
  // control's).
  const QImage* pictureAt(qreal ratio) const;
  // Device pixels per picture pixel where the picture goes into a vector
  // drawing or document (SVG, PDF).
  static constexpr qreal vectorPictureRatio = 4.0;
  bool hasPicture() const { return picture_ != nullptr || source_ != nullptr; }
  // The picture is drawn when it is first needed (painted or asked for),
  // not when the window is built.
  void setPictureSource(TPictureSource source);

  int viewTop() const override { return y(); }
  void viewSetTop(int top) override { move(x(), top); }

signals:
  void clicked();

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

private:
  mutable const QImage* picture_ = nullptr;
  TPictureSource source_ = nullptr;
  bool pressed_ = false;
};
