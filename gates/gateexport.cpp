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
bool WhyPictures(TGateForm& gate, const std::function<bool()>& draw) {
  const GateMode was = gate.Mode();
  const PaperSheet sheet = gate.Sheet();
  gate.SetMode(GateMode::Why);
  const bool ok = draw();
  gate.SetMode(was, sheet);
  return ok;
}

// The title a picture carries in its SVG or PDF: the window's caption.
QString PictureTitle(QWidget& window) { return window.windowTitle(); }

}  // namespace

QByteArray TruthTableCsv(const TGateForm& gate) {
  return QByteArray::fromStdString(truthTableCsv(gate.Definition()));
}

QByteArray VoltagesCsv(const TGateForm& gate) {
  return QByteArray::fromStdString(voltagesCsv(gate.Definition()));
}

bool WritePictures(const TPictureRequest& request, QWidget& selector,
                   const std::function<void(const QString&)>& written, QString* error) {
  if (!readyToExport(request.Formats, request.Folder, error)) return false;
  QString why;
  const QDir dir(request.Folder);
  const int perWindow = int(request.Formats.size());
  // Each gate's pictures (twice with the "why" view), then its two
  // tables: truth table and voltages.
  const int perState = perWindow * (request.Why ? 2 : 1);
  const int tablesPerGate = 2;
  const int total = int(request.Gates.size()) * (int(request.Inputs.size()) * perState + tablesPerGate) +
                    (request.WithSelector ? perWindow : 0);
  int done = 0;
  auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    if (bytes.isEmpty()) why = PictureFailureReason();
    if (bytes.isEmpty() || !WriteFileWhole(path, bytes, &why)) {
      *error = fileRefusal(path, why, done, total);
      return false;
    }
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
      SetGateInputs(*gate, inputs.startsWith(QLatin1Char('1')), inputs.endsWith(QLatin1Char('1')));
      if (!pictures(*gate, name + QLatin1Char('-') + inputs)) return false;
      if (request.Why && !WhyPictures(*gate, [&] {
            return pictures(*gate, name + QLatin1Char('-') + inputs + QStringLiteral("-why"));
          }))
        return false;
    }
    if (!write(name + QStringLiteral("-truth-table.csv"), TruthTableCsv(*gate))) return false;
    if (!write(name + QStringLiteral("-voltages.csv"), VoltagesCsv(*gate))) return false;
  }
  return !request.WithSelector || pictures(selector, QStringLiteral("selector"));
}
