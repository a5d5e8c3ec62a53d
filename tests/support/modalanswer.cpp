#include "support/modalanswer.h"

#include <QAbstractButton>
#include <QApplication>

TModalAnswer::TModalAnswer(std::function<void(QMessageBox&)> seen) : seen_(std::move(seen)) {
  // Polled: exec() runs the box's own event loop, which delivers the timer.
  poll_.setInterval(10);
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll_.stop();
    caption_ = box->windowTitle();
    if (seen_) seen_(*box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      ok->click();
    else
      box->done(0);
  });
  poll_.start();
}
