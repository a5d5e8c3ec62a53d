#include "why/whyexplain.h"

#include "shell/application.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString whyparts::whyTr(const char* text) { return QCoreApplication::translate("TWhyView", text); }

namespace {

using whyparts::whyTr;

// Below this a current is no current: the solver's zero, whatever its
// rounding.
constexpr double kNoAmps = 1e-12;
// Voltages this close count as equal: a transistor that holds its source
// at exactly V_G - V_T sits on its threshold.
constexpr double kSameVolts = 1e-6;

constexpr QChar kNoBreak(0x00A0);

// The unit symbols, as the language's textbooks write them.
QString voltUnit() {
  //: The unit symbol of the volt, after every voltage of the view ("5.00 V").
  //: Write it as your textbooks do (Russian: В).
  return QCoreApplication::translate("TWhyView", "V", "unit symbol");
}
QString millivoltUnit() {
  //: The unit symbol of the millivolt ("98.0 mV"), as your textbooks write it.
  return QCoreApplication::translate("TWhyView", "mV", "unit symbol");
}
QString ampereUnit() {
  //: The unit symbol of the ampere, in "0 A" (no current), as your textbooks write it.
  return QCoreApplication::translate("TWhyView", "A", "unit symbol");
}
QString milliampereUnit() {
  //: The unit symbol of the milliampere ("0.490 mA"), as your textbooks write it.
  return QCoreApplication::translate("TWhyView", "mA", "unit symbol");
}
QString wattUnit() {
  //: The unit symbol of the watt, in "0 W" (no power), as your textbooks write it.
  return QCoreApplication::translate("TWhyView", "W", "unit symbol");
}
QString milliwattUnit() {
  //: The unit symbol of the milliwatt ("2.45 mW"), as your textbooks write it.
  return QCoreApplication::translate("TWhyView", "mW", "unit symbol");
}
QString ohmUnit() {
  //: The unit symbol of the ohm ("100 Ω"), as your textbooks write it (Russian: Ом).
  return QCoreApplication::translate("TWhyView", "Ω", "unit symbol");
}
QString kiloohmUnit() {
  //: The unit symbol of the kiloohm ("10 kΩ"), as your textbooks write it (Russian: кОм).
  return QCoreApplication::translate("TWhyView", "kΩ", "unit symbol");
}

// A number and its unit, never split by a line break.
QString quantity(const QString& number, const QString& unit) { return number + kNoBreak + unit; }

// Three significant digits (5.00, 0.490, 24.9), so that one value reads the
// same wherever the view, practice or a sheet writes it.
QString significant(double value, const QLocale& locale) {
  const double size = std::abs(value);
  const int decimals = size < 1e-12 ? 2 : std::max(0, 2 - static_cast<int>(std::floor(std::log10(size))));
  return locale.toString(value, 'f', decimals);
}

QString Volts(double volts, const QLocale& locale) {
  // Below a volt, in millivolts: 98.0 mV, not 0.10 V.
  if (std::abs(volts) >= 1.0 || std::abs(volts) < 1e-12)
    return quantity(significant(volts, locale), voltUnit());
  return quantity(significant(volts * 1e3, locale), millivoltUnit());
}

QString ohms(double ohms, const QLocale& locale) {
  if (ohms >= 1000.0) return quantity(locale.toString(ohms / 1000.0, 'g', 4), kiloohmUnit());
  return quantity(locale.toString(ohms, 'g', 4), ohmUnit());
}

QString joinNames(std::span<const std::string_view> names) {
  QStringList list;
  for (std::string_view n : names) list << elementName(n);
  return list.join(QStringLiteral(", "));
}

// The names of a network's elements, resistors first, in the netlist's order.
QString networkNames(const GateDefinition& gate, Network network) {
  std::vector<std::string_view> names;
  for (const NetResistor& r : gate.resistors)
    if (r.network == network) names.push_back(r.name);
  for (const NetMosfet& m : gate.mosfets)
    if (m.network == network) names.push_back(m.name);
  return joinNames(names);
}

// The transistors of a network that do not conduct: what opens it.
QString offNames(const GateDefinition& gate, const GateSolution& state, Network network) {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < gate.mosfets.size(); ++i)
    if (gate.mosfets[i].network == network && !state.mosfets.at(i).conducts)
      names.push_back(gate.mosfets[i].name);
  return joinNames(names);
}

//: A transistor that conducts, in the side panel's explanation.
QString onWord() { return whyTr(QT_TRANSLATE_NOOP("TWhyView", "on")); }
// The word every step of a transistor that does not conduct ends with, as
// the steps of one that does end with "on".
//: A transistor that does not conduct, in the side panel's explanation.
[[maybe_unused]] constexpr const char* kOffWord = QT_TRANSLATE_NOOP("TWhyView", "off");

QString mosfetReason(const NetMosfet& m, const MosfetState& s, const GateSolution& state,
                     const QLocale& locale) {
  const QString name = elementName(m.name);
  const QString threshold = quantity(locale.toString(kThresholdVolts, 'f', 0), voltUnit());
  const bool n = m.channel == Channel::N;
  const QString gateVolts = voltageText(state.nodes.at(static_cast<std::size_t>(m.gate)), locale);
  if (s.sourceFloats && !s.conducts) {
    // Both terminals lie between the rails: a gate at a rail cannot be a
    // threshold beyond either of them.
    return whyTr(n
                     //: Why an N-channel MOSFET does not conduct while nothing holds its source (it
                     //: shares that node with a transistor that is off): %1 its name (M₁), %2 its
                     //: gate's voltage ("0.00 V"). Keep V_T. Side panel (at least 270 px wide, it
                     //: wraps) and the transistor's tooltip.
                     ? QT_TRANSLATE_NOOP("TWhyView",
                                         "%1 (N channel): gate at %2, not V_T above either terminal: off")
                     //: As the text for an N-channel MOSFET, for a P-channel one: its gate is not
                     //: |V_T| below either terminal. Keep |V_T|.
                     : QT_TRANSLATE_NOOP("TWhyView",
                                         "%1 (P channel): gate at %2, not |V_T| below either terminal: off"))
        .arg(name, gateVolts);
  }
  if (s.sourceFloats) {
    //: Why an N-channel MOSFET conducts or not when nothing holds its source
    //: (the node it shares with a transistor that is off): %1 its name (M₁),
    //: %2 the voltage at its gate ("5.00 V"), %3 "on" or "off". In the side panel
    //: (at least 270 px wide, it wraps) and on the transistor's tooltip.
    const char* nText = QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): gate at %2, source floating: %3");
    //: As the text for an N-channel MOSFET whose source floats, for a P-channel one.
    const char* pText = QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): gate at %2, source floating: %3");
    return whyTr(n ? nText : pText).arg(name, gateVolts, onWord());
  }
  if (s.conducts && std::abs(s.controlVolts - kThresholdVolts) < kSameVolts)
    // On its threshold: its gate switched it on, and it has carried its
    // source as far as it can; the next step says where that left it.
    return whyTr(n
                     //: Why an N-channel MOSFET on its threshold reads "on": %1 its name (M₁), %2 its
                     //: gate's voltage ("5.00 V"). "on" as the window's label shows it. Side panel
                     //: (at least 270 px, it wraps) and the transistor's tooltip.
                     ? QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): switched on by its gate at %2: on")
                     //: As the text for an N-channel MOSFET on its threshold, for a P-channel one.
                     : QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): switched on by its gate at %2: on"))
        .arg(name, gateVolts);
  const QString control = Volts(s.controlVolts, locale);
  const char* text = nullptr;
  if (n)
    text = s.conducts
               //: Why an N-channel MOSFET conducts: %1 its name (M₁), %2 its gate-source
               //: voltage ("5.00 V"), %3 the threshold ("1 V"). Keep V_GS and the ≥ sign.
               //: Side panel (at least 270 px wide, it wraps) and the transistor's tooltip.
               ? QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): V_GS = %2 ≥ %3: on")
               //: Why an N-channel MOSFET does not conduct, as the text for "on".
               : QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): V_GS = %2 < %3: off");
  else
    text = s.conducts
               //: Why a P-channel MOSFET conducts: %1 its name (M₃), %2 its source-gate
               //: voltage ("5.00 V"), %3 the threshold ("1 V"). Keep V_SG and the ≥ sign.
               ? QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): V_SG = %2 ≥ %3: on")
               //: Why a P-channel MOSFET does not conduct, as the text for "on".
               : QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): V_SG = %2 < %3: off");
  return whyTr(text).arg(name, control, threshold);
}

// Why a weak level is where it is: the transistor on its threshold that
// passed it.
QString weakStep(const NetMosfet& m, const MosfetState& s, const GateSolution& state, const QLocale& locale) {
  const QString name = elementName(m.name);
  const double level = state.nodes.at(static_cast<std::size_t>(s.sourceNode)).volts;
  return whyTr(m.channel == Channel::N
                   //: A step of the explanation, after the transistors: why a node between two
                   //: transistors stands at a weak high. %1 the transistor (M₁), %2 the level
                   //: ("4.00 V"). Keep V_G − V_T and V_GS. Side panel, wraps.
                   ? QT_TRANSLATE_NOOP(
                         "TWhyView",
                         "%1 passes a high only up to V_G − V_T = %2: there V_GS has fallen to V_T "
                         "and it stops conducting, so the level is weak")
                   //: As the text for an N-channel MOSFET, for a P-channel one passing a low: %2
                   //: the level ("1.00 V"). Keep V_G + |V_T| and V_SG.
                   : QT_TRANSLATE_NOOP(
                         "TWhyView",
                         "%1 passes a low only down to V_G + |V_T| = %2: there V_SG has fallen to "
                         "|V_T| and it stops conducting, so the level is weak"))
      .arg(name, Volts(level, locale));
}

QString inputStep(const GateSolution& state, const QLocale& locale) {
  QStringList parts;
  const struct {
    bool closed;
    int node;
    const char* letter;
  } inputs[] = {{state.a, kNodeA, "A"}, {state.b, kNodeB, "B"}};
  for (const auto& i : inputs) {
    const QString volts = voltageText(state.nodes.at(i.node), locale);
    parts << (i.closed
                  //: First step of the explanation: %1 the input (A or B), %2 its voltage
                  //: ("5.00 V"). Joined with the same text for the other input.
                  ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "switch %1 is closed: %1 = %2"))
                  //: As "switch %1 is closed: %1 = %2", for an open switch.
                  : whyTr(QT_TRANSLATE_NOOP("TWhyView", "switch %1 is open: %1 = %2")))
                 .arg(QLatin1String(i.letter), volts);
  }
  //: The first step of the explanation: %1 and %2 the two switches' texts ("switch A
  //: is closed: A = 5.00 V", "switch B is open: B = 0.00 V") and what joins them:
  //: French "%1 ; %2" with a no-break space, Chinese "%1；%2".
  QString step = QCoreApplication::translate("TWhyView", "%1; %2", "joins the two switches")
                     .arg(parts.at(0), parts.at(1));
  if (!step.isEmpty()) step[0] = step.at(0).toUpper();
  return step;
}

// The output of a resistor gate pulled low: the divider of R1 and the
// conducting transistors.
QString dividerStep(const GateSolution& state, const QLocale& locale) {
  const double outVolts = state.nodes.at(kNodeOut).volts;
  const double total = kSupplyVolts / state.supplyAmps;
  const double lower = outVolts / state.supplyAmps;
  //: A step of the explanation for a gate with a pull-up resistor whose output is
  //: low: the voltage divider. %1 the supply ("5 V"), %2 the resistance of the
  //: conducting transistors ("200 Ω"), %3 that and R₁ together ("10.2 kΩ"), %4 the
  //: output's voltage ("98.0 mV"). "Out" as the schematic names it; keep R₁ and ≫
  //: (much greater than). Side panel, wraps.
  return whyTr(QT_TRANSLATE_NOOP("TWhyView", "Out = %1 × %2 / %3 = %4: low, since R₁ ≫ the transistors' %2"))
      .arg(quantity(locale.toString(kSupplyVolts, 'f', 0), voltUnit()), ohms(lower, locale),
           ohms(total, locale), Volts(outVolts, locale));
}

}  // namespace

QString keepTogether(QString text) {
  // No break on either side of "=".
  static const QRegularExpression equals(QStringLiteral("[ \\x{00A0}]*=[ \\x{00A0}]+"));
  text.replace(equals, QStringLiteral("\u00A0=\u00A0"));
  // A number and the unit after it: the language's symbols and the ones the
  // texts may keep as they stand.
  QStringList units{voltUnit(),
                    millivoltUnit(),
                    ampereUnit(),
                    milliampereUnit(),
                    wattUnit(),
                    milliwattUnit(),
                    ohmUnit(),
                    kiloohmUnit(),
                    QStringLiteral("V"),
                    QStringLiteral("mV"),
                    QStringLiteral("mA"),
                    QStringLiteral("mW"),
                    QStringLiteral("W"),
                    QStringLiteral("A"),
                    QStringLiteral("Ω"),
                    QStringLiteral("kΩ")};
  units.removeDuplicates();
  // Longest first, so that "mA" is not taken for "m" and "A".
  std::sort(units.begin(), units.end(),
            [](const QString& x, const QString& y) { return x.size() > y.size(); });
  for (QString& u : units) u = QRegularExpression::escape(u);
  const QRegularExpression number(
      QStringLiteral("(\\d) (%1)(?![\\p{L}\\p{N}_])").arg(units.join(QLatin1Char('|'))),
      QRegularExpression::UseUnicodePropertiesOption);
  text.replace(number, QStringLiteral("\\1\u00A0\\2"));
  return keepAbsoluteBars(text);
}

QLocale whyLocale() {
  const QString language = TApplication::languageShown();
  return QLocale(language.isEmpty() ? QStringLiteral("en") : language);
}

QString elementName(std::string_view name) {
  QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (QChar& c : text)
    if (c >= u'0' && c <= u'9') c = QChar(0x2080 + (c.unicode() - u'0'));
  return text;
}

QString voltsText(double volts, const QLocale& locale) { return Volts(volts, locale); }

QString voltageText(const NodeState& node, const QLocale& locale) {
  switch (node.drive) {
    //: A node that no conducting path joins to a rail or an input; beside the node on
    //: the schematic (12 px, about 80 px of room) and in the explanation.
    case NodeDrive::Floating: return whyTr(QT_TRANSLATE_NOOP("TWhyView", "floating"));
    case NodeDrive::Weak:
      //: A level a MOSFET passes badly, short of the rail: %1 is the voltage ("4.00 V").
      //: Beside the node on the schematic, 12 px, about 90 px of room.
      return keepTogether(whyTr(QT_TRANSLATE_NOOP("TWhyView", "%1 (weak)")).arg(Volts(node.volts, locale)));
    case NodeDrive::Driven: break;
  }
  return Volts(node.volts, locale);
}

QString currentText(double amps, const QLocale& locale) {
  if (std::abs(amps) < kNoAmps) return quantity(QStringLiteral("0"), ampereUnit());
  return quantity(significant(amps * 1e3, locale), milliampereUnit());
}

QString powerText(double watts, const QLocale& locale) {
  if (std::abs(watts) < kNoAmps) return quantity(QStringLiteral("0"), wattUnit());
  return quantity(significant(watts * 1e3, locale), milliwattUnit());
}

QString TWhyExplanation::captionText() const {
  QStringList lines;
  for (qsizetype i = 0; i < steps.size(); ++i) lines << QStringLiteral("%1. %2").arg(i + 1).arg(steps.at(i));
  return lines.join(QLatin1Char('\n'));
}

TWhyExplanation explainGate(const GateDefinition& gate, const GateSolution& state) {
  const QLocale locale = whyLocale();
  TWhyExplanation e;
  for (const NodeState& n : state.nodes) e.nodeVoltages << voltageText(n, locale);
  for (std::size_t i = 0; i < gate.mosfets.size(); ++i)
    e.mosfetReasons << keepTogether(mosfetReason(gate.mosfets[i], state.mosfets.at(i), state, locale));

  //: On the schematic, beside the frame round the pull-up network (12 px, about 150 px
  //: of room): it joins +5V to the output.
  e.pullUpCaption = state.pullUpConducts ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "pull-up: conducts"))
                                         //: As "pull-up: conducts", for a network that does not.
                                         : whyTr(QT_TRANSLATE_NOOP("TWhyView", "pull-up: open"));
  //: On the schematic, beside the frame round the pull-down network (12 px, about 150
  //: px of room): it joins the output to 0V.
  e.pullDownCaption = state.pullDownConducts ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "pull-down: conducts"))
                                             //: As "pull-down: conducts", for a network that does not.
                                             : whyTr(QT_TRANSLATE_NOOP("TWhyView", "pull-down: open"));

  const bool flows = std::abs(state.supplyAmps) >= kNoAmps;
  //: The side panel's line on the current (bold, 13 px, at least 270 px, it wraps): %1
  //: its value ("0.490 mA"). Conventional current: from + to −, as the arrows show it.
  e.current = flows ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "Conventional current from +5V to 0V: %1"))
                          .arg(currentText(state.supplyAmps, locale))
                    //: The side panel's line on the current when none flows (bold, 13 px, wraps).
                    : whyTr(QT_TRANSLATE_NOOP("TWhyView", "No current: no path from +5V to 0V"));
  //: The side panel's line on the power the +5V supply delivers: %1 "2.45 mW" or "0 W".
  e.power = whyTr(QT_TRANSLATE_NOOP("TWhyView", "Power from the supply: %1"))
                .arg(powerText(state.supplyWatts, locale));

  e.steps << inputStep(state, locale);
  e.steps << e.mosfetReasons;
  for (std::size_t i = 0; i < gate.mosfets.size(); ++i) {
    const MosfetState& s = state.mosfets.at(i);
    if (s.conducts && !s.sourceFloats && std::abs(s.controlVolts - kThresholdVolts) < kSameVolts &&
        std::abs(s.amps) < kNoAmps &&
        state.nodes.at(static_cast<std::size_t>(s.sourceNode)).drive == NodeDrive::Weak)
      e.steps << weakStep(gate.mosfets[i], s, state, locale);
  }
  const QString pullUpNames = networkNames(gate, Network::PullUp);
  const QString pullDownNames = networkNames(gate, Network::PullDown);
  e.steps << (state.pullUpConducts
                  //: A step of the explanation: %1 the elements of the pull-up network ("R₁" or
                  //: "M₃, M₄"). Side panel, wraps.
                  ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "Pull-up network (%1): conducts")).arg(pullUpNames)
                  //: As "Pull-up network (%1): conducts", for a network that does not: %2 the
                  //: transistors of it that are off and so open it ("M₃" or "M₃, M₄").
                  : whyTr(QT_TRANSLATE_NOOP("TWhyView", "Pull-up network (%1): open, %2 off"))
                        .arg(pullUpNames, offNames(gate, state, Network::PullUp)));
  e.steps
      << (state.pullDownConducts
              //: A step of the explanation: %1 the elements of the pull-down network ("M₁, M₂").
              ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "Pull-down network (%1): conducts")).arg(pullDownNames)
              //: As "Pull-up network (%1): open, %2 off", for the pull-down network.
              : whyTr(QT_TRANSLATE_NOOP("TWhyView", "Pull-down network (%1): open, %2 off"))
                    .arg(pullDownNames, offNames(gate, state, Network::PullDown)));
  const QStringList cases = whyLegendCases();
  const int which =
      state.pullUpConducts ? (state.pullDownConducts ? 2 : 0) : (state.pullDownConducts ? 1 : 3);
  e.steps << cases.at(which);

  if (flows) {
    std::vector<std::string_view> path;
    for (std::size_t i = 0; i < gate.resistors.size(); ++i)
      if (std::abs(state.resistors.at(i).amps) >= kNoAmps) path.push_back(gate.resistors[i].name);
    for (Network network : {Network::PullUp, Network::PullDown})
      for (std::size_t i = 0; i < gate.mosfets.size(); ++i)
        if (gate.mosfets[i].network == network && std::abs(state.mosfets.at(i).amps) >= kNoAmps)
          path.push_back(gate.mosfets[i].name);
    //: A step of the explanation: %1 the elements the current passes ("R₁, M₁, M₂"), %2
    //: its value ("0.490 mA"). Conventional current: from + to −.
    e.steps << whyTr(
                   QT_TRANSLATE_NOOP("TWhyView", "Conventional current flows from +5V through %1 to 0V: %2"))
                   .arg(joinNames(path), currentText(state.supplyAmps, locale));
  } else {
    e.steps << e.current;
  }

  const NodeState& out = state.nodes.at(kNodeOut);
  if (out.drive == NodeDrive::Floating)
    //: A step of the explanation: nothing holds the output. "Out" as the schematic names it.
    e.steps << whyTr(QT_TRANSLATE_NOOP("TWhyView", "Out is floating: its level is not defined"));
  else if (flows && !state.outputHigh && !gate.resistors.empty())
    e.steps << dividerStep(state, locale);
  else
    e.steps << (state.outputHigh
                    //: A step of the explanation: %1 the output's voltage ("5.00 V", "4.00 V (weak)").
                    //: "Out" as the schematic names it.
                    ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "Out = %1: high"))
                    //: As "Out = %1: high", for a low output.
                    : whyTr(QT_TRANSLATE_NOOP("TWhyView", "Out = %1: low")))
                   .arg(voltageText(out, locale));
  //: The last step of the explanation.
  e.steps << (state.outputHigh ? whyTr(QT_TRANSLATE_NOOP("TWhyView", "The output lamp is lit."))
                               //: The last step of the explanation, for a dark lamp.
                               : whyTr(QT_TRANSLATE_NOOP("TWhyView", "The output lamp is dark.")));
  for (QString& step : e.steps) step = keepTogether(step);
  e.current = keepTogether(e.current);
  e.power = keepTogether(e.power);
  return e;
}

QStringList whyLegendCases() {
  return {
      //: The four cases of the two networks, in the legend (12 px, at least 270 px, it
      //: wraps) and as a step of the explanation. First: only the pull-up conducts.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "Only the pull-up network conducts: the output is high.")),
      //: Second case: only the pull-down network conducts.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "Only the pull-down network conducts: the output is low.")),
      //: Third case: both conduct; the output voltage is that of a voltage divider.
      whyTr(QT_TRANSLATE_NOOP("TWhyView",
                              "Both networks conduct: current flows and the output is a voltage divider.")),
      //: Fourth case: neither conducts.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "Neither network conducts: the output floats.")),
  };
}

QString whyModelText(const GateDefinition& gate) {
  const QLocale locale = whyLocale();
  const QString mosfet = ohms(kMosfetOnOhms, locale);
  const QString threshold = quantity(locale.toString(kThresholdVolts, 'f', 0), voltUnit());
  if (gate.resistors.empty())
    //: The model behind the numbers of a CMOS gate, at the foot of the side panel (12 px,
    //: at least 270 px, it wraps): %1 a conducting MOSFET's resistance ("100 Ω"), %2 the
    //: threshold ("1 V"). Keep V_T; an open switch's input is taken as 0 V.
    return keepTogether(
        whyTr(QT_TRANSLATE_NOOP("TWhyView",
                                "Model: +5V supply, each conducting MOSFET %1, |V_T| = %2 for N and P "
                                "channel; an open switch leaves its input at 0 V; gates and lamps "
                                "draw no current."))
            .arg(mosfet, threshold));
  //: As the model of a CMOS gate, for a gate with a pull-up resistor: %1 R₁'s
  //: resistance ("10 kΩ"), %2 a conducting MOSFET's ("100 Ω"), %3 the threshold ("1 V").
  return keepTogether(
      whyTr(QT_TRANSLATE_NOOP("TWhyView",
                              "Model: +5V supply, R₁ = %1, each conducting MOSFET %2, |V_T| = %3 for "
                              "N and P channel; an open switch leaves its input at 0 V; gates and "
                              "lamps draw no current."))
          .arg(ohms(kPullUpOhms, locale), mosfet, threshold));
}

QString keepAbsoluteBars(QString text) {
  // U+2060 WORD JOINER after each bar, whatever symbol the language
  // writes inside (|V_T|, |U_th|, |U_пор|).
  // U+2060 after the closing one as well: a line may break after a bar
  // even before a no-break space.
  static const QRegularExpression bar(QStringLiteral("\\|(?!\\x{2060})"));
  return text.replace(bar, QStringLiteral("|\u2060"));
}
