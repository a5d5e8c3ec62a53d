// The desktop entry, the AppStream metainfo and the icon that the install
// puts beside the program: what each file says, and that they name each
// other and the program consistently.
#include <QtTest>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// The macro must expand to a quoted string literal, because QStringLiteral builds the string at
// compile time. The same holds for the macros in the constants below.
const QString kDir = QStringLiteral(QUORVEL_PACKAGING_DIR);
const QString kAppId = QStringLiteral(QUORVEL_APP_ID);
const QString kExecutable = QStringLiteral(QUORVEL_EXECUTABLE);
const QString kVersion = QStringLiteral(QUORVEL_VERSION);
// The languages the program ships besides English.
const QStringList kLanguages = QStringLiteral(QUORVEL_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);

// An unreadable file and an empty one both come back as an empty string, so callers cannot tell
// them apart; parseDesktopEntry reports either as unreadable.
QString readText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(f.readAll());
}

// Keys of the [Desktop Entry] group; a key given twice is an error.
struct DesktopEntry {
  // Names are kept whole, with any language suffix: "Comment[de]" is a different key from
  // "Comment", and translatedForEveryLanguage looks it up in that form.
  QMap<QString, QString> keys;
  // Empty when the file parsed without complaint. Parsing goes on after a bad line, so with
  // several faults this holds the last one found.
  QString error;
};

// Goes through the file line by line, remembering the group it is in and storing keys from
// [Desktop Entry] alone. Tests must check error first, since keys is filled even when a fault was
// found.
DesktopEntry parseDesktopEntry(const QString& path) {
  DesktopEntry e;
  const QString text = readText(path);
  if (text.isEmpty()) {
    e.error = QStringLiteral("cannot read ") + path;
    return e;
  }
  QString group;
  // Only the first group header is checked for its name; further groups may follow it.
  bool first = true;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      group = line;
      if (first && group != QLatin1String("[Desktop Entry]"))
        e.error = QStringLiteral("first group is ") + group;
      first = false;
      continue;
    }
    // Skips lines of other groups, and lines before any header, while group is still empty. A Name
    // in a later group therefore neither replaces the main one nor counts as a duplicate.
    if (group != QLatin1String("[Desktop Entry]")) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Catches both a line without "=" (-1) and one with nothing before it (0).
    if (eq <= 0) {
      e.error = QStringLiteral("not a key=value line: ") + line;
      continue;
    }
    const QString key = line.left(eq).trimmed();
    if (e.keys.contains(key)) e.error = QStringLiteral("key given twice: ") + key;
    // Splits at the first "=" only, so "Exec=app --mode=x" gives the key "Exec" and the value "app
    // --mode=x". For a repeated key the later value replaces the earlier one, with error already
    // set.
    e.keys.insert(key, line.mid(eq + 1).trimmed());
  }
  return e;
}

// Text and attributes of an XML file by path: "component/id" is the text
// of the first <id> inside <component>, "component/launchable@type" an
// attribute of the first <launchable>.
struct XmlValues {
  // Where several elements share a path, the first in the file supplies the value. An untranslated
  // element must therefore stand before its translations for its text to be the one found here.
  QMap<QString, QString> values;
  QString rootName;
  QString rootNamespace;
  QString error;
};

// Streams through the file with two parallel stacks, names and texts, holding one entry for each
// element still open. Joining names gives the path used as the key. Both stacks must grow and
// shrink together, or text would be filed under the wrong element.
XmlValues parseXml(const QString& path) {
  XmlValues x;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    x.error = QStringLiteral("cannot read ") + path;
    return x;
  }
  QXmlStreamReader r(&f);
  QStringList names;
  QStringList texts;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      // No element is open yet, so this one is the root.
      if (names.isEmpty()) {
        x.rootName = r.name().toString();
        x.rootNamespace = r.namespaceUri().toString();
      }
      names.append(r.name().toString());
      texts.append(QString());
      const QString at = names.join(QLatin1Char('/'));
      for (const QXmlStreamAttribute& a : r.attributes()) {
        const QString key = at + QLatin1Char('@') + a.name().toString();
        // Keeps the first value: with releases 1.2 and then 1.1 listed,
        // "component/releases/release@version" is 1.2.
        if (!x.values.contains(key)) x.values.insert(key, a.value().toString());
      }
    } else if (r.isCharacters() && !texts.isEmpty()) {
      // Text may arrive in several pieces, so it is appended. It belongs to the innermost open
      // element only: "<p>a <em>b</em> c</p>" stores "a c" for p and "b" for em.
      texts.last() += r.text();
    } else if (r.isEndElement()) {
      const QString at = names.join(QLatin1Char('/'));
      // The text is complete only at the end tag. simplified() removes the line breaks and
      // indentation of the XML source, so expected values can be written on one line.
      if (!x.values.contains(at)) x.values.insert(at, texts.last().simplified());
      names.removeLast();
      texts.removeLast();
    }
  }
  // A syntax error or a file cut short also ends the loop, so it has to be asked for here. Values
  // read before the error stay in the map.
  if (r.hasError()) x.error = QStringLiteral("%1:%2: %3").arg(path).arg(r.lineNumber()).arg(r.errorString());
  return x;
}

QString desktopPath() { return kDir + QLatin1Char('/') + kAppId + QStringLiteral(".desktop"); }
// The metainfo as the build configured it, with the version filled in.
QString metainfoPath() { return QStringLiteral(QUORVEL_METAINFO); }
QString iconPath() { return kDir + QLatin1Char('/') + kAppId + QStringLiteral(".svg"); }

}  // namespace

// QtTest runs each slot once for every row of the slot with the same name plus "_data". Each test
// reads its files afresh and shares no state, so the slots do not depend on their order.
class TestPackagingFiles : public QObject {
  Q_OBJECT
private slots:
  void desktopEntry_data();
  void desktopEntry();
  void desktopCategories_data();
  void desktopCategories();
  void desktopTexts_data();
  void desktopTexts();
  void metainfo_data();
  void metainfo();
  void filesNameEachOther_data();
  void filesNameEachOther();
  void iconIsSquareSvg();
  void translatedForEveryLanguage_data();
  void translatedForEveryLanguage();
  void metainfoSaysNoNetwork();
};

void TestPackagingFiles::desktopEntry_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("expected");
  QTest::newRow("Type") << "Type"
                        << "Application";
  QTest::newRow("Name") << "Name"
                        << "Quorvel";
  // The whole value is compared, so adding an argument after the program name in Exec would fail
  // this row.
  QTest::newRow("Exec is the installed program") << "Exec" << kExecutable;
  QTest::newRow("Icon is the application id") << "Icon" << kAppId;
  QTest::newRow("Terminal") << "Terminal"
                            << "false";
  // X11 windows of the program carry the executable's name as WM_CLASS.
  QTest::newRow("StartupWMClass") << "StartupWMClass" << kExecutable;
}

void TestPackagingFiles::desktopEntry() {
  QFETCH(QString, key);
  QFETCH(QString, expected);
  const DesktopEntry e = parseDesktopEntry(desktopPath());
  QVERIFY2(e.error.isEmpty(), qPrintable(e.error));
  // Tells a missing key from a wrong value; value() alone would give an empty string for a missing
  // key.
  QVERIFY2(e.keys.contains(key), qPrintable(key + QStringLiteral(" missing")));
  QCOMPARE(e.keys.value(key), expected);
}

void TestPackagingFiles::desktopCategories_data() {
  QTest::addColumn<QString>("category");
  QTest::newRow("Education") << "Education";
  QTest::newRow("Electronics") << "Electronics";
}

void TestPackagingFiles::desktopCategories() {
  QFETCH(QString, category);
  const DesktopEntry e = parseDesktopEntry(desktopPath());
  QVERIFY2(e.error.isEmpty(), qPrintable(e.error));
  const QString value = e.keys.value(QStringLiteral("Categories"));
  QVERIFY2(value.endsWith(QLatin1Char(';')), qPrintable(value));
  // Compares whole entries: "Education;Electronics;" splits into "Education", "Electronics" and an
  // empty last part, so a longer name that merely contains the category does not pass.
  QVERIFY2(value.split(QLatin1Char(';')).contains(category), qPrintable(value));
}

void TestPackagingFiles::desktopTexts_data() {
  QTest::addColumn<QString>("key");
  QTest::newRow("GenericName") << "GenericName";
  QTest::newRow("Comment") << "Comment";
}

// The menu texts say what the program is about.
void TestPackagingFiles::desktopTexts() {
  QFETCH(QString, key);
  const DesktopEntry e = parseDesktopEntry(desktopPath());
  QVERIFY2(e.error.isEmpty(), qPrintable(e.error));
  const QString value = e.keys.value(key);
  QVERIFY2(value.contains(QLatin1String("MOSFET")), qPrintable(key + QLatin1Char('=') + value));
  QVERIFY2(value.contains(QLatin1String("gate"), Qt::CaseInsensitive),
           qPrintable(key + QLatin1Char('=') + value));
}

// Each path is a key as parseXml builds it: element names from the root down, joined by "/", with
// "@" before an attribute.
void TestPackagingFiles::metainfo_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("expected");
  QTest::newRow("component type") << "component@type"
                                  << "desktop-application";
  QTest::newRow("id") << "component/id" << kAppId;
  QTest::newRow("metadata licence") << "component/metadata_license"
                                    << "CC0-1.0";
  QTest::newRow("project licence") << "component/project_license"
                                   << "GPL-3.0-or-later";
  QTest::newRow("name") << "component/name"
                        << "Quorvel";
  QTest::newRow("developer id") << "component/developer@id"
                                << "io.github.quorvel";
  // The developer's name stands in the metainfo twice, nested here and as a flat developer_name in
  // the next row; both have to be changed together.
  QTest::newRow("developer name") << "component/developer/name"
                                  << "Quorvel developers";
  QTest::newRow("developer_name") << "component/developer_name"
                                  << "Quorvel developers";
  QTest::newRow("launchable type") << "component/launchable@type"
                                   << "desktop-id";
  QTest::newRow("launchable") << "component/launchable" << kAppId + QStringLiteral(".desktop");
  QTest::newRow("provided binary") << "component/provides/binary" << kExecutable;
  // parseXml keeps the first release listed, so the entry for the current version must be at the
  // top of the releases.
  QTest::newRow("release version is the project's") << "component/releases/release@version" << kVersion;
  QTest::newRow("release date is the project's") << "component/releases/release@date" << QUORVEL_RELEASE_DATE;
  QTest::newRow("content rating") << "component/content_rating@type"
                                  << "oars-1.1";
}

void TestPackagingFiles::metainfo() {
  QFETCH(QString, path);
  QFETCH(QString, expected);
  const XmlValues x = parseXml(metainfoPath());
  QVERIFY2(x.error.isEmpty(), qPrintable(x.error));
  QCOMPARE(x.rootName, QStringLiteral("component"));
  QVERIFY2(x.values.contains(path), qPrintable(path + QStringLiteral(" missing")));
  QCOMPARE(x.values.value(path), expected);
}

// Parse errors are not checked here, but an unreadable file still fails the test: its names come
// out empty, leaving for instance just ".svg", which does not match the expected file name.
void TestPackagingFiles::filesNameEachOther_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("named");
  QTest::addColumn<QString>("file");
  const DesktopEntry e = parseDesktopEntry(desktopPath());
  const XmlValues x = parseXml(metainfoPath());
  QTest::newRow("the metainfo's launchable is the desktop entry")
      << "launchable" << x.values.value(QStringLiteral("component/launchable"))
      << kAppId + QStringLiteral(".desktop");
  QTest::newRow("the metainfo file is named by its id")
      << "id" << x.values.value(QStringLiteral("component/id")) + QStringLiteral(".metainfo.xml")
      << kAppId + QStringLiteral(".metainfo.xml");
  QTest::newRow("the desktop entry's icon is the icon file")
      << "Icon" << e.keys.value(QStringLiteral("Icon")) + QStringLiteral(".svg")
      << kAppId + QStringLiteral(".svg");
}

// Each name one file gives for another is the name that file is installed
// under, and the file is there to install.
void TestPackagingFiles::filesNameEachOther() {
  QFETCH(QString, what);
  QFETCH(QString, named);
  QFETCH(QString, file);
  QCOMPARE(named, file);
  // Looks in the packaging folder, also for the metainfo, whose contents are read from
  // metainfoPath() instead.
  QVERIFY2(QFile::exists(kDir + QLatin1Char('/') + named), qPrintable(what + QStringLiteral(": ") + named));
}

void TestPackagingFiles::iconIsSquareSvg() {
  const XmlValues x = parseXml(iconPath());
  QVERIFY2(x.error.isEmpty(), qPrintable(x.error));
  QCOMPARE(x.rootName, QStringLiteral("svg"));
  QCOMPARE(x.rootNamespace, QStringLiteral("http://www.w3.org/2000/svg"));
  // The viewBox is "min-x min-y width height", so "0 0 128 128" gives w = h = 128. Numbers
  // separated by commas without spaces would not split into four parts.
  const QStringList box =
      x.values.value(QStringLiteral("svg@viewBox")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // QCOMPARE leaves the function on failure, so box[2] and box[3] below are within range.
  QCOMPARE(box.size(), 4);
  bool okW = false;
  bool okH = false;
  const double w = box[2].toDouble(&okW);
  const double h = box[3].toDouble(&okH);
  QVERIFY(okW && okH);
  QVERIFY(w > 0);
  QCOMPARE(w, h);
  // Width and height are optional, but giving only one fails, as the other is then empty. They are
  // compared as text, so "64" and "64px" differ.
  if (x.values.contains(QStringLiteral("svg@width")) || x.values.contains(QStringLiteral("svg@height")))
    QCOMPARE(x.values.value(QStringLiteral("svg@width")), x.values.value(QStringLiteral("svg@height")));
}

// Makes a main() with a QCoreApplication, so the test runs without a display. The .moc include
// after it is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPackagingFiles)
#include "test_packaging_files.moc"

void TestPackagingFiles::translatedForEveryLanguage_data() {
  QTest::addColumn<QString>("lang");
  // Without languages there would be no rows and nothing would be checked, so an empty list is
  // made a failure.
  QVERIFY(!kLanguages.isEmpty());
  for (const QString& lang : kLanguages) QTest::newRow(qPrintable(lang)) << lang;
}

// Each language the program speaks has its texts in the desktop entry and
// in the metainfo, differing from the English where the English is a
// sentence.
void TestPackagingFiles::translatedForEveryLanguage() {
  QFETCH(QString, lang);
  const DesktopEntry e = parseDesktopEntry(desktopPath());
  QVERIFY2(e.error.isEmpty(), qPrintable(e.error));
  for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
    const QString localized = QStringLiteral("%1[%2]").arg(QLatin1String(key), lang);
    // A key that is present but blank counts as missing too.
    QVERIFY2(!e.keys.value(localized).isEmpty(), qPrintable(localized + QStringLiteral(" missing")));
  }
  // Only Comment has to differ from the English; a name may rightly be the same in both languages.
  QVERIFY(e.keys.value(QStringLiteral("Comment[%1]").arg(lang)) != e.keys.value(QStringLiteral("Comment")));
  QVERIFY(e.keys.value(QStringLiteral("Keywords[%1]").arg(lang)).endsWith(QLatin1Char(';')));

  // Every summary, paragraph and list item of the metainfo in this
  // language too.
  QFile f(metainfoPath());
  QVERIFY(f.open(QIODevice::ReadOnly));
  // Reads the file again instead of using parseXml, which keeps one value per path and would drop
  // the translations that share a path with the English text.
  QXmlStreamReader r(&f);
  QMap<QString, int> english, translated;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const QString name = r.name().toString();
    if (name != QLatin1String("summary") && name != QLatin1String("p") && name != QLatin1String("li"))
      continue;
    // Only the element's own xml:lang counts. Without one it is taken as English, even inside a
    // parent that has one; elements in other languages are left out of both counts.
    const QString xmlLang = r.attributes().value(QLatin1String("xml:lang")).toString();
    if (xmlLang.isEmpty())
      ++english[name];
    else if (xmlLang == lang)
      ++translated[name];
  }
  QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
  // Compares numbers, not pairs: three English list items need three in this language, wherever
  // they stand.
  QCOMPARE(translated.value(QStringLiteral("summary")), english.value(QStringLiteral("summary")));
  QCOMPARE(translated.value(QStringLiteral("li")), english.value(QStringLiteral("li")));
  // The release note is the one paragraph left in English.
  QCOMPARE(translated.value(QStringLiteral("p")), english.value(QStringLiteral("p")) - 1);
}

void TestPackagingFiles::metainfoSaysNoNetwork() {
  // Searches the raw file, tags included. simplified() lets the phrase match even where the XML
  // source wraps it over two lines; an unreadable file gives empty text and fails.
  const QString text = readText(metainfoPath()).simplified();
  QVERIFY(text.contains(QLatin1String("needs no network and collects nothing")));
}
