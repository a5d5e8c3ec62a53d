// The command line, read before the GUI toolkit starts: --help and
// --version answer on standard output without opening a display; the
// options of Qt itself pass through to it; anything else is an error.
// Knows nothing of Qt, so that it runs where no display can be opened.
#pragma once

#include <string>

struct TCommandLine {
  enum class TAction { Run, Help, Version, Error };
  TAction Action = TAction::Run;
  // For Error: the one line that says what is wrong, without a newline.
  std::string Message;
};

// Reads argv[1] .. argv[argc - 1].
TCommandLine ParseCommandLine(int argc, const char* const* argv);

// What --help prints, ending in a newline.
std::string UsageText();

// What --version prints: "quorvel 1.0" and a newline.
std::string VersionText();
