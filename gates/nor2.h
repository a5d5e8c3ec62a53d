// The CMOS NOR gate window.
#pragma once

#include "gates/gateform.h"

class TfNor2 : public TGateForm {
  Q_OBJECT
public:
  TfNor2();
};

extern TfNor2* fNor2;
