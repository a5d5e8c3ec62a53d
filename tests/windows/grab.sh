#!/usr/bin/env bash
# Saves what every window of a build shows in every state (grab_windows),
# on this X server with openbox, as the program runs on a desktop.
#   grab.sh OUT_DIR PROGRAM [PREFIX_ARGS...]
# PROGRAM is the host's grab_windows, or "wine" for the Windows one:
#   grab.sh OUT_DIR wine TEMPLATE DLL_DIRS grab_windows.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
shift
rm -rf "$out"
mkdir -p "$out"
openbox --sm-disable >"$out.openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "window manager did not start" >&2; exit 1; }
if [ "$1" = wine ]; then
  shift
  # The platform the program chooses for itself on Windows (grab_windows
  # would choose offscreen where none is set).
  QT_QPA_PLATFORM=windows:fontengine=freetype bash "$here/wine_run.sh" "$@" "Z:$(echo "$out" | tr / '\\')"
else
  QT_QPA_PLATFORM=xcb "$1" "$out"
fi
