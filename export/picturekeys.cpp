#include "export/picturekeys.h"

#include "export/picture.h"
#include "export/picturefile.h"
#include "platform/messagebox.h"
#include "platform/platform.h"

#include <QDir>
#include <QMimeData>
#include <QShortcut>
#include <QWidget>

#include <cmath>

TPictureKeys::TPictureKeys(QWidget* window, std::function<QString()> defaultName)
    : QObject(window), window_(window), defaultName_(std::move(defaultName)) {
  const struct {
    QKeySequence key;
    void (TPictureKeys::*slot)();
  } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_C), &TPictureKeys::copyPicture},
              {QKeySequence(Qt::CTRL | Qt::Key_S), &TPictureKeys::savePicture}};
  for (const auto& k : keys) {
    auto* shortcut = new QShortcut(k.key, window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, k.slot);
  }
}

QMimeData* TPictureKeys::pictureMimeData() const {
  auto* data = new QMimeData;
  // As sharp as the window shows it: drawn for its device pixel ratio.
  const int ratio = std::max(1, int(std::ceil(window_->devicePixelRatioF())));
  QImage image = pictureImage(*window_, ratio);
  image.setDevicePixelRatio(1.0);
  data->setImageData(image);
  if (svgAvailable())
    data->setData(QString::fromLatin1(kSvgMimeType), pictureSvg(*window_, window_->windowTitle()));
  return data;
}

void TPictureKeys::copyPicture() { TPlatform::current().putOnClipboard(pictureMimeData()); }

void TPictureKeys::savePicture() {
  //: Title of the save dialog that Ctrl+S opens in a gate window, and of
  //: the message when saving fails.
  const QString title = tr("Save picture");
  // The file types this build can write, in the table's order; PNG first.
  TFileOffer offer;
  offer.title = title;
  offer.name = defaultName_();
  QList<TPictureFormat> formats;
  for (const TPictureFormatRow& row : pictureFormats())
    if (row.available()) {
      offer.types << TFileType{tr(row.dialogFilter), pictureSuffix(row.format)};
      formats << row.format;
    }
  const int ratio = std::max(1, int(std::ceil(window_->devicePixelRatioF())));
  offer.bytes = [this, formats, ratio](int type) {
    return pictureBytes(*window_, formats.at(type), ratio, window_->windowTitle());
  };
  offer.save = [this, title](const QString& path, const QByteArray& bytes) {
    QString error = pictureFailureReason();
    if (bytes.isEmpty() || !writeFileWhole(path, bytes, &error))
      TMessageBox::warning(
          window_, title,
          //: %1 is the file's path, %2 the system's reason, in the
          //: system's language.
          tr("The picture could not be saved as %1: %2").arg(QDir::toNativeSeparators(path), error));
  };
  TPlatform::current().offerFile(window_, offer);
}
