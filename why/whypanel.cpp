#include "why/whypanel.h"

#include <QLayout>

namespace whyparts {

TWhyPanel::TWhyPanel(QWidget* parent, const TWhyState& view) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("whyPanel"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  page_ = new QWidget(this);
  page_->setObjectName(QStringLiteral("whyPanelPage"));
  page_->hide();
}

void TWhyPanel::stateChanged() {
  update(cache_.since(cache_.shownPicture(view_.stateKey(), size(), devicePixelRatioF(),
                                          [this](QPainter& p) { drawPage(p); })));
}

void TWhyPanel::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const qreal ratio = pixelRatioOf(p);
  if (ratio <= 0) {
    drawPage(p);
    return;
  }
  const int drawn = cache_.drawn();
  const QPixmap& picture =
      cache_.shownPicture(view_.stateKey(), size(), ratio, [this](QPainter& q) { drawPage(q); });
  drawCached(p, e, cache_, picture, cache_.drawn() != drawn);
}

void TWhyPanel::drawPage(QPainter& p) {
  p.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
  page_->layout()->activate();
  renderAt(p, page_, QPoint());
}

TWhySwatches::TWhySwatches(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("whySwatches"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QStringList TWhySwatches::swatchTexts() {
  return {
      //: Legend of the wires' colours, in a strip right of the window's title, 12 px:
      //: the colour of a high level. All seven texts share one or two lines of about
      //: 420 px.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "high")),
      //: Legend: the colour of a low level.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "low")),
      //: Legend: a weak level, drawn in a lighter colour.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "weak: lighter")),
      //: Legend: a floating node, drawn grey and dashed.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "floating: grey, dashed")),
      //: Legend: the arrows show conventional current (from + to −).
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "conventional current")),
      //: Legend: a network framed solid green conducts.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "network conducts")),
      //: Legend: a network framed dashed grey is open.
      whyTr(QT_TRANSLATE_NOOP("TWhyView", "network open")),
  };
}

std::vector<QRect> TWhySwatches::textRects(const QFont& font, int width) {
  const QStringList texts = swatchTexts();
  const QFontMetrics m(font);
  std::vector<QRect> rects;
  int x = 0, y = 2;
  const int line = m.height() + 3;
  for (const QString& text : texts) {
    const int need = 22 + m.horizontalAdvance(text) + 12;
    if (x > 0 && x + need > width) {
      x = 0;
      y += line;
    }
    rects.emplace_back(x + 22, y, m.horizontalAdvance(text), m.height());
    x += need;
  }
  return rects;
}

void TWhySwatches::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(textFont(font()));
  const QStringList texts = swatchTexts();
  const QFontMetrics m(p.font());
  const std::vector<QRect> rects = textRects(p.font(), width());
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QRect& r = rects.at(static_cast<std::size_t>(i));
    const int x = r.left() - 22, y = r.top();
    const QRect mark(x, y + m.height() / 2 - 2, 18, 5);
    p.setPen(Qt::NoPen);
    switch (i) {
      case 0: p.fillRect(mark, kHigh); break;
      case 1: p.fillRect(mark, kLow); break;
      case 2:
        p.fillRect(mark.adjusted(0, 0, -10, 0), kWeakHigh);
        p.fillRect(mark.adjusted(10, 0, 0, 0), kWeakLow);
        break;
      case 3:
        p.fillRect(QRect(mark.left(), mark.top(), 5, 5), kFloating);
        p.fillRect(QRect(mark.left() + 9, mark.top(), 5, 5), kFloating);
        break;
      case 4: drawArrow(p, QPointF(mark.center()) + QPointF(0, 0.5), TWhyDirection::Right); break;
      case 5:
      case 6: {
        QPen pen(i == 5 ? kConducts : kOpen, i == 5 ? 2 : 1);
        if (i == 6) pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(mark.left(), y + 1, 18, m.height() - 3));
        break;
      }
    }
    p.setPen(Qt::black);
    p.drawText(QPoint(r.left(), y + m.ascent()), texts.at(i));
  }
}

}  // namespace whyparts
