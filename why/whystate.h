// What the why view's widgets read of the view: the state it shows and
// what it says of it. Inside the why folder only.
#pragma once

#include "circuit/solver.h"
#include "why/whyexplain.h"

class TGateForm;

class TWhyState {
public:
  virtual ~TWhyState() = default;
  virtual const GateDefinition& gateDefinition() const = 0;
  virtual const TGateForm& window() const = 0;
  // 2 for switch A closed plus 1 for switch B closed.
  virtual int stateKey() const = 0;
  virtual const GateSolution& solution() const = 0;
  virtual const TWhyExplanation& explanation() const = 0;
};
