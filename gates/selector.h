// The selector window: the program's main window, listing the four gates.
#pragma once

#include "forms/forms.h"
#include "gates/gateregistry.h"
#include "shell/application.h"

#include <array>
#include <cstdint>

class TGateForm;

class TfQuorvel : public TForm {
  Q_OBJECT
public:
  TfQuorvel();
  std::int32_t CurrentGate() const { return CurrentGate_; }
  // Chooses the gate of that index as a click on its radio button does;
  // any other index does nothing.
  void chooseGate(std::int32_t gate);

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
  void gateChange(std::int32_t gate);
  // Ctrl+Q and F1 from every window, as Gate > Exit and Help > About.
  void bindKeys();

  std::int32_t CurrentGate_ = -1;
  // The radio buttons of the gates, in the selector's order.
  std::array<TRadioButton*, 4> gateButtons_{};
};

extern TfQuorvel* fQuorvel;

// The About box's caption.
extern const char* const AboutCaption;
// The About box's text as shown, in the language in use, line breaks as
// CR LF: two lines, an empty one, the version and the month it was
// released (from the build).
QString aboutBoxText();

// Creates every window of the program in start-up order: the selector
// first, which makes it the main window, then the four gate windows.
void createForms(TApplication& app);
