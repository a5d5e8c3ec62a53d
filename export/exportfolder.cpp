#include "export/exportfolder.h"

#include "export/targetpath.h"

bool readyToExport(const QList<TPictureFormat>& formats, const QString& folder, QString* error) {
  // A format this build cannot write is refused before any file is
  // written: its files would be empty.
  for (const TPictureFormat f : formats)
    if (!pictureFormatRow(f).available()) {
      *error = unavailableFormatReason(f);
      return false;
    }
  QString why;
  if (!makeFolder(folder, &why)) {
    *error = folderRefusal(folder, why);
    return false;
  }
  return true;
}
