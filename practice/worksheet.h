// Worksheets on paper: for a gate, a page for each state of its switches
// with the schematic, the transistors' states, the lamp and the output
// left blank and the practice questions beside it; and the same pages with
// the true answers filled in. Written as PDF, A4 or Letter.
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>

class TGateForm;

struct TWorksheetRequest {
  QString folder;
  // File names of the gates (gateFileNames()), in the order written.
  QStringList gates;
  // Switch states "AB" ("00" ... "11"; 1 = closed), one page each.
  QStringList inputs;
  QPageSize::PageSizeId paper = QPageSize::A4;
  // Whether each page also asks for the output's voltage and the supply's
  // current.
  bool values = false;
};

// The paper the user's locale prints on: Letter where the locale's
// territory uses it (the United States, Canada, Mexico and the other
// countries of the Americas that do, the Philippines), A4 elsewhere. The
// locale is LC_ALL, else LC_PAPER, else LANG, as the C library takes it;
// where none is set (Windows), the system's locale.
QPageSize::PageSizeId localePaper();
QPageSize::PageSizeId paperFromLocaleName(const QString& localeName);

// The two PDF files of one gate: the worksheet and its answers.
// With values, each page also asks "Out = __ V" and "I = __ mA" (the
// answers fill them in, as the gate's voltages table has them).
QByteArray worksheetPdf(TGateForm& gate, const QStringList& inputs, QPageSize::PageSizeId paper, bool answers,
                        bool values = false);

// Writes GATE-worksheet.pdf and GATE-answers.pdf for every gate asked for;
// calls written with each path once its file is complete. Stops at the
// first file that cannot be written and returns false with the reason.
bool writeWorksheets(const TWorksheetRequest& request, const std::function<void(const QString&)>& written,
                     QString* error);
