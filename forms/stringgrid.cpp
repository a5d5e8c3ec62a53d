#include "forms/stringgrid.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>
#include <vector>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
}

void TStringGrid::fitRows() {
  // Row height: enough for the font, and the rows share the grid's height
  // so that no empty strip is left under the last one.
  const int inner = height() - 2 * frameWidth();
  int rowHeight = inner / std::max(rowCount(), 1);
  fitPending_ = !polished_;
  if (!fitPending_) rowHeight = std::max(QFontMetrics(font()).height() + 6, rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
}

bool TStringGrid::event(QEvent* e) {
  const bool handled = QTableWidget::event(e);
  if (e->type() == QEvent::Polish) {
    polished_ = true;
    if (fitPending_) fitRows();
  }
  return handled;
}

QString TStringGrid::cell(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it != nullptr ? it->text() : QString();
}

void TStringGrid::setup(const TGridSpec& spec, const QColor& fixedBackground,
                        const std::function<QString(const char*)>& text) {
  setColumnCount(spec.ColCount);
  setRowCount(spec.RowCount);
  if (!spec.AutoEdit) setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont title = font();
  if (spec.TitleFont.height < 0) title.setPixelSize(-spec.TitleFont.height);
  title.setBold(spec.TitleFont.bold);
  for (int r = 0; r < spec.RowCount; ++r) {
    for (int c = 0; c < spec.ColCount; ++c) {
      const auto i = static_cast<std::size_t>(r * spec.ColCount + c);
      auto* it = new QTableWidgetItem(i < spec.cells.size() ? text(spec.cells[i]) : QString());
      it->setFlags(Qt::ItemIsEnabled);
      // The blanks that place a cell's text are not read out.
      if (it->text().trimmed() != it->text()) it->setData(Qt::AccessibleTextRole, it->text().trimmed());
      if (r < spec.FixedRows || c < spec.FixedCols) {
        it->setFont(title);
        it->setBackground(fixedBackground);
      }
      setItem(r, c, it);
    }
  }
  verticalHeader()->setMinimumSectionSize(1);
  fitRows();
  // Stored widths, stretched to fill the inner width when asked.
  std::vector<int> widths(static_cast<std::size_t>(spec.ColCount), spec.defaultColWidth);
  for (std::size_t c = 0; c < widths.size() && c < spec.colWidths.size(); ++c)
    if (spec.colWidths[c] > 0) widths[c] = spec.colWidths[c];
  if (spec.AutoFillColumns) {
    const int innerWidth = width() - 2 * frameWidth();
    int total = 0;
    for (int w : widths) total += w;
    int used = 0;
    for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
      widths[c] = widths[c] * innerWidth / std::max(total, 1);
      used += widths[c];
    }
    widths.back() = innerWidth - used;
  }
  // The stored widths are kept as they are: no minimum from the (hidden)
  // header's font, which would have to be loaded to find it.
  horizontalHeader()->setMinimumSectionSize(1);
  for (std::size_t c = 0; c < widths.size(); ++c) setColumnWidth(static_cast<int>(c), widths[c]);
  // A disabled grid still reads clearly on a projector.
  QPalette pal = palette();
  pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
  setPalette(pal);
}
