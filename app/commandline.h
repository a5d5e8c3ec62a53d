// The command line, read before the GUI toolkit starts: --help and
// --version answer on standard output without opening a display; --export
// and its options ask for pictures instead of windows; the options of Qt
// itself pass through to it; anything else is an error. Knows nothing of
// Qt, so that it runs where no display can be opened; its texts come in
// the user's language through the translation it is given.
#pragma once

#include "circuit/dcsolver.h"
#include "circuit/netlist.h"

#include <functional>
#include <string>
#include <vector>

// The command line's texts in the user's language: an English text, as
// marked for translation in the context "TCommandLine", in; its
// translation out, in UTF-8. An empty function leaves the texts English.
using TTranslate = std::function<std::string(const char* english)>;

// What --export and the options beside it ask for, checked: every value
// is one of those the help names, each at most once, in the order of the
// help's lists (the order of the files written), whatever the order given.
struct TExportRequest {
  std::string folder;
  // Of TCommandLineNames::Formats ("png", "svg", "pdf"); the first alone
  // unless --format says otherwise.
  std::vector<std::string> formats;
  // Device pixels per window pixel of the PNG pictures.
  int scale = 1;
  // "resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"; all four
  // unless --gate narrows them down.
  std::vector<std::string> gates;
  bool gatesNarrowed = false;
  // "00", "01", "10", "11": switch A then B, 1 closed; all four unless
  // --inputs narrows them down.
  std::vector<std::string> inputs;
  // --worksheet: for each gate a worksheet and its answers as PDF, instead
  // of the pictures; on paper of Paper ("a4", "letter"), or, empty, the
  // size the locale uses.
  bool worksheet = false;
  std::string paper;
  // --values: the worksheets also ask for the output's voltage and the
  // supply's current, which their answers give.
  bool values = false;
  // --transfer, --timing: instead of the pictures, each gate's transfer
  // curves and switching times under the square law, as CSV with their
  // plots; R1 (--r1, for the resistor gates) and C_L (--load) as given.
  bool transfer = false;
  bool timing = false;
  double pullUpOhms = kPullUpOhms;
  double loadPicofarads = 10.0;
};

struct TCommandLine {
  enum class TAction { Run, Help, Version, Export, Error };
  TAction action = TAction::Run;
  // For Error: the one line that says what is wrong, without a newline.
  std::string message;
  // For Export.
  TExportRequest exportRequest;
  // For Run: --practice, the gate windows start with practice on.
  bool practice = false;
  // --why: the gate windows show why their output is what it is from the
  // start; with --export, every picture is drawn a second time so.
  bool why = false;
  // For Run: --lab, the lab opens at start for the gate the selector shows.
  bool lab = false;
  // The arguments that are Qt's own (with their values), in their order:
  // what the toolkit is given when the program exports.
  std::vector<std::string> toolkitArguments;
};

// The names the program's parts give the command line, which knows none
// of them itself.
struct TCommandLineNames {
  // The export formats --format takes, in the order of the files written;
  // the first is the default.
  std::vector<std::string> formats;
};

// The gates --gate takes, by their file names, from the table of gates,
// and the names --inputs takes, in the order of the files written.
inline const std::vector<std::string> kExportGates = [] {
  std::vector<std::string> names;
  for (const GateDefinition& g : gateDefinitions()) names.emplace_back(g.fileName);
  return names;
}();
inline const std::vector<std::string> kExportInputs{"00", "01", "10", "11"};
inline constexpr int kMaxExportScale = 4;
inline const std::vector<std::string> kPaperSizes{"a4", "letter"};
// --load's highest value, in pF.
inline constexpr double kMaxLoadPicofarads = kLabMaxLoadFarads * 1e12;

// Reads argv[1] .. argv[argc - 1]; an error's message is in the language
// of translate.
TCommandLine parseCommandLine(int argc, const char* const* argv, const TCommandLineNames& names,
                              const TTranslate& translate = {});

// What --help prints, ending in a newline, in the language of translate.
std::string usageText(const TCommandLineNames& names, const TTranslate& translate = {});

// A text of the command line in the language of translate, "%1" ... "%9"
// in it replaced by args[0] ... args[8] (once: what args bring in is
// never replaced).
std::string commandLineText(const TTranslate& translate, const char* english,
                            const std::vector<std::string>& args = {});

// What --version prints: "quorvel 1.0" and a newline.
std::string versionText();
