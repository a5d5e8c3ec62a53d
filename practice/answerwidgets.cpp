#include "practice/answerwidgets.h"

#include "gates/pixelfont.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kStatusHeight = 20;  // the transistor status labels' height

}  // namespace

// A transistor's answer, in the place of its status label: "?" until
// answered, then the student's "on" or "off"; a click (or Space, or the
// transistor's number key) turns it on, then off, and so on. On paper an
// empty box to write in.
TAnswerButton::TAnswerButton(QWidget* parent, const QFont& font) : QAbstractButton(parent) {
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

QSize TAnswerButton::sizeHint() const {
  const QFontMetrics m = fontMetrics();
  return {std::max(m.horizontalAdvance(QStringLiteral(" ? ")), m.horizontalAdvance(text()) + 2),
          kStatusHeight};
}

void TAnswerButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect box = rect().adjusted(0, 0, -1, -1);
  if (paper) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(box);
    return;
  }
  p.fillRect(rect(), Qt::black);
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, text());
  if (hasFocus()) {
    p.setPen(QPen(Qt::yellow, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
  }
}

// The output lamp while its state is hidden: neither lit nor hatched, a
// question mark in a grey disc (on paper, an empty circle).
void TUnknownLamp::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(paper ? QColor(Qt::white) : QColor(192, 192, 192));
  p.drawEllipse(rect().adjusted(0, 0, -1, -1));
  if (paper) return;
  p.setFont(pixelFont(font(), 28, true));
  p.drawText(rect(), Qt::AlignCenter, QStringLiteral("?"));
}
