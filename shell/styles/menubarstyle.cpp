/*
 * Passes each control on to the base style, adding the sunken state to a selected menu bar item
 * while the bar has the keyboard focus.
 */
#include "shell/styles/menubarstyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

void TMenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
      (item->state & State_Selected) != 0) {
    // Changed as a copy, since the caller's option is const.
    QStyleOptionMenuItem focused = *item;
    focused.state |= State_Sunken;
    QProxyStyle::drawControl(element, &focused, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}
