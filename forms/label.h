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
  void SetCaption(const QString& caption);
  TColor FontColor() const { return fontColor_; }

  int ViewTop() const override { return y(); }
  void ViewSetTop(int top) override { move(x(), top); }
  void ViewSetCaption(std::string_view caption) override;
  void ViewSetFontColor(TColor color) override;

signals:
  void CaptionChanged();

private:
  TColor fontColor_ = clDefault;
};
