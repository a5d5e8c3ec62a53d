#include "app/commandline.h"
#include "gates/quorvel.h"

#include <cstdio>

int main(int argc, char** argv) {
  // Before any window-system connection, so that these need no display.
  const TCommandLine commandLine = ParseCommandLine(argc, argv);
  switch (commandLine.Action) {
    case TCommandLine::TAction::Help: std::fputs(UsageText().c_str(), stdout); return 0;
    case TCommandLine::TAction::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case TCommandLine::TAction::Error:
      std::fprintf(stderr, "quorvel: %s\n", commandLine.Message.c_str());
      return 2;
    case TCommandLine::TAction::Run: break;
  }

  TApplication app;
  app.Initialize(argc, argv);
  CreateForms(app);
  return app.Run();
}
