#include "circuit/netlist.h"
#include "gates/layouts.h"

#include <QtGlobal>

#include <array>

namespace {

// A column's title or cell: four blanks before a single character, two
// before "Out". The digits and the input names are symbols and stay as
// they are.
constexpr const char* kA = "    A";
constexpr const char* kB = "    B";
//: Title of the output column of the truth table, bold 15 px, in a column 53 px
//: wide; the two blanks before it place it: keep them. The same word as the label
//: "Out" in the schematic.
constexpr const char* kOut = QT_TRANSLATE_NOOP("TGateForm", "  Out");
constexpr const char* kDigit[] = {"    0", "    1"};

// The title row, then A, B and the output of the gate's logic for the
// inputs 00, 01, 10, 11.
std::array<const char*, 15> cells(GateLogic logic) {
  std::array<const char*, 15> cells{kA, kB, kOut};
  for (int row = 0; row < 4; ++row) {
    const bool a = row & 2, b = row & 1;
    cells[3 + 3 * row] = kDigit[a];
    cells[4 + 3 * row] = kDigit[b];
    cells[5 + 3 * row] = kDigit[gateOutput(logic, a, b)];
  }
  return cells;
}

const std::array<const char*, 15> kNandCells = cells(GateLogic::Nand);
const std::array<const char*, 15> kNorCells = cells(GateLogic::Nor);

constexpr TGridSpec truthTable(std::span<const char* const> cells) {
  return {.ColCount = 3,
          .RowCount = 5,
          .FixedRows = 1,
          .FixedCols = 0,
          .defaultColWidth = 50,
          .colWidths = {49, 49, 51},
          .AutoFillColumns = true,
          .AutoEdit = false,
          .TitleFont = {.height = -15, .bold = true},
          .cells = cells};
}

}  // namespace

const TGridSpec kNandTruthTable = truthTable(kNandCells);
const TGridSpec kNorTruthTable = truthTable(kNorCells);
