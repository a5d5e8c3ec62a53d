// Colours and fonts as the layouts give them, turned into Qt's.
#pragma once

#include "forms/layout.h"

#include <QColor>
#include <QPalette>
#include <QStringList>

class QWidget;

// Colour of the toolkit's kind to Qt; system colours resolve against the
// given palette.
QColor toQColor(TColor c, const QPalette& palette);

// Sets one colour role of a widget's palette, in every colour group.
void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color);

// Applies the font settings of a layout row (height, style, family, colour)
// to a widget; settings left at their defaults leave the widget's font as
// it is.
void applyFont(QWidget* w, const TFontSpec& f);

// The window font: a sans family with the metrics the layouts were drawn
// with, so that every caption fits its designed box.
QStringList defaultFamilies();
