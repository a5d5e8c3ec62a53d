// Answers the next modal message box the program shows, once it is on
// screen: the box itself is shown, as the user sees it. (Where a test
// needs only the answer, TMessageBox::setNextAnswer shows no box.)
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>

class TModalAnswer {
public:
  // Hands the box to `seen` to record what it shows, then presses OK; a
  // box without OK is closed all the same, so that a test never hangs on
  // it.
  explicit TModalAnswer(std::function<void(QMessageBox&)> seen = {});
  // The caption of the box answered, empty while none has shown.
  QString caption() const { return caption_; }

private:
  std::function<void(QMessageBox&)> seen_;
  QTimer poll_;
  QString caption_;
};
