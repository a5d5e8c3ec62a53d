#include "export/pictureformats.h"

#include "export/picture.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

bool Always() { return true; }

// clang-format off
const TPictureFormatRow kFormats[] = {
    {TPictureFormat::Png, "png",
     //: A file type in the list of the save dialog (Ctrl+S in a gate window).
     //: Keep "(*.png)" as it is: the dialog reads the pattern from it.
     QT_TRANSLATE_NOOP("TPictureKeys", "PNG image (*.png)"),
     [](QWidget& w, int scale, const QString&) { return PicturePng(w, scale); }, Always, nullptr},
    {TPictureFormat::Svg, "svg",
     //: A file type in the save dialog; keep "(*.svg)" as it is.
     QT_TRANSLATE_NOOP("TPictureKeys", "SVG drawing (*.svg)"),
     [](QWidget& w, int, const QString& title) { return PictureSvg(w, title); }, SvgAvailable, "Qt Svg"},
    {TPictureFormat::Pdf, "pdf",
     //: A file type in the save dialog; keep "(*.pdf)" as it is.
     QT_TRANSLATE_NOOP("TPictureKeys", "PDF document (*.pdf)"),
     [](QWidget& w, int, const QString& title) { return PicturePdf(w, title); }, Always, nullptr},
};
// clang-format on

}  // namespace

std::span<const TPictureFormatRow> PictureFormats() { return kFormats; }

const TPictureFormatRow& PictureFormatRow(TPictureFormat format) {
  for (const TPictureFormatRow& row : kFormats)
    if (row.Format == format) return row;
  qFatal("a picture format without a row in the table");
}

QStringList PictureFormatNames() {
  QStringList names;
  for (const TPictureFormatRow& row : kFormats) names << QString::fromLatin1(row.Name);
  return names;
}

std::optional<TPictureFormat> PictureFormatNamed(const QString& name) {
  for (const TPictureFormatRow& row : kFormats)
    if (name.compare(QLatin1String(row.Name), Qt::CaseInsensitive) == 0) return row.Format;
  return std::nullopt;
}

QString PictureSuffix(TPictureFormat format) { return QString::fromLatin1(PictureFormatRow(format).Name); }

QString UnavailableFormatReason(TPictureFormat format, TTranslateText translate) {
  const TPictureFormatRow& row = PictureFormatRow(format);
  //: An error on a terminal line, after "quorvel: ": a format was asked of
  //: a build that cannot write it. %1 is the format ("SVG"), %2 the Qt
  //: module it needs ("Qt Svg"); both stay as they are.
  const char* text =
      QT_TRANSLATE_NOOP("TExport", "cannot write %1: this build of the program has no %2 module");
  return (translate != nullptr ? translate("TExport", text) : QCoreApplication::translate("TExport", text))
      .arg(QString::fromLatin1(row.Name).toUpper(),
           QString::fromLatin1(row.Needs != nullptr ? row.Needs : "such"));
}

QByteArray PictureBytes(QWidget& widget, TPictureFormat format, int scale, const QString& title) {
  const TPictureFormatRow& row = PictureFormatRow(format);
  return row.Available() ? row.Write(widget, scale, title) : QByteArray();
}
