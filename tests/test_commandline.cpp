// The command line as the program reads it before Qt starts: which
// arguments are ours, which are Qt's and pass through, which are errors.
#include "app/commandline.h"

#include <QtTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(TCommandLine::TAction)

namespace {

TCommandLine Parse(const QStringList& args) {
  std::vector<std::string> owned{"quorvel"};
  for (const QString& a : args) owned.push_back(a.toStdString());
  std::vector<const char*> argv;
  for (const std::string& s : owned) argv.push_back(s.c_str());
  argv.push_back(nullptr);
  return ParseCommandLine(static_cast<int>(owned.size()), argv.data());
}

}  // namespace

class TestCommandLine : public QObject {
  Q_OBJECT
private slots:
  void parse_data();
  void parse();
  void errorNamesTheArgument_data();
  void errorNamesTheArgument();
  void texts();
};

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
  QTest::newRow("help after Qt options") << QStringList{"-platform", "xcb", "--help"} << A::Help;
  // Qt's own, with one dash or two, with their values.
  QTest::newRow("-reverse") << QStringList{"-reverse"} << A::Run;
  QTest::newRow("--reverse") << QStringList{"--reverse"} << A::Run;
  QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << A::Run;
  QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << A::Run;
  QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << A::Run;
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
  QTest::newRow("unknown option next to --help") << QStringList{"--help", "--frobnicate"} << A::Error;
  QTest::newRow("a plain argument") << QStringList{"file.txt"} << A::Error;
  QTest::newRow("a lone dash") << QStringList{"-"} << A::Error;
  QTest::newRow("a double dash") << QStringList{"--"} << A::Error;
  QTest::newRow("an empty argument") << QStringList{""} << A::Error;
  QTest::newRow("Qt option without its value") << QStringList{"-platform"} << A::Error;
  QTest::newRow("--style without its value") << QStringList{"--style"} << A::Error;
  QTest::newRow("= on an option Qt reads no = for") << QStringList{"-platform=xcb"} << A::Error;
  QTest::newRow("= on a flag") << QStringList{"-reverse=1"} << A::Error;
  QTest::newRow("a Qt option's name as a prefix") << QStringList{"-reversed"} << A::Error;
  QTest::newRow("triple dash") << QStringList{"---reverse"} << A::Error;
  QTest::newRow("help with a value") << QStringList{"--help=all"} << A::Error;
}

void TestCommandLine::parse() {
  QFETCH(QStringList, args);
  QFETCH(TCommandLine::TAction, action);
  const TCommandLine c = Parse(args);
  QCOMPARE(c.Action, action);
  QCOMPARE(c.Message.empty(), action != TCommandLine::TAction::Error);
}

void TestCommandLine::errorNamesTheArgument_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("message");
  const QString tail = QStringLiteral("; try 'quorvel --help'");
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
  QCOMPARE(QString::fromStdString(Parse(args).Message), message);
}

void TestCommandLine::texts() {
  QCOMPARE(QString::fromStdString(VersionText()), QStringLiteral("quorvel " QUORVEL_VERSION "\n"));
  const QString usage = QString::fromStdString(UsageText());
  QVERIFY(usage.startsWith(QStringLiteral("Usage: quorvel ")));
  QVERIFY(usage.endsWith(QLatin1Char('\n')));
  // Every option the help names is one the program takes.
  static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
  auto it = option.globalMatch(usage);
  int seen = 0;
  while (it.hasNext()) {
    const QString name = it.next().captured(1);
    // Alone, or with the value it takes.
    QVERIFY2(Parse({name}).Action != TCommandLine::TAction::Error ||
                 Parse({name, QStringLiteral("x")}).Action != TCommandLine::TAction::Error,
             qPrintable(name));
    ++seen;
  }
  QVERIFY(seen > 0);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
