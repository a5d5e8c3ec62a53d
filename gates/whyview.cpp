#include "gates/whyview.h"

#include "forms/forms.h"
#include "gates/gateform.h"
#include "gates/quorvel.h"
#include "gates/whygeometry.h"
#include "gates/whypaint.h"
#include "gates/whypanel.h"
#include "gates/whyschematic.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

using namespace whyparts;

namespace {

bool gShownEverywhere = false;

QLabel* AddLabel(QVBoxLayout* layout, QWidget* parent, const char* name, int pixels, bool bold) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setWordWrap(true);
  l->setFont(PixelFont(parent, pixels, bold));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(l);
  return l;
}

QWidget* Sibling(const TGateForm& w, const char* name) {
  return w.Client()->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

TWhyView::TWhyView(TGateForm& window)
    : QObject(&window),
      window_(window),
      gate_(window.Definition()),
      geometry_(*WhyGeometryOf(window.objectName().toStdString())) {
  setObjectName(QStringLiteral("whyView"));
  QWidget* client = window.Client();
  const TFormSpec& spec = window.Spec();
  const int designedWidth = spec.ClientWidth;
  const int designedHeight = spec.ClientHeight;
  shownSize_ = QSize(std::max(designedWidth, kShownWidth), std::max(designedHeight, kShownHeight));

  std::vector<TWireBox> wires;
  for (const TControlRow& row : spec.Controls)
    if (row.Set.Node >= 0 && static_cast<std::size_t>(row.Set.Node) < gate_.nodes.size())
      wires.push_back(
          {QRect(row.Left, row.Top, row.Width, row.Height), row.Set.Node, row.Set.Shape == stEllipse});
  const QWidget* frame = Sibling(window, geometry_.Frame);
  schematic_ = new TWhySchematic(client, *this, geometry_, std::move(wires));
  schematic_->setGeometry(frame->geometry());
  //: What assistive technology calls the schematic while the view explains it; its
  //: description is the numbered explanation.
  schematic_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TWhyView", "Schematic")));

  const QWidget* title = Sibling(window, "stTitle");
  swatches_ = new TWhySwatches(client);
  swatches_->setGeometry(title->geometry().right() + 16, 6,
                         designedWidth - kMargin - title->geometry().right() - 16, 36);
  swatches_->setAccessibleName(TWhySwatches::Texts().join(QStringLiteral(", ")));

  // The legend, right of the truth table in the room the window gains.
  const QWidget* grid = Sibling(window, "sgTruthTable");
  legend_ = new QWidget(client);
  legend_->setObjectName(QStringLiteral("whyLegend"));
  legend_->setGeometry(designedWidth + 4, 48, shownSize_.width() - designedWidth - 4 - kMargin,
                       grid->geometry().bottom() - 48);
  auto* legendLayout = new QVBoxLayout(legend_);
  legendLayout->setContentsMargins(0, 0, 0, 0);
  legendLayout->setSpacing(4);
  //: Heading of the legend of the four cases, bold 13 px, in a column of at least 110
  //: px right of the truth table.
  AddLabel(legendLayout, legend_, "whyLegendHeading", 13, true)
      ->setText(Tr(QT_TRANSLATE_NOOP("TWhyView", "Cases")));
  const char* const cases[] = {
      //: The four cases of the two networks, in the legend column (12 px, at least 110
      //: px wide, wraps): first, only the pull-up network conducts.
      QT_TRANSLATE_NOOP("TWhyView", "pull-up only → high"),
      //: Second case in the legend column: only the pull-down network conducts.
      QT_TRANSLATE_NOOP("TWhyView", "pull-down only → low"),
      //: Third case in the legend column: both conduct; current flows and the output
      //: is a voltage divider.
      QT_TRANSLATE_NOOP("TWhyView", "both → current flows, Out is a divider"),
      //: Fourth case in the legend column: neither conducts.
      QT_TRANSLATE_NOOP("TWhyView", "neither → Out floats"),
  };
  for (const char* c : cases) AddLabel(legendLayout, legend_, "whyCase", kTextPixels, false)->setText(Tr(c));
  legendLayout->addSpacing(8);
  AddLabel(legendLayout, legend_, "whyModel", kTextPixels, false)->setText(WhyModelText());
  legendLayout->addStretch(1);

  // The explanation, under the truth table and the legend, right of the
  // schematic, down to the window's foot.
  auto* panel = new TWhyPanel(client, *this);
  panel_ = panel;
  //: What assistive technology calls the panel beside the schematic.
  panel_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TWhyView", "Why")));
  const int left = frame->geometry().right() + 12;
  const int top = grid->geometry().bottom() + 12;
  panel_->setGeometry(left, top, shownSize_.width() - kMargin - left, shownSize_.height() - kMargin - top);
  QWidget* page = panel->Page();
  page->resize(panel_->size());
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  heading_ = AddLabel(layout, page, "whyHeading", 14, true);
  current_ = AddLabel(layout, page, "whyCurrent", kTextPixels, true);
  power_ = AddLabel(layout, page, "whyPower", kTextPixels, false);
  steps_ = AddLabel(layout, page, "whySteps", kTextPixels, false);
  layout->addStretch(1);

  for (QWidget* w : {static_cast<QWidget*>(schematic_), swatches_, legend_, panel_}) w->hide();
}

TWhyView* TWhyView::Of(const TGateForm& window) {
  return window.findChild<TWhyView*>(QStringLiteral("whyView"), Qt::FindDirectChildrenOnly);
}

bool TWhyView::ShownEverywhere() { return gShownEverywhere; }

void TWhyView::ShowEverywhere(bool on) {
  gShownEverywhere = on;
  for (int i = 0; i < 4; ++i) {
    TGateForm* w = GateWindow(i);
    if (w == nullptr) continue;
    TWhyView* view = Of(*w);
    if (view == nullptr && on) view = new TWhyView(*w);
    if (view != nullptr) view->SetShown(on);
  }
  if (fQuorvel != nullptr)
    if (auto* item = fQuorvel->findChild<QAction*>(QStringLiteral("mGateWhy"))) {
      const QSignalBlocker block(item);
      item->setChecked(on);
    }
}

void TWhyView::SetShown(bool on) {
  if (on == shown_) return;
  shown_ = on;
  if (on) Refresh();
  for (QWidget* w : {schematic_, swatches_, legend_, panel_}) w->setVisible(on);
  const TFormSpec& spec = window_.Spec();
  window_.resize(on ? shownSize_ : QSize(spec.ClientWidth, spec.ClientHeight));
  if (!on) {
    schematic_->setAccessibleDescription(QString());
    for (const TWhyElement& el : geometry_.Elements)
      if (QWidget* pic = Sibling(window_, el.Picture)) pic->setToolTip(QString());
  } else {
    UpdateTexts();
  }
  if (window_.isVisible()) Place();
}

void TWhyView::Place() {
  // The grown window stays on its screen, as a window is placed when it
  // is shown.
  QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  const QRect frame = window_.frameGeometry();
  const QPoint to = TForm::PlaceInside(frame, screen->availableGeometry());
  if (to != frame.topLeft()) window_.move(to);
}

void TWhyView::Refresh() {
  if (!shown_) return;
  const int from = solution_.nodes.empty() ? -1 : StateKey();
  const bool a = window_.Switch1.Closed, b = window_.Switch2.Closed;
  const int to = (a ? 2 : 0) + (b ? 1 : 0);
  // Each state is solved and explained once: the numbers and the
  // language stay as they are while the program runs.
  TState& state = states_.at(static_cast<std::size_t>(to));
  if (state.Solution.nodes.empty()) {
    state.Solution = solveGate(gate_, a, b);
    // The four gates settle in every state (test_solver holds it): one
    // that did not is a fault of its netlist, never shown as a state.
    if (!state.Solution.settled) qFatal("quorvel: %s", unsettledMessage(gate_, a, b).c_str());
    state.Explanation = ExplainGate(gate_, state.Solution);
  }
  if (from != to) {
    solution_ = state.Solution;
    explanation_ = state.Explanation;
    UpdateTexts();
  }
  // The controls under the view may have changed even where the state
  // did not (the reset on activation).
  static_cast<TWhySchematic*>(schematic_)->StateChanged();
  static_cast<TWhyPanel*>(panel_)->StateChanged();
}

void TWhyView::UpdateTexts() {
  const NodeState& out = solution_.nodes.at(kNodeOut);
  heading_->setText(out.drive == NodeDrive::Floating
                        //: Heading of the side panel, bold 14 px, at least 270 px (wraps): the output floats.
                        ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Why the output floats"))
                        : solution_.outputHigh
                              //: Heading of the side panel, bold 14 px, at least 270 px (wraps).
                              ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Why the output is high"))
                              //: Heading of the side panel for a low output.
                              : Tr(QT_TRANSLATE_NOOP("TWhyView", "Why the output is low")));
  current_->setText(explanation_.Current);
  power_->setText(explanation_.Power);
  const QString text = explanation_.Text();
  steps_->setText(text);
  panel_->setAccessibleDescription(
      QStringList{heading_->text(), current_->text(), power_->text(), text}.join(QLatin1Char('\n')));
  for (std::size_t i = 0; i < gate_.mosfets.size(); ++i)
    for (const TWhyElement& el : geometry_.Elements)
      if (gate_.mosfets[i].name == el.Name)
        if (QWidget* pic = Sibling(window_, el.Picture))
          pic->setToolTip(explanation_.MosfetReasons.value(static_cast<qsizetype>(i)));
  // The explanation is the schematic's description; assistive technology
  // hears of every change.
  if (schematic_->accessibleDescription() != text) {
    schematic_->setAccessibleDescription(text);
    QAccessibleEvent changed(schematic_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

QRect TWhyView::NodeLabelRect(int node) const {
  return static_cast<const TWhySchematic*>(schematic_)->NodeLabelRect(node);
}

void AttachWhyView(TGateForm& window) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_V), &window);
  key->setAutoRepeat(false);
  QObject::connect(key, &QShortcut::activated, &window,
                   [] { TWhyView::ShowEverywhere(!TWhyView::ShownEverywhere()); });
}

void RefreshWhyView(TGateForm& window) {
  if (TWhyView* view = TWhyView::Of(window)) view->Refresh();
}

void AddWhyMenuItem(TForm& selector) {
  auto* gateMenu = selector.findChild<QMenu*>(QStringLiteral("mGate"));
  auto* exit = selector.findChild<QAction*>(QStringLiteral("mGateExit"));
  if (gateMenu == nullptr) return;
  //: Checkable item of the selector's Gate menu (15 px): shows in every gate window the
  //: voltages, the current and why the output is what it is. The key V in a gate window
  //: does the same.
  auto* item = new QAction(Tr(QT_TRANSLATE_NOOP("TWhyView", "Show why (V)")), gateMenu);
  item->setObjectName(QStringLiteral("mGateWhy"));
  item->setCheckable(true);
  item->setChecked(TWhyView::ShownEverywhere());
  gateMenu->insertAction(exit, item);
  QObject::connect(item, &QAction::toggled, item, [](bool on) { TWhyView::ShowEverywhere(on); });
}

QString WhyAboutText() {
  //: A paragraph of the About box, after the version (the box is at most about 500 px
  //: wide; it wraps): the view, how to turn it on, and its model. Keep "V", R₁, V_T
  //: and the units.
  return KeepAbsoluteBars(Tr(
      QT_TRANSLATE_NOOP("TWhyView",
                        "The key V in a gate window, or Gate > Show why, shows every wire's voltage, the "
                        "current and why the output is what it is. Its model: +5V supply, R₁ = 10 kΩ, each "
                        "conducting MOSFET 100 Ω, |V_T| = 1 V; gates and lamps draw no current.")));
}

QString WhySuffix(const TGateForm& window) {
  const TWhyView* view = TWhyView::Of(window);
  return view != nullptr && view->IsShown() ? QStringLiteral("-why") : QString();
}
