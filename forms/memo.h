// TMemo: read-only text wrapped at its width, without scroll bars.
#pragma once

#include <QPlainTextEdit>

class TMemoLayout;

class TMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TMemo(QWidget* parent);

protected:
  bool event(QEvent* e) override;

private:
  // Until the memo is polished, its text is kept but not laid out: the
  // builder sets it and the window's creation handler changes it, and
  // each layout shapes every line again; it is laid out once, as it will
  // be shown.
  TMemoLayout* layout_;
};
