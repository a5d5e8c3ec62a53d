#include "gates/layouts.h"

namespace {

// Four blanks before a single character, two before "Out".
constexpr const char* kNandCells[] = {
    "    A", "    B", "  Out", "    0", "    0", "    1", "    0", "    1",
    "    1", "    1", "    0", "    1", "    1", "    1", "    0",
};

constexpr const char* kNorCells[] = {
    "    A", "    B", "  Out", "    0", "    0", "    1", "    0", "    1",
    "    0", "    1", "    0", "    0", "    1", "    1", "    0",
};

constexpr TGridSpec TruthTable(std::span<const char* const> cells) {
  return {.ColCount = 3,
          .RowCount = 5,
          .FixedRows = 1,
          .FixedCols = 0,
          .DefaultColWidth = 50,
          .ColWidths = {49, 49, 51},
          .AutoFillColumns = true,
          .AutoEdit = false,
          .ScrollBars = false,
          .TitleFont = {.Height = -15, .Bold = true},
          .Cells = cells};
}

}  // namespace

const TGridSpec kNandTruthTable = TruthTable(kNandCells);
const TGridSpec kNorTruthTable = TruthTable(kNorCells);
