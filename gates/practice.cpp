#include "gates/practice.h"

#include "forms/appearance.h"
#include "gates/gateform.h"
#include "gates/quorvel.h"
#include "gates/whyexplain.h"
#include "gates/whygeometry.h"
#include "gates/whyview.h"
#include "shell/keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

bool practiceOn = false;
QPointer<QAction> practiceItem;  // the selector's menu item, while it exists

constexpr int kStatusHeight = 20;  // the transistor status labels' height
constexpr int kPanelFont = 15;     // the panel's type, as the memos'
constexpr int kPanelMargin = 4;
const QColor kRight(0, 128, 0);
const QColor kWrong(200, 0, 0);

QFont PixelFont(const QFont& base, int pixels, bool bold = false) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

QRect TGatePractice::PanelRect(const TGateForm& window) {
  // The schematic's frame: the largest rectangle of the window's shapes.
  QRect frame;
  for (const auto* shape : window.Client()->findChildren<TShape*>(Qt::FindDirectChildrenOnly))
    if (shape->ShapeType() == stRectangle &&
        shape->width() * shape->height() > frame.width() * frame.height())
      frame = shape->geometry();
  const int left = frame.right() + 10;
  return {left, frame.top(), window.Spec().ClientWidth - left - 4, frame.height()};
}

// A transistor's answer, in the place of its status label: "?" until
// answered, then the student's "on" or "off"; a click (or Space, or the
// transistor's number key) turns it on, then off, and so on. On paper an
// empty box to write in.
class TAnswerButton : public QAbstractButton {
public:
  TAnswerButton(QWidget* parent, const QFont& font) : QAbstractButton(parent) {
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }
  bool paper = false;

  // As a status label: as wide as its text, no wider than the room the
  // longest state has beside its symbol.
  QSize sizeHint() const override {
    const QFontMetrics m = fontMetrics();
    return {std::max(m.horizontalAdvance(QStringLiteral(" ? ")), m.horizontalAdvance(text()) + 2),
            kStatusHeight};
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    if (paper) {
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawRect(box);
      return;
    }
    p.fillRect(rect(), Qt::black);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
      p.setPen(QPen(Qt::yellow, 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(box);
    }
  }
};

// The output lamp while its state is hidden: neither lit nor hatched, a
// question mark in a grey disc (on paper, an empty circle).
class TUnknownLamp : public QWidget {
public:
  explicit TUnknownLamp(QWidget* parent) : QWidget(parent) {}
  bool paper = false;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(paper ? QColor(Qt::white) : QColor(192, 192, 192));
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    if (paper) return;
    p.setFont(PixelFont(font(), 28, true));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("?"));
  }
};

bool PracticeOn() { return practiceOn; }

void SetPracticeOn(bool on) {
  practiceOn = on;
  if (practiceItem != nullptr && practiceItem->isChecked() != on) practiceItem->setChecked(on);
  for (int gate = 0; gate < static_cast<int>(gateDefinitions().size()); ++gate) {
    TGateForm* w = GateWindow(gate);
    if (w == nullptr) continue;
    if (on)
      TGatePractice::Of(*w)->SetActive(true);
    else if (TGatePractice* p = TGatePractice::Find(*w))
      p->SetActive(false);
  }
}

void AddPracticeMenuItem(TForm& selector) {
  auto* gateMenu = selector.findChild<QMenu*>(QStringLiteral("mGate"));
  auto* exitItem = selector.findChild<QAction*>(QStringLiteral("mGateExit"));
  if (gateMenu == nullptr) return;
  //: Checkable item of the selector's Gate menu (15 px), above Exit: while it is
  //: ticked, every gate window asks the student to predict the transistors, the
  //: current and the output before it shows them. One or two words.
  practiceItem = new QAction(TGatePractice::tr("Practice"), gateMenu);
  practiceItem->setObjectName(QStringLiteral("mGatePractice"));
  practiceItem->setCheckable(true);
  practiceItem->setChecked(practiceOn);
  gateMenu->insertAction(exitItem, practiceItem);
  QObject::connect(practiceItem, &QAction::toggled, [](bool on) {
    if (on != practiceOn) SetPracticeOn(on);
  });
  // P from every window of the program, as the item.
  AddApplicationKey(practiceItem, QKeySequence(Qt::Key_P), &selector);
}

TGatePractice* TGatePractice::Find(const TGateForm& window) {
  return window.findChild<TGatePractice*>(QStringLiteral("practice"), Qt::FindDirectChildrenOnly);
}

TGatePractice* TGatePractice::Of(TGateForm& window) {
  if (TGatePractice* p = Find(window)) return p;
  return new TGatePractice(window);
}

TGatePractice::TGatePractice(TGateForm& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("practice"));
  gate_ = gateNamed(window.objectName().toStdString());
  if (gate_ == nullptr) qFatal("no gate definition for %s", qPrintable(window.objectName()));
  outputChoices_ = outputChoices(*gate_);
  answers_.conducts.assign(static_cast<std::size_t>(gate_->transistors()), std::nullopt);
  Build();
  connect(&window_, &TGateForm::CircuitChanged, this, &TGatePractice::NewQuestion);
}

void TGatePractice::Build() {
  const int n = gate_->transistors();
  // Over the schematic: an answer in the place of each status label, the
  // lamp that hides the output.
  for (int k = 1; k <= n; ++k) {
    auto* status = window_.Control<TLabel>(QStringLiteral("laM%1Status").arg(k).toLatin1().constData());
    auto* b = new TAnswerButton(window_.Client(), status->font());
    b->setObjectName(QStringLiteral("paM%1Answer").arg(k));
    b->move(status->pos());
    connect(b, &QAbstractButton::clicked, this, [this, k] { CycleConducts(k - 1); });
    b->hide();
    answerButtons_.push_back(b);
  }
  auto* led = window_.Control<TShape>("shLed3");
  lamp_ = new TUnknownLamp(window_.Client());
  lamp_->setObjectName(QStringLiteral("paLamp"));
  lamp_->setGeometry(led->geometry());
  //: Screen readers' name of the output lamp while practice hides what it shows.
  lamp_->setAccessibleName(tr("Output lamp, hidden until you check"));
  lamp_->hide();

  // The panel of questions beside the schematic, where the truth table
  // stands: from the frame's right edge to the window's, as tall as the
  // frame.
  panel_ = new QWidget(window_.Client());
  panel_->setObjectName(QStringLiteral("paPanel"));
  panel_->setGeometry(PanelRect(window_));
  panel_->setFont(PixelFont(window_.font(), kPanelFont));
  //: Screen readers' name of the panel of practice questions beside the schematic.
  panel_->setAccessibleName(tr("Practice questions"));
  auto* grid = new QGridLayout(panel_);
  grid->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  grid->setColumnStretch(1, 1);
  int row = 0;
  auto wide = [&](QWidget* w) { grid->addWidget(w, row++, 0, 1, 3); };
  auto text = [&](const QString& s, const char* name, bool wrap = true) {
    auto* l = new QLabel(s, panel_);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(wrap);
    return l;
  };

  //: Heading of the practice panel, bold 17 px, one line of at most 155 px.
  auto* title = text(tr("Practice"), "paTitle", false);
  title->setFont(PixelFont(panel_->font(), 17, true));
  wide(title);

  for (int k = 1; k <= n; ++k) {
    auto* name = text(SubscriptDigit(QStringLiteral("M%1").arg(k), k), "", false);
    name->setObjectName(QStringLiteral("paM%1Name").arg(k));
    auto* answer = text(QStringLiteral("?"), "", false);
    answer->setObjectName(QStringLiteral("paM%1Text").arg(k));
    auto* mark = text(QString(), "", false);
    mark->setObjectName(QStringLiteral("paM%1Mark").arg(k));
    grid->addWidget(name, row, 0);
    grid->addWidget(answer, row, 1);
    grid->addWidget(mark, row++, 2);
    answerTexts_.push_back(answer);
    markLabels_.push_back(mark);
  }

  // The current: two choices.
  //: A practice question, 15 px, wraps in 155 px (two lines at most); keep +5V and
  //: 0V as they are.
  auto* currentQuestion = text(tr("Current from +5V to 0V?"), "paCurrentQuestion");
  auto* currentMark = text(QString(), "paCurrentMark", false);
  grid->addWidget(currentQuestion, row, 0, 1, 2);
  grid->addWidget(currentMark, row++, 2);
  current_ = new QButtonGroup(panel_);
  auto* currentRow = new QHBoxLayout;
  const struct {
    bool flows;
    QString caption;
  } currents[] = {//: Answer to "Current from +5V to 0V?": a current flows. 15 px, about 8 letters.
                  {true, tr("flows")},
                  //: Answer to "Current from +5V to 0V?": no current. 15 px, about 8 letters.
                  {false, tr("none")}};
  for (const auto& c : currents) {
    auto* r = new QRadioButton(c.caption, panel_);
    r->setObjectName(c.flows ? QStringLiteral("paCurrentFlows") : QStringLiteral("paCurrentNone"));
    r->setAccessibleName(QStringLiteral("%1 %2").arg(currentQuestion->text(), c.caption));
    current_->addButton(r, int(c.flows));
    currentRow->addWidget(r);
  }
  currentRow->addStretch();
  grid->addLayout(currentRow, row++, 0, 1, 3);
  // Toggled, not clicked: a screen reader's action toggles the button.
  connect(current_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !syncing_) SetCurrentFlows(id == 1);
  });

  // The output: high or low, and for a gate with a pull-up resistor which
  // low.
  //: A practice question, 15 px, one line of at most 130 px.
  auto* outputQuestion = text(tr("Output?"), "paOutputQuestion", false);
  auto* outputMark = text(QString(), "paOutputMark", false);
  grid->addWidget(outputQuestion, row, 0, 1, 2);
  grid->addWidget(outputMark, row++, 2);
  output_ = new QButtonGroup(panel_);
  for (std::size_t i = 0; i < outputChoices_.size(); ++i) {
    auto* r = new QRadioButton(panel_);
    r->setObjectName(QStringLiteral("paOutput%1").arg(i));
    output_->addButton(r, static_cast<int>(i));
    wide(r);
  }
  connect(output_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !syncing_) SetOutput(outputChoices_.at(static_cast<std::size_t>(id)));
  });
  markLabels_.push_back(currentMark);
  markLabels_.push_back(outputMark);

  //: The button that checks the practice answers (Enter does the same). 15 px, at
  //: most 155 px.
  check_ = new QPushButton(tr("Check"), panel_);
  check_->setObjectName(QStringLiteral("paCheck"));
  //: What a screen reader adds to the Check button: the key that does the same.
  check_->setAccessibleDescription(tr("or press Enter"));
  connect(check_, &QPushButton::clicked, this, &TGatePractice::Check);
  wide(check_);
  result_ = text(QString(), "paResult");
  wide(result_);
  tally_ = text(QString(), "paTally");
  wide(tally_);
  states_ = text(QString(), "paStates");
  wide(states_);
  complete_ = text(QString(), "paComplete");
  complete_->setFont(PixelFont(panel_->font(), kPanelFont, true));
  wide(complete_);
  grid->setRowStretch(row++, 1);
  //: The practice keys, the hint of the practice panel and what screen readers
  //: add to it: one line of a tooltip. Keep the keys' names 1, I, O as they are,
  //: and %1 (the last transistor's number); "Enter" is the key's name.
  const QString keys = tr("Keys: 1 to %1 transistors, I current, O output, Enter check").arg(n);
  panel_->setToolTip(keys);
  panel_->setAccessibleDescription(keys);
  panel_->hide();

  // The tab order: the answers on the schematic, then the panel's.
  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* w) {
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  };
  for (auto* b : answerButtons_) chain(b);
  for (auto* b : current_->buttons()) chain(b);
  for (auto* b : output_->buttons()) chain(b);
  chain(check_);

  // The keys, while practice is on.
  auto key = [this](const QKeySequence& k, auto action) {
    auto* s = new QShortcut(k, &window_);
    s->setContext(Qt::WindowShortcut);
    s->setAutoRepeat(false);
    s->setEnabled(false);
    connect(s, &QShortcut::activated, this, action);
    shortcuts_.push_back(s);
  };
  for (int k = 0; k < n; ++k) key(QKeySequence(Qt::Key_1 + k), [this, k] { CycleConducts(k); });
  key(QKeySequence(Qt::Key_I), &TGatePractice::CycleCurrent);
  key(QKeySequence(Qt::Key_O), &TGatePractice::CycleOutput);
  key(QKeySequence(Qt::Key_Return), &TGatePractice::Check);
  key(QKeySequence(Qt::Key_Enter), &TGatePractice::Check);

  ShowAnswers();
}

QString TGatePractice::QuestionName(int question) const {
  const int n = static_cast<int>(answers_.conducts.size());
  if (question < n) return SubscriptDigit(QStringLiteral("M%1").arg(question + 1), question + 1);
  if (question == n)
    //: Short name of the current question, before its answer and mark for screen
    //: readers ("Current: flows, right").
    return tr("Current");
  //: Short name of the output question, before its answer and mark for screen
  //: readers ("Output: high, wrong").
  return tr("Output");
}

namespace {

QString OutputText(OutputLevel level) {
  switch (level) {
    //: Answer to "Output?": high (5 V). 15 px beside a radio button, at most 125 px.
    case OutputLevel::High: return TGatePractice::tr("high");
    //: Answer to "Output?" in a CMOS gate: low. As "high".
    case OutputLevel::Low: return TGatePractice::tr("low");
    //: Answer to "Output?" in a gate with a pull-up resistor: low, and exactly 0 V.
    //: 15 px beside a radio button: at most 125 px; keep "0 V".
    case OutputLevel::LowZero: return TGatePractice::tr("low: 0 V");
    //: Answer to "Output?" in a gate with a pull-up resistor: low, but a little
    //: more than 0 V. As "low: 0 V", at most 125 px.
    case OutputLevel::LowAbove: return TGatePractice::tr("low: above 0 V");
  }
  return {};
}

}  // namespace

// The answer to a question as the student gave it; "?" while open.
QString TGatePractice::AnswerText(int question) const {
  const int n = static_cast<int>(answers_.conducts.size());
  const QString open = QStringLiteral("?");
  if (question < n) {
    const auto& a = answers_.conducts.at(static_cast<std::size_t>(question));
    if (!a.has_value()) return open;
    //: A student's answer for a transistor: it conducts. Shown in place of its
    //: status, in the same black box of 17-px monospaced type: at most 5 letters,
    //: the same word as the window's "on".
    return *a ? tr("on")
              //: A student's answer for a transistor: it does not conduct. As "on".
              : tr("off");
  }
  if (question == n) {
    if (!answers_.currentFlows.has_value()) return open;
    return *answers_.currentFlows ? tr("flows") : tr("none");
  }
  return answers_.output.has_value() ? OutputText(*answers_.output) : open;
}

// The same answer as screen readers say it: a transistor's state in whole
// words, as the window tells them for its status labels.
QString TGatePractice::SpokenAnswerText(int question) const {
  const int n = static_cast<int>(answers_.conducts.size());
  if (question >= n) return AnswerText(question);
  const auto& a = answers_.conducts.at(static_cast<std::size_t>(question));
  if (!a.has_value()) return QStringLiteral("?");
  //: A student's answer for a transistor as screen readers say it ("M1, on or
  //: off? Your answer: conducts"): the window's whole words for "on", no length
  //: limit.
  return *a ? tr("conducts")
            //: A student's answer for a transistor as screen readers say it: the
            //: window's whole words for "off".
            : tr("does not conduct");
}

QString TGatePractice::MarkText(int question) const {
  if (phase_ != TPhase::Checked) return {};
  const int n = static_cast<int>(marks_.conducts.size());
  const Mark m = question < n    ? marks_.conducts.at(static_cast<std::size_t>(question))
                 : question == n ? marks_.currentFlows
                                 : marks_.output;
  switch (m) {
    //: A practice mark: the answer is right. Screen readers say it after the
    //: answer; on screen a tick stands for it.
    case Mark::Right: return tr("right");
    //: A practice mark: the answer is wrong. As "right"; on screen a cross.
    case Mark::Wrong: return tr("wrong");
    //: A practice mark: the question was not answered. As "right"; on screen a dash.
    case Mark::Open: return tr("not answered");
  }
  return {};
}

QString TGatePractice::TallyText() const {
  //: The tally of the practice round so far, 15 px, wraps in 155 px: %1 answers
  //: right of %2 answers given since the round began.
  return tr("This round: %1 of %2 right").arg(round_.right()).arg(round_.asked());
}

QString TGatePractice::RoundText() const {
  //: Under the tally: how many of the gate's four input states have been answered
  //: all right once. 15 px, wraps in 155 px.
  QString s = tr("States all right: %1 of %2").arg(round_.statesDone()).arg(4);
  return s;
}

void TGatePractice::SetActive(bool on) {
  active_ = on;
  for (QObject* s : shortcuts_) static_cast<QShortcut*>(s)->setEnabled(on);
  if (on) NewQuestion();
  ShowPhase();
}

void TGatePractice::NewQuestion() {
  if (!active_) return;
  if (round_.complete()) round_.restart();
  phase_ = TPhase::Answering;
  std::fill(answers_.conducts.begin(), answers_.conducts.end(), std::nullopt);
  answers_.currentFlows.reset();
  answers_.output.reset();
  marks_ = {};
  solution_ = solveGate(*gate_, window_.Switch1.Closed, window_.Switch2.Closed);
  // As in the why view: a question is never asked of a state the model
  // did not reach.
  if (!solution_.settled)
    qFatal("quorvel: %s", unsettledMessage(*gate_, window_.Switch1.Closed, window_.Switch2.Closed).c_str());
  facts_ = practiceFacts(*gate_, solution_);
  if (paper_ == TPaper::Answers) {
    for (std::size_t k = 0; k < facts_.conducts.size(); ++k) answers_.conducts[k] = facts_.conducts[k];
    answers_.currentFlows = facts_.currentFlows;
    answers_.output = facts_.output;
    marks_ = checkAnswers(facts_, answers_);
    phase_ = TPhase::Checked;
  }
  ShowPhase();
}

void TGatePractice::SetConducts(int transistor, std::optional<bool> conducts) {
  if (phase_ != TPhase::Answering || transistor < 0 ||
      transistor >= static_cast<int>(answers_.conducts.size()))
    return;
  answers_.conducts[static_cast<std::size_t>(transistor)] = conducts;
  ShowAnswers();
}

void TGatePractice::SetCurrentFlows(std::optional<bool> flows) {
  if (phase_ != TPhase::Answering) return;
  answers_.currentFlows = flows;
  ShowAnswers();
}

void TGatePractice::SetOutput(std::optional<OutputLevel> level) {
  if (phase_ != TPhase::Answering) return;
  answers_.output = level;
  ShowAnswers();
}

void TGatePractice::CycleConducts(int transistor) {
  if (transistor < 0 || transistor >= static_cast<int>(answers_.conducts.size())) return;
  const auto& a = answers_.conducts[static_cast<std::size_t>(transistor)];
  SetConducts(transistor, !a.has_value() ? true : !*a);
}

void TGatePractice::CycleCurrent() {
  SetCurrentFlows(!answers_.currentFlows.has_value() ? true : !*answers_.currentFlows);
}

void TGatePractice::CycleOutput() {
  std::size_t next = 0;
  if (answers_.output.has_value()) {
    const auto at = std::find(outputChoices_.begin(), outputChoices_.end(), *answers_.output);
    next = (static_cast<std::size_t>(at - outputChoices_.begin()) + 1) % outputChoices_.size();
  }
  SetOutput(outputChoices_[next]);
}

void TGatePractice::Check() {
  if (!active_ || phase_ != TPhase::Answering) return;
  marks_ = checkAnswers(facts_, answers_);
  round_.record(window_.Switch1.Closed, window_.Switch2.Closed, marks_);
  phase_ = TPhase::Checked;
  ShowPhase();
  // The focus leaves the hidden answers for the result.
  if (QWidget* f = window_.focusWidget(); f != nullptr && !f->isVisible()) check_->setFocus();
}

void TGatePractice::SetPaper(TPaper paper) {
  paper_ = paper;
  for (auto* b : answerButtons_) b->paper = paper != TPaper::Screen;
  lamp_->paper = paper != TPaper::Screen;
  NewQuestion();
}

void TGatePractice::ShowPhase() {
  const bool hidden = active_ && phase_ == TPhase::Answering;
  const int n = static_cast<int>(answerButtons_.size());
  // What the hidden controls tell assistive technology is hidden too: a
  // status label is named "M1 ?", the lamp has no name, which leaves it
  // out as the drawn decoration is. Their names, as the window gave them
  // for this state, come back with the check.
  auto* led = window_.Control<TShape>("shLed3");
  std::vector<QWidget*> told{led};
  for (int k = 1; k <= n; ++k) {
    auto* status = window_.Control<TLabel>(QStringLiteral("laM%1Status").arg(k).toLatin1().constData());
    status->setVisible(!hidden);
    answerButtons_[static_cast<std::size_t>(k - 1)]->setVisible(hidden);
    told.push_back(status);
  }
  trueNames_.resize(told.size());
  for (std::size_t i = 0; i < told.size(); ++i) {
    const QString hiddenName =
        i == 0 ? QString() : QuestionName(static_cast<int>(i) - 1) + QStringLiteral(" ?");
    if (hidden) {
      if (told[i]->accessibleName() != hiddenName) trueNames_[i] = told[i]->accessibleName();
      told[i]->setAccessibleName(hiddenName);
    } else if (told[i]->accessibleName() == hiddenName && !trueNames_[i].isEmpty()) {
      told[i]->setAccessibleName(trueNames_[i]);
    }
  }
  led->setVisible(!hidden);
  lamp_->setVisible(hidden);
  // The truth table would tell the output: the panel takes its place.
  for (const char* c : {"sgTruthTable", "StaticText1"})
    if (auto* w = window_.Client()->findChild<QWidget*>(QString::fromLatin1(c), Qt::FindDirectChildrenOnly))
      w->setVisible(!active_);
  panel_->setVisible(active_);
  ShowView();
  ShowAnswers();
}

// Practice reveals with the "why" view: while practice is on, the view is
// shown (the window has the view's size throughout), but its voltages, its
// current and its explanation only once the answers are checked. Its
// explanation moves to the column the view adds, in place of its legend,
// since the questions stand under the truth table. Off, the view is as
// the user chose it.
void TGatePractice::ShowView() {
  TWhyView* view = TWhyView::Of(window_);
  if (view == nullptr && !active_) return;
  if (view == nullptr) view = new TWhyView(window_);
  QWidget* legend =
      window_.Client()->findChild<QWidget*>(QStringLiteral("whyLegend"), Qt::FindDirectChildrenOnly);
  // The key to the wires' colours, which wait for the check with them.
  QWidget* swatches =
      window_.Client()->findChild<QWidget*>(QStringLiteral("whySwatches"), Qt::FindDirectChildrenOnly);
  if (!viewWatched_) {
    viewWatched_ = true;
    viewPanelPlace_ = view->Panel()->geometry();
    // The view's own key (V) and menu item show and hide it: put back
    // what practice keeps hidden once that is done.
    for (QWidget* w : {view->Schematic(), view->Panel(), legend, swatches})
      if (w != nullptr) w->installEventFilter(this);
    // Hidden ones tell nothing when the view is turned off; the window's
    // size does.
    window_.installEventFilter(this);
  }
  applyingView_ = true;
  if (!active_) {
    view->Panel()->setGeometry(viewPanelPlace_);
    const bool shown = TWhyView::ShownEverywhere();
    view->SetShown(shown);
    for (QWidget* w : {view->Schematic(), view->Panel(), legend, swatches})
      if (w != nullptr) w->setVisible(shown);
    if (shown) view->Refresh();
    applyingView_ = false;
    return;
  }
  view->SetShown(true);
  const TFormSpec& spec = window_.Spec();
  const QSize size = view->ShownSize();
  view->Panel()->setGeometry(spec.ClientWidth + 4, 48, size.width() - spec.ClientWidth - 12,
                             size.height() - 56);
  if (legend != nullptr) legend->hide();
  const bool hidden = phase_ == TPhase::Answering;
  for (QWidget* w : {view->Schematic(), view->Panel(), swatches})
    if (w != nullptr) w->setVisible(!hidden);
  if (hidden) {
    // The transistors' pictures tell why each conducts: not yet.
    if (const TWhyGeometry* g = WhyGeometryOf(window_.objectName().toStdString()))
      for (const TWhyElement& el : g->Elements)
        if (auto* pic =
                window_.Client()->findChild<QWidget*>(QLatin1String(el.Picture), Qt::FindDirectChildrenOnly))
          pic->setToolTip(QString());
  } else {
    view->Refresh();
  }
  applyingView_ = false;
}

bool TGatePractice::eventFilter(QObject* watched, QEvent* e) {
  const bool viewChanged = watched == &window_ ? e->type() == QEvent::Resize
                                               : e->type() == QEvent::Show || e->type() == QEvent::Hide;
  if (viewChanged && active_ && !applyingView_ && !viewQueued_) {
    viewQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      viewQueued_ = false;
      ShowView();
    });
  }
  return QObject::eventFilter(watched, e);
}

void TGatePractice::ShowAnswers() {
  const int n = static_cast<int>(answers_.conducts.size());
  const bool checked = phase_ == TPhase::Checked;
  const bool screen = paper_ == TPaper::Screen;
  for (int k = 0; k < n; ++k) {
    const QString answer = AnswerText(k);
    auto* b = answerButtons_[static_cast<std::size_t>(k)];
    b->setText(paper_ == TPaper::Worksheet ? QString() : answer);
    b->resize(b->sizeHint());
    //: Screen readers' name of a transistor's answer while practising: %1 is the
    //: transistor (M1 ...), %2 the answer given so far ("?", "on" or "off").
    b->setAccessibleName(tr("%1, on or off? Your answer: %2").arg(QuestionName(k), SpokenAnswerText(k)));
    //: Hint of a transistor's answer box while practising: %1 is its number key.
    b->setToolTip(tr("Click or press %1: on or off").arg(k + 1));
    //: On a printed worksheet, in place of a transistor's answer: the two answers
    //: to circle, "on" and "off" as the window says them. At most 12 letters.
    answerTexts_[static_cast<std::size_t>(k)]->setText(paper_ == TPaper::Worksheet ? tr("on / off") : answer);
  }
  syncing_ = true;
  auto setGroup = [](QButtonGroup* g, int id) {
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(g->id(b) == id);
    g->setExclusive(true);
    for (QAbstractButton* b : g->buttons()) b->setEnabled(true);
  };
  setGroup(current_, answers_.currentFlows.has_value() ? int(*answers_.currentFlows) : -1);
  int outputId = -1;
  for (std::size_t i = 0; i < outputChoices_.size(); ++i) {
    auto* r = output_->button(static_cast<int>(i));
    r->setText(OutputText(outputChoices_[i]));
    r->setAccessibleName(QStringLiteral("%1 %2").arg(tr("Output?"), r->text()));
    if (answers_.output == outputChoices_[i]) outputId = static_cast<int>(i);
  }
  setGroup(output_, outputId);
  for (QAbstractButton* b : current_->buttons()) b->setEnabled(!checked || !screen);
  for (QAbstractButton* b : output_->buttons()) b->setEnabled(!checked || !screen);
  syncing_ = false;

  for (int q = 0; q < Questions(); ++q) {
    QLabel* mark = markLabels_[static_cast<std::size_t>(q)];
    const QString spoken = MarkText(q);
    QString sign;
    QColor colour = mark->palette().color(QPalette::WindowText);
    if (checked && screen) {
      const Mark m = q < n    ? marks_.conducts[static_cast<std::size_t>(q)]
                     : q == n ? marks_.currentFlows
                              : marks_.output;
      sign = m == Mark::Right   ? QStringLiteral("\u2713")
             : m == Mark::Wrong ? QStringLiteral("\u2717")
                                : QStringLiteral("\u2013");
      colour = m == Mark::Right ? kRight : m == Mark::Wrong ? kWrong : QColor(Qt::gray);
    }
    mark->setText(sign);
    QPalette pal = mark->palette();
    pal.setColor(QPalette::WindowText, colour);
    mark->setPalette(pal);
    mark->setFont(PixelFont(panel_->font(), kPanelFont, true));
    //: Screen readers' name of a practice mark: %1 the question (M1, Current,
    //: Output), %2 the answer given, %3 the mark ("right", "wrong", "not answered").
    mark->setAccessibleName(
        spoken.isEmpty() ? QString() : tr("%1: %2, %3").arg(QuestionName(q), SpokenAnswerText(q), spoken));
  }

  check_->setVisible(screen);
  check_->setEnabled(!checked);
  tally_->setVisible(screen);
  complete_->setVisible(screen && round_.complete());
  states_->setVisible(screen && !round_.complete());
  //: Shown once every input state of the gate has been answered all right: the
  //: round is complete. Bold 15 px, wraps in 155 px, at most three lines.
  complete_->setText(tr("Round complete: every state answered right."));
  tally_->setText(TallyText());
  states_->setText(RoundText());
  QString result;
  if (checked) {
    const double outVolts = solution_.nodes.at(kNodeOut).volts;
    const double amps = solution_.supplyAmps;
    // Three decimals, as the table of voltages has them, in the language's
    // own way of writing numbers, as the view writes its values.
    QLocale locale = WhyLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //: After a check: the output's voltage and the supply's current, 15 px, wraps
    //: in 155 px. %1 and %2 are numbers; keep "V" and "mA"; "Out" as the schematic
    //: names the output.
    const QString facts = tr("Out = %1 V, current %2 mA")
                              .arg(locale.toString(outVolts, 'f', 3), locale.toString(amps * 1000.0, 'f', 3));
    if (screen)
      //: After a check: how many answers of this question were right. %1 of %2.
      result =
          tr("%1 of %2 right").arg(marks_.right()).arg(marks_.questions()) + QStringLiteral("\n") + facts;
    else
      result = facts;
  }
  result_->setText(result);
  result_->setVisible(checked);
}
