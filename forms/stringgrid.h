// TStringGrid: a table of texts with fixed title rows and columns.
#pragma once

#include "forms/layout.h"

#include <QTableWidget>

class TStringGrid : public QTableWidget {
  Q_OBJECT
public:
  explicit TStringGrid(QWidget* parent);
  QString Cell(int col, int row) const;
  // Fills the grid from its layout: size, cells, title font, row heights
  // and column widths. Fixed cells get the given background. Call once the
  // grid has its designed size and font.
  void Setup(const TGridSpec& spec, const QColor& fixedBackground);
};
