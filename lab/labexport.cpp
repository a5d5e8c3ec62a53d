/*
 * Computes each requested gate's curves and step responses, and writes them as CSV text and as
 * pictures rendered through one chart view that is never shown. The two name lists give the
 * picture stems, and the writer pairs them with the computed data by position alone, so both sides
 * must keep the same order. Every file goes through one local function that keeps the count and
 * fills in the error, and a failure there ends the whole run.
 */
#include "lab/labexport.h"

#include "circuit/labtables.h"
#include "export/exportfolder.h"
#include "export/picturefile.h"
#include "export/targetpath.h"
#include "lab/chartview.h"
#include "lab/labcharts.h"

#include <QDir>

namespace {

// The pictures' size in window pixels: the lab's plots at the size they
// take on screen.
constexpr QSize kPictureSize{640, 480};

}  // namespace

QStringList labTransferPictureNames(const QString& gate) {
  QStringList names;
  for (Sweep s : kSweeps) names << gate + QStringLiteral("-transfer-") + QLatin1String(sweepName(s));
  return names;
}

QStringList labTimingPictureNames(const QString& gate) {
  QStringList names;
  // Input outside, edge inside: the writer takes entry i for timing row i, so reordering these
  // loops would put a plot under another step's name.
  for (const char* input : {"A", "B"})
    for (const char* edge : {"rise", "fall"})
      names << gate + QStringLiteral("-timing-") + QLatin1String(input) + QLatin1Char('-') +
                   QLatin1String(edge);
  return names;
}

bool writeLabFiles(const TLabExportRequest& request, const std::function<void(const QString&)>& written,
                   QString* error) {
  if (!readyToExport(request.formats, request.folder, error)) return false;
  QString why;
  const QDir dir(request.folder);
  const int pictures = int(request.formats.size());
  // One CSV per kind, plus three sweeps or four input edges in each format: two formats with both
  // kinds give (1 + 6) + (1 + 8) = 16 files a gate.
  const int perGate = (request.transfer ? 1 + 3 * pictures : 0) + (request.timing ? 1 + 4 * pictures : 0);
  const int total = int(request.gates.size()) * perGate;
  int done = 0;
  auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    if (!writeFileWhole(path, bytes, &why)) {
      *error = fileRefusal(path, why, done, total);
      return false;
    }
    // Counted only after a complete write, so a later refusal reports the files finished before
    // it.
    ++done;
    written(QDir::toNativeSeparators(path));
    return true;
  };
  TChartView view;
  view.resize(kPictureSize);
  auto picture = [&](const Chart& chart, const QString& stem) {
    view.setChart(chart);
    for (const TPictureFormat f : request.formats)
      if (!write(stem + QLatin1Char('.') + pictureSuffix(f),
                 pictureBytes(view, f, request.scale, chart.title)))
        return false;
    return true;
  };

  for (const QString& name : request.gates) {
    const GateDefinition* gate = gateNamed(name.toStdString());
    // Names are looked up one at a time, so files of the gates before an unknown one stay in the
    // folder.
    if (gate == nullptr) {
      *error = QStringLiteral("no gate named %1").arg(name);
      return false;
    }
    if (request.transfer) {
      if (!write(name + QStringLiteral("-transfer.csv"),
                 QByteArray::fromStdString(transferCsv(*gate, request.circuit))))
        return false;
      const QStringList stems = labTransferPictureNames(name);
      for (int i = 0; i < 3; ++i) {
        const Sweep sweep = kSweeps[i];
        const Chart chart =
            transferChart(transferCurve(*gate, sweep, request.circuit, 501),
                          transferLevels(*gate, sweep, request.circuit), sweep, std::nullopt, request.locale);
        if (!picture(chart, stems[i])) return false;
      }
    }
    if (request.timing) {
      // The CSV and the plots share these rows, so their numbers agree.
      const std::vector<TimingRow> rows = timingRows(*gate, request.circuit);
      if (!write(name + QStringLiteral("-timing.csv"), QByteArray::fromStdString(timingCsv(rows))))
        return false;
      const QStringList stems = labTimingPictureNames(name);
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (!picture(stepChart(rows[i], request.locale), stems[int(i)])) return false;
    }
  }
  return true;
}
