#include "forms/label.h"

#include "forms/appearance.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  adjustSize();
  emit CaptionChanged();
}

void TLabel::ViewSetCaption(std::string_view caption) {
  SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TLabel::ViewSetFontColor(TColor color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  ApplyFont(this, TFontSpec{.Color = color});
  emit CaptionChanged();
}
