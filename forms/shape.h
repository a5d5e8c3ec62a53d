// TShape: a filled rectangle or ellipse with a 1-px black outline.
#pragma once

#include "circuit/view.h"
#include "forms/layout.h"

#include <QWidget>

class TShape : public QWidget, public TViewShape {
  Q_OBJECT
public:
  explicit TShape(QWidget* parent);
  TShapeType shapeType() const { return shape_; }
  void setShapeType(TShapeType t);
  TColor brushColor() const { return brushColor_; }
  void setBrushColor(TColor c);
  TBrushStyle brushStyle() const { return brushStyle_; }

  int viewTop() const override { return y(); }
  void viewSetTop(int top) override { move(x(), top); }
  // Does nothing when the style is unchanged, so repeated calls cost no repaint; setShapeType and
  // setBrushColor schedule one even for an equal value.
  void viewSetBrushStyle(TBrushStyle style) override;

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  TShapeType shape_ = stRectangle;
  // Kept unresolved: paintEvent converts it with the widget's current palette at each paint.
  TColor brushColor_ = clWhite;
  TBrushStyle brushStyle_ = bsSolid;
};
