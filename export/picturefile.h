// Pictures of a window as files: the format by name, the bytes of each
// format, and writing a file whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

enum class TPictureFormat { Png, Svg, Pdf };

// "png", "svg", "pdf" (any case) to the format; nothing for anything else.
std::optional<TPictureFormat> PictureFormatNamed(const QString& name);
// The file-name extension of a format, without the dot.
QString PictureSuffix(TPictureFormat format);

// The widget's picture in that format; PNG at scale device pixels per
// widget pixel, the vector formats at 1. Empty for SVG where this build
// has no SVG support.
QByteArray PictureBytes(QWidget& widget, TPictureFormat format, int scale, const QString& title);

// Writes the bytes to path through a temporary file in the same folder,
// renamed into place once complete: the path then holds either its old
// content or all of the new, never a part, and no temporary file is left.
// Where fileTargetFree() refuses the path, nothing is written. On failure
// returns false and, if error is given, the system's reason ("No space
// left on device").
bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);
