#include "forms/radiobutton.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// The application's style with no gap between a radio button's indicator
// and its caption (the captions begin with a blank that keeps them off the
// indicator): the button is as wide as its indicator and caption together
// and as high as the higher of the two.
class TRadioStyle : public QProxyStyle {
public:
  TRadioStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_RadioButtonLabelSpacing) return 0;
    return QProxyStyle::pixelMetric(m, o, w);
  }

  // Indicator, caption and focus frame, each where this style puts it.
  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(o);
    if (e != CE_RadioButton || button == nullptr) return QProxyStyle::drawControl(e, o, p, w);
    QStyleOptionButton part = *button;
    part.rect = subElementRect(SE_RadioButtonIndicator, button, w);
    drawPrimitive(PE_IndicatorRadioButton, &part, p, w);
    part.rect = subElementRect(SE_RadioButtonContents, button, w);
    drawControl(CE_RadioButtonLabel, &part, p, w);
    if (button->state & State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(*button);
      focus.rect = subElementRect(SE_RadioButtonFocusRect, button, w);
      drawPrimitive(PE_FrameFocusRect, &focus, p, w);
    }
  }

  // Focus frame and click area: the whole button.
  QRect subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const override {
    if (e == SE_RadioButtonFocusRect || e == SE_RadioButtonClickRect) return o->rect;
    return QProxyStyle::subElementRect(e, o, w);
  }

  QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& contents,
                         const QWidget* w) const override {
    if (t != CT_RadioButton) return QProxyStyle::sizeFromContents(t, o, contents, w);
    return {contents.width() + pixelMetric(PM_ExclusiveIndicatorWidth, o, w),
            std::max(contents.height(), pixelMetric(PM_ExclusiveIndicatorHeight, o, w))};
  }
};

}  // namespace

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  // One style for every radio button, made with the first and owned by the
  // application.
  static QPointer<TRadioStyle> style;
  if (style == nullptr) {
    style = new TRadioStyle;
    style->setParent(QCoreApplication::instance());
  }
  setStyle(style);
  // Drawn in the application's colours, not the window's (the indicator's
  // outline is a shade of the window colour).
  QPalette pal = QApplication::palette(this);
  pal.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(pal);
}
