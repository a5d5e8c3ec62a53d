/*
 * Builds the selector window from constant layout tables and keeps at most one gate window chosen
 * at a time. A change of a radio button reaches GateChange with the button's name and a gate
 * index, which closes the window of the previous gate, shows the new one and records the index in
 * CurrentGate_. The exit handler uses the same index to close the gate window before the selector
 * itself.
 */
#include "gates/quorvel.h"

#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "shell/keys.h"

#include <QAction>

TfQuorvel* fQuorvel = nullptr;

const char* const AboutCaption = "About \"Quorvel\"";
const char* const AboutText =
    "Basic logic gates circuits:\r\n"
    "MOSFET NAND and NOR gates.\r\n\r\n"
    "Version 1.0, September 2022";

namespace {

// clang-format off
constexpr TControlRow kControls[] = {
    {"stTitle", TControlKind::StaticText, 45, 16, 220, 38,
     {.Caption = "MOSFET logic gates.", .Font = {.Height = -20, .Bold = true},
      .Alignment = taCenter, .TabOrder = 0}},
    {"rbGate1", TControlKind::RadioButton, 16, 112, 290, 29,
     {.Caption = " MOSFET and resistor NAND gate", .TabOrder = 4, .OnChange = On<&TfQuorvel::rbGate1Change>}},
    {"rbGate2", TControlKind::RadioButton, 16, 154, 277, 29,
     {.Caption = " MOSFET and resistor NOR gate", .TabOrder = 1, .OnChange = On<&TfQuorvel::rbGate2Change>}},
    {"rbGate3", TControlKind::RadioButton, 16, 196, 258, 29,
     {.Caption = " MOSFET (CMOS) NAND gate", .TabOrder = 2, .OnChange = On<&TfQuorvel::rbGate3Change>}},
    {"rbGate4", TControlKind::RadioButton, 16, 238, 245, 29,
     {.Caption = " MOSFET (CMOS) NOR gate", .TabOrder = 3, .OnChange = On<&TfQuorvel::rbGate4Change>}},
    {"Label1", TControlKind::Label, 16, 72, 164, 23,
     {.Caption = "Gate to be simulated:", .Font = {.Height = -17, .Underline = true}}},
};

constexpr TMenuRow kMenu[] = {
    {"mGate", 0, "Gate"},
    {"mGateExit", 1, "Exit", On<&TfQuorvel::mGateExitClick>},
    {"mHelp", 0, "Help"},
    {"mHelpAbout", 1, "About", On<&TfQuorvel::mHelpAboutClick>},
};
// clang-format on

constexpr TFormSpec kQuorvelLayout{
    .Name = "fQuorvel",
    .Caption = "MOSFET logic gates",
    .Left = 79,
    .Top = 25,
    .ClientWidth = 310,
    .ClientHeight = 276,
    .FontHeight = -18,
    .Color = clWindow,
    .Visible = true,
    .OnCreate = On<&TfQuorvel::FormCreate>,
    .Controls = kControls,
    .MenuName = "mLogic",
    .Menu = kMenu,
};

// The gate windows by index.
TForm* GateWindow(std::int32_t gate) {
  // The order is that of the radio buttons, so 1 is fNor1 and 2 is fNand2. Any other index, such
  // as the initial -1, gives null, which callers must check.
  switch (gate) {
    case 0: return fNand1;
    case 1: return fNor1;
    case 2: return fNand2;
    case 3: return fNor2;
    default: return nullptr;
  }
}

}  // namespace

void CloseGateWindow(std::int32_t gate) {
  if (TForm* w = GateWindow(gate)) w->Close();
}

TfQuorvel::TfQuorvel() : TForm(kQuorvelLayout) {}

void TfQuorvel::FormCreate() {
  // No gate is chosen yet, so the first choice finds no window to close.
  CurrentGate_ = -1;
  BindKeys();
}

void TfQuorvel::BindKeys() {
  // Keys for the two menu items, from every window; the menu itself
  // shows no shortcut.
  const struct {
    const char* item;
    QKeySequence key;
  } keys[] = {{"mGateExit", QKeySequence(Qt::CTRL | Qt::Key_Q)}, {"mHelpAbout", QKeySequence(Qt::Key_F1)}};
  // Items are found by object name, so these names must match those in kMenu; one not found gets
  // no key.
  for (const auto& k : keys)
    if (auto* item = findChild<QAction*>(QString::fromLatin1(k.item))) AddApplicationKey(item, k.key, this);
}

void TfQuorvel::GateChange(const char* button, std::int32_t gate) {
  auto* rb = Control<TRadioButton>(button);
  // A button that was just unchecked reports a change too; only the checked one may switch
  // windows.
  if (rb == nullptr || !rb->isChecked()) return;
  // This needs the old index, so CurrentGate_ is updated last: going from gate 0 to 2 closes
  // fNand1, shows fNand2, then stores 2.
  CloseGateWindow(CurrentGate_);
  if (TForm* w = GateWindow(gate)) w->Show();
  CurrentGate_ = gate;
}

void TfQuorvel::rbGate1Change() { GateChange("rbGate1", 0); }
void TfQuorvel::rbGate2Change() { GateChange("rbGate2", 1); }
void TfQuorvel::rbGate3Change() { GateChange("rbGate3", 2); }
void TfQuorvel::rbGate4Change() { GateChange("rbGate4", 3); }

void TfQuorvel::mGateExitClick() {
  CloseGateWindow(CurrentGate_);
  Close();
}

void TfQuorvel::mHelpAboutClick() {
  ShowInformation(this, QString::fromUtf8(AboutCaption), QString::fromUtf8(AboutText));
}

void CreateForms(TApplication& app) {
  // The selector comes first, as that makes it the main window.
  app.CreateForm(fQuorvel);
  app.CreateForm(fNand1);
  app.CreateForm(fNor1);
  app.CreateForm(fNand2);
  app.CreateForm(fNor2);
}
