#include "forms/label.h"

#include "forms/appearance.h"
#include "forms/layouttext.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent, const TFormSpec* layout) : QLabel(parent), layout_(layout) {
  setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  fitCaption();
}

void TLabel::fitCaption() {
  if (polished_) {
    fitPending_ = false;
    adjustSize();
  } else {
    fitPending_ = true;
  }
}

bool TLabel::event(QEvent* e) {
  const bool handled = QLabel::event(e);
  if (e->type() == QEvent::Polish) {
    polished_ = true;
    if (fitPending_) {
      fitPending_ = false;
      adjustSize();
    }
  }
  return handled;
}

void TLabel::viewSetCaption(std::string_view caption) {
  // The circuit model speaks the layouts' language ("on", "off"): its
  // captions are translated in the context of the label's layout, as the
  // designed captions are.
  const QByteArray text(caption.data(), static_cast<qsizetype>(caption.size()));
  SetCaption(layout_ != nullptr ? layoutText(*layout_, text.constData()) : QString::fromUtf8(text));
}

void TLabel::viewSetFontColor(TColor color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  applyFont(this, TFontSpec{.color = color});
}
