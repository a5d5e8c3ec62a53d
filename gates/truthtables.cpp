#include "gates/layouts.h"

#include <QtGlobal>

namespace {

// Four blanks before a single character, two before "Out". The digits and
// the input names are symbols and stay as they are.
constexpr const char* kNandCells[] = {
    "    A",
    "    B",
    //: Title of the output column of the truth table, bold 15 px, in a column 53 px
    //: wide; the two blanks before it place it: keep them. The same word as the label
    //: "Out" in the schematic.
    QT_TRANSLATE_NOOP("TGateForm", "  Out"),
    "    0",
    "    0",
    "    1",
    "    0",
    "    1",
    "    1",
    "    1",
    "    0",
    "    1",
    "    1",
    "    1",
    "    0",
};

constexpr const char* kNorCells[] = {
    "    A", "    B", QT_TRANSLATE_NOOP("TGateForm", "  Out"),
    "    0", "    0", "    1",
    "    0", "    1", "    0",
    "    1", "    0", "    0",
    "    1", "    1", "    0",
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
          .TitleFont = {.Height = -15, .Bold = true},
          .Cells = cells};
}

}  // namespace

const TGridSpec kNandTruthTable = TruthTable(kNandCells);
const TGridSpec kNorTruthTable = TruthTable(kNorCells);
