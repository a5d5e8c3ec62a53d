#include "forms/memo.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>

namespace {

// While a QPlainTextEdit is constructed, Qt's text control makes two
// documents of its own, one after the other, and lays each out empty in
// its default font, the application's, before the memo replaces them with
// its own document. That layout loads the application font's engine (a
// family search and a font file), which nothing else at start-up needs.
// This guard lives for the construction of the memo's QPlainTextEdit part:
// it gives each of those passing documents, as it receives its first child
// (its layout, as it is made), the font that the edit inherits from its
// window. Windows made before have already loaded that font. The passing
// documents are deleted before the memo's constructor returns; the memo's
// own document is made after the guard has gone.
class TPassingDocumentFont : public QObject {
public:
  explicit TPassingDocumentFont(QWidget* parent) : parent_(parent) {
    if (parent_ != nullptr && qApp != nullptr) qApp->installEventFilter(this);
  }
  ~TPassingDocumentFont() override {
    if (parent_ != nullptr && qApp != nullptr) qApp->removeEventFilter(this);
  }
  TPassingDocumentFont(const TPassingDocumentFont&) = delete;
  TPassingDocumentFont& operator=(const TPassingDocumentFont&) = delete;

  QWidget* Parent() const { return parent_; }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded && watched != last_) {
      auto* doc = qobject_cast<QTextDocument*>(watched);
      if (doc != nullptr && doc->parent() != nullptr && doc->parent()->inherits("QWidgetTextControl")) {
        last_ = doc;
        doc->setDefaultFont(parent_->font());
      }
    }
    return false;
  }

private:
  QWidget* parent_;
  QObject* last_ = nullptr;
};

}  // namespace

// The memo's document layout, held back until the memo is polished: while
// held, changes to the text are not laid out.
class TMemoLayout : public QPlainTextDocumentLayout {
public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
  bool Held() const { return held_; }
  void Release() { held_ = false; }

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

// The guard is a temporary of the base's initialiser: it lives until the
// QPlainTextEdit constructor has returned.
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(TPassingDocumentFont(parent).Parent()) {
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
  if (e->type() == QEvent::Polish && layout_->Held()) {
    // The text as it stands now, laid out as if it had just been set.
    layout_->Release();
    setPlainText(toPlainText());
  }
  return QPlainTextEdit::event(e);
}
