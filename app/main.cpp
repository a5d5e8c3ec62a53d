#include "app/commandline.h"
#include "app/program.h"
#include "export/pictureformats.h"
#include "export/targetpath.h"
#include "gates/gateexport.h"
#include "gates/gateform.h"
#include "gates/gatemode.h"
#include "gates/gateregistry.h"
#include "gates/selector.h"
#include "lab/labexport.h"
#include "lab/labwindow.h"
#include "platform/platform.h"
#include "practice/worksheet.h"
#include "shell/application.h"
#include "shell/runtimefolder.h"
#include "shell/win/console.h"

#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

// The command line's texts in the language of the windows.
std::string CommandLineLanguage(const char* english) {
  return TApplication::Translate("TCommandLine", english).toStdString();
}

// A text of the program's in the language of the windows, before the
// application object exists.
QString ProgramLanguage(const char* context, const char* source) {
  return TApplication::Translate(context, source);
}

void PrintPath(const QString& path) {
  std::fprintf(stdout, "%s\n", path.toLocal8Bit().constData());
  std::fflush(stdout);
}

// --transfer, --timing: the lab's tables and plots; no window is made.
int ExportLab(const TExportRequest& r) {
  TLabExportRequest lab;
  lab.Folder = QString::fromStdString(r.Folder);
  lab.Formats.clear();
  for (const std::string& f : r.Formats)
    if (const auto format = PictureFormatNamed(QString::fromStdString(f))) lab.Formats << *format;
  lab.Scale = r.Scale;
  for (const std::string& g : r.Gates) lab.Gates << QString::fromStdString(g);
  lab.Transfer = r.Transfer;
  lab.Timing = r.Timing;
  lab.Circuit.pullUpOhms = r.PullUpOhms;
  lab.Circuit.loadFarads = r.LoadPicofarads * 1e-12;
  const QString language = TApplication::LanguageInUse();
  lab.Locale = language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
  QString error;
  if (!WriteLabFiles(lab, PrintPath, &error)) {
    std::fprintf(stderr, "quorvel: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

// --export: the windows are made as at start-up, on the offscreen
// platform (no window opens, no display is needed), put into each state
// by their own handlers and drawn into files.
int ExportPictures(const TCommandLine& commandLine, const char* program) {
  const TExportRequest& r = commandLine.Export;
  // The folder first, before the toolkit starts, so that a folder that
  // cannot be made gets its one line alone.
  const QString folder = QString::fromStdString(r.Folder);
  QString why;
  if (!makeFolder(folder, &why)) {
    std::fprintf(stderr, "quorvel: %s\n",
                 folderRefusal(folder, why, ProgramLanguage).toLocal8Bit().constData());
    return 1;
  }

  // The pictures depend on --scale alone, not on a scaling the
  // environment sets for windows on screen.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) qunsetenv(name);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own options as given; the last -platform is the one Qt takes.
  std::vector<std::string> args{program};
  args.insert(args.end(), commandLine.ToolkitArguments.begin(), commandLine.ToolkitArguments.end());
  args.insert(args.end(), {"-platform", "offscreen"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());

  // Qt asks for the session's runtime folder as it starts: a shell without
  // one (root, cron, a container) gets a private one for the export.
  const TRuntimeFolder runtime;
  TApplication app;
  app.Initialize(argc, argv.data());
  if (r.Transfer || r.Timing) return ExportLab(r);
  CreateProgram(app);

  TPictureRequest request;
  request.Folder = folder;
  request.Formats.clear();
  for (const std::string& f : r.Formats)
    if (const auto format = PictureFormatNamed(QString::fromStdString(f))) request.Formats << *format;
  request.Scale = r.Scale;
  for (const std::string& g : r.Gates) request.Gates << QString::fromStdString(g);
  for (const std::string& i : r.Inputs) request.Inputs << QString::fromStdString(i);
  request.WithSelector = !r.GatesNarrowed;
  request.Why = commandLine.Why;

  QString error;
  auto print = [](const QString& path) {
    std::fprintf(stdout, "%s\n", path.toLocal8Bit().constData());
    std::fflush(stdout);
  };
  if (r.Worksheet) {
    TWorksheetRequest sheets;
    sheets.Folder = request.Folder;
    sheets.Gates = request.Gates;
    sheets.Inputs = request.Inputs;
    sheets.Values = r.Values;
    sheets.Paper = r.Paper.empty() ? LocalePaper() : r.Paper == "letter" ? QPageSize::Letter : QPageSize::A4;
    if (!WriteWorksheets(sheets, print, &error)) {
      std::fprintf(stderr, "quorvel: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
    return 0;
  }
  const bool ok = WritePictures(request, *fQuorvel, print, &error);
  if (!ok) {
    std::fprintf(stderr, "quorvel: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

// The names the command line takes, from the tables of the parts that
// own them.
TCommandLineNames CommandLineNames() {
  TCommandLineNames names;
  for (const TPictureFormatRow& row : PictureFormats()) names.Formats.emplace_back(row.Name);
  return names;
}

// A link to the web page may name a gate (index.html?gate=cmos-nand).
// Once the selector shows, that gate is chosen as a click in the selector
// chooses it.
void ChooseGateOfPage() {
  const int gate = GateFileNames().indexOf(TPlatform::current().fromPage("gate"));
  if (gate < 0) return;
  QTimer::singleShot(0, fQuorvel, [gate] { fQuorvel->ChooseGate(gate); });
}

// --lab: once the selector shows (and a page's gate is chosen), the lab
// for the gate it shows, the first where none is.
void OpenLabAtStart() {
  QTimer::singleShot(0, fQuorvel, [] {
    if (fQuorvel->CurrentGate() < 0) fQuorvel->ChooseGate(0);
    if (TGateForm* gate = GateWindow(fQuorvel->CurrentGate())) OpenLab(*gate);
  });
}

}  // namespace

// Every call on a path the user gave answers with an error, not an
// exception; the catch is the one place for anything else the standard
// library throws (memory), so that the program still ends with one line
// and status 1 rather than by a signal.
int main(int argc, char** argv) try {
  // Before any window-system connection, so that these need no display;
  // in the user's language, as the windows are.
  TApplication::UseLanguage(QLocale::system().uiLanguages());
  const TCommandLineNames names = CommandLineNames();
  const TCommandLine commandLine = ParseCommandLine(argc, argv, names, CommandLineLanguage);
  if (commandLine.Action != TCommandLine::TAction::Run) UseParentConsole();
  switch (commandLine.Action) {
    case TCommandLine::TAction::Help:
      std::fputs(UsageText(names, CommandLineLanguage).c_str(), stdout);
      return 0;
    case TCommandLine::TAction::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case TCommandLine::TAction::Error:
      std::fprintf(stderr, "quorvel: %s\n", commandLine.Message.c_str());
      return 2;
    case TCommandLine::TAction::Export:
      // A format the table names but this build cannot write is refused
      // before anything is written.
      for (const std::string& f : commandLine.Export.Formats)
        if (const auto format = PictureFormatNamed(QString::fromStdString(f));
            format && !PictureFormatRow(*format).Available()) {
          std::fprintf(stderr, "quorvel: %s\n",
                       UnavailableFormatReason(*format, ProgramLanguage).toLocal8Bit().constData());
          return 2;
        }
      return ExportPictures(commandLine, argv[0]);
    case TCommandLine::TAction::Run: break;
  }

  TApplication app;
  app.Initialize(argc, argv);
  CreateProgram(app);
  if (commandLine.Why) WhyChoice()->setChecked(true);
  if (commandLine.Practice) PracticeChoice()->setChecked(true);
  ChooseGateOfPage();
  if (commandLine.Lab) OpenLabAtStart();
  return app.Run();
} catch (const std::exception& e) {
  std::fprintf(stderr, "quorvel: %s\n", e.what());
  return 1;
}
