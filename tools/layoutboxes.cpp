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
//
// Positions of windows are those of their frames on the screen; a
// control's box is in its window's client area, below the menu bar if
// there is one (MENU-BAR-HEIGHT is 0 for a window without one). The
// constants are the circuit's geometry that moves a switch's handle and
// its click area.
#include "circuit/circuit.h"
#include "gates/gateform.h"
#include "gates/quorvel.h"
#include "gates/whygeometry.h"
#include "gates/whyview.h"

#include <QApplication>
#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* KindName(TControlKind kind) {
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

void Print(const TForm& form) {
  const TFormSpec& spec = form.Spec();
  const int menu = spec.Menu.empty() ? 0 : TForm::MenuBarHeight;
  std::printf("window %s %d %d %d %d %d\n", spec.Name, spec.Left, spec.Top, spec.ClientWidth,
              spec.ClientHeight, menu);
  for (const TControlRow& row : spec.Controls)
    std::printf("control %s %s %s %d %d %d %d\n", spec.Name, row.Name, KindName(row.Kind), row.Left, row.Top,
                row.Width, row.Height);
  for (const TControlRow& row : spec.Controls)
    if (row.Set.Node >= 0) std::printf("node %s %s %d\n", spec.Name, row.Name, row.Set.Node);
}

// What the "why" view adds to a gate window.
void PrintWhy(TGateForm& gate) {
  const char* name = gate.Spec().Name;
  const TWhyGeometry* g = WhyGeometryOf(name);
  if (g == nullptr) return;
  auto* view = new TWhyView(gate);
  std::printf("why %s %d %d\n", name, view->ShownSize().width(), view->ShownSize().height());
  for (const TWhyNodeLabel& l : g->NodeLabels)
    std::printf("whylabel %s %d %d %d\n", name, l.Node, l.Left, l.Top);
  for (const auto& [network, r] : {std::pair{"pullup", g->PullUpBox}, std::pair{"pulldown", g->PullDownBox}})
    std::printf("whyframe %s %s %d %d %d %d\n", name, network, r.x(), r.y(), r.width(), r.height());
  const QRect p = view->Panel()->geometry();
  std::printf("whypanel %s %d %d %d %d\n", name, p.x(), p.y(), p.width(), p.height());
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown: the windows are only built.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app;
  app.Initialize(argc, argv);
  CreateForms(app);

  std::vector<const TForm*> forms;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (const auto* form = qobject_cast<const TForm*>(w)) forms.push_back(form);
  // The same order on every run, whatever order Qt keeps them in.
  std::sort(forms.begin(), forms.end(),
            [](const TForm* a, const TForm* b) { return std::strcmp(a->Spec().Name, b->Spec().Name) < 0; });
  if (forms.empty()) {
    std::fputs("layoutboxes: the program created no window\n", stderr);
    return 1;
  }
  for (const TForm* form : forms) Print(*form);
  for (int i = 0; i < 4; ++i)
    if (TGateForm* gate = GateWindow(i)) PrintWhy(*gate);
  std::printf("constant SwitchTravel %d\n", static_cast<int>(SwitchTravel));
  std::printf("constant ClickAreaMargin %d\n", static_cast<int>(ClickAreaMargin));
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
