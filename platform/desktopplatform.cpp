// The program on a desktop (Linux, Windows): windows show as Qt shows
// them, boxes run their own event loop, files go where the user says.
#include "platform/filedialog.h"
#include "platform/ownbox.h"
#include "platform/platform.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

class TDesktopPlatform : public TPlatform {
public:
  void prepareApplication() const override {}

  void showWindow(QWidget& window) const override { window.show(); }

  void openModal(QDialog* box) const override {
    // The desktop gives the window under the box its activation back;
    // the window knows it comes back from a box of its own.
    const std::unique_ptr<QDialog> owned(box);
    const TOwnBox own(box->parentWidget());
    owned->exec();
  }

  bool mainWindowMayClose() const override { return true; }

  bool keysStampedAtInput() const override { return true; }

  void offerFile(QWidget* window, const TFileOffer& offer) const override {
    if (offer.types.isEmpty()) return;
    QStringList filters;
    for (const TFileType& t : offer.types) filters << t.filter;
    QString filter = filters.constFirst();
    const QString proposed =
        QDir::home().filePath(offer.name + QLatin1Char('.') + offer.types.constFirst().suffix);
    QString path = TFileDialog::getSaveFileName(window, offer.title, proposed, filters, &filter);
    if (path.isEmpty()) return;
    // The extension typed decides; without one of the types offered, the
    // type chosen in the list, whose extension is added.
    const QString typed = QFileInfo(path).suffix();
    int type = -1;
    for (int i = 0; i < offer.types.size(); ++i)
      if (typed.compare(offer.types[i].suffix, Qt::CaseInsensitive) == 0) type = i;
    if (type < 0) {
      type = std::max(0, int(filters.indexOf(filter)));
      path += QLatin1Char('.') + offer.types[type].suffix;
    }
    offer.save(path, offer.bytes(type));
  }

  void putOnClipboard(QMimeData* data) const override { QGuiApplication::clipboard()->setMimeData(data); }

  QString fromPage(const char*) const override { return {}; }
};

}  // namespace

const TPlatform& TPlatform::desktop() {
  static const TDesktopPlatform p;
  return p;
}
