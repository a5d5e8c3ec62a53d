// A font at a character height in pixels, as the designed controls take
// theirs; for the widgets the gate windows' parts add.
#pragma once

#include <QFont>

inline QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}
