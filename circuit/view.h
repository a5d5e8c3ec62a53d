// The five view operations: all the circuit model asks of the screen.
//
// A control that the model drives implements one of the interfaces below;
// the model itself only ever calls the free functions Top, SetTop,
// SetBrushStyle, SetCaption and SetFontColor. Nothing here depends on a GUI
// library, so the model can run against a view that merely records calls.
#pragma once

#include <cstdint>
#include <string_view>

// Colours as 0xRRGGBB.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0xFFFF00;

enum class TBrushStyle : std::uint8_t { bsSolid, bsClear, bsBDiagonal, bsDiagCross };
using enum TBrushStyle;

// Any control the model moves vertically.
class TViewControl {
public:
  virtual int viewTop() const = 0;
  virtual void viewSetTop(int top) = 0;

protected:
  ~TViewControl() = default;
};

// A filled shape (wire, lamp, lever part).
class TViewShape : public TViewControl {
public:
  virtual void viewSetBrushStyle(TBrushStyle style) = 0;

protected:
  ~TViewShape() = default;
};

// A text label; captions are UTF-8.
class TViewLabel : public TViewControl {
public:
  virtual void viewSetCaption(std::string_view caption) = 0;
  virtual void viewSetFontColor(TColor color) = 0;

protected:
  ~TViewLabel() = default;
};

inline int Top(const TViewControl& c) { return c.viewTop(); }
inline void SetTop(TViewControl& c, int top) { c.viewSetTop(top); }
inline void SetBrushStyle(TViewShape& s, TBrushStyle style) { s.viewSetBrushStyle(style); }
inline void SetCaption(TViewLabel& l, std::string_view caption) { l.viewSetCaption(caption); }
inline void SetFontColor(TViewLabel& l, TColor color) { l.viewSetFontColor(color); }
