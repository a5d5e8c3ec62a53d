#pragma once

#include <QtGlobal>

// The program is a GUI program on Windows: started from Explorer or the
// Start menu it gets no console window. Started from cmd or PowerShell, what
// it prints for --help, --version or a wrong argument must still reach that
// console: this attaches to the parent's console and points the standard
// streams that lead nowhere at it. Streams redirected to a file or a pipe
// are left as they are. Elsewhere there is nothing to do.
#ifdef Q_OS_WIN
void useParentConsole();
#else
inline void useParentConsole() {}
#endif
