#include "shell/win/console.h"

#include <windows.h>

#include <cstdio>

namespace {

// Whether the standard handle leads somewhere: a GUI program started from a
// console without redirection has none, so the C streams write into nothing.
bool connected(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void useParentConsole() {
  const bool out = connected(STD_OUTPUT_HANDLE);
  const bool err = connected(STD_ERROR_HANDLE);
  if (out && err) return;
  // Fails where the parent has no console (Explorer): nothing is shown then,
  // as for any GUI program.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!out) std::freopen("CONOUT$", "w", stdout);
  if (!err) std::freopen("CONOUT$", "w", stderr);
}
