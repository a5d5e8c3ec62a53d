// Pictures of a window as it draws itself: a bitmap at a device pixel
// ratio, an SVG drawing and a one-page PDF, made from the window's own
// painting (no screenshot, no window-system connection needed). Knows
// nothing of the particular windows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

// Whether this build can write SVG (it has Qt Svg).
bool svgAvailable();

// The widget and its children drawn into a bitmap of ratio device pixels
// per widget pixel, drawn for that ratio as a window scaled by the same
// factor draws itself (not a 1:1 bitmap enlarged).
QImage pictureImage(QWidget& widget, int ratio = 1);

// The same drawing as PNG bytes, without time stamps or other metadata
// that would make an unchanged picture give a different file; empty where
// the bitmap could not be made or encoded.
QByteArray picturePng(QWidget& widget, int ratio = 1);

// Why a picture came out empty, in the system's words, for the message
// that says it was not written.
QString pictureFailureReason();

// As SVG: shapes as rectangles and ellipses, texts as text; empty where
// svgAvailable() is false.
QByteArray pictureSvg(QWidget& widget, const QString& title);

// As PDF: one page of the widget's size, drawn as vectors, texts as text.
QByteArray picturePdf(QWidget& widget, const QString& title);

// A widget pixel in vector output is a point, 1/72 inch: PDF pages are
// whole points, so that the page is exactly the picture's size.
inline constexpr int VectorDotsPerInch = 72;
