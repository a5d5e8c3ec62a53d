// The MOSFET and resistor NAND gate window.
#pragma once

#include "gates/gateform.h"

class TfNand1 : public TGateForm {
  Q_OBJECT
public:
  TfNand1();
};

extern TfNand1* fNand1;
