#include "export/picturefile.h"

#include "export/targetpath.h"

#include <QSaveFile>

bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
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
