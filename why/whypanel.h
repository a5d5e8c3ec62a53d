// The why view's panel of the explanation and its legend of colours and
// marks. Inside the why folder only.
#pragma once

#include "why/whypaint.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace whyparts {

// The panel of the explanation: its texts are laid out on a page that is
// never shown itself; the panel shows the page's picture for each state.
class TWhyPanel : public QWidget {
public:
  TWhyPanel(QWidget* parent, const TWhyState& view);
  QWidget* page() const { return page_; }
  void stateChanged();

protected:
  void resizeEvent(QResizeEvent*) override { page_->resize(size()); }
  void paintEvent(QPaintEvent* e) override;

private:
  void drawPage(QPainter& p);

  const TWhyState& view_;
  QWidget* page_;
  TStateCache cache_;
};

// The key to the colours and marks, in a strip beside the window's title.
class TWhySwatches : public QWidget {
public:
  explicit TWhySwatches(QWidget* parent);
  // The texts it shows, for assistive technology and the tests.
  static QStringList swatchTexts();
  // Where each text stands in a strip of that width, left to right, a new
  // line where the next would pass its end; the strip needs the height of
  // the last one's foot.
  static std::vector<QRect> textRects(const QFont& font, int width);
  static QFont textFont(const QFont& base) { return pixelFont(base, kTextPixels); }

protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace whyparts
