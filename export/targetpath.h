// The places pictures are written to, checked before anything is written:
// the folder made if missing, the place of each file free for a file. A
// place that cannot take the file is refused with the system's own reason
// ("No space left on device", "File name too long", "Permission denied"
// ...), never by an exception, and nothing is made there.
#pragma once

#include "export/translatetext.h"

#include <QString>

#include <system_error>

// The system's words for an error, as its C library gives them.
QString systemReason(std::error_code error);

// Makes the folder and the folders above it where missing. False, with
// the reason, when that fails or the path names something that is not a
// folder.
bool makeFolder(const QString& folder, QString* reason);

// Whether a file can be put at path by writing a new file and renaming it
// into place: true where nothing is there yet or a file that may be
// replaced. False, with the reason, for a folder, for what is no regular
// file (a device, a named pipe, a socket: left as it is, never written
// through nor replaced), for a file without write permission, and for a
// path the system cannot follow (too long, a symbolic-link loop, a file
// where a folder should be).
bool fileTargetFree(const QString& path, QString* reason);

// The export's one line for a folder it cannot write into, in the
// program's language, without "quorvel: " and without a newline.
// Translated by translate where it is given, else by
// QCoreApplication::translate (which needs the application object).
QString folderRefusal(const QString& folder, const QString& reason, TTranslateText translate = nullptr);
// The export's one line for a file it cannot write: the path, the reason,
// and how many of the files asked for were written, whole, before it.
QString fileRefusal(const QString& path, const QString& reason, int written, int total);
