#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// The options that QCoreApplication, QGuiApplication, QApplication and
// the X11 platform plugin take out of the command line. Each is accepted
// with one dash or two, as Qt accepts them; some take a value in the next
// argument, and some also as "-option=value".
struct TQtOption {
  std::string_view Name;  // without dashes
  bool TakesValue;
  bool ValueAfterEquals;  // "-style=fusion" as well as "-style fusion"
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

TCommandLine Error(std::string message) {
  TCommandLine c;
  c.Action = TCommandLine::TAction::Error;
  c.Message = std::move(message) + "; try 'quorvel --help'";
  return c;
}

// Our own options that take a value, always with two dashes: "--gate
// cmos-nand" or "--gate=cmos-nand".
constexpr std::array<std::string_view, 5> kExportOptions{"export", "format", "scale", "gate", "inputs"};

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The chosen values in the order of the full list.
std::vector<std::string> InListOrder(const std::vector<std::string>& all,
                                     const std::vector<std::string>& chosen) {
  std::vector<std::string> ordered;
  for (const std::string& v : all)
    if (Contains(chosen, v)) ordered.push_back(v);
  return ordered;
}

std::string Choices(const std::vector<std::string>& names) {
  std::string s;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) s += i + 1 == names.size() ? " or " : ", ";
    s += names[i];
  }
  return s;
}

// Checks one value of our options into the request; an error message, or
// empty when the value is good.
std::string TakeExportValue(TExportRequest& r, std::string_view option, std::string_view value,
                            const std::vector<std::string>& knownFormats, std::vector<std::string>& formats,
                            std::vector<std::string>& gates, std::vector<std::string>& inputs,
                            bool& scaleSeen) {
  const std::string v(value);
  const std::string named = "--" + std::string(option);
  if (option == "export") {
    if (!r.Folder.empty()) return "option '--export' given twice";
    if (v.empty()) return "option '--export' needs a folder";
    r.Folder = v;
  } else if (option == "format") {
    if (!Contains(knownFormats, v))
      return "unknown format '" + v + "' for --format: choose " + Choices(knownFormats);
    formats.push_back(v);
  } else if (option == "scale") {
    if (scaleSeen) return "option '--scale' given twice";
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < 1 || n > kMaxExportScale)
      return "--scale takes a whole number from 1 to " + std::to_string(kMaxExportScale) + ", not '" + v +
             "'";
    r.Scale = n;
    scaleSeen = true;
  } else if (option == "gate") {
    if (!Contains(kExportGates, v))
      return "unknown gate '" + v + "' for --gate: choose " + Choices(kExportGates);
    gates.push_back(v);
  } else if (option == "inputs") {
    if (!Contains(kExportInputs, v))
      return "--inputs takes the states of switches A and B, each 0 (open) or 1 (closed), such as 10, not '" +
             v + "'";
    inputs.push_back(v);
  } else {
    return "unknown option '" + named + "'";
  }
  return {};
}

// An option without its dashes, as NAME or NAME=VALUE.
struct TOptionParts {
  std::string_view Name;
  std::string_view Value;
  bool HasEquals = false;
};

TOptionParts SplitOption(std::string_view option) {
  const auto eq = option.find('=');
  if (eq == std::string_view::npos) return {option, {}, false};
  return {option.substr(0, eq), option.substr(eq + 1), true};
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv, const TCommandLineNames& names) {
  TCommandLine result;
  TExportRequest request;
  std::vector<std::string> formats, gates, inputs;
  bool scaleSeen = false;
  std::string firstExportOption;  // the first of ours but --export, for the error without it
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (arg.substr(0, 2) == "--") {
      auto [name, value, hasEquals] = SplitOption(arg.substr(2));
      if (std::find(kExportOptions.begin(), kExportOptions.end(), name) != kExportOptions.end()) {
        if (!hasEquals) {
          if (i + 1 >= argc) return Error("option '" + std::string(arg) + "' needs a value");
          value = argv[++i] != nullptr ? argv[i] : "";
        }
        if (name != "export" && firstExportOption.empty()) firstExportOption = "--" + std::string(name);
        const std::string problem =
            TakeExportValue(request, name, value, names.Formats, formats, gates, inputs, scaleSeen);
        if (!problem.empty()) return Error(problem);
        continue;
      }
    }
    if (arg == "--help" || arg == "-h") {
      // The first of --help and --version wins, as long as every
      // argument is valid.
      if (result.Action == TCommandLine::TAction::Run) result.Action = TCommandLine::TAction::Help;
      continue;
    }
    if (arg == "--version" || arg == "-v") {
      if (result.Action == TCommandLine::TAction::Run) result.Action = TCommandLine::TAction::Version;
      continue;
    }
    if (arg.size() < 2 || arg[0] != '-' || arg == "--")
      return Error("unexpected argument '" + std::string(arg) + "'");
    auto [name, value, hasEquals] = SplitOption(arg.substr(arg[1] == '-' ? 2 : 1));
    const TQtOption* option = nullptr;
    for (const TQtOption& o : kQtOptions)
      if (o.Name == name) option = &o;
    if (option == nullptr || (hasEquals && !option->ValueAfterEquals))
      return Error("unknown option '" + std::string(arg) + "'");
    result.ToolkitArguments.emplace_back(arg);
    if (option->TakesValue && !hasEquals) {
      if (i + 1 >= argc) return Error("option '" + std::string(arg) + "' needs a value");
      ++i;
      result.ToolkitArguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
  }
  if (request.Folder.empty()) {
    if (!firstExportOption.empty())
      return Error("option '" + firstExportOption + "' works only with --export");
    return result;
  }
  request.Formats = formats.empty()
                        ? std::vector<std::string>(names.Formats.begin(), names.Formats.begin() + 1)
                        : InListOrder(names.Formats, formats);
  if (scaleSeen && !Contains(request.Formats, "png"))
    return Error("--scale is for PNG pictures only, and no --format png is given");
  request.GatesNarrowed = !gates.empty();
  request.Gates = gates.empty() ? kExportGates : InListOrder(kExportGates, gates);
  request.Inputs = inputs.empty() ? kExportInputs : InListOrder(kExportInputs, inputs);
  result.Export = request;
  if (result.Action == TCommandLine::TAction::Run) result.Action = TCommandLine::TAction::Export;
  return result;
}

std::string UsageText(const TCommandLineNames& names) {
  const std::string defaultFormat = names.Formats.empty() ? std::string() : names.Formats.front();
  return "Usage: quorvel [OPTION]... [QT-OPTION]...\n"
         "Shows how logic gates are built from MOSFET transistors.\n"
         "\n"
         "  -h, --help         print this help and exit\n"
         "  -v, --version      print the version and exit\n"
         "\n"
         "Pictures for worksheets, written without opening a window or a display:\n"
         "  --export DIR       write every gate in every input state into DIR\n"
         "                     (made if missing) as GATE-AB.png, A and B being\n"
         "                     0 (switch open) or 1 (closed); also selector.png and\n"
         "                     GATE-truth-table.csv; print each path written\n"
         "  --format FORMAT    " +
         Choices(names.Formats) + "; may be repeated (default " + defaultFormat +
         ")\n"
         "  --scale N          PNG pixels per window pixel, 1 to 4 (default 1)\n"
         "  --gate GATE        only resistor-nand, resistor-nor, cmos-nand or\n"
         "                     cmos-nor (no selector); may be repeated\n"
         "  --inputs AB        only input states AB, such as 10; may be repeated\n"
         "\n"
         "Qt's own options work as in every Qt program, among them:\n"
         "  -platform NAME     the window system: xcb, wayland or offscreen\n"
         "  -style NAME        the widget style, such as Fusion\n"
         "  -reverse           lay the windows out from right to left\n"
         "  -display DISPLAY   the X server to connect to\n"
         "\n"
         "The manual page quorvel(1) lists them all.\n";
}

std::string VersionText() { return "quorvel " QUORVEL_VERSION "\n"; }
