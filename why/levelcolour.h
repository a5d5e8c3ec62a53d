// The why view's colours of a level, for a voltage anywhere between the
// rails: the lab colours its wires with them. Blue at 0 V, vermilion at
// 5 V, and in between a mix of the two in proportion to the voltage, so
// that a level near a rail looks like that rail and one half way looks
// like neither.
#pragma once

#include <QColor>

QColor levelWireColour(double volts);
// The darker tones of the same mix, for a voltage written beside its wire.
QColor levelTextColour(double volts);
