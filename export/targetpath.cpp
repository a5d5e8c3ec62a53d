#include "export/targetpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The path as the system spells it, without a conversion that could fail
// or throw: the bytes Qt would use on Unix, UTF-16 on Windows.
fs::path systemPath(const QString& path) {
#ifdef Q_OS_WIN
  return fs::path(QDir::toNativeSeparators(path).toStdWString());
#else
  return fs::path(QFile::encodeName(path).toStdString());
#endif
}

bool refuse(QString* reason, const QString& why) {
  if (reason != nullptr) *reason = why;
  return false;
}

bool refuse(QString* reason, std::error_code error) { return refuse(reason, systemReason(error)); }

}  // namespace

QString systemReason(std::error_code error) { return QString::fromLocal8Bit(error.message()).trimmed(); }

bool makeFolder(const QString& folder, QString* reason) {
  std::error_code error;
  const fs::path path = systemPath(folder);
  fs::create_directories(path, error);
  if (error) return refuse(reason, error);
  const fs::file_status status = fs::status(path, error);
  if (error) return refuse(reason, error);
  if (!fs::is_directory(status)) return refuse(reason, std::make_error_code(std::errc::not_a_directory));
  return true;
}

bool fileTargetFree(const QString& path, QString* reason) {
  std::error_code error;
  // Through symbolic links, as the file is written where a link points.
  const fs::file_status status = fs::status(systemPath(path), error);
  if (status.type() == fs::file_type::not_found) {
    // A missing file is made; a missing folder above it gets the reason of
    // the failed open. A file where a folder should be counts as "not
    // found" here but is the system's "Not a directory".
    if (error == std::errc::not_a_directory) return refuse(reason, error);
    return true;
  }
  if (error) return refuse(reason, error);
  if (fs::is_directory(status)) return refuse(reason, std::make_error_code(std::errc::is_a_directory));
  if (!fs::is_regular_file(status)) {
    //: Why a file cannot be written: a device or a named pipe stands where
    //: the file would go (it is left as it is). Stands after the path and
    //: a colon where the system's reasons stand ("Not a directory"), in
    //: the export's line and in the message of Ctrl+S.
    return refuse(reason, QCoreApplication::translate("TExport", "Not a regular file"));
  }
  // The check the rename itself would not make: the new file replaces an
  // old one only where the user may write to the old one (and its file
  // system is not read-only).
#ifdef Q_OS_WIN
  if (!QFileInfo(path).isWritable())
    return refuse(reason, std::make_error_code(std::errc::permission_denied));
#else
  if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
    return refuse(reason, std::error_code(errno, std::generic_category()));
#endif
  return true;
}

QString folderRefusal(const QString& folder, const QString& reason, TTranslateText translate) {
  //: The line quorvel --export prints on standard error when it cannot
  //: make or use the folder: %1 is the folder, %2 the system's reason in
  //: the system's language (such as "Permission denied"). Keep it one line.
  const char* format = QT_TRANSLATE_NOOP("TExport", "cannot write into '%1': %2");
  return (translate != nullptr ? translate("TExport", format)
                               : QCoreApplication::translate("TExport", format))
      .arg(QDir::toNativeSeparators(folder), reason);
}

QString fileRefusal(const QString& path, const QString& reason, int written, int total) {
  // One arg() for all four, so that a "%3" in the path stays as it is.
  //: The line quorvel --export prints on standard error when a file
  //: cannot be written: %1 is the file, %2 the system's reason in the
  //: system's language (such as "No space left on device"), %3 how many
  //: files were written whole before it, %4 how many were asked for (at
  //: least 2). Keep it one line.
  return QCoreApplication::translate("TExport", "cannot write '%1': %2 (%3 of %4 files written)")
      .arg(QDir::toNativeSeparators(path), reason, QString::number(written), QString::number(total));
}
