// Pictures of the windows on the offscreen platform: the picture of a
// window equals what the platform shows of it; at a larger scale it is
// drawn for that scale, sharp (that it equals a window scaled by
// QT_SCALE_FACTOR is checked on a real X server: the offscreen platform
// gives no whole scaled screenshot); the files the export writes; the
// SVG's texts and shapes; the truth tables; the keys that copy and save a
// window's picture.
#include "export/picture.h"
#include "export/picturefile.h"
#include "export/picturekeys.h"
#include "gates/gateexport.h"
#include "gates/gateregistry.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/platform.h"
#include "support/gatewindows.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <system_error>

namespace {

// What the platform shows of the window now: its back buffer, in device
// pixels.
QImage shown(QWidget* w) {
  QImage shot = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  shot.setDevicePixelRatio(1.0);
  return shot;
}

QImage drawn(QWidget* w, int ratio) {
  QImage image = pictureImage(*w, ratio);
  image.setDevicePixelRatio(1.0);
  return image;
}

// The states a person sets by keys: A then B, 1 = closed.
void pressInputs(QWidget* w, bool a, bool b) {
  if (a) QTest::keyClick(w, Qt::Key_A);
  if (b) QTest::keyClick(w, Qt::Key_B);
}

QStringList filesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The texts of an SVG drawing and its counts of elements by name.
struct TSvgContent {
  QStringList swatchTexts;
  QMap<QString, int> elements;
  QList<QSizeF> imageSizes;
  QString error;
};

TSvgContent readSvg(const QByteArray& bytes) {
  TSvgContent c;
  QXmlStreamReader r(bytes);
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = r.name().toString();
    ++c.elements[name];
    if (name == QLatin1String("image"))
      c.imageSizes << QSizeF(r.attributes().value(QLatin1String("width")).toDouble(),
                             r.attributes().value(QLatin1String("height")).toDouble());
    if (name == QLatin1String("text"))
      c.swatchTexts << r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  if (r.hasError()) c.error = r.errorString();
  return c;
}

}  // namespace

class TestExport : public TProgramTest {
  Q_OBJECT
private slots:
  void pictureIsTheWindowAsShown_data();
  void pictureIsTheWindowAsShown();
  void selectorAsShown();
  void scaledIsDrawnSharp_data();
  void scaledIsDrawnSharp();
  void svgKeepsTextsAndShapes_data();
  void svgKeepsTextsAndShapes();
  void truthTableIsTheWindows_data();
  void truthTableIsTheWindows();
  void formatTable();
  void writesTheNamedFiles();
  void stopsAtAFileItCannotWrite();
  void copyKey();
  void saveKey_data();
  void saveKey();
  void saveKeyRefused_data();
  void saveKeyRefused();
  void saveKeyPictureNotMade();
  void ownBoxKeepsTheState_data();
  void ownBoxKeepsTheState();
  void boxThenAnotherWindowResets();
};

void TestExport::pictureIsTheWindowAsShown_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<bool>("a");
  QTest::addColumn<bool>("b");
  for (int g = 0; g < gateCount(); ++g)
    for (int s = 0; s < 4; ++s)
      QTest::addRow("%s-%d%d", qPrintable(gateFileNames()[g]), s >> 1, s & 1)
          << g << bool(s >> 1) << bool(s & 1);
}
// The window shown in a state set by its keys, and the picture of the
// window put into that state the export's way: the same pixels, at the
// ratio the window is shown at.
void TestExport::pictureIsTheWindowAsShown() {
  QFETCH(int, gate);
  QFETCH(bool, a);
  QFETCH(bool, b);
  TGateForm* w = gateWindow(gate);
  chooseGate(gate);
  QVERIFY(waitUntilActive(w));
  pressInputs(w, a, b);
  QCOMPARE(w->Switch1.Closed, a);
  QCOMPARE(w->Switch2.Closed, b);
  const int ratio = qRound(w->devicePixelRatioF());
  QCOMPARE(w->devicePixelRatioF(), qreal(ratio));  // whole factors only
  const QImage byKeys = drawn(w, ratio);
  QCOMPARE(byKeys.size(), w->size() * ratio);
  setGateInputs(*w, a, b);
  QCOMPARE(drawn(w, ratio), byKeys);
  // The platform paints in a later pass of the event loop.
  QTRY_COMPARE(shown(w), byKeys);
}

void TestExport::selectorAsShown() {
  QVERIFY(waitUntilActive(fQuorvel));
  const int ratio = qRound(fQuorvel->devicePixelRatioF());
  QTRY_COMPARE(shown(fQuorvel), drawn(fQuorvel, ratio));
}

void TestExport::scaledIsDrawnSharp_data() {
  QTest::addColumn<int>("gate");
  QTest::addColumn<int>("ratio");
  for (int ratio = 2; ratio <= 4; ++ratio)
    for (int g = 0; g < gateCount(); ++g)
      QTest::addRow("%s at %d", qPrintable(gateFileNames()[g]), ratio) << g << ratio;
}

// Drawn for the ratio, not enlarged: the outline of the schematic's
// frame is exactly ratio device pixels of black, and the symbol pictures
// have detail finer than a window pixel (a ratio x ratio block of device
// pixels that is not all one colour), which an enlarged 1:1 bitmap never
// has.
void TestExport::scaledIsDrawnSharp() {
  QFETCH(int, gate);
  QFETCH(int, ratio);
  TGateForm* w = gateWindow(gate);
  setGateInputs(*w, false, false);
  const QImage image = drawn(w, ratio);
  QCOMPARE(image.size(), w->size() * ratio);
  QCOMPARE(drawn(w, 1).size(), w->size());

  const TShape* frame = w->findChildren<TShape*>(Qt::FindDirectChildrenOnly).first();
  const int y = (frame->y() + frame->height() / 2) * ratio;
  for (int x = frame->x() * ratio; x < (frame->x() + 1) * ratio; ++x)
    QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::black));
  QCOMPARE(QColor(image.pixel((frame->x() + 1) * ratio, y)), QColor(Qt::white));

  int pictures = 0;
  for (const TImage* i : w->findChildren<TImage*>()) {
    if (!i->hasPicture()) continue;
    ++pictures;
    const QImage box = image.copy(QRect(i->pos() * ratio, i->size() * ratio));
    int fine = 0;
    for (int by = 0; by + ratio <= box.height(); by += ratio)
      for (int bx = 0; bx + ratio <= box.width(); bx += ratio) {
        const QRgb first = box.pixel(bx, by);
        bool uniform = true;
        for (int dy = 0; dy < ratio && uniform; ++dy)
          for (int dx = 0; dx < ratio && uniform; ++dx) uniform = box.pixel(bx + dx, by + dy) == first;
        fine += uniform ? 0 : 1;
      }
    QVERIFY2(fine > 0, qPrintable(i->objectName()));
  }
  QVERIFY(pictures >= 2);
}

void TestExport::svgKeepsTextsAndShapes_data() {
  QTest::addColumn<int>("gate");
  for (int g = 0; g < gateCount(); ++g) QTest::addRow("%s", qPrintable(gateFileNames()[g])) << g;
}

// Vector, not a bitmap of the window: the texts are text, the shapes are
// rectangles and ellipses, and the only bitmaps are the symbol pictures,
// drawn finer than the window's pixels.
void TestExport::svgKeepsTextsAndShapes() {
  if (!svgAvailable()) QSKIP("this build has no Qt Svg");
  QFETCH(int, gate);
  TGateForm* w = gateWindow(gate);
  setGateInputs(*w, true, false);
  const TSvgContent svg = readSvg(pictureSvg(*w, w->windowTitle()));
  QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
  const QString title = w->control<TStaticText>("stTitle")->text().trimmed();
  QVERIFY2(svg.swatchTexts.contains(title), qPrintable(svg.swatchTexts.join(QLatin1Char('|'))));
  // M1 conducts with A closed: its label reads "on"; M2 "off".
  QCOMPARE(svg.swatchTexts.count(QStringLiteral("on")) + svg.swatchTexts.count(QStringLiteral("off")),
           w->definition().transistors());
  QVERIFY(svg.swatchTexts.contains(QStringLiteral("on")));
  QVERIFY(svg.swatchTexts.contains(QStringLiteral("Out")));
  int shapes = 0, ellipses = 0, pictures = 0;
  for (TShape* s : w->findChildren<TShape*>()) {
    ++shapes;
    if (s->shapeType() == stEllipse) ++ellipses;
  }
  for (TImage* i : w->findChildren<TImage*>()) pictures += i->hasPicture() ? 1 : 0;
  QVERIFY(svg.elements.value(QStringLiteral("rect")) >= shapes - ellipses);
  // Ellipses of equal width and height are written as circles.
  QVERIFY(svg.elements.value(QStringLiteral("ellipse")) + svg.elements.value(QStringLiteral("circle")) >=
          ellipses);
  QCOMPARE(svg.imageSizes.size(), pictures);
  for (const QSizeF& s : svg.imageSizes) QVERIFY(s.width() < w->width() / 4 && s.height() < w->height() / 4);
  // The pictures inside are drawn for the vector ratio.
  const QByteArray bytes = pictureSvg(*w, w->windowTitle());
  QVERIFY(bytes.contains("data:image/png;base64,"));
}

void TestExport::truthTableIsTheWindows_data() { svgKeepsTextsAndShapes_data(); }

// The exported truth table, which comes from the gate's netlist, is what
// the window's own grid says and what its lamp shows in each state.
void TestExport::truthTableIsTheWindows() {
  QFETCH(int, gate);
  TGateForm* w = gateWindow(gate);
  const QByteArray csv = truthTableCsvBytes(*w);
  auto* grid = w->control<TStringGrid>("sgTruthTable");
  QByteArray fromGrid = "A,B,Out\n";
  QByteArray fromLamp = "A,B,Out\n";
  for (int row = 1; row <= 4; ++row) {
    fromGrid +=
        QStringLiteral("%1,%2,%3\n")
            .arg(grid->cell(0, row).trimmed(), grid->cell(1, row).trimmed(), grid->cell(2, row).trimmed())
            .toLatin1();
    const bool a = (row - 1) & 2, b = (row - 1) & 1;
    setGateInputs(*w, a, b);
    const bool lit = w->control<TShape>("shLed3")->brushStyle() == bsSolid;
    fromLamp += QStringLiteral("%1,%2,%3\n").arg(int(a)).arg(int(b)).arg(int(lit)).toLatin1();
  }
  setGateInputs(*w, false, false);
  QCOMPARE(csv, fromGrid);
  QCOMPARE(csv, fromLamp);
}

void TestExport::writesTheNamedFiles() {
  QTemporaryDir tmp;
  const QString dir = tmp.filePath(QStringLiteral("new/sub"));
  TPictureRequest r;
  r.folder = dir;
  r.formats = {TPictureFormat::Pdf, TPictureFormat::Png};
  r.scale = 2;
  r.gates = {QStringLiteral("cmos-nor")};
  r.inputs = {QStringLiteral("11")};
  r.withSelector = true;
  QStringList written;
  QString error;
  QVERIFY2(writePictures(
               r, *fQuorvel, [&](const QString& p) { written << p; }, &error),
           qPrintable(error));
  const QStringList names{"cmos-nor-11.pdf",       "cmos-nor-11.png", "cmos-nor-truth-table.csv",
                          "cmos-nor-voltages.csv", "selector.pdf",    "selector.png"};
  // Named as the system writes paths (backslashes on Windows).
  QStringList paths;
  for (const QString& n : names) paths << QDir::toNativeSeparators(QDir(dir).filePath(n));
  QCOMPARE(written, paths);
  QCOMPARE(filesIn(dir), names);
  QImage png(QDir(dir).filePath(QStringLiteral("cmos-nor-11.png")));
  QCOMPARE(png.size(), fNor2->size() * 2);
  // The answer key holds every input state, whichever were asked for.
  QFile voltages(QDir(dir).filePath(QStringLiteral("cmos-nor-voltages.csv")));
  QVERIFY(voltages.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = voltages.readAll().split('\n');
  QCOMPARE(lines.size(), 6);
  QCOMPARE(lines[0], QByteArray("A,B,Out (V),M3-M4 (V),Current (mA),Power (mW)"));
  QCOMPARE(lines[3], QByteArray("1,0,0.000,1.000,0.000,0.000"));
  QCOMPARE(lines[4], QByteArray("1,1,0.000,floating,0.000,0.000"));
  QFile pdf(QDir(dir).filePath(QStringLiteral("cmos-nor-11.pdf")));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  QVERIFY(pdf.readAll().startsWith("%PDF-"));
}

// A file that cannot be replaced stops the export there: the error names
// it, the files before it are whole, and no temporary file is left.
void TestExport::stopsAtAFileItCannotWrite() {
  QTemporaryDir tmp;
  QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("resistor-nand-01.png")));
  TPictureRequest r;
  r.folder = tmp.path();
  r.gates = {QStringLiteral("resistor-nand")};
  r.inputs = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("10")};
  QStringList written;
  QString error;
  QVERIFY(!writePictures(
      r, *fQuorvel, [&](const QString& p) { written << p; }, &error));
  QVERIFY2(error.contains(
               QDir::toNativeSeparators(QDir(tmp.path()).filePath(QStringLiteral("resistor-nand-01.png")))),
           qPrintable(error));
  QCOMPARE(written, QStringList{QDir::toNativeSeparators(
                        QDir(tmp.path()).filePath(QStringLiteral("resistor-nand-00.png")))});
  QCOMPARE(filesIn(tmp.path()), (QStringList{"resistor-nand-00.png", "resistor-nand-01.png"}));
  setGateInputs(*fNand1, false, false);
  QCOMPARE(QImage(QDir(tmp.path()).filePath(QStringLiteral("resistor-nand-00.png"))), drawn(fNand1, 1));
}

// Ctrl+C puts the window's picture on the clipboard as it is now, at the
// window's ratio, with its SVG drawing; nothing in the window changes.
void TestExport::copyKey() {
  TGateForm* w = fNand2;
  chooseGate(2);
  QVERIFY(waitUntilActive(w));
  pressInputs(w, false, true);
  QGuiApplication::clipboard()->clear();
  const int ratio = qRound(w->devicePixelRatioF());
  const QImage before = drawn(w, ratio);
  QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
  QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QImage copied = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
  copied.setDevicePixelRatio(1.0);
  QCOMPARE(copied, before);
  QCOMPARE(data->hasFormat(QString::fromLatin1(kSvgMimeType)), svgAvailable());
  if (svgAvailable()) QVERIFY(readSvg(data->data(QString::fromLatin1(kSvgMimeType))).error.isEmpty());
  QCOMPARE(drawn(w, ratio), before);
  QVERIFY(!w->Switch1.Closed && w->Switch2.Closed);
}

void TestExport::saveKey_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("filter");  // chosen in the dialog's list
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QByteArray>("starts");
  QTest::newRow("png by default") << "gate"
                                  << ""
                                  << "gate.png" << QByteArray("\x89PNG");
  QTest::newRow("pdf typed") << "sheet.pdf"
                             << ""
                             << "sheet.pdf" << QByteArray("%PDF-");
  QTest::newRow("pdf chosen") << "sheet"
                              << "PDF document (*.pdf)"
                              << "sheet.pdf" << QByteArray("%PDF-");
  if (svgAvailable())
    QTest::newRow("svg typed") << "sheet.svg"
                               << ""
                               << "sheet.svg" << QByteArray("<?xml");
  if (svgAvailable())
    QTest::newRow("svg chosen") << "sheet"
                                << "SVG drawing (*.svg)"
                                << "sheet.svg" << QByteArray("<?xml");
}

// Ctrl+S opens the file dialog proposing the gate and its state; what the
// user names is written in the format of its extension, or of the type
// chosen in the list.
void TestExport::saveKey() {
  QFETCH(QString, typed);
  QFETCH(QString, filter);
  QFETCH(QString, saved);
  QFETCH(QByteArray, starts);
  QTemporaryDir tmp;
  TGateForm* w = fNor1;
  chooseGate(1);
  QVERIFY(waitUntilActive(w));
  pressInputs(w, true, true);
  // The dialog answered as a person answers it: a name typed whole, and
  // perhaps a type chosen in the list.
  TFileDialog::setNextFileName(QDir(tmp.path()).filePath(typed), filter);
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(TFileDialog::lastProposed(), QDir::home().filePath(QStringLiteral("resistor-nor-11.png")));
  QStringList offered{QStringLiteral("PNG image (*.png)")};
  if (svgAvailable()) offered << QStringLiteral("SVG drawing (*.svg)");
  offered << QStringLiteral("PDF document (*.pdf)");
  QCOMPARE(TFileDialog::lastFilters(), offered);
  QVERIFY(filter.isEmpty() || offered.contains(filter));
  QTRY_COMPARE(filesIn(tmp.path()), QStringList{saved});
  QFile f(QDir(tmp.path()).filePath(saved));
  QVERIFY(f.open(QIODevice::ReadOnly));
  QVERIFY(f.readAll().startsWith(starts));
}

void TestExport::saveKeyRefused_data() {
#ifndef Q_OS_UNIX
  // Windows words these reasons its own way; the export's test under Wine
  // checks that it gives one.
  QSKIP("the reasons compared are those of a POSIX system");
#endif
  QTest::addColumn<QString>("typed");  // in a folder that holds a file notes.txt
  QTest::addColumn<int>("reason");     // a std::errc
  QTest::newRow("a folder under a file") << "notes.txt/sheet.png" << int(std::errc::not_a_directory);
  // loop.png is a symbolic link to itself.
  QTest::newRow("a symbolic-link loop") << "loop.png" << int(std::errc::too_many_symbolic_link_levels);
}

// Ctrl+S to a place that cannot take the file: a warning that names the
// path and the system's reason, nothing left there; then the window goes
// on and saves where it can.
void TestExport::saveKeyRefused() {
  QFETCH(QString, typed);
  QFETCH(int, reason);
  QTemporaryDir tmp;
  const QDir dir(tmp.path());
  QFile notes(dir.filePath(QStringLiteral("notes.txt")));
  QVERIFY(notes.open(QIODevice::WriteOnly));
  notes.close();
#ifdef Q_OS_UNIX
  QVERIFY(QFile::link(QStringLiteral("loop.png"), dir.filePath(QStringLiteral("loop.png"))));
#endif
  const QStringList before = filesIn(tmp.path());
  TGateForm* w = openGate(2);
  QVERIFY(w != nullptr);

  TFileDialog::setNextFileName(dir.filePath(typed));
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  TModalAnswer box([&](QMessageBox& b) {
    text = b.text();
    icon = b.icon();
  });
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  QTRY_COMPARE(box.caption(), QStringLiteral("Save picture"));
  QCOMPARE(icon, QMessageBox::Warning);
  const QString why = QString::fromLocal8Bit(std::make_error_code(std::errc(reason)).message());
  QVERIFY2(text.contains(QDir::toNativeSeparators(dir.filePath(typed))), qPrintable(text));
  QVERIFY2(text.endsWith(QStringLiteral(": ") + why), qPrintable(text));
  QCOMPARE(filesIn(tmp.path()), before);

  // As a person clicks the window again (the offscreen platform gives the
  // activation back to no window when a box closes).
  w->activateWindow();
  QVERIFY(waitUntilActive(w));
  TFileDialog::setNextFileName(dir.filePath(QStringLiteral("sheet.png")));
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  QTRY_VERIFY(QFileInfo(dir.filePath(QStringLiteral("sheet.png"))).size() > 0);
}

// A picture that could not be made is a save that failed: said in the
// program's own box, with the system's reason, and no file written (an
// empty one would pass for the picture).
void TestExport::saveKeyPictureNotMade() {
  QTemporaryDir tmp;
  QWidget window;  // 0 x 0: no bitmap holds it
  window.resize(0, 0);
  auto* keys = new TPictureKeys(&window, [] { return QStringLiteral("nothing"); });
  QVERIFY(picturePng(window).isEmpty());
  TFileDialog::setNextFileName(QDir(tmp.path()).filePath(QStringLiteral("nothing.png")));
  TMessageBox::setNextAnswer(QMessageBox::Ok);
  keys->savePicture();
  QCOMPARE(TMessageBox::answeredCaption(), QStringLiteral("Save picture"));
  QCOMPARE(TMessageBox::answeredIcon(), QMessageBox::Warning);
  QCOMPARE(filesIn(tmp.path()), QStringList{});
}

namespace {

// Answers the next save dialog once it is on screen, as a person does:
// the name typed, Save pressed.
class TSaveDialogAnswer {
public:
  explicit TSaveDialogAnswer(const QString& path) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this, path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      // The name field, where the proposed name stands: the whole path
      // written over it, then Save.
      QLineEdit* field = nullptr;
      for (auto* edit : dialog->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->text().endsWith(QStringLiteral(".png"))) field = edit;
      if (field == nullptr) return;
      poll_.stop();
      answered_ = true;
      field->setText(path);
      static_cast<QDialog*>(dialog)->accept();  // as its Save button does
    });
    poll_.start();
  }
  bool answered() const { return answered_; }

private:
  QTimer poll_;
  bool answered_ = false;
};

enum class TOwnBoxKind { SaveDialog, MessageBox, PageBox };

// Opens a box of the window's own, as the program opens it, and answers
// it; returns once it has been answered.
bool openOwnBox(TGateForm* w, TOwnBoxKind kind, const QString& path) {
  if (kind == TOwnBoxKind::SaveDialog) {
    TFileDialog::clearNextFileName();
    TSaveDialogAnswer answer(path);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    // The first dialog reads the home folder: it may take a while.
    return QTest::qWaitFor([&] { return answer.answered() && QFileInfo(path).size() > 0; }, 30000);
  }
  TModalAnswer box;
  auto* shown = new QMessageBox(QMessageBox::Information, QStringLiteral("Own box"), QStringLiteral("text"),
                                QMessageBox::Ok, w);
  if (kind == TOwnBoxKind::MessageBox) {
    delete shown;
    TMessageBox::information(w, QStringLiteral("Own box"), QStringLiteral("text"));
  } else {
    // As the page opens it: at once back, the box modal to its window.
    TPlatform::web().openModal(shown);
  }
  return QTest::qWaitFor([&] { return box.caption() == QStringLiteral("Own box"); }) &&
         QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; });
}

// As the box gives the window its activation back where the platform
// does not (the offscreen platform activates no window when a box
// closes).
bool backToWindow(TGateForm* w) {
  if (!w->isActiveWindow()) w->activateWindow();
  return waitUntilActive(w);
}

}  // namespace

void TestExport::ownBoxKeepsTheState_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("save dialog") << int(TOwnBoxKind::SaveDialog);
  QTest::newRow("message box") << int(TOwnBoxKind::MessageBox);
  QTest::newRow("the page's box") << int(TOwnBoxKind::PageBox);
}

// A box the gate window opens itself (Ctrl+S's save dialog, a message)
// leaves the window as it was when it closes: the window starts afresh
// only when the user comes back to it from another window. Saved twice,
// the same state twice.
void TestExport::ownBoxKeepsTheState() {
  QFETCH(int, kind);
  QTemporaryDir tmp;
  const QDir dir(tmp.path());
  TGateForm* w = openGate(1);
  QVERIFY(w != nullptr);
  pressInputs(w, true, false);
  const QImage set = drawn(w, 1);
  for (int time = 1; time <= 2; ++time) {
    const QString path = dir.filePath(QStringLiteral("state-%1.png").arg(time));
    QVERIFY(openOwnBox(w, TOwnBoxKind(kind), path));
    QVERIFY(backToWindow(w));
    QCoreApplication::processEvents();
    checkState(w, 1, true, false);
    if (TOwnBoxKind(kind) == TOwnBoxKind::SaveDialog) {
      QImage saved(path);
      saved.setDevicePixelRatio(1.0);
      QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), set.convertToFormat(QImage::Format_RGB32));
    }
  }
  // Coming back from the selector still starts afresh.
  fQuorvel->activateWindow();
  QVERIFY(waitUntilActive(fQuorvel));
  checkState(w, 1, true, false);
  w->activateWindow();
  QVERIFY(waitUntilActive(w));
  checkState(w, 1, false, false);
  QVERIFY(!(drawn(w, 1) == set));
}

// The page's box is modal to its window only: the user may work in the
// selector while it is open. Then its window's activation, when the box
// closes, is coming back from another window: it starts afresh.
void TestExport::boxThenAnotherWindowResets() {
  TGateForm* w = openGate(3);
  QVERIFY(w != nullptr);
  pressInputs(w, true, true);
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Own box"), QStringLiteral("text"),
                              QMessageBox::Ok, w);
  TPlatform::web().openModal(box);
  QVERIFY(QTest::qWaitForWindowExposed(box));
  fQuorvel->activateWindow();
  QVERIFY(waitUntilActive(fQuorvel));
  checkState(w, 3, true, true);
  box->button(QMessageBox::Ok)->click();
  QVERIFY(waitUntilActive(w));
  checkState(w, 3, false, false);
}

// The formats as every part lists them: the names the command line takes
// and the files get, and the save dialog's types, whose patterns must
// match the names (the dialog saves by the pattern chosen).
void TestExport::formatTable() {
  QCOMPARE(pictureFormatNames(), (QStringList{"png", "svg", "pdf"}));
  for (const TPictureFormatRow& row : pictureFormats()) {
    const QString name = QString::fromLatin1(row.name);
    QCOMPARE(pictureFormatNamed(name.toUpper()), std::optional<TPictureFormat>(row.format));
    QCOMPARE(pictureSuffix(row.format), name);
    QVERIFY2(QString::fromLatin1(row.dialogFilter).endsWith(QStringLiteral("(*.%1)").arg(name)),
             row.dialogFilter);
    QVERIFY(row.available != nullptr && row.write != nullptr);
    QCOMPARE(row.needs == nullptr, row.format != TPictureFormat::Svg);
  }
  QVERIFY(!pictureFormatNamed(QStringLiteral("gif")));
  QCOMPARE(unavailableFormatReason(TPictureFormat::Svg),
           QStringLiteral("cannot write SVG: this build of the program has no Qt Svg module"));
}

QTEST_MAIN(TestExport)
#include "test_export.moc"
