// Pictures of the program's windows for worksheets: every gate window in
// each state of its two switches, the selector, and each gate's truth
// table and voltages (the answer key) from its netlist, written into a
// folder.
#pragma once

#include "export/picturefile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TGateForm;

struct TPictureRequest {
  QString folder;
  QList<TPictureFormat> formats{TPictureFormat::Png};
  // Device pixels per window pixel of the PNG pictures.
  int scale = 1;
  // File names of the gates (gateFileNames()), in the order written.
  QStringList gates;
  // Switch states "AB" ("00", "01", "10", "11"; 1 = closed).
  QStringList inputs;
  bool withSelector = true;
  // Each gate picture also with the "why" view on, named GATE-AB-why.
  bool why = false;
};

// "A,B,Out" and one line for each input state, in the order 00, 01, 10,
// 11, with the output of the window's gate as its netlist gives it.
QByteArray truthTableCsvBytes(const TGateForm& gate);
// The voltage of Out and of each internal node, the supply's current and
// power, for each input state in the same order (voltagesCsv).
QByteArray voltagesCsvBytes(const TGateForm& gate);

// Writes the pictures and tables asked for into the folder, made if
// missing; calls written with each path once its file is complete. Stops
// before the first file if a format cannot be written by this build, at
// the folder or at the first file that cannot be written, and returns
// false with the one line that says so in error: the path, the system's
// reason and, for a file, how many were written before it.
bool writePictures(const TPictureRequest& request, QWidget& selector,
                   const std::function<void(const QString&)>& written, QString* error);
