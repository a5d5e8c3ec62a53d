// A window's layout as data: the frame, then every control in creation
// order with the settings that differ from the defaults. Tables of these
// rows read like the designed layouts and are turned into controls by
// BuildControls (builder.h).
#pragma once

#include "circuit/view.h"

#include <array>
#include <cstdint>
#include <span>

// System colours, resolved when the control is built.
inline constexpr TColor clWindow = 0xFF000005;  // the palette's base colour
// The desktop colour: the layouts were drawn against black.
inline constexpr TColor clBackground = clBlack;
inline constexpr TColor clDefault = 0xFF000000;  // "not set": inherit

enum class TControlKind : std::uint8_t {
  Shape,        // TShape: filled rectangle or ellipse
  Image,        // TImage: picture, or a transparent click area
  Label,        // TLabel: self-sizing caption
  StaticText,   // TStaticText: fixed-size caption with alignment
  Memo,         // TMemo: read-only wrapped text
  StringGrid,   // TStringGrid: disabled table
  RadioButton,  // TRadioButton
};

enum class TShapeType : std::uint8_t { stRectangle, stEllipse };
using enum TShapeType;

enum class TAlignment : std::uint8_t { taLeftJustify, taCenter, taRightJustify };
using enum TAlignment;

enum class TCursor : std::uint8_t { crDefault, crHandPoint };
using enum TCursor;

class QImage;
class TForm;

// An event handler that a layout names: one of its window's own member
// functions, given as On<&TfWindow::HandlerName> (forms/form.h), so that a
// name with no such handler does not compile.
using THandler = void (*)(TForm& form);

// What a TImage shows: a routine that draws its picture for a device pixel
// ratio, on its first call with that ratio, and keeps it.
using TPictureSource = const QImage& (*)(double ratio);

enum class TTriState : std::uint8_t { Default, Off, On };

struct TFontSpec {
  int Height = 0;  // stored height: -n is n px; 0 = the parent's
  bool Bold = false;
  bool Underline = false;
  const char* Name = nullptr;  // family; nullptr = the parent's
  TColor Color = clDefault;
};

struct TGridSpec {
  int ColCount = 5;
  int RowCount = 5;
  int FixedRows = 1;
  int FixedCols = 1;
  int DefaultColWidth = 64;
  std::array<int, 3> ColWidths{};  // stored widths, 0 = DefaultColWidth
  bool AutoFillColumns = false;
  bool AutoEdit = true;
  TFontSpec TitleFont{};
  std::span<const char* const> Cells{};  // row by row, RowCount x ColCount
};

// Settings of one control; the defaults are the toolkit's. Fields are
// listed in the order designated initializers must follow.
struct TSettings {
  const char* Caption = nullptr;  // caption, or the text of a memo
  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  TBrushStyle BrushStyle = bsSolid;
  TColor Color = clDefault;  // background colour
  bool Transparent = true;   // labels: no background unless off
  TFontSpec Font{};
  TAlignment Alignment = taLeftJustify;
  TPictureSource Picture = nullptr;  // none: a transparent click area
  TCursor Cursor = crDefault;
  const char* Hint = nullptr;
  bool ShowHint = false;
  bool ReadOnly = false;
  bool Enabled = true;
  int TabOrder = -1;  // -1: not set
  TTriState TabStop = TTriState::Default;
  THandler OnClick = nullptr;
  THandler OnChange = nullptr;
  const TGridSpec* Grid = nullptr;
  // A wire or junction dot: the index of the circuit node it belongs to
  // (circuit/netlist.h), which the view that colours the levels reads;
  // -1: none.
  int Node = -1;
};

struct TControlRow {
  const char* Name;
  TControlKind Kind;
  int Left;
  int Top;
  int Width;
  int Height;
  TSettings Set{};
};

// One menu entry: Level 0 is on the menu bar, Level 1 drops down from the
// Level 0 entry before it.
struct TMenuRow {
  const char* Name;
  int Level;
  const char* Caption;
  THandler OnClick = nullptr;
};

struct TFormSpec {
  const char* Name;
  const char* Caption;
  int Left;
  int Top;
  int ClientWidth;
  int ClientHeight;
  int FontHeight = 0;
  TColor Color = clDefault;
  bool Visible = false;
  THandler OnCreate = nullptr;
  THandler OnActivate = nullptr;
  std::span<const TControlRow> Controls{};
  const char* MenuName = nullptr;  // the main menu control, if any
  std::span<const TMenuRow> Menu{};
  // The translation context of every text in this layout (captions, hints,
  // menu items, grid cells), marked in the tables with QT_TRANSLATE_NOOP
  // under the same context; nullptr: the texts are shown as stored.
  const char* TrContext = nullptr;
};
