#include "export/pictureformats.h"

#include "export/picture.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

bool always() { return true; }

// clang-format off
const TPictureFormatRow kFormats[] = {
    {TPictureFormat::Png, "png",
     //: A file type in the list of the save dialog (Ctrl+S in a gate window).
     //: Keep "(*.png)" as it is: the dialog reads the pattern from it.
     QT_TRANSLATE_NOOP("TPictureKeys", "PNG image (*.png)"),
     [](QWidget& w, int scale, const QString&) { return picturePng(w, scale); }, always, nullptr},
    {TPictureFormat::Svg, "svg",
     //: A file type in the save dialog; keep "(*.svg)" as it is.
     QT_TRANSLATE_NOOP("TPictureKeys", "SVG drawing (*.svg)"),
     [](QWidget& w, int, const QString& title) { return pictureSvg(w, title); }, svgAvailable, "Qt Svg"},
    {TPictureFormat::Pdf, "pdf",
     //: A file type in the save dialog; keep "(*.pdf)" as it is.
     QT_TRANSLATE_NOOP("TPictureKeys", "PDF document (*.pdf)"),
     [](QWidget& w, int, const QString& title) { return picturePdf(w, title); }, always, nullptr},
};
// clang-format on

}  // namespace

std::span<const TPictureFormatRow> pictureFormats() { return kFormats; }

const TPictureFormatRow& pictureFormatRow(TPictureFormat format) {
  for (const TPictureFormatRow& row : kFormats)
    if (row.format == format) return row;
  qFatal("a picture format without a row in the table");
}

QStringList pictureFormatNames() {
  QStringList names;
  for (const TPictureFormatRow& row : kFormats) names << QString::fromLatin1(row.name);
  return names;
}

std::optional<TPictureFormat> pictureFormatNamed(const QString& name) {
  for (const TPictureFormatRow& row : kFormats)
    if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0) return row.format;
  return std::nullopt;
}

QString pictureSuffix(TPictureFormat format) { return QString::fromLatin1(pictureFormatRow(format).name); }

QString unavailableFormatReason(TPictureFormat format, TTranslateText translate) {
  const TPictureFormatRow& row = pictureFormatRow(format);
  //: An error on a terminal line, after "quorvel: ": a format was asked of
  //: a build that cannot write it. %1 is the format ("SVG"), %2 the Qt
  //: module it needs ("Qt Svg"); both stay as they are.
  const char* text =
      QT_TRANSLATE_NOOP("TExport", "cannot write %1: this build of the program has no %2 module");
  return (translate != nullptr ? translate("TExport", text) : QCoreApplication::translate("TExport", text))
      .arg(QString::fromLatin1(row.name).toUpper(),
           QString::fromLatin1(row.needs != nullptr ? row.needs : "such"));
}

QByteArray pictureBytes(QWidget& widget, TPictureFormat format, int scale, const QString& title) {
  const TPictureFormatRow& row = pictureFormatRow(format);
  return row.available() ? row.write(widget, scale, title) : QByteArray();
}
