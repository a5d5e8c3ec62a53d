// The command line as the program reads it before Qt starts: which
// arguments are ours, which are Qt's and pass through, which are errors.
#include "app/commandline.h"
#include "export/pictureformats.h"

#include <QtTest>

#include <string>
#include <vector>

// Lets the action be the type of a test data column. It must stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TCommandLine::TAction)

namespace {

// The names the program hands the parser: the export formats from their
// table.
TCommandLineNames joinNames() {
  // Only the export formats are passed in. The gate names are not, although the parser checks them
  // too, as the unknown gate rows below show.
  TCommandLineNames names;
  for (const QString& f : pictureFormatNames()) names.formats.push_back(f.toStdString());
  return names;
}

TCommandLine parseArgs(const QStringList& args) {
  // Owns the characters that argv points to. It must be complete before any pointer is taken: a
  // later push_back could move the strings and leave the pointers dangling.
  std::vector<std::string> owned{"quorvel"};
  for (const QString& a : args) owned.push_back(a.toStdString());
  std::vector<const char*> argv;
  for (const std::string& s : owned) argv.push_back(s.c_str());
  // Ends the array with a null pointer, as the argv of main ends. It isn't counted: for two
  // arguments the count passed is 3, the program name included.
  argv.push_back(nullptr);
  // The strings in owned die when this function returns, so the result has to carry copies and not
  // pointers into argv.
  return parseCommandLine(static_cast<int>(owned.size()), argv.data(), joinNames());
}

// In the selector's order, which is also the order in which a request lists its gates, whatever
// the order on the command line.
const QStringList kAllGates{"resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"};

}  // namespace

// Most tests come in pairs: a _data function fills a table of command lines with the expected
// result, and its partner parses one row per run. Each row is parsed from scratch, so rows can be
// added or moved freely.
class TestCommandLine : public QObject {
  Q_OBJECT
private slots:
  void parse_data();
  void parse();
  void errorNamesTheArgument_data();
  void errorNamesTheArgument();
  void texts();
  void exportRequest_data();
  void exportRequest();
  void exportErrors_data();
  void exportErrors();
  void toolkitArguments();
  void worksheetRequest_data();
  void worksheetRequest();
  void labRequest_data();
  void labRequest();
  void why_data();
  void why();
};

// These rows fix only the action, and whether there is a message at all. The exact wording is
// checked by errorNamesTheArgument and exportErrors.
void TestCommandLine::parse_data() {
  using A = TCommandLine::TAction;
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<A>("action");
  QTest::newRow("nothing") << QStringList{} << A::Run;
  QTest::newRow("--help") << QStringList{"--help"} << A::Help;
  QTest::newRow("-h") << QStringList{"-h"} << A::Help;
  QTest::newRow("--version") << QStringList{"--version"} << A::Version;
  QTest::newRow("-v") << QStringList{"-v"} << A::Version;
  QTest::newRow("the first of help and version wins") << QStringList{"--version", "--help"} << A::Version;
  // The parser has to know that -platform takes a value. Otherwise "xcb" would count as a plain
  // argument, which is an error.
  QTest::newRow("help after Qt options") << QStringList{"-platform", "xcb", "--help"} << A::Help;
  // Qt's own, with one dash or two, with their values.
  QTest::newRow("-reverse") << QStringList{"-reverse"} << A::Run;
  // Qt's options are taken with one dash or two. The program's own long options need two, see
  // "-export" among the export errors.
  QTest::newRow("--reverse") << QStringList{"--reverse"} << A::Run;
  QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << A::Run;
  QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << A::Run;
  QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << A::Run;
  // The form with "=" is accepted only for some of Qt's options, here -style, --stylesheet and
  // -qmljsdebugger; for -platform it is an error further down.
  QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << A::Run;
  QTest::newRow("--stylesheet=a.qss") << QStringList{"--stylesheet=a.qss"} << A::Run;
  QTest::newRow("-qmljsdebugger=port:1234") << QStringList{"-qmljsdebugger=port:1234"} << A::Run;
  QTest::newRow("window options") << QStringList{"-qwindowgeometry", "300x200+0+0",
                                                 "-qwindowtitle",    "T",
                                                 "-qwindowicon",     "i"}
                                  << A::Run;
  QTest::newRow("X11 options") << QStringList{"-display", ":0",      "-name",   "n",    "-visual",
                                              "33",       "-nograb", "-dograb", "-sync"}
                               << A::Run;
  QTest::newRow("X11 spellings of the window options")
      << QStringList{"-geometry", "300x200", "-title", "T", "-icon", "i"} << A::Run;
  QTest::newRow("plugin options") << QStringList{"-plugin",        "p",   "-platformpluginpath", "/x",
                                                 "-platformtheme", "gtk3"}
                                  << A::Run;
  QTest::newRow("session, widget count, testability")
      << QStringList{"-session", "s_k", "-widgetcount", "-testability"} << A::Run;
  // A value that looks like an option is still the option's value.
  QTest::newRow("value that starts with a dash") << QStringList{"-qwindowtitle", "--help"} << A::Run;
  // Errors, even together with --help: a typing error should not go unseen.
  QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << A::Error;
  QTest::newRow("unknown short option") << QStringList{"-x"} << A::Error;
  // The whole line is read before help is granted, so an error after --help still wins.
  QTest::newRow("unknown option next to --help") << QStringList{"--help", "--frobnicate"} << A::Error;
  QTest::newRow("a plain argument") << QStringList{"file.txt"} << A::Error;
  QTest::newRow("a lone dash") << QStringList{"-"} << A::Error;
  QTest::newRow("a double dash") << QStringList{"--"} << A::Error;
  // An empty argument, such as an unset shell variable in quotes leaves behind, is refused and not
  // skipped.
  QTest::newRow("an empty argument") << QStringList{""} << A::Error;
  QTest::newRow("Qt option without its value") << QStringList{"-platform"} << A::Error;
  QTest::newRow("--style without its value") << QStringList{"--style"} << A::Error;
  QTest::newRow("= on an option Qt reads no = for") << QStringList{"-platform=xcb"} << A::Error;
  QTest::newRow("= on a flag") << QStringList{"-reverse=1"} << A::Error;
  // Names must match in full: "-reversed" is not "-reverse" with something added.
  QTest::newRow("a Qt option's name as a prefix") << QStringList{"-reversed"} << A::Error;
  QTest::newRow("triple dash") << QStringList{"---reverse"} << A::Error;
  QTest::newRow("help with a value") << QStringList{"--help=all"} << A::Error;
  // --practice doesn't change the action: the program runs as usual, and Qt options may stand
  // beside it.
  QTest::newRow("--practice") << QStringList{"--practice", "-reverse"} << A::Run;
  QTest::newRow("--practice with a value") << QStringList{"--practice=1"} << A::Error;
  // Worksheets are a kind of export and have no action of their own; the request's worksheet flag
  // tells them apart.
  QTest::newRow("worksheets") << QStringList{"--export", "d", "--worksheet"} << A::Export;
  QTest::newRow("--why") << QStringList{"--why"} << A::Run;
  QTest::newRow("--why with a value") << QStringList{"--why=1"} << A::Error;
}

void TestCommandLine::why_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("why");
  QTest::addColumn<TCommandLine::TAction>("action");
  using A = TCommandLine::TAction;
  QTest::newRow("alone") << QStringList{"--why"} << true << A::Run;
  QTest::newRow("without") << QStringList{"-reverse"} << false << A::Run;
  QTest::newRow("with Qt options") << QStringList{"-platform", "xcb", "--why"} << true << A::Run;
  // --why is a flag beside the action, so it must survive an --export on either side of it.
  QTest::newRow("before --export") << QStringList{"--why", "--export", "d"} << true << A::Export;
  QTest::newRow("after --export") << QStringList{"--export", "d", "--gate", "cmos-nor", "--why"} << true
                                  << A::Export;
  QTest::newRow("plain export") << QStringList{"--export", "d"} << false << A::Export;
}

// --why starts the program with the view on, or draws each exported
// picture once more with it; it is not one of Qt's options.
void TestCommandLine::why() {
  QFETCH(QStringList, args);
  QFETCH(bool, why);
  QFETCH(TCommandLine::TAction, action);
  const TCommandLine c = parseArgs(args);
  QCOMPARE(c.action, action);
  QCOMPARE(c.why, why);
  // Had --why stayed in this list, it would be handed to Qt, which doesn't know it.
  QVERIFY(std::find(c.toolkitArguments.begin(), c.toolkitArguments.end(), "--why") ==
          c.toolkitArguments.end());
}

void TestCommandLine::parse() {
  QFETCH(QStringList, args);
  QFETCH(TCommandLine::TAction, action);
  const TCommandLine c = parseArgs(args);
  QCOMPARE(c.action, action);
  // The message is set exactly when the action is Error, so either one can be used to detect a
  // failed parse.
  QCOMPARE(c.message.empty(), action != TCommandLine::TAction::Error);
}

void TestCommandLine::errorNamesTheArgument_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  const QString tail = QStringLiteral("; try 'quorvel --help'");
  // Two unknown options follow a valid one: the valid one is passed over, the first wrong one is
  // named, and the second goes unmentioned.
  QTest::newRow("unknown option") << QStringList{"-reverse", "--frobnicate", "--nonsense"}
                                  << "unknown option '--frobnicate'" + tail;
  QTest::newRow("plain argument") << QStringList{"gate"} << "unexpected argument 'gate'" + tail;
  QTest::newRow("missing value") << QStringList{"-reverse", "-display"}
                                 << "option '-display' needs a value" + tail;
}

// One line that names the first wrong argument and points to --help.
void TestCommandLine::errorNamesTheArgument() {
  QFETCH(QStringList, args);
  QFETCH(QString, message);
  QCOMPARE(QString::fromStdString(parseArgs(args).message), message);
}

void TestCommandLine::texts() {
  // QUORVEL_VERSION has to be a macro for a string literal, because it is joined to its neighbours
  // at compile time.
  QCOMPARE(QString::fromStdString(versionText()), QStringLiteral("quorvel " QUORVEL_VERSION "\n"));
  const QString usage = QString::fromStdString(usageText(joinNames()));
  QVERIFY(usage.startsWith(QStringLiteral("Usage: quorvel ")));
  QVERIFY(usage.endsWith(QLatin1Char('\n')));
  // Every option the help names is one the program takes.
  static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z0-9-]*)"));
  auto it = option.globalMatch(usage);
  int seen = 0;
  while (it.hasNext()) {
    const QString name = it.next().captured(1);
    // Alone, or with the value it takes; the export options beside
    // --export, with a value of the kind they take.
    const QString sample = name == QLatin1String("--scale")    ? QStringLiteral("2")
                           : name == QLatin1String("--format") ? QStringLiteral("pdf")
                           : name == QLatin1String("--gate")   ? QStringLiteral("cmos-nor")
                           : name == QLatin1String("--inputs") ? QStringLiteral("01")
                           : name == QLatin1String("--paper")  ? QStringLiteral("a4")
                           : name == QLatin1String("--r1")     ? QStringLiteral("2200")
                           : name == QLatin1String("--load")   ? QStringLiteral("47")
                                                               : QStringLiteral("x");
    // An option passes if at least one of these lines accepts it. Most need company: --scale
    // passes with --export and "2", --values with --worksheet and no value, --paper with
    // --worksheet and "a4", --load with --timing and "47". A new option that needs other company
    // needs a line here, and a sample above if "x" is no valid value.
    QVERIFY2(
        parseArgs({name}).action != TCommandLine::TAction::Error ||
            parseArgs({name, sample}).action != TCommandLine::TAction::Error ||
            parseArgs({QStringLiteral("--export"), QStringLiteral("d"), name, sample}).action !=
                TCommandLine::TAction::Error ||
            parseArgs({QStringLiteral("--export"), QStringLiteral("d"), name}).action !=
                TCommandLine::TAction::Error ||
            parseArgs({QStringLiteral("--export"), QStringLiteral("d"), QStringLiteral("--worksheet"), name})
                    .action != TCommandLine::TAction::Error ||
            parseArgs({QStringLiteral("--export"), QStringLiteral("d"), QStringLiteral("--worksheet"), name,
                       sample})
                    .action != TCommandLine::TAction::Error ||
            parseArgs(
                {QStringLiteral("--export"), QStringLiteral("d"), QStringLiteral("--timing"), name, sample})
                    .action != TCommandLine::TAction::Error,
        qPrintable(name));
    ++seen;
  }
  // Without this check, a help text in which the pattern finds nothing would skip the loop and
  // pass.
  QVERIFY(seen > 0);
  // It names every gate --gate takes, and every kind of file the export
  // writes.
  for (const GateDefinition& g : gateDefinitions())
    QVERIFY2(usage.contains(QLatin1String(g.fileName)), g.fileName.data());
  for (const char* file : {"GATE-AB.png", "selector.png", "GATE-truth-table.csv", "GATE-voltages.csv"})
    QVERIFY2(usage.contains(QLatin1String(file)), file);
}

void TestCommandLine::exportRequest_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QStringList>("formats");
  QTest::addColumn<int>("scale");
  QTest::addColumn<QStringList>("gates");
  // Whether --gate was given at all; narrowing the inputs leaves it false.
  QTest::addColumn<bool>("narrowed");
  QTest::addColumn<QStringList>("inputs");
  const QStringList allGates{"resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"};
  // The first digit is switch A and the second is B, so "10" means A closed and B open.
  const QStringList allInputs{"00", "01", "10", "11"};
  QTest::newRow("defaults") << QStringList{"--export", "/tmp/x"} << "/tmp/x" << QStringList{"png"} << 1
                            << allGates << false << allInputs;
  // Repeated --format options add up and come out in a fixed order: svg then png on the command
  // line gives png, svg.
  QTest::newRow("with =") << QStringList{"--export=out", "--format=svg", "--format=png", "--scale=3"} << "out"
                          << QStringList{"png", "svg"} << 3 << allGates << false << allInputs;
  QTest::newRow("formats in the help's order, once each")
      << QStringList{"--format", "pdf", "--export", "d", "--format", "png", "--format", "pdf"} << "d"
      << QStringList{"png", "pdf"} << 1 << allGates << false << allInputs;
  QTest::newRow("all three formats") << QStringList{"--export", "d",   "--format", "svg",
                                                    "--format", "png", "--format", "pdf"}
                                     << "d" << QStringList{"png", "svg", "pdf"} << 1 << allGates << false
                                     << allInputs;
  QTest::newRow("scale 1 and 4 are the ends") << QStringList{"--export", "d", "--scale", "4"} << "d"
                                              << QStringList{"png"} << 4 << allGates << false << allInputs;
  QTest::newRow("gates narrowed, in the selector's order")
      << QStringList{"--export", "d", "--gate", "cmos-nor", "--gate", "resistor-nand", "--gate", "cmos-nor"}
      << "d" << QStringList{"png"} << 1 << QStringList{"resistor-nand", "cmos-nor"} << true << allInputs;
  // Repeated --inputs add up and are sorted like the gates: 11 then 01 gives 01, 11.
  QTest::newRow("inputs narrowed") << QStringList{"--export", "d", "--inputs", "11", "--inputs", "01"} << "d"
                                   << QStringList{"png"} << 1 << allGates << false << QStringList{"01", "11"};
  // --export takes the next argument whatever it looks like, so this exports to a folder named
  // "--help" and shows no help.
  QTest::newRow("a folder that looks like an option")
      << QStringList{"--export", "--help"} << "--help" << QStringList{"png"} << 1 << allGates << false
      << allInputs;
  QTest::newRow("Qt options beside") << QStringList{"-reverse", "--export", "d", "-style", "fusion"} << "d"
                                     << QStringList{"png"} << 1 << allGates << false << allInputs;
}

void TestCommandLine::exportRequest() {
  QFETCH(QStringList, args);
  const TCommandLine c = parseArgs(args);
  QCOMPARE(c.action, TCommandLine::TAction::Export);
  // Turns the request's standard strings into a QStringList, because QTEST needs the same type as
  // the data column.
  auto list = [](const std::vector<std::string>& v) {
    QStringList l;
    for (const std::string& s : v) l << QString::fromStdString(s);
    return l;
  };
  QTEST(QString::fromStdString(c.exportRequest.folder), "folder");
  QTEST(list(c.exportRequest.formats), "formats");
  QTEST(c.exportRequest.scale, "scale");
  QTEST(list(c.exportRequest.gates), "gates");
  QTEST(c.exportRequest.gatesNarrowed, "narrowed");
  QTEST(list(c.exportRequest.inputs), "inputs");
}

void TestCommandLine::exportErrors_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  const QString tail = QStringLiteral("; try 'quorvel --help'");
  // %1 stands for the value as it was typed; each row fills it in with arg(), and the message must
  // quote it unchanged.
  const QString scale = QStringLiteral("--scale takes a whole number from 1 to 4, not '%1'") + tail;
  const QString inputs = QStringLiteral(
                             "--inputs takes the states of switches A and B, each 0 (open) or 1 (closed), "
                             "such as 10, not '%1'") +
                         tail;
  QTest::newRow("--export without a folder")
      << QStringList{"--export"} << "option '--export' needs a value" + tail;
  // An empty value differs from a missing one and has its own message: "--export=" supplies a
  // value, but one that names no folder.
  QTest::newRow("--export with an empty folder")
      << QStringList{"--export="} << "option '--export' needs a folder" + tail;
  // --format, --gate and --inputs may be repeated because they collect values. Options that hold a
  // single value refuse a second one, even an equal one, as "scale twice" shows.
  QTest::newRow("--export twice") << QStringList{"--export", "a", "--export", "b"}
                                  << "option '--export' given twice" + tail;
  QTest::newRow("unknown format") << QStringList{"--export", "d", "--format", "gif"}
                                  << "unknown format 'gif' for --format: choose png, svg or pdf" + tail;
  // Values are matched with their case, so "PNG" is not png; "A4" for --paper is refused in the
  // same way.
  QTest::newRow("format in capitals") << QStringList{"--export", "d", "--format", "PNG"}
                                      << "unknown format 'PNG' for --format: choose png, svg or pdf" + tail;
  QTest::newRow("--format without a value")
      << QStringList{"--export", "d", "--format"} << "option '--format' needs a value" + tail;
  QTest::newRow("scale 0") << QStringList{"--export", "d", "--scale", "0"} << scale.arg("0");
  QTest::newRow("scale 5") << QStringList{"--export", "d", "--scale", "5"} << scale.arg("5");
  // "-1" is taken as the value of --scale although it starts with a dash, so the message is about
  // the range and not about a missing value.
  QTest::newRow("scale -1") << QStringList{"--export", "d", "--scale", "-1"} << scale.arg("-1");
  QTest::newRow("scale 1.5") << QStringList{"--export", "d", "--scale", "1.5"} << scale.arg("1.5");
  // The number must make up the whole value: reading the 2 and dropping the "x" would wrongly
  // accept this.
  QTest::newRow("scale 2x") << QStringList{"--export", "d", "--scale", "2x"} << scale.arg("2x");
  QTest::newRow("scale empty") << QStringList{"--export", "d", "--scale="} << scale.arg("");
  // Twenty nines don't fit in 64 bits. The value has to be refused, not wrapped round or cut to
  // something that might land between 1 and 4.
  QTest::newRow("scale huge") << QStringList{"--export", "d", "--scale", "99999999999999999999"}
                              << scale.arg("99999999999999999999");
  QTest::newRow("scale twice") << QStringList{"--export", "d", "--scale", "2", "--scale", "2"}
                               << "option '--scale' given twice" + tail;
  // PNG is the default format, so --scale alone is fine. It fails only when the formats given
  // leave PNG out.
  QTest::newRow("scale without PNG") << QStringList{"--export", "d", "--format", "svg", "--scale", "2"}
                                     << "--scale is for PNG pictures only, and no --format png is given" +
                                            tail;
  QTest::newRow("unknown gate")
      << QStringList{"--export", "d", "--gate", "nand"}
      << "unknown gate 'nand' for --gate: choose resistor-nand, resistor-nor, cmos-nand or cmos-nor" + tail;
  // The export writes a selector picture too, but --gate takes only the names of the four gates.
  QTest::newRow("the selector is no gate")
      << QStringList{"--export", "d", "--gate", "selector"}
      << "unknown gate 'selector' for --gate: choose resistor-nand, resistor-nor, cmos-nand or cmos-nor" +
             tail;
  QTest::newRow("inputs 2") << QStringList{"--export", "d", "--inputs", "12"} << inputs.arg("12");
  QTest::newRow("inputs one digit") << QStringList{"--export", "d", "--inputs", "1"} << inputs.arg("1");
  QTest::newRow("inputs three digits")
      << QStringList{"--export", "d", "--inputs", "101"} << inputs.arg("101");
  QTest::newRow("--format without --export")
      << QStringList{"--format", "svg"} << "option '--format' works only with --export" + tail;
  QTest::newRow("--gate without --export")
      << QStringList{"-reverse", "--gate", "cmos-nor"} << "option '--gate' works only with --export" + tail;
  // A single dash doesn't make it --export, so the argument is reported as an unknown option.
  QTest::newRow("single dash is not ours")
      << QStringList{"-export", "d"} << "unknown option '-export'" + tail;
  QTest::newRow("unknown paper") << QStringList{"--export", "d", "--worksheet", "--paper", "A4"}
                                 << "unknown paper 'A4' for --paper: choose a4 or letter" + tail;
  QTest::newRow("paper twice") << QStringList{"--export", "d", "--worksheet", "--paper=a4", "--paper=a4"}
                               << "option '--paper' given twice" + tail;
  QTest::newRow("paper without --worksheet") << QStringList{"--export", "d", "--paper", "letter"}
                                             << "option '--paper' works only with --worksheet" + tail;
  // --paper needs both --worksheet and --export. With both absent the nearer one, --worksheet, is
  // named; once --worksheet is there, the message asks for --export.
  QTest::newRow("paper alone") << QStringList{"--paper", "letter"}
                               << "option '--paper' works only with --worksheet" + tail;
  // Two options lack their partner here, and the message is about the first one typed.
  QTest::newRow("paper before --format, neither with --export")
      << QStringList{"--paper=a4", "--format", "svg"}
      << "option '--paper' works only with --worksheet" + tail;
  QTest::newRow("values without --worksheet")
      << QStringList{"--export", "d", "--values"} << "option '--values' works only with --worksheet" + tail;
  QTest::newRow("values alone") << QStringList{"--values"}
                                << "option '--values' works only with --worksheet" + tail;
  QTest::newRow("paper and --worksheet without --export")
      << QStringList{"--paper", "a4", "--worksheet"} << "option '--paper' works only with --export" + tail;
  QTest::newRow("--worksheet without --export") << QStringList{"--worksheet", "--gate", "cmos-nor"}
                                                << "option '--worksheet' works only with --export" + tail;
  QTest::newRow("--worksheet alone") << QStringList{"--worksheet"}
                                     << "option '--worksheet' works only with --export" + tail;
  // An explicit --format is refused even when it asks for pdf, the very kind of file worksheets
  // are.
  QTest::newRow("--worksheet with --format")
      << QStringList{"--export", "d", "--worksheet", "--format", "pdf"}
      << "--worksheet writes PDF files; option '--format' does not go with it" + tail;
  // The conflict is found although --scale comes first: how options go together can only be judged
  // once the whole line has been read.
  QTest::newRow("--worksheet with --scale")
      << QStringList{"--export", "d", "--scale", "2", "--worksheet"}
      << "--worksheet writes PDF files; option '--scale' does not go with it" + tail;
  QTest::newRow("--practice with --export")
      << QStringList{"--practice", "--export", "d"}
      << "option '--practice' is for the windows and does not go with --export" + tail;
  // --help wins over a correct --export, but not over a wrong value: the error is reported instead
  // of the help.
  QTest::newRow("a wrong value beside --help")
      << QStringList{"--help", "--export", "d", "--scale", "9"} << scale.arg("9");

  const QString r1 = QStringLiteral("--r1 takes ohms from 1000 to 100000, not '%1'") + tail;
  const QString load = QStringLiteral("--load takes picofarads from 0 to 1000, not '%1'") + tail;
  // Valid beginnings that the rows below extend, so that the added part is the only thing wrong
  // with the line.
  const QStringList transfer{"--export", "d", "--transfer"}, timing{"--export", "d", "--timing"};
  QTest::newRow("--transfer without --export")
      << QStringList{"--transfer"} << "option '--transfer' works only with --export" + tail;
  QTest::newRow("--timing without --export")
      << QStringList{"--timing", "--load", "10"} << "option '--timing' works only with --export" + tail;
  QTest::newRow("--r1 without --export")
      << QStringList{"--r1", "2200"} << "option '--r1' works only with --export" + tail;
  QTest::newRow("--load without --export")
      << QStringList{"--load=47"} << "option '--load' works only with --export" + tail;
  // 999 and 100001 lie one ohm outside the range; labRequest accepts 1000 and 100000 themselves.
  QTest::newRow("r1 below range") << transfer + QStringList{"--r1", "999"} << r1.arg("999");
  QTest::newRow("r1 above range") << timing + QStringList{"--r1", "100001"} << r1.arg("100001");
  QTest::newRow("r1 with a unit") << transfer + QStringList{"--r1", "2k2"} << r1.arg("2k2");
  // Every comparison with NaN is false, so a test for "below the minimum or above the maximum"
  // alone would let it through.
  QTest::newRow("r1 not a number") << transfer + QStringList{"--r1=nan"} << r1.arg("nan");
  QTest::newRow("r1 infinite") << transfer + QStringList{"--r1=inf"} << r1.arg("inf");
  QTest::newRow("r1 empty") << transfer + QStringList{"--r1="} << r1.arg("");
  // A leading plus is refused, although one inside the exponent is allowed: labRequest takes
  // "4.7E+4".
  QTest::newRow("r1 with a sign") << transfer + QStringList{"--r1=+2200"} << r1.arg("+2200");
  QTest::newRow("r1 with a comma") << transfer + QStringList{"--r1", "2,2e3"} << r1.arg("2,2e3");
  QTest::newRow("r1 with a blank") << transfer + QStringList{"--r1", "2200 "} << r1.arg("2200 ");
  QTest::newRow("r1 a bare exponent") << transfer + QStringList{"--r1", "2e"} << r1.arg("2e");
  // There is no digit here. Read as 0 it would fall inside the load's range and be accepted, so
  // the form has to be checked as well as the range.
  QTest::newRow("load a lone point") << timing + QStringList{"--load", "."} << load.arg(".");
  QTest::newRow("r1 twice") << transfer + QStringList{"--r1", "2200", "--r1", "2200"}
                            << "option '--r1' given twice" + tail;
  QTest::newRow("load negative") << timing + QStringList{"--load", "-1"} << load.arg("-1");
  // Loads may have decimals, so the limit applies to the value as given: rounding or cutting
  // 1000.5 to 1000 first would hide the error.
  QTest::newRow("load above range") << timing + QStringList{"--load", "1000.5"} << load.arg("1000.5");
  QTest::newRow("load twice") << timing + QStringList{"--load", "1", "--load", "2"}
                              << "option '--load' given twice" + tail;
  // Fails only because no resistor gate is left. With one among the chosen gates --r1 is accepted,
  // as a row of labRequest shows.
  QTest::newRow("r1 for CMOS gates only")
      << transfer + QStringList{"--gate", "cmos-nand", "--gate", "cmos-nor", "--r1", "2200"}
      << "--r1 sets R1 of the resistor gates, and only CMOS gates are chosen" + tail;
  QTest::newRow("r1 without the curves") << QStringList{"--export", "d", "--r1", "2200"}
                                         << "option '--r1' works only with --transfer or --timing" + tail;
  // The load matters only to the timing curves, while --r1 goes with either kind; hence the two
  // different messages for lines that lack their curves.
  QTest::newRow("load without timing")
      << transfer + QStringList{"--load", "47"} << "option '--load' works only with --timing" + tail;
  QTest::newRow("curves with worksheets")
      << transfer + QStringList{"--worksheet"}
      << "--worksheet writes PDF files; option '--transfer' does not go with it" + tail;
  // Curves can't be narrowed to switch states, so --inputs is refused and not silently ignored.
  QTest::newRow("curves with inputs") << timing + QStringList{"--inputs", "01"}
                                      << "option '--inputs' does not go with --transfer or --timing" + tail;
  QTest::newRow("curves with why") << transfer + QStringList{"--why"}
                                   << "option '--why' does not go with --transfer or --timing" + tail;
}

// One line that names the wrong value and what is expected.
void TestCommandLine::exportErrors() {
  QFETCH(QStringList, args);
  const TCommandLine c = parseArgs(args);
  QCOMPARE(c.action, TCommandLine::TAction::Error);
  // Compares the whole message, so any change to the parser's wording, even in the closing hint,
  // has to be made in these rows too.
  QTEST(QString::fromStdString(c.message), "message");
}

// What the toolkit gets when the program exports: Qt's options with their
// values, ours taken out; --help still wins over --export.
void TestCommandLine::toolkitArguments() {
  const TCommandLine c =
      parseArgs({"-style", "fusion", "--export", "d", "--gate", "cmos-nand", "-reverse", "-platform", "xcb"});
  QCOMPARE(c.action, TCommandLine::TAction::Export);
  // The remaining options keep their order, and each value stays right behind its option. The
  // program's name is not in the list.
  QCOMPARE(c.toolkitArguments,
           (std::vector<std::string>{"-style", "fusion", "-reverse", "-platform", "xcb"}));
  QCOMPARE(parseArgs({"--export", "d", "--help"}).action, TCommandLine::TAction::Help);
}

void TestCommandLine::worksheetRequest_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("worksheet");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<QStringList>("gates");
  QTest::addColumn<bool>("values");
  // An empty paper means that none was asked for; the parser leaves the choice open and puts no
  // default in the request.
  QTest::newRow("pictures") << QStringList{"--export", "d"} << false << "" << QStringList(kAllGates) << false;
  QTest::newRow("worksheets, the locale's paper")
      << QStringList{"--export", "d", "--worksheet"} << true << "" << QStringList(kAllGates) << false;
  // --worksheet and --paper come before --export here and are still accepted: only the presence of
  // the partner counts, not its position.
  QTest::newRow("letter, one gate") << QStringList{"--worksheet", "--paper=letter", "--gate", "cmos-nor",
                                                   "--export=d"}
                                    << true << "letter" << QStringList{"cmos-nor"} << false;
  QTest::newRow("a4") << QStringList{"--export", "d", "--paper", "a4", "--worksheet"} << true << "a4"
                      << QStringList(kAllGates) << false;
  QTest::newRow("with the values") << QStringList{"--values", "--export", "d", "--worksheet"} << true << ""
                                   << QStringList(kAllGates) << true;
}

void TestCommandLine::worksheetRequest() {
  QFETCH(QStringList, args);
  const TCommandLine c = parseArgs(args);
  QCOMPARE(c.action, TCommandLine::TAction::Export);
  QTEST(c.exportRequest.worksheet, "worksheet");
  QTEST(QString::fromStdString(c.exportRequest.paper), "paper");
  QStringList gates;
  for (const std::string& g : c.exportRequest.gates) gates << QString::fromStdString(g);
  QTEST(gates, "gates");
  QTEST(c.exportRequest.values, "values");
  // No row gives --practice, so the flag must stay false for every export.
  QVERIFY(!c.practice);
}

void TestCommandLine::labRequest_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("transfer");
  QTest::addColumn<bool>("timing");
  QTest::addColumn<double>("ohms");
  QTest::addColumn<double>("picofarads");
  QTest::addColumn<QStringList>("gates");
  // Without --r1 and --load the request holds 10000 ohms and 10 picofarads.
  QTest::newRow("transfer, defaults") << QStringList{"--export", "d", "--transfer"} << true << false
                                      << 10000.0 << 10.0 << QStringList(kAllGates);
  QTest::newRow("both, R1 and load") << QStringList{"--timing", "--load=220", "--export",  "d",
                                                    "--r1",     "47000",      "--transfer"}
                                     << true << true << 47000.0 << 220.0 << QStringList(kAllGates);
  // "2.2e3" is read as 2200. The gates come out in the selector's order, resistor-nand first, and
  // the one resistor gate is enough to allow --r1.
  QTest::newRow("R1 in decimals, a resistor gate among CMOS")
      << QStringList{"--export",      "d",    "--transfer", "--gate", "cmos-nor", "--gate",
                     "resistor-nand", "--r1", "2.2e3"}
      << true << false << 2200.0 << 10.0 << QStringList{"resistor-nand", "cmos-nor"};
  // ".5" gives 0.5 and "4.7E+4" gives 47000: a number may start with the point, and the exponent
  // may have a capital E and a sign.
  QTest::newRow("decimals without a leading digit")
      << QStringList{"--export", "d", "--timing", "--load", ".5", "--r1", "4.7E+4"} << false << true
      << 47000.0 << 0.5 << QStringList(kAllGates);
  // Both ends belong to the range, so 1000 ohms and a load of 0 are accepted here, and 100000 and
  // 1000 in the next row.
  QTest::newRow("the range's ends") << QStringList{"--export", "d", "--timing", "--r1", "1000", "--load", "0"}
                                    << false << true << 1000.0 << 0.0 << QStringList(kAllGates);
  QTest::newRow("the range's other ends")
      << QStringList{"--export", "d", "--timing", "--r1", "100000", "--load", "1000"} << false << true
      << 100000.0 << 1000.0 << QStringList(kAllGates);
}

void TestCommandLine::labRequest() {
  QFETCH(QStringList, args);
  const TCommandLine c = parseArgs(args);
  QCOMPARE(c.action, TCommandLine::TAction::Export);
  QTEST(c.exportRequest.transfer, "transfer");
  QTEST(c.exportRequest.timing, "timing");
  // Qt compares doubles with a small relative tolerance, so the result of a decimal conversion
  // needn't match to the last bit. An expected 0.0 still matches only zero.
  QTEST(c.exportRequest.pullUpOhms, "ohms");
  QTEST(c.exportRequest.loadPicofarads, "picofarads");
  QStringList gates;
  for (const std::string& g : c.exportRequest.gates) gates << QString::fromStdString(g);
  QTEST(gates, "gates");
  QVERIFY(!c.exportRequest.worksheet);
}

// Creates no application object: the command line is read before Qt starts, so the parser has to
// work without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
