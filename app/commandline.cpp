#include "app/commandline.h"

#include <array>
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

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  TCommandLine result;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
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
    std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    std::string_view value;
    bool hasEquals = false;
    if (const auto eq = name.find('='); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasEquals = true;
    }
    const TQtOption* option = nullptr;
    for (const TQtOption& o : kQtOptions)
      if (o.Name == name) option = &o;
    if (option == nullptr || (hasEquals && !option->ValueAfterEquals))
      return Error("unknown option '" + std::string(arg) + "'");
    if (option->TakesValue && !hasEquals) {
      if (i + 1 >= argc) return Error("option '" + std::string(arg) + "' needs a value");
      ++i;
    }
  }
  return result;
}

std::string UsageText() {
  return "Usage: quorvel [OPTION]... [QT-OPTION]...\n"
         "Shows how logic gates are built from MOSFET transistors.\n"
         "\n"
         "  -h, --help         print this help and exit\n"
         "  -v, --version      print the version and exit\n"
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
