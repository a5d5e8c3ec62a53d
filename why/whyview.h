// The "why" view of a gate window: over the schematic, every wire in its
// node's colour with its voltage written beside it, the current's path
// with arrows, the two networks framed with whether they conduct; beside
// it, a panel with the current, the supply's power and the numbered
// explanation of the state, and a legend with the model. Opt-in: nothing
// of it exists until it is first turned on, and while it is off the
// window is exactly as designed. Once chosen (key V in a gate window, the
// selector's Gate menu, --why) it holds for every gate window until the
// program ends.
#pragma once

#include "circuit/solver.h"
#include "why/whyexplain.h"

#include <QObject>

#include <QSize>
#include <array>

class QAction;
class QLabel;
class QWidget;
class TForm;
class TGateForm;
struct TWhyGeometry;

class TWhyView : public QObject {
  Q_OBJECT
public:
  // Makes the view's widgets on the window, hidden.
  explicit TWhyView(TGateForm& window);

  // The view of a window, once made; none before it was first turned on.
  static TWhyView* Of(const TGateForm& window);

  // The program-wide choice: every gate window shows the view or none
  // does; the selector's menu item follows.
  static bool ShownEverywhere();
  static void ShowEverywhere(bool on);

  bool IsShown() const { return shown_; }
  void SetShown(bool on);
  // Reads the window's switches again; the window's handlers call it
  // after every change (through RefreshWhyView).
  void Refresh();

  const GateDefinition& Gate() const { return gate_; }
  const TGateForm& Window() const { return window_; }
  // The state shown: 2 for switch A closed plus 1 for switch B closed.
  int StateKey() const { return (solution_.a ? 2 : 0) + (solution_.b ? 1 : 0); }
  const GateSolution& Solution() const { return solution_; }
  const TWhyExplanation& Explanation() const { return explanation_; }
  // The widget over the schematic (the schematic's accessible object,
  // whose description is the explanation) and the panel beside it.
  QWidget* Schematic() const { return schematic_; }
  QWidget* Panel() const { return panel_; }
  // The window's client size while the view is shown.
  QSize ShownSize() const { return shownSize_; }

  // Where the view writes on the schematic, in client coordinates: each
  // node's voltage (by node index; empty rectangle: not written), for the
  // tests that look for the texts on screen.
  QRect NodeLabelRect(int node) const;

private:
  void Place();
  void UpdateTexts();

  struct TState {
    GateSolution Solution;
    TWhyExplanation Explanation;
  };
  std::array<TState, 4> states_;
  TGateForm& window_;
  const GateDefinition& gate_;
  const TWhyGeometry& geometry_;
  GateSolution solution_;
  TWhyExplanation explanation_;
  QWidget* schematic_ = nullptr;
  QWidget* panel_ = nullptr;
  QWidget* legend_ = nullptr;
  QWidget* swatches_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* current_ = nullptr;
  QLabel* power_ = nullptr;
  QLabel* steps_ = nullptr;
  QSize shownSize_;
  bool shown_ = false;
};

// The hooks of the gate windows and the selector; none of them makes
// anything until the view is first turned on.
// The key V in the window turns the view on or off everywhere.
void AttachWhyView(TGateForm& window);
// After every change of the window's state.
void RefreshWhyView(TGateForm& window);
// The checkable item of the selector's Gate menu, before Exit.
void AddWhyMenuItem(TForm& selector);
// What the About box says of the view and its model, after the version.
QString WhyAboutText();
// "-why" while the window shows the view, for the names of its pictures.
QString WhySuffix(const TGateForm& window);
