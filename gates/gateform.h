// What the four gate windows share: their element records, the creation
// handler that subscripts the transistor names and binds the records, the
// reset on every activation and the two switch clicks. A window differs
// from the others only by its layout and the routines it names.
#pragma once

#include "circuit/circuit.h"
#include "circuit/netlist.h"
#include "forms/forms.h"

class TGateForm;

// The routines that are particular to one gate window: its reset and its
// evaluation. What the gate is made of (how many transistors, of which
// channel) is its definition in the table of gates.
struct TGateKind {
  void (*Reset)(TGateForm& f);
  void (*Evaluate)(TGateForm& f);
};

class TGateForm : public TForm {
  Q_OBJECT
public:
  TGateForm(const TFormSpec& layout, const TGateKind& kind);
  const TGateKind& Kind() const { return kind_; }
  // The gate's netlist and names, found by the window's object name.
  const GateDefinition& Definition() const { return definition_; }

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

signals:
  // After every change of the circuit's state: an activation's reset or a
  // switch click.
  void CircuitChanged();

public:
  // Handlers the layouts name.
  void FormCreate();
  void FormActivate();
  void imSwitch1Click();
  void imSwitch2Click();

private:
  // Tells assistive technology what every switch, lamp and transistor
  // shows now.
  void DescribeCircuit();
  // The keys A and B work the switches, Ctrl+C and Ctrl+S copy and save
  // the window's picture; the window's accessible name.
  void BindKeys();

  template <class T>
  T* Need(const char* name) const;

  const TGateKind& kind_;
  const GateDefinition& definition_;
};

// Every ASCII digit k in text replaced by the subscript digit k.
QString SubscriptDigit(QString text, int k);

// The reset and evaluation routines the gate windows name.
void ResetResistorGate(TGateForm& f);
void ResetCmosGate(TGateForm& f);
