/*
 * Gets a save path either from Qt's static dialog or from one answer queued beforehand, which the
 * call that takes it uses up; what that call was asked stays readable until another answer is
 * queued.
 */
#include "platform/filedialog.h"

#include "platform/ownbox.h"

#include <QFileDialog>

#include <optional>

namespace {

struct TAnswer {
  QString path;
  QString filter;
};
std::optional<TAnswer> nextAnswer;
QString proposedAsked;
QStringList filtersAsked;

}  // namespace

QString TFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                     const QStringList& filters, QString* filter) {
  if (nextAnswer) {
    // Copied first, because the reset destroys the queued value.
    const TAnswer answer = *nextAnswer;
    nextAnswer.reset();
    proposedAsked = proposed;
    filtersAsked = filters;
    if (!answer.filter.isEmpty() && filter != nullptr) *filter = answer.filter;
    return answer.path;
  }
  // Lives until the dialog returns, so the parent's next activation counts as coming back from its
  // own box.
  const TOwnBox own(parent);
  return QFileDialog::getSaveFileName(parent, caption, proposed, filters.join(QStringLiteral(";;")), filter);
}

void TFileDialog::setNextFileName(const QString& path, const QString& filter) {
  nextAnswer = TAnswer{path, filter};
  proposedAsked.clear();
  filtersAsked.clear();
}

void TFileDialog::clearNextFileName() { nextAnswer.reset(); }

QString TFileDialog::lastProposed() { return proposedAsked; }
QStringList TFileDialog::lastFilters() { return filtersAsked; }
