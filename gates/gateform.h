// What the four gate windows share: their element records, the creation
// handler that subscripts the transistor names and binds the records and
// the designed controls code names, the reset on every activation, the two
// switch clicks, and the window's mode. A window differs from the others
// only by its layout and the routines it names.
#pragma once

#include "circuit/circuit.h"
#include "circuit/netlist.h"
#include "forms/forms.h"
#include "gates/gatemode.h"

#include <array>
#include <vector>

class TGateForm;

// The routines that are particular to one gate window: its reset and its
// evaluation, and the frame round its schematic. What the gate is made of
// (how many transistors, of which channel) is its definition in the table
// of gates.
struct TGateKind {
  void (*reset)(TGateForm& f);
  void (*evaluate)(TGateForm& f);
  const char* frame;
};

class TGateForm : public TForm {
  Q_OBJECT
public:
  TGateForm(const TFormSpec& layout, const TGateKind& kind);
  const TGateKind& kind() const { return kind_; }
  // The gate's netlist and names, found by the window's object name.
  const GateDefinition& definition() const { return definition_; }

  // The window's element records, bound by FormCreate.
  TSwitch Switch1;
  TSwitch Switch2;
  TLed LedA;
  TLed LedB;
  TLed LedOut;
  TMosfet M1;
  TMosfet M2;
  TMosfet M3;
  TMosfet M4;

  // The designed controls the window's parts read, bound by FormCreate.
  TStaticText* title() const { return title_; }
  TStringGrid* truthTable() const { return truthTable_; }
  TStaticText* truthHeading() const { return truthHeading_; }
  TShape* frame() const { return frame_; }
  // Transistor k's (1 .. the gate's count) name and status labels.
  TLabel* mosfetName(int k) const { return mosfetNames_.at(static_cast<std::size_t>(k - 1)); }
  TLabel* mosfetStatus(int k) const { return mosfetStatus_.at(static_cast<std::size_t>(k - 1)); }
  TShape* outputLamp() const { return static_cast<TShape*>(LedOut.Shape); }

  // The names of every designed control the window binds.
  std::vector<const char*> boundNames() const;

  // What the window shows beside its designed controls. Set by the
  // program-wide choices (Show why, Practice), by practice's check, and
  // for a while by the pictures and worksheets it is drawn for.
  GateMode mode() const { return mode_; }
  PaperSheet sheet() const { return sheet_; }
  void setMode(GateMode mode, PaperSheet sheet = PaperSheet::Worksheet);
  // The mode the program-wide choices give: practice, else the why view,
  // else plain.
  void followChoices();
  // The window's parts, once attached (none in a program that links the
  // gate windows alone).
  TWhyPart* whyPart() const { return why_; }
  TPracticePart* practicePart() const { return practice_; }

signals:
  // After every change of the circuit's state: an activation's reset or a
  // switch click.
  void circuitChanged();

public:
  // Handlers the layouts name.
  void FormCreate();
  void FormActivate();
  void imSwitch1Click();
  void imSwitch2Click();

private:
  // Tells assistive technology what every switch, lamp and transistor
  // shows now.
  void describeCircuit();
  // The keys A and B work the switches, V the why view, Ctrl+C and Ctrl+S
  // copy and save the window's picture; the window's accessible name.
  void bindKeys();
  // After a reset or a click: the descriptions, then the parts.
  void changed();
  // Shows what the mode asks of the designed controls and the parts.
  void showMode();
  // Whether the mode hides the results (status labels, output lamp).
  bool resultsHidden() const;

  template <class T>
  T* need(const char* name) const;

  const TGateKind& kind_;
  const GateDefinition& definition_;
  GateMode mode_ = GateMode::Plain;
  PaperSheet sheet_ = PaperSheet::Worksheet;
  TWhyPart* why_ = nullptr;
  TPracticePart* practice_ = nullptr;
  TStaticText* title_ = nullptr;
  TStringGrid* truthTable_ = nullptr;
  TStaticText* truthHeading_ = nullptr;
  TShape* frame_ = nullptr;
  std::array<TLabel*, 4> mosfetNames_{};
  std::array<TLabel*, 4> mosfetStatus_{};
};

// Every ASCII digit k in text replaced by the subscript digit k.
QString subscriptDigit(QString text, int k);

// The reset and evaluation routines the gate windows name.
void ResetResistorGate(TGateForm& f);
void ResetCmosGate(TGateForm& f);
