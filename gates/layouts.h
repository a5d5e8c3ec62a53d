// The designed layouts of the four gate windows, and the settings their
// controls have in common.
#pragma once

#include "circuit/netlist.h"
#include "gates/gateform.h"
#include "pictures/pictures.h"

#include <QtGlobal>

extern const TFormSpec kNand1Layout;  // MOSFET and resistor NAND gate
extern const TFormSpec kNor1Layout;   // MOSFET and resistor NOR gate
extern const TFormSpec kNand2Layout;  // CMOS NAND gate
extern const TFormSpec kNor2Layout;   // CMOS NOR gate

// The truth tables, as their grids show them.
extern const TGridSpec kNandTruthTable;
extern const TGridSpec kNorTruthTable;

namespace gatelayout {

inline constexpr TControlKind Shape = TControlKind::Shape;
inline constexpr TControlKind Image = TControlKind::Image;
inline constexpr TControlKind Label = TControlKind::Label;
inline constexpr TControlKind StaticText = TControlKind::StaticText;
inline constexpr TControlKind Memo = TControlKind::Memo;
inline constexpr TControlKind StringGrid = TControlKind::StringGrid;

// A wire, lever part or frame: a rectangle filled with its brush colour;
// a wire names the node of the gate's netlist it belongs to.
constexpr TSettings wire(TColor brush, int node = -1) { return {.brushColor = brush, .node = node}; }
// A junction dot or switch contact, on its node.
constexpr TSettings dot(int node = -1) {
  return {.Shape = stEllipse, .brushColor = clBackground, .node = node};
}

// The nodes of the gates' netlists, as the wires name them. The wire from
// an input's terminal to its switch carries the supply's level that the
// closed switch passes on; a gate's one node between two transistors is
// its first internal node.
inline constexpr int High = kNodeSupply;
inline constexpr int Low = kNodeGround;
inline constexpr int InA = kNodeA;
inline constexpr int InB = kNodeB;
inline constexpr int Out = kNodeOut;
inline constexpr int Mid = kFirstInternalNode;
// A yellow lamp with its designed brush style.
constexpr TSettings lamp(TBrushStyle style) {
  return {.Shape = stEllipse, .brushColor = clYellow, .brushStyle = style};
}
constexpr TSettings shownPicture(TPictureSource picture) { return {.shownPicture = picture}; }
constexpr TSettings caption(const char* caption) { return {.caption = caption}; }
// A transistor's status: black box, 17-px monospaced caption.
constexpr TSettings status(const char* caption, TColor color) {
  return {.caption = caption,
          .color = clBlack,
          .Transparent = false,
          .font = {.height = -17, .name = "Consolas", .color = color}};
}
// The transparent area over a switch lever that answers the clicks.
constexpr TSettings ClickArea(THandler onClick) {
  return {.cursor = crHandPoint,
          //: Hint shown while the mouse rests on the lever of a switch; screen
          //: readers read it too. One short line.
          .hint = QT_TRANSLATE_NOOP("TGateForm", "Click to open/close the switch"),
          .ShowHint = true,
          .OnClick = onClick};
}
constexpr TSettings title(const char* caption) {
  return {.caption = caption, .font = {.height = -20, .bold = true}, .tabOrder = 0};
}
// A read-only explanatory text.
constexpr TSettings captionText(const char* text, int tabOrder) {
  return {.caption = text,
          .font = {.height = -15, .color = clBackground},
          .readOnly = true,
          .tabOrder = tabOrder,
          .tabStop = TTriState::Off};
}
constexpr TSettings truthHeading() {
  return {//: Heading over the truth table, bold 17 px, centred in a box of 153 px (the
          //: width of the table under it).
          .caption = QT_TRANSLATE_NOOP("TGateForm", "Truth table"),
          .font = {.height = -17, .bold = true},
          .alignment = taCenter,
          .tabOrder = 4};
}
constexpr TSettings truthGrid(const TGridSpec& grid) {
  return {.font = {.height = -15}, .Enabled = false, .tabOrder = 1, .tabStop = TTriState::Off, .grid = &grid};
}

// Every gate window's frame: same caption, font and handlers.
constexpr TFormSpec gateFrame(const char* name, int left, int top, int width, int height,
                              std::span<const TControlRow> controls) {
  return {.name = name,
          //: Title bar of every gate window, as of the first window.
          .caption = QT_TRANSLATE_NOOP("TGateForm", "MOSFET logic gates"),
          .left = left,
          .Top = top,
          .clientWidth = width,
          .clientHeight = height,
          .fontHeight = -18,
          .visible = false,
          .OnCreate = On<&TGateForm::FormCreate>,
          .OnActivate = On<&TGateForm::FormActivate>,
          .controls = controls,
          .trContext = "TGateForm"};
}

}  // namespace gatelayout
