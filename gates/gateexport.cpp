/*
 * Puts each requested gate's live window into each requested switch state in turn and draws it,
 * then writes that gate's two tables from its netlist. Every file goes through one lambda that
 * writes, counts and reports it, and the first failure ends the run. Files written before a
 * failure stay in the folder.
 */
#include "gates/gateexport.h"

#include "circuit/gatetables.h"
#include "export/exportfolder.h"
#include "export/picture.h"
#include "export/targetpath.h"
#include "gates/gateform.h"
#include "gates/gateregistry.h"

#include <QDir>

namespace {

// Draws with the gate's "why" view on, then leaves it as it was.
bool whyPictures(TGateForm& gate, const std::function<bool()>& draw) {
  // The sheet is saved along with the mode because setMode(Why) sets it to the default Worksheet.
  // Without it, a window showing Paper with Answers would come back as a blank worksheet.
  const GateMode was = gate.mode();
  const PaperSheet sheet = gate.sheet();
  gate.setMode(GateMode::Why);
  const bool ok = draw();
  // Reached after a failed draw too, since the result is held in ok until the mode is back.
  gate.setMode(was, sheet);
  return ok;
}

// The title a picture carries in its SVG or PDF: the window's caption.
QString pictureTitle(QWidget& window) { return window.windowTitle(); }

}  // namespace

QByteArray truthTableCsvBytes(const TGateForm& gate) {
  return QByteArray::fromStdString(truthTableCsv(gate.definition()));
}

QByteArray voltagesCsvBytes(const TGateForm& gate) {
  return QByteArray::fromStdString(voltagesCsv(gate.definition()));
}

bool writePictures(const TPictureRequest& request, QWidget& selector,
                   const std::function<void(const QString&)>& written, QString* error) {
  if (!readyToExport(request.formats, request.folder, error)) return false;
  QString why;
  const QDir dir(request.folder);
  const int perWindow = int(request.formats.size());
  // Each gate's pictures (twice with the "why" view), then its two
  // tables: truth table and voltages.
  const int perState = perWindow * (request.why ? 2 : 1);
  const int tablesPerGate = 2;
  // With 2 gates, 4 input states, 2 formats, the why view and the selector: 2 * (4 * 4 + 2) + 2 =
  // 38 files. The total serves only the refusal's message.
  const int total = int(request.gates.size()) * (int(request.inputs.size()) * perState + tablesPerGate) +
                    (request.withSelector ? perWindow : 0);
  int done = 0;
  auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    if (bytes.isEmpty()) why = pictureFailureReason();
    // Empty bytes skip the write, so why keeps the picture's reason.
    if (bytes.isEmpty() || !writeFileWhole(path, bytes, &why)) {
      *error = fileRefusal(path, why, done, total);
      return false;
    }
    // Counted only once the file is complete, so a refusal reports the files written before it.
    ++done;
    written(QDir::toNativeSeparators(path));
    return true;
  };
  auto pictures = [&](QWidget& window, const QString& stem) {
    for (const TPictureFormat f : request.formats)
      if (!write(stem + QLatin1Char('.') + pictureSuffix(f),
                 pictureBytes(window, f, request.scale, pictureTitle(window))))
        return false;
    return true;
  };

  for (const QString& name : request.gates) {
    TGateForm* gate = gateWindowNamed(name);
    if (gate == nullptr) {
      *error = QStringLiteral("no gate named %1").arg(name);
      return false;
    }
    for (const QString& inputs : request.inputs) {
      // The first character is switch A, the last is B: "01" passes false, true.
      setGateInputs(*gate, inputs.startsWith(QLatin1Char('1')), inputs.endsWith(QLatin1Char('1')));
      if (!pictures(*gate, name + QLatin1Char('-') + inputs)) return false;
      if (request.why && !whyPictures(*gate, [&] {
            return pictures(*gate, name + QLatin1Char('-') + inputs + QStringLiteral("-why"));
          }))
        return false;
    }
    if (!write(name + QStringLiteral("-truth-table.csv"), truthTableCsvBytes(*gate))) return false;
    if (!write(name + QStringLiteral("-voltages.csv"), voltagesCsvBytes(*gate))) return false;
  }
  return !request.withSelector || pictures(selector, QStringLiteral("selector"));
}
