// What the why view's widgets read of the view: the state it shows and
// what it says of it. Inside the why folder only.
#pragma once

#include "circuit/solver.h"
#include "why/whyexplain.h"

class TGateForm;

class TWhyState {
public:
  virtual ~TWhyState() = default;
  virtual const GateDefinition& Gate() const = 0;
  virtual const TGateForm& Window() const = 0;
  // 2 for switch A closed plus 1 for switch B closed.
  virtual int StateKey() const = 0;
  virtual const GateSolution& Solution() const = 0;
  virtual const TWhyExplanation& Explanation() const = 0;
};
