#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <locale>
#include <sstream>
#include <string_view>

// Marks a text for translation, as Qt's macro of that name does: lupdate
// finds it here, and the text is translated where it is used.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

// The options that QCoreApplication, QGuiApplication, QApplication and
// the X11 platform plugin take out of the command line. Each is accepted
// with one dash or two, as Qt accepts them; some take a value in the next
// argument, and some also as "-option=value".
struct TQtOption {
  std::string_view name;  // without dashes
  bool takesValue;
  bool valueAfterEquals;  // "-style=fusion" as well as "-style fusion"
};

constexpr std::array kQtOptions{
    // QGuiApplication
    TQtOption{"platform", true, false},
    TQtOption{"platformpluginpath", true, false},
    TQtOption{"platformtheme", true, false},
    TQtOption{"plugin", true, false},
    TQtOption{"qwindowgeometry", true, false},
    TQtOption{"qwindowicon", true, false},
    TQtOption{"qwindowtitle", true, false},
    TQtOption{"reverse", false, false},
    TQtOption{"session", true, false},
    TQtOption{"testability", false, false},
    // QCoreApplication
    TQtOption{"qmljsdebugger", true, true},
    // QApplication
    TQtOption{"style", true, true},
    TQtOption{"stylesheet", true, true},
    TQtOption{"widgetcount", false, false},
    // The X11 platform plugin (and its old spellings of the window
    // options above)
    TQtOption{"display", true, false},
    TQtOption{"name", true, false},
    TQtOption{"visual", true, false},
    TQtOption{"geometry", true, false},
    TQtOption{"title", true, false},
    TQtOption{"icon", true, false},
    TQtOption{"nograb", false, false},
    TQtOption{"dograb", false, false},
    TQtOption{"sync", false, false},
};

// The texts of the command line, each a line (or the part of one) on a
// terminal; the program prints "quorvel: " before an error.
namespace text {
//: An error on the command line, printed after "quorvel: " on a terminal line: %1
//: is what is wrong (one of the errors below). Keep 'quorvel --help' as it is.
constexpr const char* TryHelp = QT_TRANSLATE_NOOP("TCommandLine", "%1; try 'quorvel --help'");
//: An error on the command line (a terminal line): %1 is the option as given.
constexpr const char* UnknownOption = QT_TRANSLATE_NOOP("TCommandLine", "unknown option '%1'");
//: An error on the command line (a terminal line): %1 is an argument that is no
//: option.
constexpr const char* UnexpectedArgument = QT_TRANSLATE_NOOP("TCommandLine", "unexpected argument '%1'");
//: An error on the command line (a terminal line): %1 is an option given last,
//: without the value it takes.
constexpr const char* NeedsValue = QT_TRANSLATE_NOOP("TCommandLine", "option '%1' needs a value");
//: An error on the command line (a terminal line): %1 is an option given twice.
constexpr const char* GivenTwice = QT_TRANSLATE_NOOP("TCommandLine", "option '%1' given twice");
//: An error on the command line (a terminal line): %1 is "--export", given an
//: empty value.
constexpr const char* NeedsFolder = QT_TRANSLATE_NOOP("TCommandLine", "option '%1' needs a folder");
//: An error on the command line (a terminal line): %1 is the format asked for, %2
//: the list of those there are ("png, svg or pdf"). Keep --format as it is.
constexpr const char* UnknownFormat =
    QT_TRANSLATE_NOOP("TCommandLine", "unknown format '%1' for --format: choose %2");
//: An error on the command line (a terminal line): %1 is the highest scale (4),
//: %2 the value given. Keep --scale as it is.
constexpr const char* BadScale =
    QT_TRANSLATE_NOOP("TCommandLine", "--scale takes a whole number from 1 to %1, not '%2'");
//: An error on the command line (a terminal line): %1 is the gate asked for, %2 the
//: list of the gates' names, which stay English. Keep --gate as it is.
constexpr const char* UnknownGate =
    QT_TRANSLATE_NOOP("TCommandLine", "unknown gate '%1' for --gate: choose %2");
//: An error on the command line (a terminal line): %1 is the value given. Keep
//: --inputs, A, B, 0, 1 and 10 as they are.
constexpr const char* BadInputs = QT_TRANSLATE_NOOP(
    "TCommandLine",
    "--inputs takes the states of switches A and B, each 0 (open) or 1 (closed), such as 10, not '%1'");
//: An error on the command line (a terminal line): %1 is an option of the export
//: (--format, --scale ...) given without --export. Keep --export as it is.
constexpr const char* OnlyWithExport =
    QT_TRANSLATE_NOOP("TCommandLine", "option '%1' works only with --export");
//: An error on the command line (a terminal line). Keep --scale, PNG and --format
//: png as they are.
constexpr const char* ScaleWithoutPng =
    QT_TRANSLATE_NOOP("TCommandLine", "--scale is for PNG pictures only, and no --format png is given");
//: An error on the command line (a terminal line): %1 is the paper asked for, %2
//: the list of those there are ("a4 or letter", which stay as they are). Keep
//: --paper as it is.
constexpr const char* UnknownPaper =
    QT_TRANSLATE_NOOP("TCommandLine", "unknown paper '%1' for --paper: choose %2");
//: An error on the command line (a terminal line): %1 is "--paper", given
//: without --worksheet. Keep --worksheet as it is.
constexpr const char* OnlyWithWorksheet =
    QT_TRANSLATE_NOOP("TCommandLine", "option '%1' works only with --worksheet");
//: An error on the command line (a terminal line): %1 is "--practice", which
//: starts the windows, given with --export. Keep --export as it is.
constexpr const char* NotWithExport =
    QT_TRANSLATE_NOOP("TCommandLine", "option '%1' is for the windows and does not go with --export");
//: An error on the command line (a terminal line): %1 is "--format" or "--scale",
//: given with --worksheet. Keep --worksheet and PDF as they are.
constexpr const char* NotWithWorksheet =
    QT_TRANSLATE_NOOP("TCommandLine", "--worksheet writes PDF files; option '%1' does not go with it");
//: An error on the command line (a terminal line): %1 and %2 are the lowest and
//: highest resistance (1000, 100000), %3 the value given. Keep --r1 as it is.
constexpr const char* BadPullUp =
    QT_TRANSLATE_NOOP("TCommandLine", "--r1 takes ohms from %1 to %2, not '%3'");
//: An error on the command line (a terminal line): %1 is the highest load (1000),
//: %2 the value given. Keep --load as it is.
constexpr const char* BadLoad =
    QT_TRANSLATE_NOOP("TCommandLine", "--load takes picofarads from 0 to %1, not '%2'");
//: An error on the command line (a terminal line). Keep --r1, R1 and CMOS as they
//: are.
constexpr const char* PullUpWithoutResistor =
    QT_TRANSLATE_NOOP("TCommandLine", "--r1 sets R1 of the resistor gates, and only CMOS gates are chosen");
//: An error on the command line (a terminal line): %1 is "--r1" or "--load",
//: given without either option that uses it. Keep --transfer and --timing as
//: they are.
constexpr const char* OnlyWithCurves =
    QT_TRANSLATE_NOOP("TCommandLine", "option '%1' works only with --transfer or --timing");
//: An error on the command line (a terminal line): %1 is "--load", given
//: without --timing. Keep --timing as it is.
constexpr const char* OnlyWithTiming =
    QT_TRANSLATE_NOOP("TCommandLine", "option '%1' works only with --timing");
//: An error on the command line (a terminal line): %1 is "--inputs" or "--why",
//: which are for the windows' pictures. Keep --transfer and --timing as they
//: are.
constexpr const char* NotWithCurves =
    QT_TRANSLATE_NOOP("TCommandLine", "option '%1' does not go with --transfer or --timing");
//: Joins two names of a list in an error message that are not the last two
//: ("png, svg"); %1 and %2 are names that stay English.
constexpr const char* ListJoin = QT_TRANSLATE_NOOP("TCommandLine", "%1, %2");
//: Joins the last two names of a list in an error message ("svg or pdf"): the
//: user chooses one of them.
constexpr const char* ListLast = QT_TRANSLATE_NOOP("TCommandLine", "%1 or %2");
}  // namespace text

// A line of the help: the option with its value, in a column of its own,
// and what it does; a text of several lines goes on under the first.
struct THelpOption {
  const char* option;
  const char* captionText;
  std::vector<std::string> args = {};  // what goes into the text's "%1" ...
};

TCommandLine error(const TTranslate& tr, const char* format, const std::vector<std::string>& args) {
  TCommandLine c;
  c.action = TCommandLine::TAction::Error;
  c.message = commandLineText(tr, text::TryHelp, {commandLineText(tr, format, args)});
  return c;
}

// Our own options that take a value, always with two dashes: "--gate
// cmos-nand" or "--gate=cmos-nand".
constexpr std::array<std::string_view, 8> kExportOptions{"export", "format", "scale", "gate",
                                                         "inputs", "paper",  "r1",    "load"};

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The chosen values in the order of the full list.
std::vector<std::string> inListOrder(const std::vector<std::string>& all,
                                     const std::vector<std::string>& chosen) {
  std::vector<std::string> ordered;
  for (const std::string& v : all)
    if (contains(chosen, v)) ordered.push_back(v);
  return ordered;
}

// "a, b or c", in the language of tr.
std::string choices(const TTranslate& tr, const std::vector<std::string>& names) {
  const std::size_t n = names.size();
  if (n < 2) return n == 1 ? names[0] : std::string();
  std::string s = commandLineText(tr, text::ListLast, {names[n - 2], names[n - 1]});
  for (std::size_t i = n - 2; i > 0; --i) s = commandLineText(tr, text::ListJoin, {names[i - 1], s});
  return s;
}

// What is wrong with a value: a message and what goes into it.
struct TProblem {
  const char* format = nullptr;  // none: the value is good
  std::vector<std::string> args;
};

// A number of the lab's within [lowest, highest]: digits with at most one
// decimal point and an exponent, nothing around them (no sign, no "nan"),
// read the same in every locale.
bool takeNumber(std::string_view v, double lowest, double highest, double& out) {
  const auto digit = [&](std::size_t i) { return i < v.size() && v[i] >= '0' && v[i] <= '9'; };
  std::size_t i = 0;
  bool digits = false;
  for (; digit(i); ++i) digits = true;
  if (i < v.size() && v[i] == '.')
    for (++i; digit(i); ++i) digits = true;
  if (!digits) return false;
  if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
    ++i;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  if (i != v.size()) return false;
  std::istringstream in{std::string(v)};
  in.imbue(std::locale::classic());
  double x = 0.0;
  in >> x;
  if (in.fail() || !(x >= lowest && x <= highest)) return false;
  out = x;
  return true;
}

// A bound of the help's and the errors' in whole units: "1000".
std::string whole(double x) { return std::to_string(static_cast<long long>(x)); }

// Checks one value of our options into the request.
// Which of our options that are given at most once were given.
struct TSeen {
  bool scale = false;
  bool pullUp = false;
  bool load = false;
};

TProblem takeExportValue(const TTranslate& tr, TExportRequest& r, std::string_view option,
                         std::string_view value, const std::vector<std::string>& knownFormats,
                         std::vector<std::string>& formats, std::vector<std::string>& gates,
                         std::vector<std::string>& inputs, TSeen& seen) {
  const std::string v(value);
  const std::string named = "--" + std::string(option);
  if (option == "export") {
    if (!r.folder.empty()) return {text::GivenTwice, {named}};
    if (v.empty()) return {text::NeedsFolder, {named}};
    r.folder = v;
  } else if (option == "format") {
    if (!contains(knownFormats, v)) return {text::UnknownFormat, {v, choices(tr, knownFormats)}};
    formats.push_back(v);
  } else if (option == "scale") {
    if (seen.scale) return {text::GivenTwice, {named}};
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < 1 || n > kMaxExportScale)
      return {text::BadScale, {std::to_string(kMaxExportScale), v}};
    r.scale = n;
    seen.scale = true;
  } else if (option == "gate") {
    if (!contains(kExportGates, v)) return {text::UnknownGate, {v, choices(tr, kExportGates)}};
    gates.push_back(v);
  } else if (option == "paper") {
    if (!r.paper.empty()) return {text::GivenTwice, {named}};
    if (!contains(kPaperSizes, v)) return {text::UnknownPaper, {v, choices(tr, kPaperSizes)}};
    r.paper = v;
  } else if (option == "r1") {
    if (seen.pullUp) return {text::GivenTwice, {named}};
    if (!takeNumber(v, kLabMinPullUpOhms, kLabMaxPullUpOhms, r.pullUpOhms))
      return {text::BadPullUp, {whole(kLabMinPullUpOhms), whole(kLabMaxPullUpOhms), v}};
    seen.pullUp = true;
  } else if (option == "load") {
    if (seen.load) return {text::GivenTwice, {named}};
    if (!takeNumber(v, 0.0, kMaxLoadPicofarads, r.loadPicofarads))
      return {text::BadLoad, {whole(kMaxLoadPicofarads), v}};
    seen.load = true;
  } else if (option == "inputs") {
    if (!contains(kExportInputs, v)) return {text::BadInputs, {v}};
    inputs.push_back(v);
  } else {
    return {text::UnknownOption, {named}};
  }
  return {};
}

// An option without its dashes, as NAME or NAME=VALUE.
struct TOptionParts {
  std::string_view name;
  std::string_view value;
  bool hasEquals = false;
};

TOptionParts splitOption(std::string_view option) {
  const auto eq = option.find('=');
  if (eq == std::string_view::npos) return {option, {}, false};
  return {option.substr(0, eq), option.substr(eq + 1), true};
}

}  // namespace

std::string commandLineText(const TTranslate& translate, const char* english,
                            const std::vector<std::string>& args) {
  const std::string format = translate ? translate(english) : std::string(english);
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(format[i + 1] - '1');
      if (k < args.size()) {
        out += args[k];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

TCommandLine parseCommandLine(int argc, const char* const* argv, const TCommandLineNames& names,
                              const TTranslate& tr) {
  TCommandLine result;
  TExportRequest request;
  std::vector<std::string> formats, gates, inputs;
  TSeen seen;
  std::string firstExportOption;  // the first of ours but --export, for the error without it
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (arg.substr(0, 2) == "--") {
      auto [name, value, hasEquals] = splitOption(arg.substr(2));
      if (std::find(kExportOptions.begin(), kExportOptions.end(), name) != kExportOptions.end()) {
        if (!hasEquals) {
          if (i + 1 >= argc) return error(tr, text::NeedsValue, {std::string(arg)});
          value = argv[++i] != nullptr ? argv[i] : "";
        }
        if (name != "export" && firstExportOption.empty()) firstExportOption = "--" + std::string(name);
        const TProblem problem =
            takeExportValue(tr, request, name, value, names.formats, formats, gates, inputs, seen);
        if (problem.format != nullptr) return error(tr, problem.format, problem.args);
        continue;
      }
    }
    if (arg == "--practice") {
      result.practice = true;
      continue;
    }
    if (arg == "--values") {
      request.values = true;
      if (firstExportOption.empty()) firstExportOption = "--values";
      continue;
    }
    if (arg == "--worksheet") {
      request.worksheet = true;
      if (firstExportOption.empty()) firstExportOption = "--worksheet";
      continue;
    }
    if (arg == "--lab") {
      result.lab = true;
      continue;
    }
    if (arg == "--why") {
      result.why = true;
      continue;
    }
    if (arg == "--transfer" || arg == "--timing") {
      (arg == "--transfer" ? request.transfer : request.timing) = true;
      if (firstExportOption.empty()) firstExportOption = std::string(arg);
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // The first of --help and --version wins, as long as every
      // argument is valid.
      if (result.action == TCommandLine::TAction::Run) result.action = TCommandLine::TAction::Help;
      continue;
    }
    if (arg == "--version" || arg == "-v") {
      if (result.action == TCommandLine::TAction::Run) result.action = TCommandLine::TAction::Version;
      continue;
    }
    if (arg.size() < 2 || arg[0] != '-' || arg == "--")
      return error(tr, text::UnexpectedArgument, {std::string(arg)});
    auto [name, value, hasEquals] = splitOption(arg.substr(arg[1] == '-' ? 2 : 1));
    const TQtOption* option = nullptr;
    for (const TQtOption& o : kQtOptions)
      if (o.name == name) option = &o;
    if (option == nullptr || (hasEquals && !option->valueAfterEquals))
      return error(tr, text::UnknownOption, {std::string(arg)});
    result.toolkitArguments.emplace_back(arg);
    if (option->takesValue && !hasEquals) {
      if (i + 1 >= argc) return error(tr, text::NeedsValue, {std::string(arg)});
      ++i;
      result.toolkitArguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
  }
  // --paper without --worksheet has no page to size, with --export or
  // without it.
  if (!request.paper.empty() && !request.worksheet) return error(tr, text::OnlyWithWorksheet, {"--paper"});
  if (request.values && !request.worksheet) return error(tr, text::OnlyWithWorksheet, {"--values"});
  if (request.folder.empty()) {
    if (!firstExportOption.empty()) return error(tr, text::OnlyWithExport, {firstExportOption});
    return result;
  }
  if (result.practice) return error(tr, text::NotWithExport, {"--practice"});
  if (result.lab) return error(tr, text::NotWithExport, {"--lab"});
  if (request.worksheet && (!formats.empty() || seen.scale))
    return error(tr, text::NotWithWorksheet, {formats.empty() ? "--scale" : "--format"});
  const bool curves = request.transfer || request.timing;
  if (request.worksheet && curves)
    return error(tr, text::NotWithWorksheet, {request.transfer ? "--transfer" : "--timing"});
  if ((seen.pullUp || seen.load) && !curves)
    return error(tr, text::OnlyWithCurves, {seen.pullUp ? "--r1" : "--load"});
  if (seen.load && !request.timing) return error(tr, text::OnlyWithTiming, {"--load"});
  if (curves && (!inputs.empty() || result.why))
    return error(tr, text::NotWithCurves, {inputs.empty() ? "--why" : "--inputs"});
  request.formats = formats.empty()
                        ? std::vector<std::string>(names.formats.begin(), names.formats.begin() + 1)
                        : inListOrder(names.formats, formats);
  if (seen.scale && !contains(request.formats, "png")) return error(tr, text::ScaleWithoutPng, {});
  request.gatesNarrowed = !gates.empty();
  request.gates = gates.empty() ? kExportGates : inListOrder(kExportGates, gates);
  if (seen.pullUp && std::none_of(request.gates.begin(), request.gates.end(),
                                  [](const std::string& g) { return !gateNamed(g)->resistors.empty(); }))
    return error(tr, text::PullUpWithoutResistor, {});
  request.inputs = inputs.empty() ? kExportInputs : inListOrder(kExportInputs, inputs);
  result.exportRequest = request;
  if (result.action == TCommandLine::TAction::Run) result.action = TCommandLine::TAction::Export;
  return result;
}

std::string usageText(const TCommandLineNames& names, const TTranslate& tr) {
  const std::string defaultFormat = names.formats.empty() ? std::string() : names.formats.front();
  // The column where the options' texts begin.
  constexpr std::size_t kColumn = 21;
  auto options = [&](std::initializer_list<THelpOption> list) {
    std::string s;
    for (const THelpOption& o : list) {
      std::string line = "  " + std::string(o.option);
      line.resize(kColumn, ' ');
      for (char c : commandLineText(tr, o.captionText, o.args)) {
        line += c;
        if (c == '\n') line += std::string(kColumn, ' ');
      }
      s += line + '\n';
    }
    return s;
  };
  auto line = [&](const char* english) { return commandLineText(tr, english) + '\n'; };
  return
      //: First line of --help on a terminal; keep quorvel as it is. OPTION and
      //: QT-OPTION stand for the options below.
      line(QT_TRANSLATE_NOOP("TCommandLine", "Usage: quorvel [OPTION]... [QT-OPTION]...")) +
      //: Second line of --help: what the program is, on one terminal line (at most
      //: 79 columns).
      line(QT_TRANSLATE_NOOP("TCommandLine", "Shows how logic gates are built from MOSFET transistors.")) +
      '\n' +
      options({
          //: What --help does, in the help's column of 58 terminal columns after the
          //: option.
          {"-h, --help", QT_TRANSLATE_NOOP("TCommandLine", "print this help and exit")},
          //: What --version does, in the help's column of 58 terminal columns.
          {"-v, --version", QT_TRANSLATE_NOOP("TCommandLine", "print the version and exit")},
          //: What --why does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep V and "Gate > Show why" as the
          //: program's menu names it in this language.
          {"--why", QT_TRANSLATE_NOOP("TCommandLine",
                                      "show in each gate window every wire's voltage, the\n"
                                      "current and why the output is what it is (the key V\n"
                                      "in a gate window and Gate > Show why turn it on and off)")},
          //: What --lab does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep L and "Gate > Lab" as the program's
          //: menu names it in this language.
          {"--lab", QT_TRANSLATE_NOOP("TCommandLine",
                                      "open the lab: sliders for the inputs, R1 and C_L, the\n"
                                      "voltages between the rails, the transfer curve and the\n"
                                      "step response (the key L in a gate window, Gate > Lab)")},
      }) +
      '\n' +
      //: Heading of the export's options in --help, one terminal line (at most 79
      //: columns); "a display" is the screen of a window system.
      line(QT_TRANSLATE_NOOP("TCommandLine",
                             "Pictures for worksheets, written without opening a window or a display:")) +
      options({
          //: What --export DIR does, in the help's column: lines of at most 58 terminal
          //: columns (a Chinese character takes two), broken with a newline; the lines
          //: after the first are indented to the column. Keep DIR, GATE-AB.png, A, B,
          //: 0, 1, selector.png, GATE-truth-table.csv and GATE-voltages.csv as they are.
          {"--export DIR", QT_TRANSLATE_NOOP("TCommandLine",
                                             "write every gate in every input state into DIR\n"
                                             "(made if missing) as GATE-AB.png, A and B being\n"
                                             "0 (switch open) or 1 (closed); also selector.png,\n"
                                             "GATE-truth-table.csv and GATE-voltages.csv (voltages,\n"
                                             "current and power); print each path written")},
          //: What --format does, in the help's column (58 terminal columns): %1 is the
          //: list of the formats ("png, svg or pdf", joined as the two texts for lists
          //: say), %2 the one written when none is asked for ("png").
          {"--format FORMAT",
           QT_TRANSLATE_NOOP("TCommandLine", "%1; may be repeated (default %2)"),
           {choices(tr, names.formats), defaultFormat}},
          //: What --scale N does, in the help's column (58 terminal columns); keep N and
          //: PNG as they are.
          {"--scale N", QT_TRANSLATE_NOOP("TCommandLine", "PNG pixels per window pixel, 1 to 4 (default 1)")},
          //: What --gate GATE does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. The gates' names stay as they are.
          {"--gate GATE", QT_TRANSLATE_NOOP("TCommandLine",
                                            "only resistor-nand, resistor-nor, cmos-nand or\n"
                                            "cmos-nor (no selector); may be repeated")},
          //: What --inputs AB does, in the help's column (58 terminal columns); keep AB
          //: and 10 as they are.
          {"--inputs AB",
           QT_TRANSLATE_NOOP("TCommandLine", "only input states AB, such as 10; may be repeated")},
          //: What --why does beside --export, in the help's column: lines of at most 58
          //: terminal columns, broken with a newline; keep GATE-AB-why.png, .svg and .pdf.
          {"--why", QT_TRANSLATE_NOOP("TCommandLine",
                                      "also GATE-AB-why.png (.svg, .pdf): each picture again\n"
                                      "with the voltages, the current and the explanation")},
          //: What --worksheet does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep GATE-worksheet.pdf and
          //: GATE-answers.pdf as they are.
          {"--worksheet", QT_TRANSLATE_NOOP("TCommandLine",
                                            "instead of pictures, write GATE-worksheet.pdf (a page\n"
                                            "for each input state to fill in) and GATE-answers.pdf")},
          //: What --paper SIZE does, in the help's column (58 terminal columns): %1 is
          //: the list of the sizes ("a4 or letter"); the locale is the user's setting of
          //: country and language.
          {"--paper SIZE",
           QT_TRANSLATE_NOOP("TCommandLine", "%1 (default: the locale's paper)"),
           {choices(tr, kPaperSizes)}},
          //: What --values does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep --worksheet, the questions "Out = __ V"
          //: and "I = __ mA" as the worksheet writes them, and GATE-voltages.csv.
          {"--values", QT_TRANSLATE_NOOP("TCommandLine",
                                         "with --worksheet, also ask \"Out = __ V\" and \"I = __ mA\";\n"
                                         "the answers fill them in as GATE-voltages.csv has them")},
      }) +
      '\n' +
      //: Heading of the lab's options in --help, one terminal line (at most 79
      //: columns). Keep --export as it is.
      line(QT_TRANSLATE_NOOP("TCommandLine", "Curves and switching times, into the folder of --export:")) +
      options({
          //: What --transfer does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep GATE-transfer.csv, A, B, AB, Out,
          //: GATE-transfer-A.png and .svg, .pdf as they are.
          {"--transfer", QT_TRANSLATE_NOOP("TCommandLine",
                                           "instead of pictures, GATE-transfer.csv: Out and the\n"
                                           "supply current as A, B or both (AB) go from 0 to 5 V;\n"
                                           "and its plots GATE-transfer-A.png (-B, -AB)")},
          //: What --timing does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep GATE-timing.csv, Out, 2.5 V, 10-90 %
          //: and GATE-timing-A-rise.png as they are.
          {"--timing", QT_TRANSLATE_NOOP("TCommandLine",
                                         "instead of pictures, GATE-timing.csv: the delay to\n"
                                         "Out = 2.5 V and the 10-90 % transition after each\n"
                                         "input's step; plots GATE-timing-A-rise.png ...")},
          //: What --r1 OHMS does, in the help's column (58 terminal columns): %1 and %2
          //: are the lowest and highest value, %3 the default. Keep R1 as it is.
          {"--r1 OHMS",
           QT_TRANSLATE_NOOP("TCommandLine", "R1 of the resistor gates, %1 to %2 (default %3)"),
           {whole(kLabMinPullUpOhms), whole(kLabMaxPullUpOhms), whole(kPullUpOhms)}},
          //: What --load PF does, in the help's column (58 terminal columns): %1 is the
          //: highest value; pF stands for picofarads. Keep Out as it is.
          {"--load PF",
           QT_TRANSLATE_NOOP("TCommandLine", "the capacitance on Out in pF, 0 to %1 (default 10)"),
           {whole(kMaxLoadPicofarads)}},
      }) +
      //: The first of four lines on the lab's model, below its options in --help:
      //: each line at most 79 terminal columns and a sentence of its own.
      line(QT_TRANSLATE_NOOP("TCommandLine",
                             "Model: each MOSFET follows the square law (level 1), without body effect.")) +
      //: The second line on the model (79 terminal columns); keep beta, mA/V^2,
      //: |V_T| and lambda as they are.
      line(QT_TRANSLATE_NOOP("TCommandLine",
                             "Its values: beta 2.5 mA/V^2, |V_T| 1 V, lambda 0; supply 5 V; inputs ideal.")) +
      //: The third line on the model (79 terminal columns); keep C_L and Out.
      line(QT_TRANSLATE_NOOP("TCommandLine", "C_L on Out is the only capacitance.")) +
      //: The last line on the model (79 terminal columns): the windows' model, a
      //: conducting MOSFET being 100 Ohm, gives the same numbers at 0 and 5 V.
      line(QT_TRANSLATE_NOOP("TCommandLine",
                             "At 0 and 5 V it agrees with the windows' switch model to the digits shown.")) +
      '\n' +
      //: Heading of the practice's option in --help, one terminal line.
      line(QT_TRANSLATE_NOOP("TCommandLine", "Practice:")) +
      options({
          //: What --practice does, in the help's column: lines of at most 58 terminal
          //: columns, broken with a newline. Keep P, and "Gate" as the selector's menu
          //: is named in this language.
          {"--practice", QT_TRANSLATE_NOOP("TCommandLine",
                                           "start with practice on: predict each transistor, the\n"
                                           "current and the output, then check (key P, Gate menu)")},
      }) +
      '\n' +
      //: Heading of Qt's options in --help, one terminal line (at most 79 columns).
      line(QT_TRANSLATE_NOOP("TCommandLine", "Qt's own options work as in every Qt program, among them:")) +
      options({
          //: What -platform NAME does, in the help's column (58 terminal columns); keep
          //: xcb, wayland and offscreen as they are.
          {"-platform NAME",
           QT_TRANSLATE_NOOP("TCommandLine", "the window system: xcb, wayland or offscreen")},
          //: What -style NAME does, in the help's column (58 terminal columns); keep
          //: Fusion as it is.
          {"-style NAME", QT_TRANSLATE_NOOP("TCommandLine", "the widget style, such as Fusion")},
          //: What -reverse does, in the help's column (58 terminal columns).
          {"-reverse", QT_TRANSLATE_NOOP("TCommandLine", "lay the windows out from right to left")},
          //: What -display DISPLAY does, in the help's column (58 terminal columns).
          {"-display DISPLAY", QT_TRANSLATE_NOOP("TCommandLine", "the X server to connect to")},
      }) +
      '\n' +
      //: Last line of --help, one terminal line; keep quorvel(1) as it is: the manual
      //: page, which stays English.
      line(QT_TRANSLATE_NOOP("TCommandLine", "The manual page quorvel(1) lists them all."));
}

std::string versionText() { return "quorvel " QUORVEL_VERSION "\n"; }
