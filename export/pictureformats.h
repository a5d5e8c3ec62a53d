// The formats a window's picture is exported in, in one table: the name
// the command line and file names use, the save dialog's file type, the
// writer, and whether this build can write it. Everything that lists,
// names or writes the formats reads this table.
#pragma once

#include "export/translatetext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QWidget;

enum class TPictureFormat { Png, Svg, Pdf };

struct TPictureFormatRow {
  TPictureFormat format;
  // The name on the command line and the file-name extension: "png".
  const char* name;
  // The save dialog's file type, translated in the context "TPictureKeys";
  // its pattern "(*.png)" is what the dialog filters by.
  const char* dialogFilter;
  // The picture's bytes: PNG at scale device pixels per widget pixel, the
  // vector formats at 1, with the title where the format carries one.
  QByteArray (*write)(QWidget& widget, int scale, const QString& title);
  // Whether this build can write the format, and the Qt module it needs
  // for that (nullptr when it needs none beyond the program's own).
  bool (*available)();
  const char* needs;
};

// Every format, in the order of the files written and of the save
// dialog's list.
std::span<const TPictureFormatRow> pictureFormats();
// The row of a format.
const TPictureFormatRow& pictureFormatRow(TPictureFormat format);
// The names of every format, in the table's order (png, svg, pdf).
QStringList pictureFormatNames();

// A format's name (any case) to the format; nothing for anything else.
std::optional<TPictureFormat> pictureFormatNamed(const QString& name);
// The file-name extension of a format, without the dot.
QString pictureSuffix(TPictureFormat format);

// Why a format this build cannot write is refused, in one line:
// "cannot write SVG: this build of the program has no Qt Svg module".
// Translated by translate where it is given, else by
// QCoreApplication::translate (which needs the application object).
QString unavailableFormatReason(TPictureFormat format, TTranslateText translate = nullptr);

// The widget's picture in that format; PNG at scale device pixels per
// widget pixel, the vector formats at 1. Empty for a format this build
// cannot write, and where the picture could not be made
// (PictureFailureReason): never written as a file.
QByteArray pictureBytes(QWidget& widget, TPictureFormat format, int scale, const QString& title);
