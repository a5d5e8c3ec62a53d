#include "shell/styles/palette.h"

#include <QColor>

// The colours the layouts were drawn against, whatever colour scheme the
// desktop uses: dark text on light ground. The windows name system
// colours (the window colour, the face of buttons and grids) next to fixed
// ones (black wires and frames, white schematic frames, black status
// labels); only a light scheme keeps every text readable on both.
QPalette programPalette() {
  const QColor black(0, 0, 0), white(255, 255, 255), face(240, 240, 240), grey(109, 109, 109);
  QPalette pal(black, face, white, QColor(160, 160, 160), QColor(160, 160, 160), black, white, white, face);
  pal.setColor(QPalette::Midlight, QColor(227, 227, 227));
  pal.setColor(QPalette::Shadow, QColor(105, 105, 105));
  pal.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
  pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  pal.setColor(QPalette::ToolTipText, black);
  pal.setColor(QPalette::PlaceholderText, grey);
  pal.setColor(QPalette::Highlight, QColor(0, 120, 215));
  pal.setColor(QPalette::HighlightedText, white);
  pal.setColor(QPalette::Link, QColor(0, 0, 255));
  pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, grey);
  pal.setColor(QPalette::Disabled, QPalette::Highlight, face);
  return pal;
}
