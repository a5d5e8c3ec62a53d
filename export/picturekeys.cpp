#include "export/picturekeys.h"

#include "export/filedialog.h"
#include "export/picture.h"
#include "export/picturefile.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#ifdef Q_OS_WASM
#include <QFileDialog>  // saveFileContent: a download in a web page
#endif

#include <cmath>

TPictureKeys::TPictureKeys(QWidget* window, std::function<QString()> defaultName)
    : QObject(window), window_(window), defaultName_(std::move(defaultName)) {
  const struct {
    QKeySequence key;
    void (TPictureKeys::*slot)();
  } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_C), &TPictureKeys::CopyPicture},
              {QKeySequence(Qt::CTRL | Qt::Key_S), &TPictureKeys::SavePicture}};
  for (const auto& k : keys) {
    auto* shortcut = new QShortcut(k.key, window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, k.slot);
  }
}

QMimeData* TPictureKeys::PictureMimeData() const {
  auto* data = new QMimeData;
  // As sharp as the window shows it: drawn for its device pixel ratio.
  const int ratio = std::max(1, int(std::ceil(window_->devicePixelRatioF())));
  QImage image = PictureImage(*window_, ratio);
  image.setDevicePixelRatio(1.0);
  data->setImageData(image);
  if (SvgAvailable())
    data->setData(QString::fromLatin1(kSvgMimeType), PictureSvg(*window_, window_->windowTitle()));
  return data;
}

void TPictureKeys::CopyPicture() {
#ifdef Q_OS_WASM
  // In a web page the browser copies on its own after the key (Qt's copy
  // event handler then writes the clipboard as text, over the picture):
  // the picture goes to the clipboard once that is done.
  QMimeData* data = PictureMimeData();
  QTimer::singleShot(0, this, [data] { QGuiApplication::clipboard()->setMimeData(data); });
  return;
#endif
  QGuiApplication::clipboard()->setMimeData(PictureMimeData());
}

void TPictureKeys::SavePicture() {
  //: Title of the save dialog that Ctrl+S opens in a gate window, and of
  //: the message when saving fails.
  const QString title = tr("Save picture");
#ifdef Q_OS_WASM
  SaveAsDownload(title);
  return;
#endif
  // The file types this build can write, in the table's order; PNG first
  // and chosen.
  QStringList filters;
  QList<TPictureFormat> formats;
  for (const TPictureFormatRow& row : PictureFormats())
    if (row.Available()) {
      filters << tr(row.DialogFilter);
      formats << row.Format;
    }
  QString filter = filters.constFirst();
  const QString proposed =
      QDir::home().filePath(defaultName_() + QLatin1Char('.') + PictureSuffix(formats.constFirst()));
  QString path = TFileDialog::getSaveFileName(window_, title, proposed, filters, &filter);
  if (path.isEmpty()) return;
  // The extension typed decides; without one, the type chosen in the list.
  std::optional<TPictureFormat> format = PictureFormatNamed(QFileInfo(path).suffix());
  if (!format || !formats.contains(*format)) {
    format = formats.value(std::max(0, int(filters.indexOf(filter))), formats.constFirst());
    path += QLatin1Char('.') + PictureSuffix(*format);
  }
  const int ratio = std::max(1, int(std::ceil(window_->devicePixelRatioF())));
  QString error;
  if (!WriteFileWhole(path, PictureBytes(*window_, *format, ratio, window_->windowTitle()), &error))
    QMessageBox::warning(
        window_, title,
        //: %1 is the file's path, %2 the system's reason, in the
        //: system's language.
        tr("The picture could not be saved as %1: %2").arg(QDir::toNativeSeparators(path), error));
}

#ifdef Q_OS_WASM
void TPictureKeys::SaveAsDownload(const QString& title) {
  // A web page cannot ask for a path: the picture goes to the browser as
  // a download, of the type chosen in a small box (one button for each
  // type this build writes, named as in the save dialog's list). Drawn
  // now, as the window is at the key press (it starts afresh when the box
  // closes and the window becomes active again).
  const QString name = defaultName_();
  const int ratio = std::max(1, int(std::ceil(window_->devicePixelRatioF())));
  auto* box = new QMessageBox(QMessageBox::NoIcon, title, name, QMessageBox::Cancel, window_);
  bool first = true;
  for (const TPictureFormatRow& row : PictureFormats()) {
    if (!row.Available()) continue;
    QPushButton* button = box->addButton(tr(row.DialogFilter), QMessageBox::AcceptRole);
    if (first) box->setDefaultButton(button);
    first = false;
    const QByteArray bytes = PictureBytes(*window_, row.Format, ratio, window_->windowTitle());
    const QString file = name + QLatin1Char('.') + PictureSuffix(row.Format);
    connect(button, &QPushButton::clicked, this,
            [bytes, file] { QFileDialog::saveFileContent(bytes, file); });
  }
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The page does not give the window back its activation, as a desktop
  // does when a box over it closes.
  connect(box, &QDialog::finished, window_, [w = window_] { w->activateWindow(); });
  box->open();
}
#endif
