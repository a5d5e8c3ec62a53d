#include "practice/worksheet.h"

#include "export/picturefile.h"
#include "export/targetpath.h"
#include "gates/gateform.h"
#include "gates/gateregistry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

class TWorksheet {
  Q_DECLARE_TR_FUNCTIONS(TWorksheet)
};

constexpr double kMarginMillimetres = 15.0;

QString InputsState(bool a, bool b) {
  //: A switch's state on a worksheet page, as in "switch A closed".
  const QString closed = TWorksheet::tr("closed");
  //: A switch's state on a worksheet page, as in "switch B open".
  const QString open = TWorksheet::tr("open");
  //: The state of a worksheet page, under its heading, 12 pt on A4 or Letter: %1
  //: and %2 are "closed" or "open".
  return TWorksheet::tr("Switch A %1, switch B %2").arg(a ? closed : open, b ? closed : open);
}

void DrawPage(QPainter& p, const QRectF& page, TGateForm& gate, bool a, bool b, bool answers, int number,
              int pages) {
  QString title = gate.Title()->text().trimmed();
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
  p.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, InputsState(a, b));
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
  gate.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  p.restore();
}

}  // namespace

QPageSize::PageSizeId PaperFromLocaleName(const QString& localeName) {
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

QPageSize::PageSizeId LocalePaper() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return PaperFromLocaleName(value);
  }
  // None set, as on Windows: the system's own locale.
  return PaperFromLocaleName(QLocale::system().name());
}

QByteArray WorksheetPdf(TGateForm& gate, const QStringList& inputs, QPageSize::PageSizeId paper,
                        bool answers) {
  const GateMode was = gate.Mode();
  gate.SetMode(GateMode::Paper, answers ? PaperSheet::Answers : PaperSheet::Worksheet);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  const QString name = GateFileName(gate);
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
    SetGateInputs(gate, a, b);
    if (number > 0) pdf.newPage();
    DrawPage(painter, page, gate, a, b, answers, ++number, static_cast<int>(inputs.size()));
  }
  painter.end();

  gate.SetMode(was);
  SetGateInputs(gate, false, false);
  return bytes;
}

bool WriteWorksheets(const TWorksheetRequest& request, const std::function<void(const QString&)>& written,
                     QString* error) {
  QString why;
  if (!makeFolder(request.Folder, &why)) {
    *error = folderRefusal(request.Folder, why);
    return false;
  }
  const QDir dir(request.Folder);
  // Each gate's worksheet and its answers.
  const int total = int(request.Gates.size()) * 2;
  int done = 0;
  for (const QString& name : request.Gates) {
    TGateForm* gate = GateWindowNamed(name);
    if (gate == nullptr) {
      *error = QStringLiteral("no gate named %1").arg(name);
      return false;
    }
    for (const bool answers : {false, true}) {
      const QString path =
          dir.filePath(name + (answers ? QStringLiteral("-answers.pdf") : QStringLiteral("-worksheet.pdf")));
      if (!WriteFileWhole(path, WorksheetPdf(*gate, request.Inputs, request.Paper, answers), &why)) {
        *error = fileRefusal(path, why, done, total);
        return false;
      }
      ++done;
      written(QDir::toNativeSeparators(path));
    }
  }
  return true;
}
