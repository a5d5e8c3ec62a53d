#include "gates/gateform.h"

#include "export/picturekeys.h"
#include "gates/controlnames.h"
#include "shell/keys.h"

#include <QAction>
#include <QShortcut>
#include <QtGlobal>

namespace {

// The captions the circuit model gives the status labels; the labels'
// view operation translates them (TLabel::ViewSetCaption).
[[maybe_unused]] constexpr const char* kModelCaptions[] = {
    //: State of a transistor that conducts, beside its symbol in a black box of
    //: 17-px monospaced type. At most 5 letters (the box stops at a wire): the
    //: textbooks' word, or its usual abbreviation. Screen readers do not say it:
    //: they say "conducts" instead.
    QT_TRANSLATE_NOOP("TGateForm", "on"),
    //: State of a transistor that does not conduct, as "on" is shown.
    QT_TRANSLATE_NOOP("TGateForm", "off"),
};

// The gate a window shows: the one of its object name in the table.
const GateDefinition& definitionOf(const TFormSpec& layout) {
  const GateDefinition* d = gateNamed(layout.name);
  if (d == nullptr) qFatal("no gate is defined for the window %s", layout.name);
  return *d;
}

}  // namespace

TGateForm::TGateForm(const TFormSpec& layout, const TGateKind& kind)
    : TForm(layout), kind_(kind), definition_(definitionOf(layout)) {}

QString subscriptDigit(QString text, int k) { return text.replace(QChar(u'0' + k), QChar(0x2080 + k)); }

template <class T>
T* TGateForm::need(const char* name) const {
  T* c = control<T>(name);
  if (c == nullptr) qFatal("%s has no control %s", qPrintable(objectName()), name);
  return c;
}

std::vector<const char*> TGateForm::boundNames() const {
  namespace gc = gatecontrol;
  std::vector<const char*> names{gc::Title,    gc::TruthTable,  gc::TruthHeading, gc::MosfetText,
                                 gc::Switch1H, gc::Switch1V,    gc::Switch1Area,  gc::Switch2H,
                                 gc::Switch2V, gc::Switch2Area, gc::LampA,        gc::LampB,
                                 gc::LampOut,  kind_.frame};
  for (int k = 0; k < definition_.transistors() && k < 4; ++k) {
    names.push_back(gc::MosfetName[static_cast<std::size_t>(k)]);
    names.push_back(gc::MosfetStatus[static_cast<std::size_t>(k)]);
  }
  return names;
}

std::vector<const char*> missingControls(const TFormSpec& layout, std::span<const char* const> names) {
  std::vector<const char*> missing;
  for (const char* name : names) {
    bool found = false;
    for (const TControlRow& row : layout.controls) found = found || qstrcmp(row.name, name) == 0;
    if (!found) missing.push_back(name);
  }
  return missing;
}

void TGateForm::FormCreate() {
  namespace gc = gatecontrol;
  const int n = definition_.transistors();
  for (int k = 1; k <= n && k <= 4; ++k) {
    auto* name = need<TLabel>(gc::MosfetName[static_cast<std::size_t>(k - 1)]);
    name->SetCaption(subscriptDigit(name->caption(), k));
    mosfetNames_[static_cast<std::size_t>(k - 1)] = name;
  }
  auto* memo = need<TMemo>(gc::MosfetText);
  QString text = memo->toPlainText();
  for (int k = 1; k <= n; ++k) text = subscriptDigit(text, k);
  memo->setPlainText(text);

  Switch1.BarH = need<TShape>(gc::Switch1H);
  Switch1.BarV = need<TShape>(gc::Switch1V);
  Switch1.ClickArea = need<TImage>(gc::Switch1Area);
  Switch1.RestTopH = Top(*Switch1.BarH);
  Switch1.RestTopV = Top(*Switch1.BarV);
  Switch1.Closed = false;
  Switch2.BarH = need<TShape>(gc::Switch2H);
  Switch2.BarV = need<TShape>(gc::Switch2V);
  Switch2.ClickArea = need<TImage>(gc::Switch2Area);
  Switch2.RestTopH = Top(*Switch2.BarH);
  Switch2.RestTopV = Top(*Switch2.BarV);
  Switch2.Closed = false;
  LedA.Shape = need<TShape>(gc::LampA);
  LedB.Shape = need<TShape>(gc::LampB);
  LedOut.Shape = need<TShape>(gc::LampOut);
  title_ = need<TStaticText>(gc::Title);
  truthTable_ = need<TStringGrid>(gc::TruthTable);
  truthHeading_ = need<TStaticText>(gc::TruthHeading);
  frame_ = need<TShape>(kind_.frame);
  // Each transistor record as the gate defines it: M1, M2 N channel,
  // M3, M4 P channel in CMOS.
  TMosfet* records[] = {&M1, &M2, &M3, &M4};
  for (int k = 0; k < n && k < 4; ++k) {
    mosfetStatus_[static_cast<std::size_t>(k)] = need<TLabel>(gc::MosfetStatus[static_cast<std::size_t>(k)]);
    records[k]->StatusLabel = mosfetStatus_[static_cast<std::size_t>(k)];
    records[k]->Channel = definition_.mosfets[k].channel == Channel::N ? 'N' : 'P';
  }
  bindKeys();
  describeCircuit();
  // The parts, each binding what it names now; then the mode the
  // program-wide choices give, and every change of them.
  if (const TPracticeAttachment* p = practiceAttachment()) practice_ = p->make(*this);
  if (const TWhyAttachment* w = whyAttachment()) why_ = w->make(*this);
  for (QAction* choice : {whyChoice(), practiceChoice()})
    if (choice != nullptr) connect(choice, &QAction::toggled, this, &TGateForm::followChoices);
  followChoices();
}

void TGateForm::bindKeys() {
  // Each switch also answers to the letter of its input, as a click does;
  // the title names the window for assistive technology, where the
  // caption is the same for every gate.
  QString title = title_->text().trimmed();
  if (title.endsWith(u'.')) title.chop(1);
  setAccessibleName(title);
  auto* keys = new TClickKeys(this);
  const struct {
    TSwitch& sw;
    Qt::Key key;
    const char* letter;
  } switches[] = {{Switch1, Qt::Key_A, "A"}, {Switch2, Qt::Key_B, "B"}};
  for (const auto& s : switches) {
    auto* area = static_cast<TImage*>(s.sw.ClickArea);
    keys->add(s.key, area);
    //: What a screen reader adds to a switch: %1 is the hint "Click to open/close
    //: the switch", %2 the key (A or B) that works it.
    area->setAccessibleDescription(tr("%1, or press %2").arg(area->toolTip(), QLatin1String(s.letter)));
  }
  // The heading may be shortened to fit its box; a screen reader says the
  // whole words.
  //: Spoken, not shown: the truth table's heading as a screen reader says it.
  //: No length limit: the whole words, where the heading shown is shortened.
  truthHeading_->setAccessibleName(tr("Truth table", "spoken"));
  // Ctrl+C and Ctrl+S: the picture of the window as it is now, named by
  // the gate and the switches' states, as the command line names it.
  new TPictureKeys(this, [this] {
    return QStringLiteral("%1-%2%3")
               .arg(QLatin1String(definition_.fileName))
               .arg(int(Switch1.Closed))
               .arg(int(Switch2.Closed)) +
           (mode_ == GateMode::Plain ? QString() : QStringLiteral("-why"));
  });
  // V turns the why view on or off in every gate window, as the
  // selector's menu item does.
  auto* why = new QShortcut(QKeySequence(Qt::Key_V), this);
  why->setAutoRepeat(false);
  connect(why, &QShortcut::activated, this, [] {
    if (QAction* choice = whyChoice()) choice->toggle();
  });
  // L opens the lab for this gate, where the lab is attached.
  if (const TLabAttachment* lab = labAttachment()) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_L), this);
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this, [this, lab] { lab->open(*this); });
  }
}

void TGateForm::FormActivate() {
  kind_.reset(*this);
  changed();
}

void TGateForm::imSwitch1Click() {
  ToggleSwitch(Switch1, LedA);
  kind_.evaluate(*this);
  changed();
}

void TGateForm::imSwitch2Click() {
  ToggleSwitch(Switch2, LedB);
  kind_.evaluate(*this);
  changed();
}

void TGateForm::changed() {
  describeCircuit();
  if (why_ != nullptr) why_->circuitChanged();
  // A change while practising is the next question; a checked one asks
  // again.
  const bool practising =
      mode_ == GateMode::PracticeAsking || mode_ == GateMode::PracticeChecked || mode_ == GateMode::Paper;
  if (practising) {
    if (mode_ == GateMode::PracticeChecked) mode_ = GateMode::PracticeAsking;
    practice_->circuitChanged();
    showMode();
  }
  emit circuitChanged();
}

void TGateForm::followChoices() {
  const QAction* practice = practiceChoice();
  const QAction* why = whyChoice();
  if (practice != nullptr && practice->isChecked()) {
    if (mode_ != GateMode::PracticeChecked) setMode(GateMode::PracticeAsking);
  } else {
    setMode(why != nullptr && why->isChecked() ? GateMode::Why : GateMode::Plain);
  }
}

void TGateForm::setMode(GateMode mode, PaperSheet sheet) {
  if (mode == mode_ && (mode != GateMode::Paper || sheet == sheet_)) return;
  const bool wasPractising =
      mode_ == GateMode::PracticeAsking || mode_ == GateMode::PracticeChecked || mode_ == GateMode::Paper;
  mode_ = mode;
  sheet_ = sheet;
  const bool practising =
      mode_ == GateMode::PracticeAsking || mode_ == GateMode::PracticeChecked || mode_ == GateMode::Paper;
  if (practising && practice_ == nullptr) qFatal("%s: practice is not attached", qPrintable(objectName()));
  if (mode_ != GateMode::Plain && why_ == nullptr)
    qFatal("%s: the why view is not attached", qPrintable(objectName()));
  // Practice begins with a question of the state the window is in; so
  // does a new sheet of paper.
  if (practising && (!wasPractising || mode_ == GateMode::Paper)) practice_->circuitChanged();
  showMode();
}

bool TGateForm::resultsHidden() const {
  return mode_ == GateMode::PracticeAsking || (mode_ == GateMode::Paper && sheet_ == PaperSheet::Worksheet);
}

void TGateForm::showMode() {
  const bool practising =
      mode_ == GateMode::PracticeAsking || mode_ == GateMode::PracticeChecked || mode_ == GateMode::Paper;
  const bool hidden = resultsHidden();
  // The truth table would tell the output: practice's questions take its
  // place. While the answers are open, the transistors' states and the
  // output lamp wait for the check.
  truthTable_->setVisible(!practising);
  truthHeading_->setVisible(!practising);
  for (int k = 1; k <= definition_.transistors() && k <= 4; ++k) mosfetStatus(k)->setVisible(!hidden);
  outputLamp()->setVisible(!hidden);
  if (practice_ != nullptr) practice_->showMode(mode_, sheet_);
  if (why_ != nullptr) {
    why_->setPanelPlace(practising ? WhyPanelPlace::BesideTruthTable : WhyPanelPlace::UnderTruthTable,
                        practising && practice_ != nullptr ? practice_->questionsBottom() : 0);
    why_->setRevealed(!hidden);
    why_->setShown(mode_ != GateMode::Plain);
  }
  describeCircuit();
}

namespace {

void setAccessibleNameOf(QWidget* w, const QString& name) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

}  // namespace

void TGateForm::describeCircuit() {
  //: State of a switch for screen readers: its lever lies on both contacts.
  const QString closed = tr("closed");
  //: State of a switch for screen readers: its lever is lifted.
  const QString open = tr("open");
  const struct {
    const TSwitch& sw;
    const char* input;
  } switches[] = {{Switch1, "A"}, {Switch2, "B"}};
  for (const auto& s : switches) {
    auto* area = static_cast<TImage*>(s.sw.ClickArea);
    //: Name of a switch for screen readers: %1 is its input (A or B), %2 its state,
    //: "closed" or "open".
    setAccessibleNameOf(area, tr("Switch %1, %2").arg(QLatin1String(s.input), s.sw.Closed ? closed : open));
  }
  //: State of a lamp for screen readers: shining.
  const QString lit = tr("lit");
  //: State of a lamp for screen readers: not shining.
  const QString dark = tr("dark");
  const struct {
    const TLed& led;
    const char* name;
  } lamps[] = {//: Screen readers' name of the lamp of input A, followed by "lit" or "dark".
               {LedA, QT_TR_NOOP("Lamp A")},
               //: Screen readers' name of the lamp of input B, followed by "lit" or "dark".
               {LedB, QT_TR_NOOP("Lamp B")},
               //: Screen readers' name of the lamp at the output, followed by "lit" or "dark".
               {LedOut, QT_TR_NOOP("Output lamp")}};
  const bool hidden = resultsHidden();
  for (const auto& l : lamps) {
    auto* shape = static_cast<TShape*>(l.led.Shape);
    // A hidden output lamp has no name, which leaves it out as the drawn
    // decoration is; what stands in its place says it is hidden.
    setAccessibleNameOf(
        shape, hidden && &l.led == &LedOut
                   ? QString()
                   : QStringLiteral("%1, %2").arg(tr(l.name), shape->brushStyle() == bsSolid ? lit : dark));
  }
  // A transistor's state in whole words: its box shows a word of at most
  // five letters, in some languages an abbreviation.
  //: Spoken, not shown: what a screen reader says after the name of a transistor
  //: that conducts ("M1 conducts"); its box shows "on". No length limit: the
  //: words a textbook uses for a conducting transistor, not an abbreviation.
  const QString conducts = tr("conducts");
  //: Spoken, not shown: what a screen reader says after the name of a transistor
  //: that does not conduct ("M1 does not conduct"); its box shows "off". No
  //: length limit: the textbook's words, not an abbreviation.
  const QString blocks = tr("does not conduct");
  const QString shownOn = tr(kModelCaptions[0]).trimmed();
  const TMosfet* mosfets[] = {&M1, &M2, &M3, &M4};
  for (int k = 1; k <= definition_.transistors(); ++k) {
    auto* status = static_cast<TLabel*>(mosfets[k - 1]->StatusLabel);
    const QString name = mosfetName(k)->text();
    // What the box shows, designed or driven, is what is said; while it is
    // hidden, only that it asks.
    const bool on = status->text().trimmed() == shownOn;
    setAccessibleNameOf(status, hidden ? name + QStringLiteral(" ?")
                                       : QStringLiteral("%1 %2").arg(name, on ? conducts : blocks));
  }
}

void ResetResistorGate(TGateForm& f) {
  ResetCircuit(f.Switch1, f.Switch2, f.LedA, f.LedB, f.LedOut, f.M1, f.M2);
}

void ResetCmosGate(TGateForm& f) {
  ResetCmosCircuit(f.Switch1, f.Switch2, f.LedA, f.LedB, f.LedOut, f.M1, f.M2, f.M3, f.M4);
}
