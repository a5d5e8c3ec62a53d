// The save dialog through which the user is handed a file on a desktop,
// with a seam for tests: a test can give the next answer in advance, and
// then no dialog shows.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class TFileDialog {
public:
  // Asks where to save, proposing the path `proposed` and offering the
  // file types `filters`; `filter` is the type chosen in the list, in and
  // out. Empty if the user cancels.
  static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                 const QStringList& filters, QString* filter);

  // For tests: the next call shows no dialog but answers `path` (empty:
  // cancelled), with the file type `filter` chosen in the list (empty:
  // the one proposed kept).
  static void setNextFileName(const QString& path, const QString& filter = {});
  // Dialogs show again.
  static void clearNextFileName();
  // What the last call answered in advance was asked: the path it
  // proposed and the file types it offered.
  static QString lastProposed();
  static QStringList lastFilters();
};
