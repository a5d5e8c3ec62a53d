#include "export/picturefile.h"

#include "export/picture.h"

#include <QSaveFile>

std::optional<TPictureFormat> PictureFormatNamed(const QString& name) {
  const QString n = name.toLower();
  if (n == QLatin1String("png")) return TPictureFormat::Png;
  if (n == QLatin1String("svg")) return TPictureFormat::Svg;
  if (n == QLatin1String("pdf")) return TPictureFormat::Pdf;
  return std::nullopt;
}

QString PictureSuffix(TPictureFormat format) {
  switch (format) {
    case TPictureFormat::Png: return QStringLiteral("png");
    case TPictureFormat::Svg: return QStringLiteral("svg");
    case TPictureFormat::Pdf: return QStringLiteral("pdf");
  }
  return {};
}

QByteArray PictureBytes(QWidget& widget, TPictureFormat format, int scale, const QString& title) {
  switch (format) {
    case TPictureFormat::Png: return PicturePng(widget, scale);
    case TPictureFormat::Svg: return PictureSvg(widget, title);
    case TPictureFormat::Pdf: return PicturePdf(widget, title);
  }
  return {};
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!ok) {
    if (error != nullptr) *error = file.errorString();
    file.cancelWriting();
  }
  return ok;
}
