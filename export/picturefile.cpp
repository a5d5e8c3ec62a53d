#include "export/picturefile.h"

#include "export/picture.h"
#include "export/targetpath.h"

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
  if (!fileTargetFree(path, error)) return false;
  QSaveFile file(path);
  // Unbuffered, each write is one system call: where the disk fills up in
  // the middle of one, that call only writes less and carries no reason;
  // the next one, for the rest, fails at once and Qt then gives the
  // reason of that very call ("No space left on device").
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  for (qint64 done = 0; ok && done < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += n;
  }
  ok = ok && file.commit();
  // Not committed, the temporary file goes with the QSaveFile.
  if (!ok && error != nullptr) *error = file.errorString();
  return ok;
}
