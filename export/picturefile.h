// Pictures of a window as files: the formats (pictureformats.h), and
// writing a file whole or not at all.
#pragma once

#include "export/pictureformats.h"

#include <QByteArray>
#include <QString>

// Writes the bytes to path through a temporary file in the same folder,
// renamed into place once complete: the path then holds either its old
// content or all of the new, never a part, and no temporary file is left.
// Where fileTargetFree() refuses the path, nothing is written. On failure
// returns false and, if error is given, the system's reason ("No space
// left on device").
bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);
