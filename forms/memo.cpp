#include "forms/memo.h"

#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>

// The memo's document layout, held back until the memo is polished: while
// held, changes to the text are not laid out.
class TMemoLayout : public QPlainTextDocumentLayout {
public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
  bool held() const { return held_; }
  void release() { held_ = false; }

  QRectF blockBoundingRect(const QTextBlock& block) const override {
    return held_ ? QRectF() : QPlainTextDocumentLayout::blockBoundingRect(block);
  }

protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override {
    if (!held_) QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  }

private:
  bool held_ = true;
};

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  auto* doc = new QTextDocument(this);
  layout_ = new TMemoLayout(doc);
  doc->setDocumentLayout(layout_);
  setDocument(doc);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setContextMenuPolicy(Qt::NoContextMenu);
}

bool TMemo::event(QEvent* e) {
  if (e->type() == QEvent::Polish && layout_->held()) {
    // The text as it stands now, laid out as if it had just been set.
    layout_->release();
    setPlainText(toPlainText());
  }
  return QPlainTextEdit::event(e);
}
