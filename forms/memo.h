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
  // Until the memo is polished (its window has never been shown), its text
  // is kept but not laid out: nobody sees it, and the layout would load
  // its font and shape every line.
  TMemoLayout* layout_;
};
