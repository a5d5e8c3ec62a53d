#include "export/picturefile.h"

#include <QSaveFile>

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!ok) {
    if (error != nullptr) *error = file.errorString();
    file.cancelWriting();
  }
  return ok;
}
