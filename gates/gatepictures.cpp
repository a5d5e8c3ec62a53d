/*
 * Exports gate windows as pictures and truth tables by driving the windows themselves.
 * WritePictures checks the formats, makes the folder, then for each requested gate sets the
 * switches, renders the requested formats and adds a CSV read off the output lamp. The first
 * failure ends the run with a message in *error, and nothing here removes the files already
 * written.
 */
#include "gates/gatepictures.h"

#include "export/targetpath.h"
#include "gates/gateform.h"
#include "gates/quorvel.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

namespace {

// The position in this array is the index passed to GateWindow, so both must keep the same order;
// the loops below also count on four entries.
constexpr const char* kGateFileNames[] = {"resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"};

QString InputsName(bool a, bool b) { return QStringLiteral("%1%2").arg(int(a)).arg(int(b)); }

// The title a picture carries in its SVG or PDF: the window's caption.
QString PictureTitle(QWidget& window) { return window.windowTitle(); }

}  // namespace

QStringList GateFileNames() {
  QStringList names;
  for (const char* n : kGateFileNames) names << QString::fromLatin1(n);
  return names;
}

TGateForm* GateWindowNamed(const QString& name) {
  for (int i = 0; i < 4; ++i)
    if (name == QLatin1String(kGateFileNames[i])) return GateWindow(i);
  return nullptr;
}

QString GateFileName(const TGateForm& gate) {
  for (int i = 0; i < 4; ++i)
    if (GateWindow(i) == &gate) return QString::fromLatin1(kGateFileNames[i]);
  return {};
}

void SetGateInputs(TGateForm& gate, bool a, bool b) {
  // The window's own reset, by the event that runs it when the window
  // becomes active; then its own switch handlers.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers before it returns, so the clicks below start from the reset state; a false
  // input needs no click.
  QCoreApplication::sendEvent(&gate, &activate);
  if (a) gate.imSwitch1Click();
  if (b) gate.imSwitch2Click();
}

QByteArray TruthTableCsv(TGateForm& gate) {
  QByteArray csv = "A,B,Out\n";
  for (const bool a : {false, true})
    for (const bool b : {false, true}) {
      SetGateInputs(gate, a, b);
      const bool lit = static_cast<const TShape*>(gate.LedOut.Shape)->BrushStyle() == bsSolid;
      // For inputs "01" the insert gives "0,1", and a lit lamp completes the row as "0,1,1".
      csv += InputsName(a, b).toLatin1().insert(1, ',') + ',' + (lit ? '1' : '0') + '\n';
    }
  SetGateInputs(gate, false, false);
  return csv;
}

bool WritePictures(const TPictureRequest& request, QWidget& selector,
                   const std::function<void(const QString&)>& written, QString* error) {
  // A format this build cannot write is refused before any file is
  // written: its files would be empty.
  for (const TPictureFormat f : request.Formats)
    if (!PictureFormatRow(f).Available()) {
      *error = UnavailableFormatReason(f);
      return false;
    }
  QString why;
  if (!makeFolder(request.Folder, &why)) {
    *error = folderRefusal(request.Folder, why);
    return false;
  }
  const QDir dir(request.Folder);
  const int perWindow = int(request.Formats.size());
  // Each gate yields one file per input state and format, plus one CSV: 4 gates, 4 states and 2
  // formats give 4 * (4 * 2 + 1) = 36, and the selector adds 2.
  const int total = int(request.Gates.size()) * (int(request.Inputs.size()) * perWindow + 1) +
                    (request.WithSelector ? perWindow : 0);
  int done = 0;
  auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    if (!WriteFileWhole(path, bytes, &why)) {
      *error = fileRefusal(path, why, done, total);
      return false;
    }
    // Counted only after a successful write, so a refusal reports the files finished before it.
    ++done;
    written(QDir::toNativeSeparators(path));
    return true;
  };
  auto pictures = [&](QWidget& window, const QString& stem) {
    for (const TPictureFormat f : request.Formats)
      if (!write(stem + QLatin1Char('.') + PictureSuffix(f),
                 PictureBytes(window, f, request.Scale, PictureTitle(window))))
        return false;
    return true;
  };

  for (const QString& name : request.Gates) {
    TGateForm* gate = GateWindowNamed(name);
    if (gate == nullptr) {
      *error = QStringLiteral("no gate named %1").arg(name);
      return false;
    }
    for (const QString& inputs : request.Inputs) {
      // The first character sets A and the last sets B: "10" clicks only switch 1.
      SetGateInputs(*gate, inputs.startsWith(QLatin1Char('1')), inputs.endsWith(QLatin1Char('1')));
      if (!pictures(*gate, name + QLatin1Char('-') + inputs)) return false;
    }
    if (!write(name + QStringLiteral("-truth-table.csv"), TruthTableCsv(*gate))) return false;
  }
  return !request.WithSelector || pictures(selector, QStringLiteral("selector"));
}
