// Qt's own options on the command line, read where the program must know
// them before Qt starts (Qt reads them itself as it starts).
#pragma once

#include <QByteArray>

// The value of Qt's option -name (or --name) on the command line, as Qt
// takes it: the last one given, its value after it or, for the options
// that take one so (-style=fusion), after "="; null where it is not given
// or lacks its value.
QByteArray toolkitOption(int argc, const char* const* argv, const char* name);

// The window-system platform asked for: -platform NAME wins over
// QT_QPA_PLATFORM, as in Qt; null where neither is given. With its
// options, as in "windows:fontengine=freetype".
QByteArray platformAsked(int argc, const char* const* argv);
