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
std::string commandLineLanguage(const char* english) {
  return TApplication::translate("TCommandLine", english).toStdString();
}

// A text of the program's in the language of the windows, before the
// application object exists.
QString programLanguage(const char* context, const char* source) {
  return TApplication::translate(context, source);
}

void printPath(const QString& path) {
  std::fprintf(stdout, "%s\n", path.toLocal8Bit().constData());
  std::fflush(stdout);
}

// --transfer, --timing: the lab's tables and plots; no window is made.
int exportLab(const TExportRequest& r) {
  TLabExportRequest lab;
  lab.folder = QString::fromStdString(r.folder);
  lab.formats.clear();
  for (const std::string& f : r.formats)
    if (const auto format = pictureFormatNamed(QString::fromStdString(f))) lab.formats << *format;
  lab.scale = r.scale;
  for (const std::string& g : r.gates) lab.gates << QString::fromStdString(g);
  lab.transfer = r.transfer;
  lab.timing = r.timing;
  lab.circuit.pullUpOhms = r.pullUpOhms;
  lab.circuit.loadFarads = r.loadPicofarads * 1e-12;
  const QString language = TApplication::languageShown();
  lab.locale = language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
  QString error;
  if (!writeLabFiles(lab, printPath, &error)) {
    std::fprintf(stderr, "quorvel: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

// --export: the windows are made as at start-up, on the offscreen
// platform (no window opens, no display is needed), put into each state
// by their own handlers and drawn into files.
int exportPictures(const TCommandLine& commandLine, const char* program) {
  const TExportRequest& r = commandLine.exportRequest;
  // The folder first, before the toolkit starts, so that a folder that
  // cannot be made gets its one line alone.
  const QString folder = QString::fromStdString(r.folder);
  QString why;
  if (!makeFolder(folder, &why)) {
    std::fprintf(stderr, "quorvel: %s\n",
                 folderRefusal(folder, why, programLanguage).toLocal8Bit().constData());
    return 1;
  }

  // The pictures depend on --scale alone, not on a scaling the
  // environment sets for windows on screen.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) qunsetenv(name);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own options as given; the last -platform is the one Qt takes.
  std::vector<std::string> args{program};
  args.insert(args.end(), commandLine.toolkitArguments.begin(), commandLine.toolkitArguments.end());
  args.insert(args.end(), {"-platform", "offscreen"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());

  // Qt asks for the session's runtime folder as it starts: a shell without
  // one (root, cron, a container) gets a private one for the export.
  const TRuntimeFolder runtime;
  TApplication app;
  app.initialize(argc, argv.data());
  if (r.transfer || r.timing) return exportLab(r);
  createProgram(app);

  TPictureRequest request;
  request.folder = folder;
  request.formats.clear();
  for (const std::string& f : r.formats)
    if (const auto format = pictureFormatNamed(QString::fromStdString(f))) request.formats << *format;
  request.scale = r.scale;
  for (const std::string& g : r.gates) request.gates << QString::fromStdString(g);
  for (const std::string& i : r.inputs) request.inputs << QString::fromStdString(i);
  request.withSelector = !r.gatesNarrowed;
  request.why = commandLine.why;

  QString error;
  auto print = [](const QString& path) {
    std::fprintf(stdout, "%s\n", path.toLocal8Bit().constData());
    std::fflush(stdout);
  };
  if (r.worksheet) {
    TWorksheetRequest sheets;
    sheets.folder = request.folder;
    sheets.gates = request.gates;
    sheets.inputs = request.inputs;
    sheets.values = r.values;
    sheets.paper = r.paper.empty() ? localePaper() : r.paper == "letter" ? QPageSize::Letter : QPageSize::A4;
    if (!writeWorksheets(sheets, print, &error)) {
      std::fprintf(stderr, "quorvel: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
    return 0;
  }
  const bool ok = writePictures(request, *fQuorvel, print, &error);
  if (!ok) {
    std::fprintf(stderr, "quorvel: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

// The names the command line takes, from the tables of the parts that
// own them.
TCommandLineNames commandLineNames() {
  TCommandLineNames names;
  for (const TPictureFormatRow& row : pictureFormats()) names.formats.emplace_back(row.name);
  return names;
}

// A link to the web page may name a gate (index.html?gate=cmos-nand).
// Once the selector shows, that gate is chosen as a click in the selector
// chooses it.
void chooseGateOfPage() {
  const int gate = gateFileNames().indexOf(TPlatform::current().fromPage("gate"));
  if (gate < 0) return;
  QTimer::singleShot(0, fQuorvel, [gate] { fQuorvel->chooseGate(gate); });
}

// --lab: once the selector shows (and a page's gate is chosen), the lab
// for the gate it shows, the first where none is.
void openLabAtStart() {
  QTimer::singleShot(0, fQuorvel, [] {
    if (fQuorvel->CurrentGate() < 0) fQuorvel->chooseGate(0);
    if (TGateForm* gate = gateWindow(fQuorvel->CurrentGate())) openLab(*gate);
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
  TApplication::useLanguage(QLocale::system().uiLanguages());
  const TCommandLineNames names = commandLineNames();
  const TCommandLine commandLine = parseCommandLine(argc, argv, names, commandLineLanguage);
  if (commandLine.action != TCommandLine::TAction::Run) useParentConsole();
  switch (commandLine.action) {
    case TCommandLine::TAction::Help:
      std::fputs(usageText(names, commandLineLanguage).c_str(), stdout);
      return 0;
    case TCommandLine::TAction::Version: std::fputs(versionText().c_str(), stdout); return 0;
    case TCommandLine::TAction::Error:
      std::fprintf(stderr, "quorvel: %s\n", commandLine.message.c_str());
      return 2;
    case TCommandLine::TAction::Export:
      // A format the table names but this build cannot write is refused
      // before anything is written.
      for (const std::string& f : commandLine.exportRequest.formats)
        if (const auto format = pictureFormatNamed(QString::fromStdString(f));
            format && !pictureFormatRow(*format).available()) {
          std::fprintf(stderr, "quorvel: %s\n",
                       unavailableFormatReason(*format, programLanguage).toLocal8Bit().constData());
          return 2;
        }
      return exportPictures(commandLine, argv[0]);
    case TCommandLine::TAction::Run: break;
  }

  TApplication app;
  app.initialize(argc, argv);
  createProgram(app);
  if (commandLine.why) whyChoice()->setChecked(true);
  if (commandLine.practice) practiceChoice()->setChecked(true);
  chooseGateOfPage();
  if (commandLine.lab) openLabAtStart();
  return app.run();
} catch (const std::exception& e) {
  std::fprintf(stderr, "quorvel: %s\n", e.what());
  return 1;
}
