// Where the "why" view draws on each gate's schematic: which picture
// shows which element, the arrows of the current along the wires each
// element's current passes, where each node's voltage is written and
// where the frames round the two networks are captioned. The wires'
// nodes are in the layouts themselves (TSettings::Node).
#pragma once

#include <QRect>

#include <span>
#include <string_view>

enum class TWhyDirection : unsigned char { Down, Left, Right };

// An arrow on a wire, at a fraction of its length from its left or top end.
struct TWhyArrow {
  const char* Wire;
  double Along;
  TWhyDirection Direction;
};

struct TWhyElement {
  const char* Name;     // as in the netlist: "R1", "M1" ...
  const char* Picture;  // the picture control that shows it
  std::span<const TWhyArrow> Arrows;
};

struct TWhyNodeLabel {
  int Node;  // node index of the gate's netlist
  int Left;  // top-left corner of the text, client coordinates
  int Top;
};

struct TWhyGeometry {
  const char* Role;  // the window's object name
  std::span<const TWhyElement> Elements;
  std::span<const TWhyNodeLabel> NodeLabels;
  // The frames round the networks, and where their captions are written.
  QRect PullUpBox;
  QRect PullDownBox;
  QRect PullUpCaption;
  bool PullUpCaptionRight;
  QRect PullDownCaption;
  bool PullDownCaptionRight;
  int CurrentLeft;  // where the current's value is written
  int CurrentTop;
  // The wires from +5V to the switches, tagged "+5V" above: the letters A
  // and B beside them name the inputs behind the switches.
  std::span<const char* const> InputSupplies;
};

// The geometry of the gate window of that object name, or none.
const TWhyGeometry* WhyGeometryOf(std::string_view role);

class QWidget;

namespace whyparts {
// An arrow of the current, on the wire it is drawn on, bound to it.
struct TBoundArrow {
  const char* Element;  // as in the netlist: "R1", "M1" ...
  const QWidget* Wire;
  const TWhyArrow* Arrow;
};
}  // namespace whyparts
