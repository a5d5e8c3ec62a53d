// The selector window: the program's main window, listing the four gates.
#pragma once

#include "forms/forms.h"
#include "shell/application.h"

#include <cstdint>

class TGateForm;

class TfQuorvel : public TForm {
  Q_OBJECT
public:
  TfQuorvel();
  std::int32_t CurrentGate() const { return CurrentGate_; }

public:
  // Handlers the layout names.
  void FormCreate();
  void rbGate1Change();
  void rbGate2Change();
  void rbGate3Change();
  void rbGate4Change();
  void mGateExitClick();
  void mHelpAboutClick();

private:
  void GateChange(const char* button, std::int32_t gate);
  // Ctrl+Q and F1 from every window, as Gate > Exit and Help > About.
  void BindKeys();

  std::int32_t CurrentGate_ = -1;
};

extern TfQuorvel* fQuorvel;

// The gate window of a selector index (0 resistor NAND, 1 resistor NOR,
// 2 CMOS NAND, 3 CMOS NOR), once made; any other index has none.
TGateForm* GateWindow(std::int32_t gate);

// Closes (hides) the gate window of that index; any other index does nothing.
void CloseGateWindow(std::int32_t gate);

// The About box's caption.
extern const char* const AboutCaption;
// The About box's text as shown, in the language in use, line breaks as
// CR LF: two lines, an empty one, the version and the month it was
// released (from the build).
QString AboutBoxText();

// Creates every window of the program in start-up order: the selector
// first, which makes it the main window, then the four gate windows.
void CreateForms(TApplication& app);
