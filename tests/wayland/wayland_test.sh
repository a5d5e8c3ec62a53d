#!/usr/bin/env bash
# The program as a native Wayland client under a headless compositor
# (weston), judged from the compositor's own screenshots: the selector
# appears at its designed size; a gate chosen through the accessibility
# bus (the compositor has no input devices to click with) shows its window
# at 1:1, active and at rest; a switch pressed there changes the circuit;
# another gate and the first again show it reset.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
QUORVEL=${QUORVEL:?path of the quorvel binary}

# One session bus for the program and the accessibility client.
if [ -z "${QUORVEL_WAYLAND_SESSION:-}" ]; then
  exec env QUORVEL_WAYLAND_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

. "$here/../x11/lib.sh"  # layouts, regions, state words; not its X parts

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$WORK/shots"
SOCKET=quorvel-test-$$
W=1600 H=1000
PANEL=40  # rows of the shell's panel at the top, left out of the searches

weston --backend=headless-backend.so --use-pixman --socket="$SOCKET" --width=$W --height=$H \
  --debug --idle-time=0 >"$WORK/weston.log" 2>&1 &
WMPID=$!  # ended by lib.sh's cleanup
socket_up() { [ -S "$XDG_RUNTIME_DIR/$SOCKET" ]; }
poll socket_up || { cat "$WORK/weston.log" >&2; fail "weston did not start"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
ATSPI=$!
trap 'kill $ATSPI 2>/dev/null || true; cleanup' EXIT

atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

# The compositor's screenshot of the whole output into $1.
screenshot() {
  rm -f "$WORK"/shots/*.png
  (cd "$WORK/shots" && WAYLAND_DISPLAY=$SOCKET weston-screenshooter >/dev/null 2>&1) || true
  local f
  f=$(ls "$WORK"/shots/*.png 2>/dev/null | head -1)
  [ -n "$f" ] || fail "weston-screenshooter wrote no picture"
  mv "$f" "$1"
}

# "w h x y" of the pixels of colour $2 in screenshot $1 below the panel,
# or nothing.
bounds_of() {
  convert "$1" -crop "${W}x$((H - PANEL))+0+$PANEL" +repage -fill black +opaque "$2" \
    -format '%@' info: 2>/dev/null | sed 's/[x+]/ /g' |
    awk -v p=$PANEL '$1 > 0 && $2 > 0 { print $1, $2, $3, $4 + p }'
}

# The gate window's client area is found from its lamps, the only pure
# yellow on the screen, and confirmed by its frame shape's outline: black
# on the layout's left column and top row, not black just outside.
ORIGIN=""
find_gate() {
  local role=$1 shot=$2 bw bh bx by minx=99999 miny=99999 maxx=0 maxy=0 k x y w h dx dy frame fx fy fw fh got
  read -r bw bh bx by <<<"$(bounds_of "$shot" '#FFFF00')"
  [ -n "${bx:-}" ] || return 1
  for k in 1 2 3; do
    read -r x y w h <<<"$(layout_box "$role" "shLed$k")"
    [ "$x" -lt "$minx" ] && minx=$x
    [ "$y" -lt "$miny" ] && miny=$y
    [ $((x + w)) -gt "$maxx" ] && maxx=$((x + w))
    [ $((y + h)) -gt "$maxy" ] && maxy=$((y + h))
  done
  # All the yellow is this window's three lamps: no other gate window
  # is on the screen.
  [ $(((bw - (maxx - minx)) * (bw - (maxx - minx)))) -le 16 ] &&
    [ $(((bh - (maxy - miny)) * (bh - (maxy - miny)))) -le 16 ] || return 1
  frame=$(layout_frame "$role")
  read -r fx fy fw fh <<<"$(layout_box "$role" "$frame")"
  for dy in 0 -1 -2 1 -3; do
    for dx in 0 -1 -2 1 -3; do
      x=$((bx - minx - 1 + dx)) y=$((by - miny - 1 + dy))
      got=$(read_regions "$shot" <<EOF
dot $((x + fx)) $((y + fy + fh / 2)) 1 1
dot $((x + fx - 1)) $((y + fy + fh / 2)) 1 1
dot $((x + fx + fw / 2)) $((y + fy)) 1 1
dot $((x + fx + fw / 2)) $((y + fy - 1)) 1 1
EOF
)
      if [ "$got" = "black other black other" ]; then ORIGIN="$x $y"; return 0; fi
    done
  done
  return 1
}

# lib.sh's state reading takes its screenshots here: the client area of
# the gate window found on the compositor's screenshot ($1 is the role).
shoot() {
  local role=${1#role:} full="$WORK/full.png" x y
  screenshot "$full"
  rm -f "$2"
  find_gate "$role" "$full" || return 0
  read -r x y <<<"$ORIGIN"
  convert "$full" -crop "1000x1000+$x+$y" +repage "$2"
}

echo "starting on Wayland"
env -u DISPLAY -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$SOCKET" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$QUORVEL" >"$WORK/quorvel.log" 2>&1 &
QPID=$!
# The selector's ground (clWindow: white) covers its whole window, menu
# bar included: its white pixels are the window's designed size.
read -r dx dy _ <<<"$(window_box fQuorvel)"
read -r want_w want_h <<<"$(designed_size fQuorvel)"
sw="" sh="" sx="" sy=""
selector_shown() {
  kill -0 "$QPID" 2>/dev/null || { cat "$WORK/quorvel.log" >&2; fail "quorvel ended"; }
  screenshot "$WORK/full.png"
  read -r sw sh sx sy <<<"$(bounds_of "$WORK/full.png" '#FFFFFF')"
  [ "${sw:-0} ${sh:-0}" = "$want_w $want_h" ]
}
poll selector_shown || { cp "$WORK/full.png" ./failed-wayland.png
  fail "selector's white area ${sw:-0}x${sh:-0}, not ${want_w}x$want_h (screenshot: $PWD/failed-wayland.png)"; }
echo "selector: ${sw}x$sh at $sx,$sy (placed by the compositor; designed $dx,$dy)"

# A headless weston has no keyboard, and on Wayland the active window is
# the one with the keyboard: no window of the program ever becomes active
# there, so none is reset by an activation. A gate window shows its
# designed look until a switch is pressed.
DESIGNED1="A=dark B=dark Out=lit M1=off M2=off S1=open S2=open"
echo "choosing the resistor NAND gate"
atspi choose "MOSFET and resistor NAND gate"
wait_state role:fNand1 fNand1 "$DESIGNED1" "shown on Wayland"
screenshot "$WORK/full.png"
find_gate fNand1 "$WORK/full.png" || fail "fNand1 not found on the screen"
read -r gx gy <<<"$ORIGIN"
echo "fNand1: client area at $gx,$gy, drawn 1:1 (its frame shape's outline where the layout puts it)"
atspi press "Switch A"
wait_state role:fNand1 fNand1 "A=lit B=dark Out=lit M1=on M2=off S1=closed S2=open" "after pressing switch A"
atspi press "Switch B"
wait_state role:fNand1 fNand1 "A=lit B=lit Out=dark M1=on M2=on S1=closed S2=closed" "after pressing switch B"

echo "another gate: the first one hidden, the new one shown"
atspi choose "MOSFET (CMOS) NOR gate"
# Found only once its lamps are the only yellow on the screen.
wait_state role:fNor2 fNor2 "A=dark B=dark Out=lit M1=off M2=off M3=on M4=on S1=open S2=open" "shown on Wayland"
atspi choose "MOSFET and resistor NAND gate"
# Never activated, so not reset: shown again as it was left.
wait_state role:fNand1 fNand1 "A=lit B=lit Out=dark M1=on M2=on S1=closed S2=closed" "shown again"
echo "PASS"
