// A switch's click area that names a handler the gate windows do not
// have: the layout is refused when it is compiled.
#include "gates/layouts.h"

constexpr TSettings kTypo = gatelayout::ClickArea(On<&TGateForm::imSwitch3Click>);
