#include "forms/label.h"

#include "forms/appearance.h"
#include "forms/builder.h"
#include "forms/form.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  FitCaption();
}

void TLabel::FitCaption() {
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

void TLabel::ViewSetCaption(std::string_view caption) {
  // The circuit model speaks the layouts' language ("on", "off"): its
  // captions are translated in the context of the window's layout, as the
  // designed captions are.
  const QByteArray text(caption.data(), static_cast<qsizetype>(caption.size()));
  const auto* form = qobject_cast<const TForm*>(window());
  SetCaption(form != nullptr ? LayoutText(form->Spec(), text.constData()) : QString::fromUtf8(text));
}

void TLabel::ViewSetFontColor(TColor color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  ApplyFont(this, TFontSpec{.Color = color});
}
