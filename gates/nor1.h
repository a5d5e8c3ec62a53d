// The MOSFET and resistor NOR gate window.
#pragma once

#include "gates/gateform.h"

class TfNor1 : public TGateForm {
  Q_OBJECT
public:
  TfNor1();
};

extern TfNor1* fNor1;
