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
constexpr TSettings Wire(TColor brush, int node = -1) { return {.BrushColor = brush, .Node = node}; }
// A junction dot or switch contact, on its node.
constexpr TSettings Dot(int node = -1) {
  return {.Shape = stEllipse, .BrushColor = clBackground, .Node = node};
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
constexpr TSettings Lamp(TBrushStyle style) {
  return {.Shape = stEllipse, .BrushColor = clYellow, .BrushStyle = style};
}
constexpr TSettings Picture(TPictureSource picture) { return {.Picture = picture}; }
constexpr TSettings Caption(const char* caption) { return {.Caption = caption}; }
// A transistor's status: black box, 17-px monospaced caption.
constexpr TSettings Status(const char* caption, TColor color) {
  return {.Caption = caption,
          .Color = clBlack,
          .Transparent = false,
          .Font = {.Height = -17, .Name = "Consolas", .Color = color}};
}
// The transparent area over a switch lever that answers the clicks.
constexpr TSettings ClickArea(THandler onClick) {
  return {.Cursor = crHandPoint,
          //: Hint shown while the mouse rests on the lever of a switch; screen
          //: readers read it too. One short line.
          .Hint = QT_TRANSLATE_NOOP("TGateForm", "Click to open/close the switch"),
          .ShowHint = true,
          .OnClick = onClick};
}
constexpr TSettings Title(const char* caption) {
  return {.Caption = caption, .Font = {.Height = -20, .Bold = true}, .TabOrder = 0};
}
// A read-only explanatory text.
constexpr TSettings Text(const char* text, int tabOrder) {
  return {.Caption = text,
          .Font = {.Height = -15, .Color = clBackground},
          .ReadOnly = true,
          .TabOrder = tabOrder,
          .TabStop = TTriState::Off};
}
constexpr TSettings TruthHeading() {
  return {//: Heading over the truth table, bold 17 px, centred in a box of 153 px (the
          //: width of the table under it).
          .Caption = QT_TRANSLATE_NOOP("TGateForm", "Truth table"),
          .Font = {.Height = -17, .Bold = true},
          .Alignment = taCenter,
          .TabOrder = 4};
}
constexpr TSettings TruthGrid(const TGridSpec& grid) {
  return {.Font = {.Height = -15}, .Enabled = false, .TabOrder = 1, .TabStop = TTriState::Off, .Grid = &grid};
}

// Every gate window's frame: same caption, font and handlers.
constexpr TFormSpec GateFrame(const char* name, int left, int top, int width, int height,
                              std::span<const TControlRow> controls) {
  return {.Name = name,
          //: Title bar of every gate window, as of the first window.
          .Caption = QT_TRANSLATE_NOOP("TGateForm", "MOSFET logic gates"),
          .Left = left,
          .Top = top,
          .ClientWidth = width,
          .ClientHeight = height,
          .FontHeight = -18,
          .Visible = false,
          .OnCreate = On<&TGateForm::FormCreate>,
          .OnActivate = On<&TGateForm::FormActivate>,
          .Controls = controls,
          .TrContext = "TGateForm"};
}

}  // namespace gatelayout
