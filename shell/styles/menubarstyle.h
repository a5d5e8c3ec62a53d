// The style of the menu bar, as the application's except for the mark of
// the item that has the keyboard focus.
#pragma once

#include <QProxyStyle>

// The item with the keyboard focus, which the application's style leaves
// unmarked until its menu opens, is drawn as an open item is: after Alt
// alone or F10 the user sees where the arrow keys start.
class TMenuBarStyle : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};
