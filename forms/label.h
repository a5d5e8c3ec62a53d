// TLabel: a caption that sizes itself to its text; left and top stay.
#pragma once

#include "circuit/view.h"
#include "forms/layout.h"

#include <QLabel>

class TLabel : public QLabel, public TViewLabel {
  Q_OBJECT
public:
  // layout: the layout the label belongs to, whose context translates the
  // captions the circuit model gives it (nullptr: none, shown as given).
  explicit TLabel(QWidget* parent, const TFormSpec* layout = nullptr);
  QString caption() const { return text(); }
  // A new caption, the label sized to it.
  void SetCaption(const QString& caption);
  // Sizes the label to its caption. A label that has not been polished
  // yet takes its size when it is polished, before it is first shown: the
  // window's creation handler may set the caption again, and each
  // measurement needs the label's font loaded; measured once, it is
  // measured with the caption it will show.
  void fitCaption();

  TColor fontColor() const { return fontColor_; }

  int viewTop() const override { return y(); }
  void viewSetTop(int top) override { move(x(), top); }
  void viewSetCaption(std::string_view caption) override;
  void viewSetFontColor(TColor color) override;

protected:
  bool event(QEvent* e) override;

private:
  const TFormSpec* layout_;
  TColor fontColor_ = clDefault;
  bool polished_ = false;  // set by the style's Polish event
  bool fitPending_ = false;
};
