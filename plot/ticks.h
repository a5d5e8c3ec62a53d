// Where an axis puts its ticks: at round numbers (1, 2 or 5 times a power
// of ten apart), as many as fit.
#pragma once

#include <QList>

// The ticks from min to max, both included when they are round, at most
// `most` of them (at least two for any range that is not empty).
QList<double> niceTicks(double min, double max, int most);
// The distance between niceTicks' ticks.
double niceTickStep(double min, double max, int most);
