#include "practice/practicepanel.h"

#include "forms/appearance.h"
#include "gates/gateform.h"
#include "gates/pixelfont.h"
#include "practice/answerwidgets.h"
#include "why/whyexplain.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPanelFont = 15;  // the panel's type, as the memos'
constexpr int kPanelMargin = 4;
const QColor kRight(0, 128, 0);
const QColor kWrong(200, 0, 0);

}  // namespace

void attachPractice() {
  attachPracticeParts({
      .make = [](TGateForm& window) -> TPracticePart* { return new TGatePractice(window); },
      //: Checkable item of the selector's Gate menu (15 px), above Exit: while it is
      //: ticked, every gate window asks the student to predict the transistors, the
      //: current and the output before it shows them. One or two words.
      .choiceText = [] { return TGatePractice::tr("Practice"); },
  });
}

QRect TGatePractice::panelRect(const TGateForm& window) {
  const QRect frame = window.frame()->geometry();
  const int left = frame.right() + 10;
  return {left, frame.top(), window.spec().clientWidth - left - 4, frame.height()};
}

TGatePractice* TGatePractice::of(const TGateForm& window) {
  return dynamic_cast<TGatePractice*>(window.practicePart());
}

TGatePractice::TGatePractice(TGateForm& window)
    : QObject(&window), window_(window), session_(window.definition()) {
  setObjectName(QStringLiteral("practice"));
}

void TGatePractice::build() {
  const int n = session_.transistors();
  // Over the schematic: an answer in the place of each status label, the
  // lamp that hides the output.
  for (int k = 1; k <= n; ++k) {
    const TLabel* status = window_.mosfetStatus(k);
    auto* b = new TAnswerButton(window_.client(), status->font());
    b->setObjectName(QStringLiteral("paM%1Answer").arg(k));
    b->move(status->pos());
    connect(b, &QAbstractButton::clicked, this, [this, k] { cycleConducts(k - 1); });
    b->hide();
    answerButtons_.push_back(b);
  }
  const TShape* led = window_.outputLamp();
  lamp_ = new TUnknownLamp(window_.client());
  lamp_->setObjectName(QStringLiteral("paLamp"));
  lamp_->setGeometry(led->geometry());
  //: Screen readers' name of the output lamp while practice hides what it shows.
  lamp_->setAccessibleName(tr("Output lamp, hidden until you check"));
  lamp_->hide();

  // The panel of questions beside the schematic, where the truth table
  // stands: from the frame's right edge to the window's, as tall as the
  // frame.
  panel_ = new QWidget(window_.client());
  panel_->setObjectName(QStringLiteral("paPanel"));
  panel_->setGeometry(panelRect(window_));
  panel_->setFont(pixelFont(window_.font(), kPanelFont));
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
  title->setFont(pixelFont(panel_->font(), 17, true));
  wide(title);

  // What the transistors' answers say: what their labels show, a channel
  // its gate opens, even one that carries no current.
  //: A practice question over the transistors' answers (M₁ … M₄ below it), 15 px,
  //: wraps in 155 px (two lines at most). "on" in the window's labels means this.
  wide(text(tr("Switched on by its gate?"), "paConductsQuestion"));
  for (int k = 1; k <= n; ++k) {
    auto* name = text(subscriptDigit(QStringLiteral("M%1").arg(k), k), "", false);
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
    if (on && !syncing_) setCurrentFlows(id == 1);
  });

  // The output: high, or which low.
  //: A practice question, 15 px, one line of at most 130 px.
  auto* outputQuestion = text(tr("Output?"), "paOutputQuestion", false);
  auto* outputMark = text(QString(), "paOutputMark", false);
  grid->addWidget(outputQuestion, row, 0, 1, 2);
  grid->addWidget(outputMark, row++, 2);
  output_ = new QButtonGroup(panel_);
  for (std::size_t i = 0; i < session_.outputChoices().size(); ++i) {
    auto* r = new QRadioButton(panel_);
    r->setObjectName(QStringLiteral("paOutput%1").arg(i));
    output_->addButton(r, static_cast<int>(i));
    wide(r);
  }
  connect(output_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !syncing_) setOutput(session_.outputChoices().at(static_cast<std::size_t>(id)));
  });
  markLabels_.push_back(currentMark);
  markLabels_.push_back(outputMark);

  //: The button that checks the practice answers (Enter does the same). 15 px, at
  //: most 155 px.
  check_ = new QPushButton(tr("Check"), panel_);
  check_->setObjectName(QStringLiteral("paCheck"));
  //: What a screen reader adds to the Check button: the key that does the same.
  check_->setAccessibleDescription(tr("or press Enter"));
  connect(check_, &QPushButton::clicked, this, [this] { checkModel(); });
  wide(check_);
  result_ = text(QString(), "paResult");
  wide(result_);
  tally_ = text(QString(), "paTally");
  wide(tally_);
  states_ = text(QString(), "paStates");
  wide(states_);
  complete_ = text(QString(), "paComplete");
  complete_->setFont(pixelFont(panel_->font(), kPanelFont, true));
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
    s->setEnabled(active());
    connect(s, &QShortcut::activated, this, action);
    shortcuts_.push_back(s);
  };
  for (int k = 0; k < n; ++k) key(QKeySequence(Qt::Key_1 + k), [this, k] { cycleConducts(k); });
  key(QKeySequence(Qt::Key_I), [this] { cycleCurrent(); });
  key(QKeySequence(Qt::Key_O), [this] { cycleOutput(); });
  key(QKeySequence(Qt::Key_Return), [this] { checkModel(); });
  key(QKeySequence(Qt::Key_Enter), [this] { checkModel(); });

  showAnswers();
}

QString TGatePractice::questionName(int question) const {
  const int n = session_.transistors();
  if (question < n) return subscriptDigit(QStringLiteral("M%1").arg(question + 1), question + 1);
  if (question == n)
    //: Short name of the current question, before its answer and mark for screen
    //: readers ("Current: flows, right").
    return tr("Current");
  //: Short name of the output question, before its answer and mark for screen
  //: readers ("Output: high, wrong").
  return tr("Output");
}

namespace {

QString outputText(OutputLevel level) {
  switch (level) {
    //: Answer to "Output?": high (5 V). 15 px beside a radio button, at most 125 px.
    case OutputLevel::High: return TGatePractice::tr("high");
    //: Low, of no particular voltage (no gate offers it as a choice). As "high".
    case OutputLevel::Low: return TGatePractice::tr("low");
    //: Answer to "Output?": low, and exactly 0 V. 15 px beside a radio button: at
    //: most 125 px; keep "0 V".
    case OutputLevel::LowZero: return keepTogether(TGatePractice::tr("low: 0 V"));
    //: Answer to "Output?": low, but a little more than 0 V. As "low: 0 V", at most
    //: 125 px.
    case OutputLevel::LowAbove: return keepTogether(TGatePractice::tr("low: above 0 V"));
  }
  return {};
}

}  // namespace

// The answer to a question as the student gave it; "?" while open.
QString TGatePractice::answerText(int question) const {
  const PracticeAnswers& answers = session_.answers();
  const int n = session_.transistors();
  const QString open = QStringLiteral("?");
  if (question < n) {
    const auto& a = answers.conducts.at(static_cast<std::size_t>(question));
    if (!a.has_value()) return open;
    //: A student's answer for a transistor: it conducts. Shown in place of its
    //: status, in the same black box of 17-px monospaced type: at most 5 letters,
    //: the same word as the window's "on".
    return *a ? tr("on")
              //: A student's answer for a transistor: it does not conduct. As "on".
              : tr("off");
  }
  if (question == n) {
    if (!answers.currentFlows.has_value()) return open;
    return *answers.currentFlows ? tr("flows") : tr("none");
  }
  return answers.output.has_value() ? outputText(*answers.output) : open;
}

// The same answer as screen readers say it: a transistor's state in whole
// words, as the window tells them for its status labels.
QString TGatePractice::spokenAnswerText(int question) const {
  const PracticeAnswers& answers = session_.answers();
  const int n = session_.transistors();
  if (question >= n) return answerText(question);
  const auto& a = answers.conducts.at(static_cast<std::size_t>(question));
  if (!a.has_value()) return QStringLiteral("?");
  //: A student's answer for a transistor as screen readers say it ("M1, on or
  //: off? Your answer: conducts"): the window's whole words for "on", no length
  //: limit.
  return *a ? tr("conducts")
            //: A student's answer for a transistor as screen readers say it: the
            //: window's whole words for "off".
            : tr("does not conduct");
}

QString TGatePractice::markText(int question) const {
  if (session_.phase() != PracticeSession::Phase::Checked) return {};
  switch (session_.markOf(question)) {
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

QString TGatePractice::tallyText() const {
  //: The tally of the practice round so far, 15 px, wraps in 155 px: %1 answers
  //: right of %2 answers given since the round began.
  return tr("This round: %1 of %2 right").arg(session_.round().right()).arg(session_.round().asked());
}

QString TGatePractice::roundText() const {
  //: Under the tally: how many of the gate's four input states have been answered
  //: all right once. 15 px, wraps in 155 px.
  QString s = tr("States all right: %1 of %2").arg(session_.round().statesDone()).arg(4);
  return s;
}

bool TGatePractice::active() const {
  const GateMode m = window_.mode();
  return m == GateMode::PracticeAsking || m == GateMode::PracticeChecked || m == GateMode::Paper;
}

void TGatePractice::showMode(GateMode mode, PaperSheet sheet) {
  const bool active =
      mode == GateMode::PracticeAsking || mode == GateMode::PracticeChecked || mode == GateMode::Paper;
  if (!active && panel_ == nullptr) return;
  if (panel_ == nullptr) build();
  paper_ = mode != GateMode::Paper        ? TPaper::Screen
           : sheet == PaperSheet::Answers ? TPaper::Answers
                                          : TPaper::Worksheet;
  for (auto* b : answerButtons_) b->paper = paper_ != TPaper::Screen;
  lamp_->paper = paper_ != TPaper::Screen;
  for (QObject* s : shortcuts_) static_cast<QShortcut*>(s)->setEnabled(active);
  // The answers wait in place of the transistors' states and the lamp,
  // which the window hides, until the check.
  const bool hidden =
      mode == GateMode::PracticeAsking || (mode == GateMode::Paper && sheet == PaperSheet::Worksheet);
  for (auto* b : answerButtons_) b->setVisible(hidden);
  lamp_->setVisible(hidden);
  panel_->setVisible(active);
  showAnswers();
}

int TGatePractice::questionsBottom() const {
  if (panel_ == nullptr || panel_->isHidden()) return 0;
  return panel_->geometry().bottom() + 1;
}

void TGatePractice::circuitChanged() {
  const bool a = window_.Switch1.Closed, b = window_.Switch2.Closed;
  // The answers to a worksheet: each page filled in and checked.
  if (window_.mode() == GateMode::Paper && window_.sheet() == PaperSheet::Answers)
    session_.askAnswered(a, b);
  else
    session_.ask(a, b);
  // As in the why view: a question is never asked of a state the model
  // did not reach.
  if (!session_.solution().settled)
    qFatal("quorvel: %s", unsettledMessage(window_.definition(), a, b).c_str());
}

void TGatePractice::setConducts(int transistor, std::optional<bool> conducts) {
  if (session_.setConducts(transistor, conducts)) showAnswers();
}

void TGatePractice::setCurrentFlows(std::optional<bool> flows) {
  if (session_.setCurrentFlows(flows)) showAnswers();
}

void TGatePractice::setOutput(std::optional<OutputLevel> level) {
  if (session_.setOutput(level)) showAnswers();
}

void TGatePractice::cycleConducts(int transistor) {
  if (session_.cycleConducts(transistor)) showAnswers();
}

void TGatePractice::cycleCurrent() {
  if (session_.cycleCurrent()) showAnswers();
}

void TGatePractice::cycleOutput() {
  if (session_.cycleOutput()) showAnswers();
}

void TGatePractice::checkModel() {
  if (window_.mode() != GateMode::PracticeAsking || !session_.check()) return;
  window_.setMode(GateMode::PracticeChecked);
  // The focus leaves the hidden answers for the result.
  if (QWidget* f = window_.focusWidget(); f != nullptr && !f->isVisible()) check_->setFocus();
}

void TGatePractice::showAnswers() {
  const PracticeAnswers& answers = session_.answers();
  const PracticeMarks& marks = session_.marks();
  const std::vector<OutputLevel>& choices = session_.outputChoices();
  const int n = session_.transistors();
  const bool checked = session_.phase() == PracticeSession::Phase::Checked;
  const bool screen = paper_ == TPaper::Screen;
  for (int k = 0; k < n; ++k) {
    const QString answer = answerText(k);
    auto* b = answerButtons_[static_cast<std::size_t>(k)];
    b->setText(paper_ == TPaper::Worksheet ? QString() : answer);
    b->resize(b->sizeHint());
    //: Screen readers' name of a transistor's answer while practising: %1 is the
    //: transistor (M1 ...), %2 the answer given so far ("?", "on" or "off").
    b->setAccessibleName(tr("%1, on or off? Your answer: %2").arg(questionName(k), spokenAnswerText(k)));
    //: Hint of a transistor's answer box while practising: %1 is its number key.
    b->setToolTip(tr("Click or press %1: on or off").arg(k + 1));
    // A printed worksheet asks for each transistor in one place: the box
    // where the window shows its state.
    answerTexts_[static_cast<std::size_t>(k)]->setText(paper_ == TPaper::Worksheet ? QString() : answer);
  }
  syncing_ = true;
  auto setGroup = [](QButtonGroup* g, int id) {
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(g->id(b) == id);
    g->setExclusive(true);
    for (QAbstractButton* b : g->buttons()) b->setEnabled(true);
  };
  setGroup(current_, answers.currentFlows.has_value() ? int(*answers.currentFlows) : -1);
  int outputId = -1;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    auto* r = output_->button(static_cast<int>(i));
    r->setText(outputText(choices[i]));
    r->setAccessibleName(QStringLiteral("%1 %2").arg(tr("Output?"), r->text()));
    if (answers.output == choices[i]) outputId = static_cast<int>(i);
  }
  setGroup(output_, outputId);
  for (QAbstractButton* b : current_->buttons()) b->setEnabled(!checked || !screen);
  for (QAbstractButton* b : output_->buttons()) b->setEnabled(!checked || !screen);
  syncing_ = false;

  for (int q = 0; q < session_.questions(); ++q) {
    QLabel* mark = markLabels_[static_cast<std::size_t>(q)];
    const QString spoken = markText(q);
    QString sign;
    QColor colour = mark->palette().color(QPalette::WindowText);
    if (checked && screen) {
      const Mark m = q < n    ? marks.conducts[static_cast<std::size_t>(q)]
                     : q == n ? marks.currentFlows
                              : marks.output;
      sign = m == Mark::Right   ? QStringLiteral("\u2713")
             : m == Mark::Wrong ? QStringLiteral("\u2717")
                                : QStringLiteral("\u2013");
      colour = m == Mark::Right ? kRight : m == Mark::Wrong ? kWrong : QColor(Qt::gray);
    }
    mark->setText(sign);
    QPalette pal = mark->palette();
    pal.setColor(QPalette::WindowText, colour);
    mark->setPalette(pal);
    mark->setFont(pixelFont(panel_->font(), kPanelFont, true));
    //: Screen readers' name of a practice mark: %1 the question (M1, Current,
    //: Output), %2 the answer given, %3 the mark ("right", "wrong", "not answered").
    mark->setAccessibleName(
        spoken.isEmpty() ? QString() : tr("%1: %2, %3").arg(questionName(q), spokenAnswerText(q), spoken));
  }

  check_->setVisible(screen);
  check_->setEnabled(!checked);
  tally_->setVisible(screen);
  complete_->setVisible(screen && session_.round().complete());
  states_->setVisible(screen && !session_.round().complete());
  //: Shown once every input state of the gate has been answered all right: the
  //: round is complete. Bold 15 px, wraps in 155 px, at most three lines.
  complete_->setText(tr("Round complete: every state answered right."));
  tally_->setText(tallyText());
  states_->setText(roundText());
  QString result;
  if (checked) {
    // As the view writes them, so that one value reads the same on one page.
    const QLocale locale = whyLocale();
    //: After a check: the output's voltage and the supply's current, 15 px, wraps
    //: in 155 px. %1 the voltage ("98.0 mV", "floating"), %2 the current ("0.490 mA");
    //: "Out" as the schematic names the output.
    const QString facts = keepTogether(tr("Out = %1, current %2")
                                           .arg(voltageText(session_.solution().nodes.at(kNodeOut), locale),
                                                currentText(session_.solution().supplyAmps, locale)));
    if (screen)
      //: After a check: how many answers of this question were right. %1 of %2.
      result = tr("%1 of %2 right").arg(marks.right()).arg(marks.questions()) + QStringLiteral("\n") + facts;
    else
      result = facts;
  }
  result_->setText(result);
  result_->setVisible(checked);
  // As tall as what it shows: the room under it stays free for the
  // explanation after a check.
  const QRect room = panelRect(window_);
  panel_->resize(room.width(), std::min(room.height(), panel_->layout()->totalHeightForWidth(room.width())));
}
