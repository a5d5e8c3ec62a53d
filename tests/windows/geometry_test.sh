#!/usr/bin/env bash
# The Windows build shows what the Linux build shows: grab_windows of both,
# each on a virtual X server with openbox, the Windows one under Wine; every
# window in every state.
#
# The dumps (class, name, geometry, shown or hidden, text and accessible
# name of every widget) must be equal line for line, leaving out each
# window's own position on the screen, which the window manager chooses,
# and the size hints, which are no geometry (those of hidden widgets in the
# platform's default font differ by design).
#
# The images must be equal up to where the builds place glyphs: both draw
# text with FreeType 2.12 hinted vertically only, but the Linux build puts
# glyphs at fractional pixel positions and the Windows build at whole ones,
# so a glyph may sit up to 1 px apart with other edge shades. A pixel is
# counted as different only where it lies, by more than 10 % of full scale
# in a channel, outside what the other image has within 1 px of it (both
# ways); at most 100 such pixels are allowed in a window (measured: up to
# 54, single pixels at the truth tables' digits). A control, lamp, lever,
# label or word missing, moved by 2 px or in another colour gives hundreds
# or thousands; a single changed digit may stay below the limit, which is
# why the texts are compared in the dumps and the states read by the
# desktop tests.
#   geometry_test.sh LINUX_DUMPS TEMPLATE DLL_DIRS GRAB_WINDOWS_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$1 template=$2 dlls=$3 exe=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
win=$work/windows
bash "$here/../x11/xvfb.sh" -s "-screen 0 1600x1000x24" bash "$here/grab.sh" "$win" wine "$template" "$dlls" "$exe" \
  >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "grab_windows.exe failed"; }

status=0
texts=$(cd "$linux" && ls -- *.txt)
images=$(cd "$linux" && ls -- *.png)
[ -n "$texts" ] && [ -n "$images" ] || fail "no dumps of the Linux build in $linux"
[ "$(cd "$win" && ls -- *.txt *.png)" = "$(cd "$linux" && ls -- *.txt *.png)" ] ||
  fail "the Windows build saved other states than the Linux build"
# Windows writes its text files with CRLF. The first line is the window
# itself: its position is the window manager's.
comparable() {
  tr -d '\r' <"$1" | sed -e '1s/^\([^ ]* [^ ]* \)[-0-9]*,[-0-9]* /\1/' -e 's/ hint [-0-9]*x[-0-9]* / /'
}
for f in $texts; do
  if ! diff -u --label "linux/$f" --label "windows/$f" <(comparable "$linux/$f") <(comparable "$win/$f"); then
    status=1
  fi
done
. "$here/images.sh"
n=0 worst=0
for f in $images; do
  size_l=$(identify -format '%wx%h' "$linux/$f") size_w=$(identify -format '%wx%h' "$win/$f")
  if [ "$size_l" != "$size_w" ]; then
    echo "DIFFERS $f: $size_l on Linux, $size_w on Windows"
    status=1
    continue
  fi
  d=$(($(outside "$linux/$f" "$win/$f") + $(outside "$win/$f" "$linux/$f")))
  [ "$d" -gt "$worst" ] && worst=$d
  if [ "$d" -gt 100 ]; then
    echo "DIFFERS $f: $d pixels beyond the tolerance"
    status=1
  fi
  n=$((n + 1))
done
[ "$status" = 0 ] || fail "the Windows build differs from the Linux build"
echo "PASS: $(echo "$texts" | wc -w) dumps equal, $n images within tolerance (at most $worst pixels beyond it)"
