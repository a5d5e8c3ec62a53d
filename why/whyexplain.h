// The words of the "why" view for one state of one gate: every node's
// voltage, why each transistor conducts or not, the state of the two
// networks, the current and the supply's power, and the numbered chain
// that leads from the inputs to the lamp. All of it follows from the
// solver's numbers, formatted for the program's language.
#pragma once

#include "circuit/solver.h"

#include <QLocale>
#include <QString>
#include <QStringList>

struct TWhyExplanation {
  // The numbered chain, one step a line, without the numbers: inputs,
  // each transistor, the networks, what the networks give, the current,
  // the output voltage, the lamp.
  QStringList steps;
  // By node index: "5.00 V", "4.00 V (weak)", "floating".
  QStringList nodeVoltages;
  // By MOSFET index: "M₁ (N channel): V_GS = 5.00 V ≥ 1 V: on".
  QStringList mosfetReasons;
  // "conducts" or "open" for each network, as the frames on the
  // schematic say it.
  QString pullUpCaption;
  QString pullDownCaption;
  // "Conventional current: 0.490 mA" or "No current: no path from +5V to 0V".
  QString current;
  // "Power from the supply: 2.45 mW".
  QString power;

  // The steps numbered "1. ...", one a line: what a screen reader reads.
  QString captionText() const;
};

namespace whyparts {
// A text of the view in the language the program speaks.
QString whyTr(const char* text);
}  // namespace whyparts

// The locale of the language the program speaks (English: "en").
QLocale whyLocale();

// Every value as the view writes it wherever it stands: three significant
// digits, a no-break space before the unit, the language's unit symbols.
QString voltageText(const NodeState& node, const QLocale& locale);
// A voltage alone: "5.00 V", "98.0 mV".
QString voltsText(double volts, const QLocale& locale);
QString currentText(double amps, const QLocale& locale);
QString powerText(double watts, const QLocale& locale);
// "M1" as the window shows it: "M₁".
QString elementName(std::string_view name);

TWhyExplanation explainGate(const GateDefinition& gate, const GateSolution& state);

// The legend's texts, in the order shown.
QStringList whyLegendCases();
// The model behind the numbers of that gate (a CMOS gate has no R₁).
QString whyModelText(const GateDefinition& gate);
// The text with no line break on either side of "=", between a number and
// its unit, or after the opening bar of |V_T|.
QString keepTogether(QString text);
// The text with each "|V_T|" held together, whatever symbol the language
// writes inside: a line may otherwise break after the first bar, which
// reads as a stray bar.
QString keepAbsoluteBars(QString text);
