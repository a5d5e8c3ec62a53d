/*
 * Finds gate windows by selector index or file name through four global pointers, and sets a
 * window's switches by replaying a reset and clicks. The cases in gateWindow must follow the order
 * of gateDefinitions(), since a name's position there serves as the index.
 */
#include "gates/gateregistry.h"

#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"

#include <QCoreApplication>
#include <QEvent>

TGateForm* gateWindow(std::int32_t gate) {
  switch (gate) {
    case 0: return fNand1;
    case 1: return fNor1;
    case 2: return fNand2;
    case 3: return fNor2;
    default: return nullptr;
  }
}

void CloseGateWindow(std::int32_t gate) {
  if (TForm* w = gateWindow(gate)) w->close();
}

QStringList gateFileNames() {
  QStringList names;
  for (const GateDefinition& g : gateDefinitions()) names << QLatin1String(g.fileName);
  return names;
}

TGateForm* gateWindowNamed(const QString& name) {
  // indexOf gives -1 for an unknown name, which reaches the default case and yields nullptr.
  return gateWindow(static_cast<std::int32_t>(gateFileNames().indexOf(name)));
}

QString gateFileName(const TGateForm& gate) { return QLatin1String(gate.definition().fileName); }

void setGateInputs(TGateForm& gate, bool a, bool b) {
  // The window's own reset, by the event that runs it when the window
  // becomes active; then its own switch handlers.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&gate, &activate);
  if (a) gate.imSwitch1Click();
  if (b) gate.imSwitch2Click();
}
