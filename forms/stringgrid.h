// TStringGrid: a table of texts with fixed title rows and columns.
#pragma once

#include "forms/layout.h"

#include <QTableWidget>

#include <functional>

class TStringGrid : public QTableWidget {
  Q_OBJECT
public:
  explicit TStringGrid(QWidget* parent);
  QString cell(int col, int row) const;
  // Fills the grid from its layout: size, cells, title font, row heights
  // and column widths. Fixed cells get the given background. Call once the
  // grid has its designed size and font.
  // The cells' texts go through text (the layout's translation).
  void setup(const TGridSpec& spec, const QColor& fixedBackground,
             const std::function<QString(const char*)>& text);

protected:
  bool event(QEvent* e) override;

private:
  // The rows share the grid's height, but are never lower than the font
  // needs. That needs the font loaded: a grid that has not been polished
  // yet checks it when it is polished, with the font it will show.
  void fitRows();
  bool polished_ = false;  // set by the style's Polish event
  bool fitPending_ = false;
};
