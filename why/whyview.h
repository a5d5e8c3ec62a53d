// The "why" view of a gate window: over the schematic, every wire in its
// node's colour with its voltage written beside it, the current's path
// with arrows, the two networks framed with whether they conduct; beside
// it, a panel with the current, the supply's power and the numbered
// explanation of the state, and a legend with the model. Opt-in: it binds
// the designed controls it names when its window is made, but none of its
// widgets exists until it is first shown, and while it is off the window
// is exactly as designed. Its window's mode says what it shows.
#pragma once

#include "circuit/solver.h"
#include "gates/gatemode.h"
#include "why/whyexplain.h"
#include "why/whygeometry.h"
#include "why/whystate.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class QLabel;
class QWidget;
class TGateForm;
struct TWhyArrow;
struct TWhyGeometry;

class TWhyView : public QObject, public TWhyPart, public TWhyState {
  Q_OBJECT
public:
  // Binds the designed controls the view names on the window; a window
  // without the view's geometry, or without one of those controls, stops
  // the program with a line that names it.
  explicit TWhyView(TGateForm& window);

  // The view of a window, where one is attached.
  static TWhyView* of(const TGateForm& window);

  // Whether its widgets have been made (on first showing).
  bool built() const { return schematic_ != nullptr; }
  bool isShown() const { return shown_; }
  bool isRevealed() const { return revealed_; }

  void setShown(bool on) override;
  void setRevealed(bool on) override;
  void setPanelPlace(WhyPanelPlace place, int questionsBottom) override;
  void circuitChanged() override { refresh(); }
  // Reads the window's switches again.
  void refresh();

  const GateDefinition& gateDefinition() const override { return gate_; }
  const TGateForm& window() const override { return window_; }
  // The state shown: 2 for switch A closed plus 1 for switch B closed.
  int stateKey() const override { return (solution_.a ? 2 : 0) + (solution_.b ? 1 : 0); }
  const GateSolution& solution() const override { return solution_; }
  const TWhyExplanation& explanation() const override { return explanation_; }
  // The widget over the schematic (the schematic's accessible object,
  // whose description is the explanation) and the panel beside it; none
  // before the view was first shown.
  QWidget* schematic() const { return schematic_; }
  QWidget* panel() const { return panel_; }
  // The window's client size while the view is shown.
  QSize shownSize() const { return shownSize_; }

  // Where the view writes on the schematic, in client coordinates: each
  // node's voltage (by node index; empty rectangle: not written), for the
  // tests that look for the texts on screen.
  QRect nodeLabelRect(int node) const;
  // The frame round the truth table's row of the present inputs, in client
  // coordinates; empty while it is not drawn.
  QRect truthRowRect() const;
  // Each text the view draws itself, with the box it must stay inside and
  // where its ink falls, in client coordinates: what shows whether every
  // line of it is drawn whole.
  struct TDrawnText {
    QString captionText;
    QRect box;
    QRect ink;
  };
  std::vector<TDrawnText> drawnTexts() const;

private:
  void build();
  void apply();
  void place();
  void updateTexts();
  void layOutSteps(const QString& text);
  void clearHints();

  struct TState {
    GateSolution solution;
    TWhyExplanation explanation;
  };
  std::array<TState, 4> states_;
  TGateForm& window_;
  const GateDefinition& gate_;
  const TWhyGeometry& geometry_;
  // Bound when the window is made: each element's picture, by element,
  // and every arrow's wire.
  std::vector<QWidget*> pictures_;
  std::vector<whyparts::TBoundArrow> arrows_;
  std::vector<const QWidget*> inputSupplies_;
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
  // The second and third columns of the steps under the schematic.
  std::array<QLabel*, 2> moreSteps_{};
  QLabel* model_ = nullptr;
  QWidget* rowMark_ = nullptr;
  QRect panelUnder_;
  QRect panelBeside_;
  QRect panelWide_;
  int questionsBottom_ = 0;
  QRect modelUnder_;
  QRect modelBeside_;
  QSize shownSize_;
  bool shown_ = false;
  bool revealed_ = true;
  WhyPanelPlace place_ = WhyPanelPlace::UnderTruthTable;
};

// Attaches the view to every gate window made from now on, with its
// choice (Gate > Show why) and its paragraph of the About box.
void attachWhyView();
// What the About box says of the view and its model, after the version.
QString whyAboutText();
// The names of the designed controls the view binds on a window of that
// layout; nullopt where the layout has no geometry of the view.
std::vector<const char*> whyBoundNames(const char* windowName, bool* hasGeometry);
