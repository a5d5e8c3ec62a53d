// How export/ is handed a translation where Qt's own cannot serve yet:
// the command line answers before the application object exists, and
// QCoreApplication::translate needs one.
#pragma once

#include <QString>

// The translation of a text of the program: context and English source
// in, the text in the program's language out.
using TTranslateText = QString (*)(const char* context, const char* source);
