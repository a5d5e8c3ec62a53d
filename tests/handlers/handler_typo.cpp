// A switch's click area that names the handler HANDLER: built once with a
// handler the gate windows have, which must compile, and once with one
// they do not have (imSwitch3Click), which must be refused.
#include "gates/layouts.h"

#ifndef HANDLER
#define HANDLER imSwitch3Click
#endif

constexpr TSettings kTypo = gatelayout::ClickArea(On<&TGateForm::HANDLER>);
