#include "practice/worksheet.h"

#include "circuit/solver.h"
#include "export/picturefile.h"
#include "export/targetpath.h"
#include "gates/gateform.h"
#include "gates/gateregistry.h"
#include "why/whyexplain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

class TWorksheet {
  Q_DECLARE_TR_FUNCTIONS(TWorksheet)
};

constexpr double kMarginMillimetres = 15.0;

QString inputsState(bool a, bool b) {
  //: A switch's state on a worksheet page, as in "switch A closed".
  const QString closed = TWorksheet::tr("closed");
  //: A switch's state on a worksheet page, as in "switch B open".
  const QString open = TWorksheet::tr("open");
  //: The state of a worksheet page, under its heading, 12 pt on A4 or Letter: %1
  //: and %2 are "closed" or "open".
  return TWorksheet::tr("Switch A %1, switch B %2").arg(a ? closed : open, b ? closed : open);
}

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// A box to write an answer in, at least this large on the page.
constexpr double kBoxWidthMillimetres = 12.0;
constexpr double kBoxHeightMillimetres = 8.0;
// Voltages at and above it are high: the letter H, below it L.
constexpr double kHighFrom = 2.5;

// On paper the window's status labels (red or green on black) print on
// white in a frame, and in a darker tone where the screen's is too light
// to read on white or in grey.
void drawStatusOnWhite(QPainter& p, const QLabel& status) {
  if (status.isHidden()) return;
  const QRectF box = status.geometry();
  QColor colour = status.palette().color(QPalette::WindowText);
  if (colour.lightnessF() > 0.4) colour = colour.darker(200);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setFont(status.font());
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, status.text().trimmed());
}

// A transistor's answer box on a worksheet: where its status label
// stands, as large as a hand needs.
void drawAnswerBox(QPainter& p, const QLabel& status, double scale) {
  const QRectF label = status.geometry();
  const double width = std::max(label.width(), kBoxWidthMillimetres * kPointsPerMillimetre / scale);
  const double height = std::max(label.height(), kBoxHeightMillimetres * kPointsPerMillimetre / scale);
  const QRectF box(label.left(), label.center().y() - height / 2, width, height);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(box);
}

// High and low told apart without colour: the letter H or L on every
// node's longest wire, so that a greyscale print still says it.
void drawLevelLetters(QPainter& p, const TGateForm& gate, const GateSolution& solution) {
  QFont font = gate.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  const QFontMetricsF m(font);
  const int nodes = static_cast<int>(solution.nodes.size());
  for (int node = 0; node < nodes; ++node) {
    const NodeState& n = solution.nodes.at(static_cast<std::size_t>(node));
    if (n.drive == NodeDrive::Floating) continue;
    QRectF longest;
    for (const TControlRow& row : gate.spec().controls) {
      if (row.set.node != node || row.kind != TControlKind::Shape || row.width == row.height) continue;
      const QRectF wire(row.left, row.Top, row.width, row.height);
      if (std::max(wire.width(), wire.height()) > std::max(longest.width(), longest.height())) longest = wire;
    }
    if (longest.isEmpty()) continue;
    const QString letter = n.volts >= kHighFrom ? QStringLiteral("H") : QStringLiteral("L");
    const QSizeF size(m.horizontalAdvance(letter) + 4, m.height());
    QRectF tag(QPointF(0, 0), size);
    tag.moveCenter(longest.center());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(tag);
    p.drawText(tag, Qt::AlignCenter, letter);
  }
}

// The strip under the window for the questions of the values.
constexpr double kValuesStripMillimetres = 14.0;
constexpr double kValueBoxWidthMillimetres = 24.0;

// One question of a value, its format's %1 the place of the answer: the
// text before it, a box (filled in with the answer, if given), the text
// after it. Returns where the next one may start.
double drawValueQuestion(QPainter& p, double x, const QRectF& strip, const QString& format,
                         const QString& answer) {
  const QFontMetricsF m(p.font());
  const qsizetype at = format.indexOf(QStringLiteral("%1"));
  const QString before = format.left(at).trimmed();
  const QString after = format.mid(at + 2).trimmed();
  const double gap = m.horizontalAdvance(u' ');
  const double boxHeight = kBoxHeightMillimetres * kPointsPerMillimetre;
  const double boxWidth = kValueBoxWidthMillimetres * kPointsPerMillimetre;
  const double top = strip.center().y() - boxHeight / 2;
  auto text = [&](const QString& s) {
    if (s.isEmpty()) return;
    const double w = m.horizontalAdvance(s);
    p.drawText(QRectF(x, strip.top(), w + 1, strip.height()), Qt::AlignLeft | Qt::AlignVCenter, s);
    x += w + gap;
  };
  text(before);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  const QRectF box(x, top, boxWidth, boxHeight);
  p.drawRect(box);
  p.setPen(Qt::black);
  if (!answer.isEmpty()) p.drawText(box, Qt::AlignCenter, answer);
  x += boxWidth + gap;
  text(after);
  return x + 6 * gap;
}

// Under the window: "Out = __ V" and "I = __ mA", filled in on the
// answers from the same solution as the gate's voltages table.
void drawValues(QPainter& p, const QRectF& strip, const TGateForm& gate, bool a, bool b, bool answers) {
  QFont font = gate.font();
  font.setPointSizeF(12);
  font.setBold(false);
  p.setFont(font);
  p.setPen(Qt::black);
  // The output as the schematic names it in this language.
  const QString out = QCoreApplication::translate("TGateForm", "Out");
  QString volts, milliamps;
  if (answers) {
    const GateSolution s = solveGate(gate.definition(), a, b);
    // Three decimals, as the table has them, written as the language
    // writes numbers.
    QLocale locale = whyLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    volts = locale.toString(s.nodes.at(kNodeOut).volts, 'f', 3);
    milliamps = locale.toString(s.supplyAmps * 1000.0, 'f', 3);
  }
  double x = strip.left();
  //: A question on a worksheet, 12 pt: the output's voltage. %1 is the box the
  //: student writes the number in (on the answers, the number); %2 the output as
  //: the schematic names it. Keep "V" (or your language's symbol for volt).
  x = drawValueQuestion(p, x, strip, TWorksheet::tr("%2 = %1 V").replace(QStringLiteral("%2"), out), volts);
  //: A question on a worksheet, 12 pt: the supply's current. %1 is the box for the
  //: number, as above; keep "I" and "mA" (or your language's symbol).
  drawValueQuestion(p, x, strip, TWorksheet::tr("I = %1 mA"), milliamps);
}

void drawPage(QPainter& p, const QRectF& page, TGateForm& gate, bool a, bool b, bool answers, int number,
              int pages) {
  QString title = gate.title()->text().trimmed();
  if (title.endsWith(u'.')) title.chop(1);
  QFont font = gate.font();
  font.setPointSizeF(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::black);
  double y = page.top();
  const double line = 22;
  //: Heading of a worksheet page: %1 is the gate's title. 14 pt on A4 or Letter,
  //: about 60 letters.
  const QString heading = answers ? TWorksheet::tr("%1: answers").arg(title) : title;
  p.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, heading);
  font.setPointSizeF(11);
  font.setBold(false);
  p.setFont(font);
  //: The page number at the top right of a worksheet page.
  p.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignRight | Qt::AlignVCenter,
             TWorksheet::tr("Page %1 of %2").arg(number).arg(pages));
  y += line;
  font.setPointSizeF(12);
  p.setFont(font);
  p.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, inputsState(a, b));
  if (!answers)
    //: Where the student writes their name, at the top right of a worksheet page,
    //: followed by a line to write on.
    p.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignRight | Qt::AlignVCenter,
               TWorksheet::tr("Name:") + QStringLiteral(" ________________"));
  y += line * 1.5;
  // The window as it shows itself, scaled to the page's width.
  const QSizeF size = gate.size();
  const double scale = std::min(page.width() / size.width(), (page.bottom() - y) / size.height());
  p.save();
  p.translate(page.left(), y);
  p.scale(scale, scale);
  // On white paper: the window's grey ground is not printed.
  p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  gate.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
  const int transistors = gate.definition().transistors();
  for (int k = 1; k <= transistors; ++k) {
    if (answers)
      drawStatusOnWhite(p, *gate.mosfetStatus(k));
    else
      drawAnswerBox(p, *gate.mosfetStatus(k), scale);
  }
  if (answers) drawLevelLetters(p, gate, solveGate(gate.definition(), a, b));
  p.restore();
}

}  // namespace

QPageSize::PageSizeId paperFromLocaleName(const QString& localeName) {
  // "en_US.UTF-8", "fr_CA", "es_MX@euro": the territory after the
  // language.
  QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
  if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")) return QPageSize::A4;
  static const QList<QLocale::Territory> letter{
      QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,
      QLocale::Philippines,  QLocale::Chile,      QLocale::Colombia,
      QLocale::Venezuela,    QLocale::Guatemala,  QLocale::ElSalvador,
      QLocale::Honduras,     QLocale::Nicaragua,  QLocale::CostaRica,
      QLocale::Panama,       QLocale::PuertoRico, QLocale::DominicanRepublic,
      QLocale::Bolivia,      QLocale::Belize,     QLocale::Peru};
  if (!name.contains(u'_')) return QPageSize::A4;
  return letter.contains(QLocale(name).territory()) ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId localePaper() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return paperFromLocaleName(value);
  }
  // None set, as on Windows: the system's own locale.
  return paperFromLocaleName(QLocale::system().name());
}

QByteArray worksheetPdf(TGateForm& gate, const QStringList& inputs, QPageSize::PageSizeId paper, bool answers,
                        bool values) {
  const GateMode was = gate.mode();
  // White paper: what the window and its parts fill with the window's
  // colour is white on the page.
  const QPalette screen = gate.palette();
  QPalette white = screen;
  white.setColor(QPalette::Window, Qt::white);
  gate.setPalette(white);
  gate.setMode(GateMode::Paper, answers ? PaperSheet::Answers : PaperSheet::Worksheet);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  const QString name = gateFileName(gate);
  pdf.setTitle(name + (answers ? QStringLiteral(" answers") : QStringLiteral(" worksheet")));
  pdf.setCreator(QStringLiteral("Quorvel"));
  pdf.setResolution(72);
  pdf.setPageLayout(
      QPageLayout(QPageSize(paper), QPageLayout::Landscape,
                  QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                  QPageLayout::Millimeter));
  QPainter painter(&pdf);
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const QRectF page(QPointF(0, 0), pdf.pageLayout().paintRect(QPageLayout::Point).size());
  int number = 0;
  for (const QString& state : inputs) {
    const bool a = state.startsWith(u'1');
    const bool b = state.endsWith(u'1');
    setGateInputs(gate, a, b);
    if (number > 0) pdf.newPage();
    QRectF room = page;
    if (values) {
      const double strip = kValuesStripMillimetres * kPointsPerMillimetre;
      room.setBottom(page.bottom() - strip);
      drawValues(painter, QRectF(page.left(), room.bottom(), page.width(), strip), gate, a, b, answers);
    }
    drawPage(painter, room, gate, a, b, answers, ++number, static_cast<int>(inputs.size()));
  }
  painter.end();

  gate.setMode(was);
  gate.setPalette(screen);
  setGateInputs(gate, false, false);
  return bytes;
}

bool writeWorksheets(const TWorksheetRequest& request, const std::function<void(const QString&)>& written,
                     QString* error) {
  QString why;
  if (!makeFolder(request.folder, &why)) {
    *error = folderRefusal(request.folder, why);
    return false;
  }
  const QDir dir(request.folder);
  // Each gate's worksheet and its answers.
  const int total = int(request.gates.size()) * 2;
  int done = 0;
  for (const QString& name : request.gates) {
    TGateForm* gate = gateWindowNamed(name);
    if (gate == nullptr) {
      *error = QStringLiteral("no gate named %1").arg(name);
      return false;
    }
    for (const bool answers : {false, true}) {
      const QString path =
          dir.filePath(name + (answers ? QStringLiteral("-answers.pdf") : QStringLiteral("-worksheet.pdf")));
      if (!writeFileWhole(path, worksheetPdf(*gate, request.inputs, request.paper, answers, request.values),
                          &why)) {
        *error = fileRefusal(path, why, done, total);
        return false;
      }
      ++done;
      written(QDir::toNativeSeparators(path));
    }
  }
  return true;
}
