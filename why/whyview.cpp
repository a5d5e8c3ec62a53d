#include "why/whyview.h"

#include "forms/forms.h"
#include "gates/gateform.h"
#include "why/whygeometry.h"
#include "why/whypaint.h"
#include "why/whypanel.h"
#include "why/whyrowmark.h"
#include "why/whyschematic.h"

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

QLabel* addLabel(QVBoxLayout* layout, QWidget* parent, const char* name, int pixels, bool bold) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(name));
  l->setWordWrap(true);
  l->setFont(pixelFont(parent->font(), pixels, bold));
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(l);
  return l;
}

const TWhyGeometry& geometryOf(const TGateForm& window) {
  const TWhyGeometry* g = whyGeometryOf(window.objectName().toStdString());
  if (g == nullptr) qFatal("%s has no geometry of the why view", qPrintable(window.objectName()));
  return *g;
}

// A designed control the view names, bound once.
QWidget* bound(const TGateForm& w, const char* name) {
  auto* c = w.client()->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  if (c == nullptr) qFatal("%s has no control %s", qPrintable(w.objectName()), name);
  return c;
}

}  // namespace

std::vector<const char*> whyBoundNames(const char* windowName, bool* hasGeometry) {
  std::vector<const char*> names;
  const TWhyGeometry* g = whyGeometryOf(windowName);
  *hasGeometry = g != nullptr;
  if (g == nullptr) return names;
  for (const TWhyElement& el : g->elements) {
    names.push_back(el.shownPicture);
    for (const TWhyArrow& a : el.arrows) names.push_back(a.wire);
  }
  for (const char* wire : g->inputSupplies) names.push_back(wire);
  return names;
}

TWhyView::TWhyView(TGateForm& window)
    : QObject(&window), window_(window), gate_(window.definition()), geometry_(geometryOf(window)) {
  setObjectName(QStringLiteral("whyView"));
  const TFormSpec& spec = window.spec();
  shownSize_ = QSize(std::max(spec.clientWidth, kShownWidth), std::max(spec.clientHeight, kShownHeight));
  for (const TWhyElement& el : geometry_.elements) {
    pictures_.push_back(bound(window, el.shownPicture));
    for (const TWhyArrow& a : el.arrows) arrows_.push_back({el.name, bound(window, a.wire), &a});
  }
  for (const char* wire : geometry_.inputSupplies) inputSupplies_.push_back(bound(window, wire));
}

TWhyView* TWhyView::of(const TGateForm& window) { return dynamic_cast<TWhyView*>(window.whyPart()); }

void TWhyView::build() {
  TGateForm& window = window_;
  QWidget* client = window.client();
  const TFormSpec& spec = window.spec();
  const int designedWidth = spec.clientWidth;

  std::vector<TWireBox> wires;
  for (const TControlRow& row : spec.controls)
    if (row.set.node >= 0 && static_cast<std::size_t>(row.set.node) < gate_.nodes.size())
      wires.push_back(
          {QRect(row.left, row.Top, row.width, row.height), row.set.node, row.set.Shape == stEllipse});
  const QWidget* frame = window.frame();
  schematic_ = new TWhySchematic(client, *this, geometry_, std::move(wires), arrows_);
  schematic_->setGeometry(frame->geometry());
  std::vector<QRect> supplies;
  for (const QWidget* wire : inputSupplies_) supplies.push_back(wire->geometry());
  static_cast<TWhySchematic*>(schematic_)->setInputSupplies(std::move(supplies));
  //: What assistive technology calls the schematic while the view explains it; its
  //: description is the numbered explanation.
  schematic_->setAccessibleName(whyTr(QT_TRANSLATE_NOOP("TWhyView", "Schematic")));

  const QWidget* title = window.title();
  swatches_ = new TWhySwatches(client);
  // From right of the title to the grown window's margin, as tall as its
  // lines need in the language shown.
  const int swatchesLeft = title->geometry().right() + 16;
  const int swatchesWidth = shownSize_.width() - kMargin - swatchesLeft;
  const std::vector<QRect> swatchRects =
      TWhySwatches::textRects(TWhySwatches::textFont(swatches_->font()), swatchesWidth);
  swatches_->setGeometry(swatchesLeft, 6, swatchesWidth, std::max(36, swatchRects.back().bottom() + 3));
  swatches_->setAccessibleName(TWhySwatches::swatchTexts().join(QStringLiteral(", ")));

  // The legend, right of the truth table in the room the window gains.
  const QWidget* grid = window.truthTable();
  legend_ = new QWidget(client);
  legend_->setObjectName(QStringLiteral("whyLegend"));
  const int legendTop = std::max(48, swatches_->geometry().bottom() + 6);
  legend_->setGeometry(designedWidth + 4, legendTop, shownSize_.width() - designedWidth - 4 - kMargin,
                       grid->geometry().bottom() - legendTop);
  auto* legendLayout = new QVBoxLayout(legend_);
  legendLayout->setContentsMargins(0, 0, 0, 0);
  legendLayout->setSpacing(4);
  //: Heading of the legend of the four cases, bold 13 px, in a column of at least 110
  //: px right of the truth table.
  addLabel(legendLayout, legend_, "whyLegendHeading", 13, true)
      ->setText(whyTr(QT_TRANSLATE_NOOP("TWhyView", "Cases")));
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
  for (const char* c : cases)
    addLabel(legendLayout, legend_, "whyCase", kTextPixels, false)->setText(whyTr(c));
  legendLayout->addStretch(1);

  // The model behind the numbers: with the explanation, and while practice
  // asks too, since the answers rest on it.
  model_ = new QLabel(client);
  model_->setObjectName(QStringLiteral("whyModel"));
  model_->setWordWrap(true);
  model_->setFont(pixelFont(client->font(), kTextPixels));
  model_->setTextFormat(Qt::PlainText);
  model_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  model_->setText(whyModelText(gate_));

  // The explanation, under the truth table and the legend, right of the
  // schematic, down to the window's foot.
  auto* panel = new TWhyPanel(client, *this);
  panel_ = panel;
  //: What assistive technology calls the panel beside the schematic.
  panel_->setAccessibleName(whyTr(QT_TRANSLATE_NOOP("TWhyView", "Why")));
  const int left = frame->geometry().right() + 12;
  const int top = grid->geometry().bottom() + 12;
  // The model under the cases where the legend's column holds both, else
  // at the explanation's foot.
  const int underWidth = shownSize_.width() - kMargin - left;
  legendLayout->activate();
  const int casesHeight = legendLayout->totalHeightForWidth(legend_->width());
  const int beneath = model_->heightForWidth(legend_->width());
  if (casesHeight + 8 + beneath <= legend_->height()) {
    modelUnder_ = QRect(legend_->x(), legend_->geometry().bottom() + 1 - beneath, legend_->width(), beneath);
    panelUnder_ = QRect(left, top, underWidth, shownSize_.height() - kMargin - top);
  } else {
    const int underModel = model_->heightForWidth(underWidth);
    modelUnder_ = QRect(left, shownSize_.height() - kMargin - underModel, underWidth, underModel);
    panelUnder_ = QRect(left, top, underWidth, modelUnder_.top() - 6 - top);
  }
  // In practice: the legend's column, from under the title down: the
  // model while practice asks; after the check the explanation has the
  // whole column.
  const int besideWidth = shownSize_.width() - designedWidth - 12;
  modelBeside_ = QRect(designedWidth + 4, legendTop, besideWidth, model_->heightForWidth(besideWidth));
  panelBeside_ = QRect(designedWidth + 4, legendTop, besideWidth, shownSize_.height() - kMargin - legendTop);
  panel_->setGeometry(panelUnder_);
  QWidget* page = panel->page();
  page->resize(panel_->size());
  // Under the schematic, where a window has room for it, the explanation
  // after a check runs in columns side by side.
  const int wideTop = frame->geometry().bottom() + 10;
  panelWide_ =
      QRect(kMargin, wideTop, shownSize_.width() - 2 * kMargin, shownSize_.height() - kMargin - wideTop);
  auto* columns = new QHBoxLayout(page);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(16);
  auto* layout = new QVBoxLayout;
  layout->setSpacing(5);
  columns->addLayout(layout, 1);
  heading_ = addLabel(layout, page, "whyHeading", 14, true);
  current_ = addLabel(layout, page, "whyCurrent", kTextPixels, true);
  power_ = addLabel(layout, page, "whyPower", kTextPixels, false);
  steps_ = addLabel(layout, page, "whySteps", kTextPixels, false);
  layout->addStretch(1);
  // Straight in the row: hidden, a column takes no room.
  for (QLabel*& more : moreSteps_) {
    more = new QLabel(page);
    more->setObjectName(QStringLiteral("whyMoreSteps"));
    more->setWordWrap(true);
    more->setFont(pixelFont(page->font(), kTextPixels));
    more->setTextFormat(Qt::PlainText);
    more->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    columns->addWidget(more, 1);
    more->hide();
  }

  rowMark_ = new TWhyRowMark(client, *this, *window.truthTable());

  for (QWidget* w : {static_cast<QWidget*>(schematic_), swatches_, legend_, panel_,
                     static_cast<QWidget*>(model_), rowMark_})
    w->hide();
}

void TWhyView::setShown(bool on) {
  if (on == shown_) return;
  shown_ = on;
  if (on && !built()) build();
  if (on) refresh();
  apply();
  const TFormSpec& spec = window_.spec();
  window_.resize(on ? shownSize_ : QSize(spec.clientWidth, spec.clientHeight));
  if (!on) schematic_->setAccessibleDescription(QString());
  if (window_.isVisible()) place();
}

void TWhyView::setRevealed(bool on) {
  if (on == revealed_) return;
  revealed_ = on;
  if (on && shown_) refresh();
  apply();
}

void TWhyView::setPanelPlace(WhyPanelPlace place, int questionsBottom) {
  if (place == place_ && questionsBottom == questionsBottom_) return;
  place_ = place;
  questionsBottom_ = questionsBottom;
  apply();
}

// What shows of the view: its widgets while it is shown, the levels, the
// current, the explanation and their key only once revealed, the legend
// only where the explanation is under the truth table, the model with it
// and while practice asks.
void TWhyView::apply() {
  if (!built()) return;
  const bool telling = shown_ && revealed_;
  const bool under = place_ == WhyPanelPlace::UnderTruthTable;
  if (!telling) panel_->setGeometry(under ? panelUnder_ : panelBeside_);
  model_->setGeometry(under ? modelUnder_ : modelBeside_);
  model_->setVisible(shown_ && (under || !revealed_));
  for (QWidget* w : {schematic_, swatches_, panel_}) w->setVisible(telling);
  // The truth table shows only outside practice.
  rowMark_->setVisible(telling && under);
  legend_->setVisible(shown_ && place_ == WhyPanelPlace::UnderTruthTable);
  // The transistors' pictures tell why each conducts: only then.
  if (telling)
    updateTexts();
  else
    clearHints();
}

// Whether every label of the page, laid out at that size, has the room
// its lines need.
static bool everyLineWhole(QWidget* page, QSize size) {
  const QSize was = page->size();
  page->resize(size);
  page->layout()->activate();
  bool whole = true;
  for (const QLabel* l : page->findChildren<QLabel*>())
    if (!l->isHidden() &&
        (l->heightForWidth(l->width()) > l->height() || l->minimumSizeHint().width() > l->width()))
      whole = false;
  page->resize(was);
  return whole;
}

// Under the truth table, the steps in one column; after a check in
// practice, in two or three columns under the schematic where they fit
// there whole, else in the column beside the practice panel.
void TWhyView::layOutSteps(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QWidget* page = static_cast<TWhyPanel*>(panel_)->page();
  // The type as the page was made with, unless room was short before.
  const QFont base = page->font();
  steps_->setFont(pixelFont(base, kTextPixels));
  heading_->setFont(pixelFont(base, 14, true));
  current_->setFont(pixelFont(base, kTextPixels, true));
  power_->setFont(pixelFont(base, kTextPixels));
  auto single = [&](const QRect& place) {
    steps_->setText(text);
    for (QLabel* more : moreSteps_) more->hide();
    panel_->setGeometry(place);
  };
  if (place_ == WhyPanelPlace::UnderTruthTable) {
    single(panelUnder_);
    return;
  }
  const bool wideRoom = panelWide_.height() >= 3 * kTextPixels;
  for (int count = 2; wideRoom && count <= 1 + static_cast<int>(moreSteps_.size()); ++count) {
    // Each column about as tall as the others: fill them in turn up to an
    // even share of the whole.
    const int width = (panelWide_.width() - 16 * (count - 1)) / count;
    const QFontMetrics m(steps_->font());
    auto height = [&](const QString& line) {
      return m.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, line).height();
    };
    const int head =
        heading_->heightForWidth(width) + current_->heightForWidth(width) + power_->heightForWidth(width);
    int total = head;
    for (const QString& line : lines) total += height(line);
    const int share = total / count;
    std::vector<QStringList> parts(static_cast<std::size_t>(count));
    std::size_t column = 0;
    int used = head;
    for (const QString& line : lines) {
      if (column + 1 < parts.size() && used + height(line) / 2 > share && !parts[column].isEmpty()) {
        ++column;
        used = 0;
      }
      parts[column] << line;
      used += height(line);
    }
    steps_->setText(parts[0].join(QLatin1Char('\n')));
    for (std::size_t i = 0; i < moreSteps_.size(); ++i) {
      const bool shown = i + 1 < parts.size();
      moreSteps_[i]->setVisible(shown);
      moreSteps_[i]->setText(shown ? parts[i + 1].join(QLatin1Char('\n')) : QString());
    }
    page->layout()->invalidate();
    // A line to spare: a document's type may set a little taller.
    if (page->layout()->totalHeightForWidth(panelWide_.width()) + kTextPixels + 4 <= panelWide_.height() &&
        everyLineWhole(page, panelWide_.size())) {
      panel_->setGeometry(panelWide_);
      return;
    }
  }
  // Else under the questions, right of the schematic, or the column
  // beside them: where it fits, or falls the least short.
  const QRect frame = window_.frame()->geometry();
  const int left = frame.right() + 10;
  const QRect underQuestions(left, questionsBottom_ + 10, shownSize_.width() - kMargin - left,
                             shownSize_.height() - kMargin - questionsBottom_ - 10);
  steps_->setText(text);
  for (QLabel* more : moreSteps_) more->hide();
  page->layout()->invalidate();
  auto shortOf = [&](const QRect& r) { return page->layout()->totalHeightForWidth(r.width()) - r.height(); };
  const bool roomUnder = questionsBottom_ > 0 && underQuestions.height() > 3 * kTextPixels;
  const QRect place =
      roomUnder && (shortOf(underQuestions) <= 0 || shortOf(underQuestions) < shortOf(panelBeside_))
          ? underQuestions
          : panelBeside_;
  single(place);
  // Where the steps do not fit even so, a smaller type rather than lines
  // cut off.
  for (int pixels = kTextPixels - 1;
       pixels >= kSmallestTextPixels && (shortOf(place) > 0 || !everyLineWhole(page, place.size()));
       --pixels) {
    steps_->setFont(pixelFont(base, pixels));
    heading_->setFont(pixelFont(base, pixels + 2, true));
    current_->setFont(pixelFont(base, pixels, true));
    power_->setFont(pixelFont(base, pixels));
    page->layout()->invalidate();
  }
}

void TWhyView::clearHints() {
  for (QWidget* pic : pictures_) pic->setToolTip(QString());
}

void TWhyView::place() {
  // The grown window stays on its screen, as a window is placed when it
  // is shown.
  QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  const QRect frame = window_.frameGeometry();
  const QPoint to = TForm::placeInside(frame, screen->availableGeometry());
  if (to != frame.topLeft()) window_.move(to);
}

void TWhyView::refresh() {
  if (!shown_ || !built()) return;
  const int from = solution_.nodes.empty() ? -1 : stateKey();
  const bool a = window_.Switch1.Closed, b = window_.Switch2.Closed;
  const int to = (a ? 2 : 0) + (b ? 1 : 0);
  // Each state is solved and explained once: the numbers and the
  // language stay as they are while the program runs.
  TState& state = states_.at(static_cast<std::size_t>(to));
  if (state.solution.nodes.empty()) {
    state.solution = solveGate(gate_, a, b);
    // The four gates settle in every state (test_solver holds it): one
    // that did not is a fault of its netlist, never shown as a state.
    if (!state.solution.settled) qFatal("quorvel: %s", unsettledMessage(gate_, a, b).c_str());
    state.explanation = explainGate(gate_, state.solution);
  }
  if (from != to) {
    solution_ = state.solution;
    explanation_ = state.explanation;
    if (revealed_) updateTexts();
  }
  // The controls under the view may have changed even where the state
  // did not (the reset on activation).
  static_cast<TWhySchematic*>(schematic_)->stateChanged();
  static_cast<TWhyPanel*>(panel_)->stateChanged();
  static_cast<TWhyRowMark*>(rowMark_)->stateChanged();
}

void TWhyView::updateTexts() {
  const NodeState& out = solution_.nodes.at(kNodeOut);
  heading_->setText(out.drive == NodeDrive::Floating
                        //: Heading of the side panel, bold 14 px, at least 270 px (wraps): the output floats.
                        ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "Why the output floats"))
                        : solution_.outputHigh
                              //: Heading of the side panel, bold 14 px, at least 270 px (wraps).
                              ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "Why the output is high"))
                              //: Heading of the side panel for a low output.
                              : whyTr(QT_TRANSLATE_NOOP("TWhyView", "Why the output is low")));
  current_->setText(explanation_.current);
  power_->setText(explanation_.power);
  const QString text = explanation_.captionText();
  layOutSteps(text);
  panel_->setAccessibleDescription(
      QStringList{heading_->text(), current_->text(), power_->text(), text}.join(QLatin1Char('\n')));
  for (std::size_t i = 0; i < gate_.mosfets.size(); ++i)
    for (std::size_t e = 0; e < geometry_.elements.size(); ++e)
      if (gate_.mosfets[i].name == geometry_.elements[e].name)
        pictures_[e]->setToolTip(explanation_.mosfetReasons.value(static_cast<qsizetype>(i)));
  // The explanation is the schematic's description; assistive technology
  // hears of every change.
  if (schematic_->accessibleDescription() != text) {
    schematic_->setAccessibleDescription(text);
    QAccessibleEvent changed(schematic_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

QRect TWhyView::truthRowRect() const {
  return built() && rowMark_->isVisibleTo(window_.client())
             ? static_cast<const TWhyRowMark*>(rowMark_)->markRect()
             : QRect();
}

QRect TWhyView::nodeLabelRect(int node) const {
  return built() ? static_cast<const TWhySchematic*>(schematic_)->nodeLabelRect(node) : QRect();
}

std::vector<TWhyView::TDrawnText> TWhyView::drawnTexts() const {
  std::vector<TDrawnText> texts;
  if (!built()) return texts;
  const QStringList legend = TWhySwatches::swatchTexts();
  const std::vector<QRect> rects =
      TWhySwatches::textRects(TWhySwatches::textFont(swatches_->font()), swatches_->width());
  for (qsizetype i = 0; i < legend.size(); ++i)
    texts.push_back({legend.at(i), swatches_->geometry(),
                     rects.at(static_cast<std::size_t>(i)).translated(swatches_->pos())});
  const QFontMetrics bold(pixelFont(schematic_->font(), kTextPixels, true));
  const struct {
    const QString& text;
    QRect box;
    bool right;
  } captions[] = {{explanation_.pullUpCaption, geometry_.pullUpCaption, geometry_.pullUpCaptionRight},
                  {explanation_.pullDownCaption, geometry_.pullDownCaption, geometry_.pullDownCaptionRight}};
  for (const auto& c : captions)
    texts.push_back({c.text, c.box, bold.boundingRect(c.box, captionFlags(c.right), c.text)});
  for (int n = 0; n < static_cast<int>(gate_.nodes.size()); ++n) {
    const QRect r = nodeLabelRect(n);
    if (!r.isEmpty()) texts.push_back({explanation_.nodeVoltages.value(n), schematic_->geometry(), r});
  }
  for (const QRect& r : static_cast<const TWhySchematic*>(schematic_)->supplyTagRects())
    texts.push_back({QStringLiteral("+5V"), schematic_->geometry(), r});
  return texts;
}

void attachWhyView() {
  attachWhyParts({
      .make = [](TGateForm& window) -> TWhyPart* { return new TWhyView(window); },
      //: Checkable item of the selector's Gate menu (15 px): shows in every gate window the
      //: voltages, the current and why the output is what it is. The key V in a gate window
      //: does the same.
      .choiceText = [] { return whyTr(QT_TRANSLATE_NOOP("TWhyView", "Show why (V)")); },
      .aboutText = whyAboutText,
  });
}

QString whyAboutText() {
  //: A paragraph of the About box, after the version (the box is at most about 500 px
  //: wide; it wraps): the view, how to turn it on, and its model. Keep "V", R₁, V_T
  //: and the units.
  return keepTogether(whyTr(
      QT_TRANSLATE_NOOP("TWhyView",
                        "The key V in a gate window, or Gate > Show why, shows every wire's voltage, the "
                        "current and why the output is what it is. Its model: +5V supply, R₁ = 10 kΩ, each "
                        "conducting MOSFET 100 Ω, |V_T| = 1 V; gates and lamps draw no current.")));
}
