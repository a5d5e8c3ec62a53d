// TShape: a filled rectangle or ellipse with a 1-px black outline.
#pragma once

#include "circuit/view.h"
#include "forms/layout.h"

#include <QWidget>

class TShape : public QWidget, public TViewShape {
  Q_OBJECT
public:
  explicit TShape(QWidget* parent);
  TShapeType ShapeType() const { return shape_; }
  void SetShapeType(TShapeType t);
  TColor BrushColor() const { return brushColor_; }
  void SetBrushColor(TColor c);
  TBrushStyle BrushStyle() const { return brushStyle_; }

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }
  void ViewSetBrushStyle(TBrushStyle style) override;

protected:
  // At pixel ratio 1 a 10-px-wide shape is drawn as a 9-px box, because the outline's pen covers
  // one pixel more.
  void paintEvent(QPaintEvent* e) override;

private:
  TShapeType shape_ = stRectangle;
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
};
