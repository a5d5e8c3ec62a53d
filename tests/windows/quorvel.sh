#!/usr/bin/env bash
# The Windows program as the desktop tests of tests/x11 start the Linux one
# (their QUORVEL): quorvel.exe under Wine in a fresh prefix, on the X server
# the test gives, with the arguments given; the exit status is the
# program's.
#   QUORVEL_EXE            the program (from the portable zip)
#   QUORVEL_WINE_TEMPLATE  the template prefix (tests/windows/wine.sh)
#   QUORVEL_ROLE_SIZES     "fQuorvel=310x301 fNand1=813x592 ...": the client
#                          size of each window
#   QUORVEL_WINEPREFIX     a prefix to run in instead (one a program was
#                          installed into), kept afterwards
#   QUORVEL_WINE_DPI       the display's resolution Windows reports (as
#                          set in Settings > Display; 96 unless set)
# Wine's X windows carry no WM_WINDOW_ROLE, by which the tests know the
# windows apart; every window has a client size of its own, so a watcher
# gives each of the program's windows the role its size names, as soon as
# it appears.
set -uo pipefail
. "$(dirname "$0")/wine.sh"

# QT_QPA_PLATFORM=xcb chooses the X server for the Linux build; the Windows
# build reaches it through Wine and its own platform.
unset QT_QPA_PLATFORM

declare -A ROLE_OF=()
for pair in ${QUORVEL_ROLE_SIZES:?client sizes of the windows}; do
  ROLE_OF[${pair#*=}]=${pair%%=*}
done

name_windows() {
  local w size
  declare -A done=()
  while :; do
    for w in $(xdotool search --class '^quorvel\.exe$' 2>/dev/null); do
      [ -n "${done[$w]:-}" ] && continue
      size=$(xwininfo -id "$w" 2>/dev/null | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w "x" h }')
      if [ -n "${ROLE_OF[$size]:-}" ]; then
        xprop -id "$w" -f WM_WINDOW_ROLE 8s -set WM_WINDOW_ROLE "${ROLE_OF[$size]}" 2>/dev/null && done[$w]=1
      fi
    done
    sleep 0.05
  done
}

watcher=""
trap '[ -n "$watcher" ] && kill "$watcher" 2>/dev/null; wine_cleanup' EXIT
trap 'exit 143' TERM
if [ -n "${QUORVEL_WINEPREFIX:-}" ]; then
  export WINEPREFIX=$QUORVEL_WINEPREFIX
else
  wine_prefix "${QUORVEL_WINE_TEMPLATE:?template prefix}" || exit 1
fi
if [ -n "${QUORVEL_WINE_DPI:-}" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$QUORVEL_WINE_DPI" /f >/dev/null 2>&1
  wineserver -w
fi
name_windows &
watcher=$!
# In the background, so that a TERM from the test ends it at once (the
# prefix's wineserver goes on exit).
wine "${QUORVEL_EXE:?the program}" "$@" &
wait $!
