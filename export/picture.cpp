#include "export/picture.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <cerrno>
#include <cstring>

#ifdef QUORVEL_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace {

// The window's own painting, background and children, as it paints them
// on screen; the widget is polished and laid out first if it has never
// been shown.
void paintInto(QWidget& widget, QPainter& painter) {
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

}  // namespace

bool svgAvailable() {
#ifdef QUORVEL_HAVE_SVG
  return true;
#else
  return false;
#endif
}

QImage pictureImage(QWidget& widget, int ratio) {
  if (ratio < 1) ratio = 1;
  // The format of the window system's back buffer: opaque, 32 bits.
  QImage image(widget.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(widget.palette().color(widget.backgroundRole()));
  QPainter painter(&image);
  paintInto(widget, painter);
  painter.end();
  return image;
}

QByteArray picturePng(QWidget& widget, int ratio) {
  // Written at its pixel size: the ratio is not a resolution to record.
  QImage image = pictureImage(widget, ratio);
  image.setDevicePixelRatio(1.0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

QString pictureFailureReason() {
  // A bitmap the size of a window fails only where its memory could not
  // be had: the system's word for that.
  return QString::fromLocal8Bit(std::strerror(ENOMEM));
}

QByteArray pictureSvg(QWidget& widget, const QString& title) {
#ifdef QUORVEL_HAVE_SVG
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(VectorDotsPerInch);
  svg.setSize(widget.size());
  svg.setViewBox(QRect(QPoint(0, 0), widget.size()));
  svg.setTitle(title);
  QPainter painter(&svg);
  paintInto(widget, painter);
  painter.end();
  return bytes;
#else
  Q_UNUSED(widget);
  Q_UNUSED(title);
  return {};
#endif
}

QByteArray picturePdf(QWidget& widget, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("Quorvel"));
  pdf.setResolution(VectorDotsPerInch);
  // Exactly the picture's size: a custom page, not the nearest standard one.
  const QSizeF points = QSizeF(widget.size()) * (72.0 / VectorDotsPerInch);
  pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                QPageLayout::Portrait, QMarginsF()));
  QPainter painter(&pdf);
  // The symbol pictures are line drawings: kept as they are, not as JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  paintInto(widget, painter);
  painter.end();
  return bytes;
}
