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
  int height = 0;  // stored height: -n is n px; 0 = the parent's
  bool bold = false;
  bool underline = false;
  const char* name = nullptr;  // family; nullptr = the parent's
  TColor color = clDefault;
};

struct TGridSpec {
  int ColCount = 5;
  int RowCount = 5;
  int FixedRows = 1;
  int FixedCols = 1;
  int defaultColWidth = 64;
  std::array<int, 3> colWidths{};  // stored widths, 0 = DefaultColWidth
  bool AutoFillColumns = false;
  bool AutoEdit = true;
  TFontSpec TitleFont{};
  std::span<const char* const> cells{};  // row by row, RowCount x ColCount
};

// Settings of one control; the defaults are the toolkit's. Fields are
// listed in the order designated initializers must follow.
struct TSettings {
  const char* caption = nullptr;  // caption, or the text of a memo
  TShapeType Shape = stRectangle;
  TColor brushColor = clWhite;
  TBrushStyle brushStyle = bsSolid;
  TColor color = clDefault;  // background colour
  bool Transparent = true;   // labels: no background unless off
  TFontSpec font{};
  TAlignment alignment = taLeftJustify;
  TPictureSource shownPicture = nullptr;  // none: a transparent click area
  TCursor cursor = crDefault;
  const char* hint = nullptr;
  bool ShowHint = false;
  bool readOnly = false;
  bool Enabled = true;
  int tabOrder = -1;  // -1: not set
  TTriState tabStop = TTriState::Default;
  THandler OnClick = nullptr;
  THandler OnChange = nullptr;
  const TGridSpec* grid = nullptr;
  // A wire or junction dot: the index of the circuit node it belongs to
  // (circuit/netlist.h), which the view that colours the levels reads;
  // -1: none.
  int node = -1;
};

struct TControlRow {
  const char* name;
  TControlKind kind;
  int left;
  int Top;
  int width;
  int height;
  TSettings set{};
};

// One menu entry: Level 0 is on the menu bar, Level 1 drops down from the
// Level 0 entry before it.
struct TMenuRow {
  const char* name;
  int level;
  const char* caption;
  THandler OnClick = nullptr;
};

struct TFormSpec {
  const char* name;
  const char* caption;
  int left;
  int Top;
  int clientWidth;
  int clientHeight;
  int fontHeight = 0;
  TColor color = clDefault;
  bool visible = false;
  THandler OnCreate = nullptr;
  THandler OnActivate = nullptr;
  std::span<const TControlRow> controls{};
  const char* menuName = nullptr;  // the main menu control, if any
  std::span<const TMenuRow> menu{};
  // The translation context of every text in this layout (captions, hints,
  // menu items, grid cells), marked in the tables with QT_TRANSLATE_NOOP
  // under the same context; nullptr: the texts are shown as stored.
  const char* trContext = nullptr;
};
