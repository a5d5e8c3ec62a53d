// The CMOS NAND gate window.
#pragma once

#include "gates/gateform.h"

class TfNand2 : public TGateForm {
  Q_OBJECT
public:
  TfNand2();
};

extern TfNand2* fNand2;
