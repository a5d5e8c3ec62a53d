// TLabel: a caption that sizes itself to its text; left and top stay.
#pragma once

#include "circuit/view.h"
#include "forms/layout.h"

#include <QLabel>

class TLabel : public QLabel, public TViewLabel {
  Q_OBJECT
public:
  explicit TLabel(QWidget* parent);
  QString Caption() const { return text(); }
  // A new caption, the label sized to it.
  void SetCaption(const QString& caption);
  // Sizes the label to its caption. A label that has not been polished
  // yet (its window has never been shown) takes its size when it is
  // polished, before it is first shown: measuring the caption needs its
  // font loaded, which a window nobody has seen yet need not pay for.
  void FitCaption();

  TColor FontColor() const { return fontColor_; }

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }
  void ViewSetCaption(std::string_view caption) override;
  void ViewSetFontColor(TColor color) override;

signals:
  void CaptionChanged();

protected:
  bool event(QEvent* e) override;

private:
  TColor fontColor_ = clDefault;
  bool fitPending_ = false;
};
