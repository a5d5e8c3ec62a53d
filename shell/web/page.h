#pragma once

#include <QtGlobal>

// In a web page (Qt for WebAssembly) the program has none of the system's
// fonts: its own come built in (Liberation Sans and Mono, DejaVu Serif
// Italic), and the page puts the ones it fetches for a language (a CJK
// font for Chinese) into the folder /fonts before the program starts.
// Text is hinted vertically only, as on the Linux desktop the layouts were
// drawn on. Elsewhere there is nothing to do.
#ifdef Q_OS_WASM
// After the application object exists, before any window.
void PrepareWebPage();
#else
inline void PrepareWebPage() {}
#endif
