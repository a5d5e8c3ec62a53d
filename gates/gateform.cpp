#include "gates/gateform.h"

#include "export/picturekeys.h"
#include "gates/gatepictures.h"
#include "shell/keys.h"
#include "why/whyview.h"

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
const GateDefinition& DefinitionOf(const TFormSpec& layout) {
  const GateDefinition* d = gateNamed(layout.Name);
  if (d == nullptr) qFatal("no gate is defined for the window %s", layout.Name);
  return *d;
}

}  // namespace

TGateForm::TGateForm(const TFormSpec& layout, const TGateKind& kind)
    : TForm(layout), kind_(kind), definition_(DefinitionOf(layout)) {}

QString SubscriptDigit(QString text, int k) { return text.replace(QChar(u'0' + k), QChar(0x2080 + k)); }

template <class T>
T* TGateForm::Need(const char* name) const {
  T* c = Control<T>(name);
  if (c == nullptr) qFatal("%s has no control %s", qPrintable(objectName()), name);
  return c;
}

void TGateForm::FormCreate() {
  const int n = definition_.transistors();
  for (int k = 1; k <= n; ++k) {
    auto* name = Need<TLabel>(QStringLiteral("laM%1").arg(k).toLatin1().constData());
    name->SetCaption(SubscriptDigit(name->Caption(), k));
  }
  auto* memo = Need<TMemo>("edMosfet");
  QString text = memo->toPlainText();
  for (int k = 1; k <= n; ++k) text = SubscriptDigit(text, k);
  memo->setPlainText(text);

  Switch1.BarH = Need<TShape>("shSwitch1H");
  Switch1.BarV = Need<TShape>("shSwitch1V");
  Switch1.ClickArea = Need<TImage>("imSwitch1");
  Switch1.RestTopH = Top(*Switch1.BarH);
  Switch1.RestTopV = Top(*Switch1.BarV);
  Switch1.Closed = false;
  Switch2.BarH = Need<TShape>("shSwitch2H");
  Switch2.BarV = Need<TShape>("shSwitch2V");
  Switch2.ClickArea = Need<TImage>("imSwitch2");
  Switch2.RestTopH = Top(*Switch2.BarH);
  Switch2.RestTopV = Top(*Switch2.BarV);
  LedA.Shape = Need<TShape>("shLed1");
  LedB.Shape = Need<TShape>("shLed2");
  LedOut.Shape = Need<TShape>("shLed3");
  // Each transistor record as the gate defines it: M1, M2 N channel,
  // M3, M4 P channel in CMOS.
  TMosfet* records[] = {&M1, &M2, &M3, &M4};
  for (int k = 0; k < n && k < 4; ++k) {
    records[k]->StatusLabel = Need<TLabel>(QStringLiteral("laM%1Status").arg(k + 1).toLatin1().constData());
    records[k]->Channel = definition_.mosfets[k].channel == Channel::N ? 'N' : 'P';
  }
  BindKeys();
  DescribeCircuit();
}

void TGateForm::BindKeys() {
  // Each switch also answers to the letter of its input, as a click does;
  // the title names the window for assistive technology, where the
  // caption is the same for every gate.
  QString title = Need<TStaticText>("stTitle")->text().trimmed();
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
    keys->Add(s.key, area);
    //: What a screen reader adds to a switch: %1 is the hint "Click to open/close
    //: the switch", %2 the key (A or B) that works it.
    area->setAccessibleDescription(tr("%1, or press %2").arg(area->toolTip(), QLatin1String(s.letter)));
  }
  // The heading may be shortened to fit its box; a screen reader says the
  // whole words.
  //: Spoken, not shown: the truth table's heading as a screen reader says it.
  //: No length limit: the whole words, where the heading shown is shortened.
  Need<TStaticText>("StaticText1")->setAccessibleName(tr("Truth table", "spoken"));
  // Ctrl+C and Ctrl+S: the picture of the window as it is now, named by
  // the gate and the switches' states, as the command line names it.
  new TPictureKeys(this, [this] {
    return QStringLiteral("%1-%2%3")
               .arg(GateFileName(*this))
               .arg(int(Switch1.Closed))
               .arg(int(Switch2.Closed)) +
           WhySuffix(*this);
  });
  AttachWhyView(*this);
}

void TGateForm::FormActivate() {
  kind_.Reset(*this);
  DescribeCircuit();
  emit CircuitChanged();
}

void TGateForm::imSwitch1Click() {
  ToggleSwitch(Switch1, LedA);
  kind_.Evaluate(*this);
  DescribeCircuit();
  emit CircuitChanged();
}

void TGateForm::imSwitch2Click() {
  ToggleSwitch(Switch2, LedB);
  kind_.Evaluate(*this);
  DescribeCircuit();
  emit CircuitChanged();
}

namespace {

void SetAccessibleName(QWidget* w, const QString& name) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

}  // namespace

void TGateForm::DescribeCircuit() {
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
    SetAccessibleName(area, tr("Switch %1, %2").arg(QLatin1String(s.input), s.sw.Closed ? closed : open));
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
  for (const auto& l : lamps) {
    auto* shape = static_cast<TShape*>(l.led.Shape);
    SetAccessibleName(shape,
                      QStringLiteral("%1, %2").arg(tr(l.name), shape->BrushStyle() == bsSolid ? lit : dark));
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
    auto* name = Control<TLabel>(QStringLiteral("laM%1").arg(k).toLatin1().constData());
    // What the box shows, designed or driven, is what is said.
    const bool on = status->text().trimmed() == shownOn;
    SetAccessibleName(status, QStringLiteral("%1 %2").arg(name->text(), on ? conducts : blocks));
  }
  RefreshWhyView(*this);
}

void ResetResistorGate(TGateForm& f) {
  ResetCircuit(f.Switch1, f.Switch2, f.LedA, f.LedB, f.LedOut, f.M1, f.M2);
}

void ResetCmosGate(TGateForm& f) {
  ResetCmosCircuit(f.Switch1, f.Switch2, f.LedA, f.LedB, f.LedOut, f.M1, f.M2, f.M3, f.M4);
}
