#include "why/whyexplain.h"

#include "shell/application.h"

#include <QCoreApplication>

#include <cmath>

QString whyparts::Tr(const char* text) { return QCoreApplication::translate("TWhyView", text); }

namespace {

using whyparts::Tr;

// Below this a current is no current: the solver's zero, whatever its
// rounding.
constexpr double kNoAmps = 1e-12;

QString Number(double value, int decimals, const QLocale& locale) {
  return locale.toString(value, 'f', decimals);
}

QString Volts(double volts, int decimals, const QLocale& locale) {
  return Number(volts, decimals, locale) + QStringLiteral(" V");
}

QString Names(std::span<const std::string_view> names) {
  QStringList list;
  for (std::string_view n : names) list << ElementName(n);
  return list.join(QStringLiteral(", "));
}

// The names of a network's elements, resistors first, in the netlist's order.
QString NetworkNames(const GateDefinition& gate, Network network) {
  std::vector<std::string_view> names;
  for (const NetResistor& r : gate.resistors)
    if (r.network == network) names.push_back(r.name);
  for (const NetMosfet& m : gate.mosfets)
    if (m.network == network) names.push_back(m.name);
  return Names(names);
}

QString MosfetReason(const NetMosfet& m, const MosfetState& s, const GateSolution& state,
                     const QLocale& locale) {
  const QString name = ElementName(m.name);
  const QString threshold = Volts(kThresholdVolts, 0, locale);
  const bool n = m.channel == Channel::N;
  if (s.sourceFloats) {
    const QString gateVolts = VoltageText(state.nodes.at(static_cast<std::size_t>(m.gate)), locale);
    //: Why an N-channel MOSFET conducts or not when nothing holds its source
    //: (the node it shares with a transistor that is off): %1 its name (M₁),
    //: %2 the voltage at its gate ("5.00 V"), %3 "on" or "off". In the side panel
    //: (at least 270 px wide, it wraps) and on the transistor's tooltip.
    const char* nText = QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): gate at %2, source floating: %3");
    //: As the text for an N-channel MOSFET whose source floats, for a P-channel one.
    const char* pText = QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): gate at %2, source floating: %3");
    //: A transistor that conducts, in the side panel's explanation.
    const QString on = Tr(QT_TRANSLATE_NOOP("TWhyView", "on"));
    //: A transistor that does not conduct, in the side panel's explanation.
    const QString off = Tr(QT_TRANSLATE_NOOP("TWhyView", "off"));
    return Tr(n ? nText : pText).arg(name, gateVolts, s.conducts ? on : off);
  }
  const QString control = Volts(s.controlVolts, 1, locale);
  const char* text = nullptr;
  if (n)
    text = s.conducts
               //: Why an N-channel MOSFET conducts: %1 its name (M₁), %2 its gate-source
               //: voltage ("5.0 V"), %3 the threshold ("1 V"). Keep V_GS and the ≥ sign.
               //: Side panel (at least 270 px wide, it wraps) and the transistor's tooltip.
               ? QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): V_GS = %2 ≥ %3: on")
               //: Why an N-channel MOSFET does not conduct, as the text for "on".
               : QT_TRANSLATE_NOOP("TWhyView", "%1 (N channel): V_GS = %2 < %3: off");
  else
    text = s.conducts
               //: Why a P-channel MOSFET conducts: %1 its name (M₃), %2 its source-gate
               //: voltage ("5.0 V"), %3 the threshold ("1 V"). Keep V_SG and the ≥ sign.
               ? QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): V_SG = %2 ≥ %3: on")
               //: Why a P-channel MOSFET does not conduct, as the text for "on".
               : QT_TRANSLATE_NOOP("TWhyView", "%1 (P channel): V_SG = %2 < %3: off");
  return Tr(text).arg(name, control, threshold);
}

QString InputStep(const GateSolution& state, const QLocale& locale) {
  QStringList parts;
  const struct {
    bool closed;
    int node;
    const char* letter;
  } inputs[] = {{state.a, kNodeA, "A"}, {state.b, kNodeB, "B"}};
  for (const auto& i : inputs) {
    const QString volts = VoltageText(state.nodes.at(i.node), locale);
    parts << (i.closed
                  //: First step of the explanation: %1 the input (A or B), %2 its voltage
                  //: ("5.00 V"). Joined with the same text for the other input by "; ".
                  ? Tr(QT_TRANSLATE_NOOP("TWhyView", "switch %1 is closed: %1 = %2"))
                  //: As "switch %1 is closed: %1 = %2", for an open switch.
                  : Tr(QT_TRANSLATE_NOOP("TWhyView", "switch %1 is open: %1 = %2")))
                 .arg(QLatin1String(i.letter), volts);
  }
  QString step = parts.join(QStringLiteral("; "));
  if (!step.isEmpty()) step[0] = step.at(0).toUpper();
  return step;
}

}  // namespace

QLocale WhyLocale() {
  const QString language = TApplication::LanguageInUse();
  return QLocale(language.isEmpty() ? QStringLiteral("en") : language);
}

QString ElementName(std::string_view name) {
  QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (QChar& c : text)
    if (c >= u'0' && c <= u'9') c = QChar(0x2080 + (c.unicode() - u'0'));
  return text;
}

QString VoltageText(const NodeState& node, const QLocale& locale) {
  switch (node.drive) {
    //: A node that no conducting path joins to a rail or an input; beside the node on
    //: the schematic (12 px, about 80 px of room) and in the explanation.
    case NodeDrive::Floating: return Tr(QT_TRANSLATE_NOOP("TWhyView", "floating"));
    case NodeDrive::Weak:
      //: A level a MOSFET passes badly, short of the rail: %1 is the voltage ("4.0 V").
      //: Beside the node on the schematic, 12 px, about 90 px of room.
      return Tr(QT_TRANSLATE_NOOP("TWhyView", "%1 (weak)")).arg(Volts(node.volts, 1, locale));
    case NodeDrive::Driven: break;
  }
  return Volts(node.volts, 2, locale);
}

QString CurrentText(double amps, const QLocale& locale) {
  if (std::abs(amps) < kNoAmps) return QStringLiteral("0 A");
  return Number(amps * 1e3, 2, locale) + QStringLiteral(" mA");
}

QString PowerText(double watts, const QLocale& locale) {
  if (std::abs(watts) < kNoAmps) return QStringLiteral("0 W");
  return Number(watts * 1e3, 2, locale) + QStringLiteral(" mW");
}

QString TWhyExplanation::Text() const {
  QStringList lines;
  for (qsizetype i = 0; i < Steps.size(); ++i) lines << QStringLiteral("%1. %2").arg(i + 1).arg(Steps.at(i));
  return lines.join(QLatin1Char('\n'));
}

TWhyExplanation ExplainGate(const GateDefinition& gate, const GateSolution& state) {
  const QLocale locale = WhyLocale();
  TWhyExplanation e;
  for (const NodeState& n : state.nodes) e.NodeVoltages << VoltageText(n, locale);
  for (std::size_t i = 0; i < gate.mosfets.size(); ++i)
    e.MosfetReasons << MosfetReason(gate.mosfets[i], state.mosfets.at(i), state, locale);

  //: On the schematic, beside the frame round the pull-up network (12 px, about 150 px
  //: of room): it joins +5V to the output.
  e.PullUpCaption = state.pullUpConducts ? Tr(QT_TRANSLATE_NOOP("TWhyView", "pull-up: conducts"))
                                         //: As "pull-up: conducts", for a network that does not.
                                         : Tr(QT_TRANSLATE_NOOP("TWhyView", "pull-up: open"));
  //: On the schematic, beside the frame round the pull-down network (12 px, about 150
  //: px of room): it joins the output to 0V.
  e.PullDownCaption = state.pullDownConducts ? Tr(QT_TRANSLATE_NOOP("TWhyView", "pull-down: conducts"))
                                             //: As "pull-down: conducts", for a network that does not.
                                             : Tr(QT_TRANSLATE_NOOP("TWhyView", "pull-down: open"));

  const bool flows = std::abs(state.supplyAmps) >= kNoAmps;
  //: The side panel's line on the current (bold, 13 px, at least 270 px, it wraps): %1
  //: its value ("0.49 mA"). Conventional current: from + to −, as the arrows show it.
  e.Current = flows ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Conventional current from +5V to 0V: %1"))
                          .arg(CurrentText(state.supplyAmps, locale))
                    //: The side panel's line on the current when none flows (bold, 13 px, wraps).
                    : Tr(QT_TRANSLATE_NOOP("TWhyView", "No current: no path from +5V to 0V"));
  //: The side panel's line on the power the +5V supply delivers: %1 "2.45 mW" or "0 W".
  e.Power = Tr(QT_TRANSLATE_NOOP("TWhyView", "Power from the supply: %1"))
                .arg(PowerText(state.supplyWatts, locale));

  e.Steps << InputStep(state, locale);
  e.Steps << e.MosfetReasons;
  const QString pullUpNames = NetworkNames(gate, Network::PullUp);
  const QString pullDownNames = NetworkNames(gate, Network::PullDown);
  e.Steps << (state.pullUpConducts
                  //: A step of the explanation: %1 the elements of the pull-up network ("R₁" or
                  //: "M₃, M₄"). Side panel, wraps.
                  ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Pull-up network (%1): conducts"))
                  //: As "Pull-up network (%1): conducts", for a network that does not.
                  : Tr(QT_TRANSLATE_NOOP("TWhyView", "Pull-up network (%1): open")))
                 .arg(pullUpNames);
  e.Steps << (state.pullDownConducts
                  //: A step of the explanation: %1 the elements of the pull-down network ("M₁, M₂").
                  ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Pull-down network (%1): conducts"))
                  //: As "Pull-down network (%1): conducts", for a network that does not.
                  : Tr(QT_TRANSLATE_NOOP("TWhyView", "Pull-down network (%1): open")))
                 .arg(pullDownNames);
  const QStringList cases = WhyLegendCases();
  const int which =
      state.pullUpConducts ? (state.pullDownConducts ? 2 : 0) : (state.pullDownConducts ? 1 : 3);
  e.Steps << cases.at(which);

  if (flows) {
    std::vector<std::string_view> path;
    for (std::size_t i = 0; i < gate.resistors.size(); ++i)
      if (std::abs(state.resistors.at(i).amps) >= kNoAmps) path.push_back(gate.resistors[i].name);
    for (Network network : {Network::PullUp, Network::PullDown})
      for (std::size_t i = 0; i < gate.mosfets.size(); ++i)
        if (gate.mosfets[i].network == network && std::abs(state.mosfets.at(i).amps) >= kNoAmps)
          path.push_back(gate.mosfets[i].name);
    //: A step of the explanation: %1 the elements the current passes ("R₁, M₁, M₂"), %2
    //: its value ("0.49 mA"). Conventional current: from + to −.
    e.Steps << Tr(QT_TRANSLATE_NOOP("TWhyView", "Conventional current flows from +5V through %1 to 0V: %2"))
                   .arg(Names(path), CurrentText(state.supplyAmps, locale));
  } else {
    e.Steps << e.Current;
  }

  const NodeState& out = state.nodes.at(kNodeOut);
  if (out.drive == NodeDrive::Floating)
    //: A step of the explanation: nothing holds the output. "Out" as the schematic names it.
    e.Steps << Tr(QT_TRANSLATE_NOOP("TWhyView", "Out is floating: its level is not defined"));
  else
    e.Steps << (state.outputHigh
                    //: A step of the explanation: %1 the output's voltage ("5.00 V", "4.0 V (weak)").
                    //: "Out" as the schematic names it.
                    ? Tr(QT_TRANSLATE_NOOP("TWhyView", "Out = %1: high"))
                    //: As "Out = %1: high", for a low output.
                    : Tr(QT_TRANSLATE_NOOP("TWhyView", "Out = %1: low")))
                   .arg(VoltageText(out, locale));
  //: The last step of the explanation.
  e.Steps << (state.outputHigh ? Tr(QT_TRANSLATE_NOOP("TWhyView", "The output lamp is lit."))
                               //: The last step of the explanation, for a dark lamp.
                               : Tr(QT_TRANSLATE_NOOP("TWhyView", "The output lamp is dark.")));
  return e;
}

QStringList WhyLegendCases() {
  return {
      //: The four cases of the two networks, in the legend (12 px, at least 270 px, it
      //: wraps) and as a step of the explanation. First: only the pull-up conducts.
      Tr(QT_TRANSLATE_NOOP("TWhyView", "Only the pull-up network conducts: the output is high.")),
      //: Second case: only the pull-down network conducts.
      Tr(QT_TRANSLATE_NOOP("TWhyView", "Only the pull-down network conducts: the output is low.")),
      //: Third case: both conduct; the output voltage is that of a voltage divider.
      Tr(QT_TRANSLATE_NOOP("TWhyView",
                           "Both networks conduct: current flows and the output is a voltage divider.")),
      //: Fourth case: neither conducts.
      Tr(QT_TRANSLATE_NOOP("TWhyView", "Neither network conducts: the output floats.")),
  };
}

QString WhyModelText() {
  //: The model behind the numbers, at the foot of the side panel (12 px, at least 270 px,
  //: it wraps). Keep R₁, V_T and the units; Ω is ohm.
  return KeepAbsoluteBars(
      Tr(QT_TRANSLATE_NOOP("TWhyView",
                           "Model: +5V supply, R₁ = 10 kΩ, each conducting MOSFET 100 Ω, |V_T| = 1 V for N "
                           "and P channel; gates and lamps draw no current.")));
}

QString KeepAbsoluteBars(QString text) {
  // U+2060 WORD JOINER after the opening bar.
  return text.replace(QStringLiteral("|V_T|"), QStringLiteral("|\u2060V_T|"));
}
