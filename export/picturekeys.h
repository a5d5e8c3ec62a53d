// The keys that take a picture of a window in its current state: Ctrl+C
// copies it to the clipboard (as an image, and as SVG where this build
// can write SVG), Ctrl+S asks where to save it as PNG, SVG or PDF. Nothing
// drawn in the window changes.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

class TPictureKeys : public QObject {
  Q_OBJECT
public:
  // The keys work while the window is active; defaultName gives the file
  // name (without folder and extension) that the save dialog proposes.
  TPictureKeys(QWidget* window, std::function<QString()> defaultName);

  // What Ctrl+C puts on the clipboard: the picture at the window's device
  // pixel ratio, and its SVG drawing where available.
  QMimeData* pictureMimeData() const;

public slots:
  void copyPicture();
  void savePicture();

private:
  QWidget* window_;
  std::function<QString()> defaultName_;
};

// The MIME type of the SVG drawing on the clipboard.
inline constexpr char kSvgMimeType[] = "image/svg+xml";
