/*
 * Draws a frame round the truth-table row that matches the solved inputs, on a widget laid over
 * the grid; the row is looked up anew at each paint.
 */
#include "why/whyrowmark.h"

#include "forms/stringgrid.h"

#include <QPainter>

namespace whyparts {

TWhyRowMark::TWhyRowMark(QWidget* parent, const TWhyState& view, const TStringGrid& grid)
    : QWidget(parent), view_(view), grid_(grid) {
  setObjectName(QStringLiteral("whyRowMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Three pixels of room on each side keep the frame, which stands outside the cells, from being
  // clipped. The grid's geometry is in its own parent's coordinates, so both widgets need the same
  // parent.
  setGeometry(grid.geometry().adjusted(-3, -3, 3, 3));
}

QRect TWhyRowMark::markRect() const {
  const GateSolution& s = view_.solution();
  if (s.nodes.empty()) return {};
  // The row whose input columns read the switches' state, whatever order
  // the table lists them in.
  const QString a = s.a ? QStringLiteral("1") : QStringLiteral("0");
  const QString b = s.b ? QStringLiteral("1") : QStringLiteral("0");
  for (int row = 1; row < grid_.rowCount(); ++row) {
    if (grid_.cell(0, row).trimmed() != a || grid_.cell(1, row).trimmed() != b) continue;
    QRect r;
    // Unites the row's cells in viewport coordinates; a cell without an item adds nothing.
    for (int col = 0; col < grid_.columnCount(); ++col)
      if (const QTableWidgetItem* item = grid_.item(row, col)) r |= grid_.visualItemRect(item);
    if (r.isEmpty()) return {};
    const QPoint at = grid_.viewport()->mapTo(parentWidget(), r.topLeft());
    return QRect(at, r.size()).adjusted(-1, -1, 1, 1);
  }
  return {};
}

void TWhyRowMark::paintEvent(QPaintEvent*) {
  const QRect mark = markRect();
  if (mark.isEmpty()) return;
  QPainter p(this);
  // The mark is in the parent's coordinates: with this widget at x = 97, a mark at 100 is painted
  // at 3.
  p.translate(-pos());
  QPen pen(Qt::black, 2);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace whyparts
