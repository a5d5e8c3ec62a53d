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
  const char* wire;
  double along;
  TWhyDirection direction;
};

struct TWhyElement {
  const char* name;          // as in the netlist: "R1", "M1" ...
  const char* shownPicture;  // the picture control that shows it
  std::span<const TWhyArrow> arrows;
};

struct TWhyNodeLabel {
  int node;  // node index of the gate's netlist
  int left;  // top-left corner of the text, client coordinates
  int Top;
};

struct TWhyGeometry {
  const char* role;  // the window's object name
  std::span<const TWhyElement> elements;
  std::span<const TWhyNodeLabel> nodeLabels;
  // The frames round the networks, and where their captions are written.
  QRect pullUpBox;
  QRect pullDownBox;
  QRect pullUpCaption;
  bool pullUpCaptionRight;
  QRect pullDownCaption;
  bool pullDownCaptionRight;
  int currentLeft;  // where the current's value is written
  int currentTop;
  // The wires from +5V to the switches, tagged "+5V" above: the letters A
  // and B beside them name the inputs behind the switches.
  std::span<const char* const> inputSupplies;
};

// The geometry of the gate window of that object name, or none.
const TWhyGeometry* whyGeometryOf(std::string_view role);

class QWidget;

namespace whyparts {
// An arrow of the current, on the wire it is drawn on, bound to it.
struct TBoundArrow {
  const char* element;  // as in the netlist: "R1", "M1" ...
  const QWidget* wire;
  const TWhyArrow* arrow;
};
}  // namespace whyparts
