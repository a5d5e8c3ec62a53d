// Prints where the program's windows and their controls are meant to be,
// for the desktop tests, which click and read the real program from
// outside and need the designed boxes without parsing the sources. The
// windows are created as the program creates them, on the offscreen
// platform, and each reports the layout table it was built from:
//
//   window NAME LEFT TOP CLIENT-WIDTH CLIENT-HEIGHT MENU-BAR-HEIGHT
//   control WINDOW NAME KIND LEFT TOP WIDTH HEIGHT
//   constant NAME VALUE
//   node WINDOW CONTROL NODE            a wire's or dot's node (netlist index)
//   why WINDOW CLIENT-WIDTH CLIENT-HEIGHT   the window with the "why" view
//   whylabel WINDOW NODE LEFT TOP       where the view writes a node's voltage
//   whyframe WINDOW NETWORK LEFT TOP WIDTH HEIGHT   the frame round a network
//   whypanel WINDOW LEFT TOP WIDTH HEIGHT           the explanation's panel
//   gate INDEX ROLE FILE LOGIC TRANSISTORS CLIENT-WIDTH CLIENT-HEIGHT
//
// Positions of windows are those of their frames on the screen; a
// control's box is in its window's client area, below the menu bar if
// there is one (MENU-BAR-HEIGHT is 0 for a window without one). The
// constants are the circuit's geometry that moves a switch's handle and
// its click area. The gate lines come from the program's table of gates,
// in the selector's order (INDEX 0 to 3): the window's role, its name in
// file names, the logic its netlist gives (nand, nor, or the outputs for
// the inputs 00, 01, 10, 11 if neither), its number of transistors, and
// the client size of its window, the menu bar (if any) included.
#include "app/program.h"
#include "circuit/circuit.h"
#include "circuit/gatetables.h"
#include "circuit/netlist.h"
#include "gates/gateform.h"
#include "gates/selector.h"
#include "why/whygeometry.h"
#include "why/whyview.h"

#include <QApplication>
#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* kindName(TControlKind kind) {
  switch (kind) {
    case TControlKind::Shape: return "Shape";
    case TControlKind::Image: return "Image";
    case TControlKind::Label: return "Label";
    case TControlKind::StaticText: return "StaticText";
    case TControlKind::Memo: return "Memo";
    case TControlKind::StringGrid: return "StringGrid";
    case TControlKind::RadioButton: return "RadioButton";
  }
  return "Unknown";
}

void printBoxes(const TForm& form) {
  const TFormSpec& spec = form.spec();
  const int menu = spec.menu.empty() ? 0 : TForm::menuBarHeight;
  std::printf("window %s %d %d %d %d %d\n", spec.name, spec.left, spec.Top, spec.clientWidth,
              spec.clientHeight, menu);
  for (const TControlRow& row : spec.controls)
    std::printf("control %s %s %s %d %d %d %d\n", spec.name, row.name, kindName(row.kind), row.left, row.Top,
                row.width, row.height);
  for (const TControlRow& row : spec.controls)
    if (row.set.node >= 0) std::printf("node %s %s %d\n", spec.name, row.name, row.set.node);
}

// What the "why" view adds to a gate window.
void printWhy(TGateForm& gate) {
  const char* name = gate.spec().name;
  const TWhyGeometry* g = whyGeometryOf(name);
  if (g == nullptr) return;
  const TWhyView* view = TWhyView::of(gate);
  if (view == nullptr) return;
  gate.setMode(GateMode::Why);
  std::printf("why %s %d %d\n", name, view->shownSize().width(), view->shownSize().height());
  for (const TWhyNodeLabel& l : g->nodeLabels)
    std::printf("whylabel %s %d %d %d\n", name, l.node, l.left, l.Top);
  for (const auto& [network, r] : {std::pair{"pullup", g->pullUpBox}, std::pair{"pulldown", g->pullDownBox}})
    std::printf("whyframe %s %s %d %d %d %d\n", name, network, r.x(), r.y(), r.width(), r.height());
  const QRect p = view->panel()->geometry();
  std::printf("whypanel %s %d %d %d %d\n", name, p.x(), p.y(), p.width(), p.height());
  gate.setMode(GateMode::Plain);
}

// The logic of a gate as its netlist gives it: the outputs of its truth
// table, named.
QByteArray logicOf(const GateDefinition& gate) {
  QByteArray outputs;
  const QList<QByteArray> lines = QByteArray::fromStdString(truthTableCsv(gate)).split('\n');
  for (const QByteArray& line : lines.mid(1))
    if (!line.isEmpty()) outputs += line.back();
  if (outputs == "1110") return "nand";
  if (outputs == "1000") return "nor";
  return outputs;
}

// The facts the desktop tests take about each gate: its row of the table
// of gates, and the client size of the window made from it.
bool printGates() {
  const auto gates = gateDefinitions();
  for (int i = 0; i < static_cast<int>(gates.size()); ++i) {
    const GateDefinition& g = gates[i];
    const TGateForm* window = gateWindow(i);
    if (window == nullptr || &window->definition() != &g) {
      std::fprintf(stderr, "layoutboxes: no window at index %d for the gate %s\n", i, g.fileName.data());
      return false;
    }
    const TFormSpec& spec = window->spec();
    const int menu = spec.menu.empty() ? 0 : TForm::menuBarHeight;
    std::printf("gate %d %s %s %s %d %d %d\n", i, g.role.data(), g.fileName.data(), logicOf(g).constData(),
                g.transistors(), spec.clientWidth, spec.clientHeight + menu);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown: the windows are only built.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app;
  app.initialize(argc, argv);
  createProgram(app);

  std::vector<const TForm*> forms;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (const auto* form = qobject_cast<const TForm*>(w)) forms.push_back(form);
  // The same order on every run, whatever order Qt keeps them in.
  std::sort(forms.begin(), forms.end(),
            [](const TForm* a, const TForm* b) { return std::strcmp(a->spec().name, b->spec().name) < 0; });
  if (forms.empty()) {
    std::fputs("layoutboxes: the program created no window\n", stderr);
    return 1;
  }
  for (const TForm* form : forms) printBoxes(*form);
  for (int i = 0; i < 4; ++i)
    if (TGateForm* gate = gateWindow(i)) printWhy(*gate);
  std::printf("constant SwitchTravel %d\n", static_cast<int>(SwitchTravel));
  std::printf("constant ClickAreaMargin %d\n", static_cast<int>(ClickAreaMargin));
  if (!printGates()) return 1;
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
