// Runs the circuit model in a program that links nothing but the model:
// proves the model needs no GUI library to build, link and work.
#include "circuit/circuit.h"

#include <cstdio>

namespace {
struct Shape : TViewShape {
  int top = 0;
  TBrushStyle style = bsBDiagonal;
  int viewTop() const override { return top; }
  void viewSetTop(int t) override { top = t; }
  void viewSetBrushStyle(TBrushStyle s) override { style = s; }
};
struct Label : TViewLabel {
  bool on = false;
  int viewTop() const override { return 0; }
  void viewSetTop(int) override {}
  void viewSetCaption(std::string_view c) override { on = c == "on"; }
  void viewSetFontColor(TColor) override {}
};
}  // namespace

int main() {
  Shape h, v, area, a, b, out;
  h.top = 370;
  v.top = 352;
  Label l1, l2;
  TSwitch s1{&h, &v, &area, 370, 352, false};
  TSwitch s2{&h, &v, &area, 370, 352, false};
  TLed la{&a}, lb{&b}, lo{&out};
  TMosfet m1{&l1, 'N'}, m2{&l2, 'N'};
  ResetCircuit(s1, s2, la, lb, lo, m1, m2);
  ToggleSwitch(s1, la);
  EvalResistorNand(s1, s2, m1, m2, lo);
  const bool ok = l1.on && !l2.on && out.style == bsSolid && area.top == 360;
  std::puts(ok ? "circuit model runs without a GUI library" : "circuit model gave a wrong state");
  return ok ? 0 : 1;
}
