#!/usr/bin/env bash
# Screenshots of the program for the documentation, each window with its
# window-manager frame: the selector as it starts, and every gate window
# at rest and with both switches closed.
#
#   tools/screenshots.sh [outdir]     (default: the docs/ folder)
#
# Builds nothing: runs $QUORVEL, else build/app/quorvel, and reads where
# the controls are from $QUORVEL_LAYOUTBOXES, else build/tests/layoutboxes.
# Starts its own virtual X server (tests/x11/xvfb.sh) with openbox, and
# writes selector.png, fNand1-rest.png, fNand1-closed.png, ...
# fNor2-closed.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${QUORVEL_SCREENSHOTS_DISPLAY:-}" ]; then
  bin=${QUORVEL:-$root/build/app/quorvel}
  [ -x "$bin" ] || { echo "no program at $bin: build it first, or set QUORVEL" >&2; exit 1; }
  bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
  boxes=${QUORVEL_LAYOUTBOXES:-$root/build/tests/layoutboxes}
  [ -x "$boxes" ] || { echo "no layoutboxes tool at $boxes: build it first, or set QUORVEL_LAYOUTBOXES" >&2; exit 1; }
  boxes=$(cd "$(dirname "$boxes")" && pwd)/$(basename "$boxes")
  out=${1:-$root/docs}
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  # The same pictures whoever runs it: no scaling, style or theme taken
  # from the caller's environment.
  exec env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
    -u QT_FONT_DPI -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u QT_QPA_PLATFORM \
    QUORVEL="$bin" QUORVEL_LAYOUTBOXES="$boxes" QUORVEL_SCREENSHOTS_DISPLAY=1 \
    bash "$root/tests/x11/xvfb.sh" -s "-screen 0 1600x1000x24" bash "$0" "$out"
fi

out=$1
. "$root/tests/x11/lib.sh"
# Nor settings of the caller's own window manager, fonts or Qt.
export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME"

# Window $1 with its frame into $out/$2.png, without time stamps, so that
# an unchanged window gives an unchanged file.
framed() {
  import -frame -window "$1" miff:"$WORK/framed.miff"
  convert "$WORK/framed.miff" -strip "$out/$2.png"
  echo "$out/$2.png"
}

start_wm
start_quorvel
sel=$(window_of fQuorvel)
wait_active "$sel"
pointer_away
framed "$sel" selector

for k in "${!ROLES[@]}"; do
  role=${ROLES[$k]}
  choose_gate "$sel" "$k"
  pointer_away
  w=$(wait_window "$role")
  wait_active "$w"
  wait_state "$w" "$role" "$(expected "$role" 0 0)" "at rest"
  framed "$w" "$role-rest"
  click_switch "$w" "$role" 1 0
  click_switch "$w" "$role" 2 0
  wait_state "$w" "$role" "$(expected "$role" 1 1)" "with both switches closed"
  framed "$w" "$role-closed"
done

wmctrl -i -c "$sel"
wait_exit "closing the selector"
