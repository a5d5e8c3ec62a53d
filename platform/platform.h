// What differs between the program on a desktop and in a web page, behind
// one interface: showing a window, opening a modal box, whether the main
// window may close, handing the user a file, the clipboard and what the
// page tells the program as it starts. TPlatform::current() gives the one for this
// build (platform.cpp chooses it); everything above asks it instead of
// asking which system it runs on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QMimeData;
class QWidget;

// One type of file the user may be handed, as the save dialog lists it.
struct TFileType {
  QString filter;  // "PNG image (*.png)", in the user's language
  QString suffix;  // "png": what the dialog's pattern names
};

// A file for the user: its name and the types it can be made in.
struct TFileOffer {
  QString title;           // of the save dialog, or of the box that offers the types
  QString name;            // without folder and suffix
  QList<TFileType> types;  // the first one is proposed
  // The bytes of types[i]; asked once the type is known, or at once for
  // every type where the choice comes later than the window's state may
  // change.
  std::function<QByteArray(int type)> bytes;
  // Where files have paths: writes the bytes to the path the user chose.
  std::function<void(const QString& path, const QByteArray& bytes)> save;
};

class TPlatform {
public:
  virtual ~TPlatform() = default;

  // After the application object exists, before any window: what the
  // platform needs first (a web page the fonts it lacks).
  virtual void prepareApplication() const = 0;

  // Shows a top-level window where it was placed, neither full screen nor
  // maximised, as show() does on a desktop.
  virtual void showWindow(QWidget& window) const = 0;

  // Opens `box` modal to its parent window and takes it over: it is
  // deleted once closed. Returns when the box has closed, or at once where
  // no nested event loop can run; either way the parent window is active
  // again once the box has closed.
  virtual void openModal(QDialog* box) const = 0;

  // Whether closing the main window may end the program. Where the
  // program cannot end (a page stays until its tab closes), the main
  // window has no close box and stays.
  virtual bool mainWindowMayClose() const = 0;

  // Hands the user a file: a save dialog asks where and in which type
  // (the extension typed decides; without one, the type chosen in the
  // list), and offer.save writes it; or, where there are no paths, a box
  // offers one button per type and the bytes of the one chosen go to the
  // user as a download. Cancelled, nothing happens.
  virtual void offerFile(QWidget* window, const TFileOffer& offer) const = 0;

  // Puts data on the clipboard and takes it over.
  virtual void putOnClipboard(QMimeData* data) const = 0;

  // Whether a key's press and release carry the moment the window system
  // saw them (a desktop's), so that a release and a press of one moment
  // are a held key's repeat (an X server sends them so), never two
  // presses. A page stamps keys when the program handles them: presses
  // queued while it was busy share a moment.
  virtual bool keysStampedAtInput() const = 0;

  // What the page gives the program as it starts, by name (the gate a
  // link names: "gate"); empty on a desktop.
  virtual QString fromPage(const char* name) const = 0;

  // The platform of this build. (A member, not a free function: Qt's own
  // web platform code has a free platform() of its own.)
  static const TPlatform& current();
  // Each implementation; current() returns one of them.
  static const TPlatform& desktop();
  static const TPlatform& web();
};
