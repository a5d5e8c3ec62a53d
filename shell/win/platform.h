#pragma once

#include <QtGlobal>

// On Windows the program looks as on the Linux desktops its layouts were
// drawn on: the same style (Fusion), and text from the same rasteriser
// (FreeType) hinted the same way (vertically only), so that every autosized
// label has the width it has there. Windows' own GDI text has hinted
// advances, a pixel or two narrower over a label. What the user asks for
// (-platform, -style, QT_QPA_PLATFORM, QT_STYLE_OVERRIDE) still wins. On
// the offscreen platform the fonts are Windows' own.
// Elsewhere there is nothing to do.
#ifdef Q_OS_WIN
// Before the application object exists.
void prepareWindowsPlatform(int argc, char** argv);
// After it exists, before any window.
void setWindowsTextHinting();
#else
inline void prepareWindowsPlatform(int, char**) {}
inline void setWindowsTextHinting() {}
#endif
