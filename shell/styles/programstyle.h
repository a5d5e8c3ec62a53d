// The application's style: the platform's, except that the arrow of a
// menu bar's extension button is drawn by the program.
#pragma once

#include <QProxyStyle>

// The style Qt would use otherwise draws and measures everything; only the
// extension button's icon differs. Qt's own icon is a PNG file, and
// finding the reader for it loads every image format plugin installed
// (and the libraries they need) while the first menu bar is made, though
// the button is shown only when the bar's entries do not fit.
class TProgramStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
