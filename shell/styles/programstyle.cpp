#include "shell/styles/programstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Two chevrons pointing along the bar (right, or down for a vertical
// bar), in the text colour of the mode they are drawn for, painted at
// whatever size is asked: nothing is drawn or loaded until the button is
// shown.
class TExtensionArrow : public QIconEngine {
public:
  explicit TExtensionArrow(bool vertical) : vertical_(vertical) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QColor colour = mode == QIcon::Disabled ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black);
    const qreal s = std::min(rect.width(), rect.height());
    QPainterPath path;
    for (const qreal at : {0.25, 0.55}) {
      path.moveTo(at * s, 0.25 * s);
      path.lineTo((at + 0.2) * s, 0.5 * s);
      path.lineTo(at * s, 0.75 * s);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.center() - QPointF(s / 2, s / 2));
    if (vertical_) {
      painter->translate(s, 0);
      painter->rotate(90);
    }
    painter->setPen(QPen(colour, std::max(1.0, s / 10)));
    painter->drawPath(path);
    painter->restore();
  }

  QIconEngine* clone() const override { return new TExtensionArrow(vertical_); }

private:
  bool vertical_;
};

}  // namespace

QIcon TProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return QIcon(new TExtensionArrow(false));
  if (icon == SP_ToolBarVerticalExtensionButton) return QIcon(new TExtensionArrow(true));
  return QProxyStyle::standardIcon(icon, option, widget);
}
