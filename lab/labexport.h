// The lab's files for worksheets: for each gate its transfer curves
// (GATE-transfer.csv and a picture for each swept input) and its step
// responses (GATE-timing.csv and a picture for each input's rise and
// fall), each picture in every format asked for.
#pragma once

#include "circuit/dcsolver.h"
#include "export/pictureformats.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

struct TLabExportRequest {
  QString folder;
  QList<TPictureFormat> formats{TPictureFormat::Png};
  int scale = 1;
  // File names of the gates, in the order written.
  QStringList gates;
  bool transfer = false;
  bool timing = false;
  LabCircuit circuit;
  // The numbers at the plots' ticks in the program's language.
  QLocale locale = QLocale::c();
};

// The pictures' names without the extension, for a gate, in the order
// written: GATE-transfer-A, -B, -AB; GATE-timing-A-rise, -A-fall, -B-rise,
// -B-fall.
QStringList labTransferPictureNames(const QString& gate);
QStringList labTimingPictureNames(const QString& gate);

// Writes the files into the folder, made if missing; calls written with
// each path once its file is complete. Stops at the folder or the first
// file that cannot be written, and returns false with the one line that
// says so in error.
bool writeLabFiles(const TLabExportRequest& request, const std::function<void(const QString&)>& written,
                   QString* error);
