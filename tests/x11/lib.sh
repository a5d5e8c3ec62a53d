# Helpers for tests that drive the real program on an X server from
# outside: real pointer clicks, real window-manager requests, screenshots.
# Source this from a script that runs on an X server of its own
# (tests/x11/xvfb.sh).
set -euo pipefail

QUORVEL=${QUORVEL:?path of the quorvel binary}
# The tool that prints the designed boxes of the windows and controls
# (tools/layoutboxes.cpp), and the one that reads a screenshot
# (tools/readstate.cpp), built beside it.
QUORVEL_LAYOUTBOXES=${QUORVEL_LAYOUTBOXES:?path of the layoutboxes tool}
QUORVEL_READSTATE=${QUORVEL_READSTATE:-$(dirname "$QUORVEL_LAYOUTBOXES")/readstate}
[ -x "$QUORVEL_READSTATE" ] || { echo "no readstate tool at $QUORVEL_READSTATE" >&2; exit 1; }
TITLE="MOSFET logic gates"
WORK=$(mktemp -d)
QPID=""
WMPID=""
BUSPID=""

# How long any wait below polls for its condition before it fails. The
# waits end as soon as the condition holds: a long deadline costs only a
# failing run, and a loaded machine needs it.
WAIT_SECONDS=${WAIT_SECONDS:-30}

# Microseconds since the epoch.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Runs "$@" until it succeeds, every 50 ms, for at most WAIT_SECONDS (or
# $POLL_SECONDS when set); returns its last status.
poll() {
  local end=$(($(now_us) + ${POLL_SECONDS:-$WAIT_SECONDS} * 1000000))
  until "$@"; do
    [ "$(now_us)" -lt "$end" ] || return 1
    sleep 0.05
  done
}

lamp() { [ "$1" = 1 ] && echo lit || echo dark; }
status() { [ "$1" = 1 ] && echo on || echo off; }
switch() { [ "$1" = 1 ] && echo closed || echo open; }

# The state gate window $1 must show with inputs A=$2, B=$3 (1 = closed),
# in gate_state's words.
expected() {
  local role=$1 a=$2 b=$3 out s
  case ${LOGIC[$role]} in
    nand) out=$(( !(a && b) )) ;;
    nor) out=$(( !(a || b) )) ;;
  esac
  s="A=$(lamp "$a") B=$(lamp "$b") Out=$(lamp "$out")"
  # N-channel M1, M2 follow their inputs; P-channel M3, M4 invert them.
  s+=" M1=$(status "$a") M2=$(status "$b")"
  [ "${MOSFETS[$role]}" = 4 ] && s+=" M3=$(status $((!a))) M4=$(status $((!b)))"
  s+=" S1=$(switch "$a") S2=$(switch "$b")"
  echo "$s"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup() {
  [ -n "$BUSPID" ] && kill "$BUSPID" 2>/dev/null || true
  [ -n "$QPID" ] && kill "$QPID" 2>/dev/null || true
  [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The AT-SPI bus of this D-Bus session, for the tests that meet the
# program as a screen reader does; cleanup ends it.
bus_up() {
  [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) == *"boolean true"* ]]
}
start_atspi_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
  BUSPID=$!
  poll bus_up || { cat "$WORK/atspi.log" >&2; fail "the AT-SPI bus did not start"; }
}

wm_running() { wmctrl -m >/dev/null 2>&1; }

start_wm() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WMPID=$!
  poll wm_running && return 0
  cat "$WORK/openbox.log" >&2
  fail "window manager did not start"
}

# The program on this X server, whatever platform the environment names
# (an inherited QT_QPA_PLATFORM=offscreen would hide it from the server).
# Extra environment settings for it, NAME=value, as arguments.
start_quorvel() {
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" "$QUORVEL" >"$WORK/quorvel.log" 2>&1 &
  QPID=$!
  wait_window fQuorvel >/dev/null
}

# The visible window whose role is $1 (fQuorvel, fNand1 ...), or nothing.
window_of() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null); do
    if [[ $(xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null) == *"\"$1\""* ]]; then
      echo "$w"
      return 0
    fi
  done
  return 0
}

# Is window $1 (role) shown? Leaves its id in FOUND.
FOUND=""
shown() { FOUND=$(window_of "$1"); [ -n "$FOUND" ]; }
not_shown() { [ -z "$(window_of "$1")" ]; }

# Waits until window $1 (role) is shown; prints its id.
wait_window() {
  poll shown "$1" || fail "window $1 never showed"
  echo "$FOUND"
}

wait_gone() {
  poll not_shown "$1" || fail "window $1 still shown"
}

# Device pixels per layout pixel where the program runs scaled
# (QT_SCALE_FACTOR): clicks and screenshots go through it, so that the
# checks below read layout coordinates either way.
SCALE=${SCALE:-1}

# "x y" of the pointer on the screen.
pointer_location() { xdotool getmouselocation | sed -n 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/p'; }
pointer_at() { [ "$(pointer_location)" = "$1 $2" ]; }

# Moves the pointer to $1,$2 on the screen and waits until the server has
# it there; at once if it is there already (xdotool's own --sync waits
# for a motion, which never comes then).
pointer_to() {
  pointer_at "$1" "$2" && return 0
  xdotool mousemove "$1" "$2"
  poll pointer_at "$1" "$2" || fail "the pointer never reached $1,$2 (it is at $(pointer_location))"
}

# Real pointer click at a point of a window's client area.
click_at() {
  local x y
  read -r x y _ _ <<<"$(client_geometry "$1")"
  pointer_to $((x + $2 * SCALE)) $((y + $3 * SCALE))
  xdotool click 1
}

# "x y width height" of window $1's client area on the screen, as the
# X server has it (xwininfo's absolute position: not shifted by the frame).
client_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

# "left right top bottom": the frame the window manager put round window $1.
EXTENTS=""
has_extents() {
  EXTENTS=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$EXTENTS" ]
}
frame_extents() {
  poll has_extents "$1" || fail "window $1 has no frame extents"
  echo "$EXTENTS"
}

# "x y width height" of window $1 with its frame.
outer_geometry() {
  local x y w h l r t b
  read -r x y w h <<<"$(client_geometry "$1")"
  read -r l r t b <<<"$(frame_extents "$1")"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Waits for the program to end; its exit status must be 0.
ended() { ! kill -0 "$QPID" 2>/dev/null; }
wait_exit() {
  poll ended || fail "quorvel still running after $1"
  local rc=0
  wait "$QPID" || rc=$?
  QPID=""
  [ "$rc" = 0 ] || fail "quorvel exited with status $rc"
}

# ---------------------------------------------------------------------------
# Where the windows and their controls are meant to be: the layout tables
# the program builds its windows from, as the layoutboxes tool prints
# them, read once.

SRC_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BOXES=$WORK/layoutboxes.txt
# Away from the display server: the tool shows nothing.
env -u DISPLAY -u WAYLAND_DISPLAY "$QUORVEL_LAYOUTBOXES" >"$BOXES" 2>"$WORK/layoutboxes.log" ||
  { cat "$WORK/layoutboxes.log" >&2; fail "$QUORVEL_LAYOUTBOXES failed"; }

# Prints field(s) $2 ("5, 6") of the lines of the boxes that awk
# condition $1 selects; fails unless exactly one line is selected.
boxes_one() {
  awk "$1 { print $2; n++ } END { exit n != 1 }" "$BOXES"
}

# Integer constant $1 of the circuit model (circuit/circuit.h).
circuit_const() {
  boxes_one "\$1 == \"constant\" && \$2 == \"$1\"" '$3' || fail "no single constant $1 in the layout boxes"
}

# "left top client-width client-height menu-bar-height" of window $1:
# where its frame goes, and its client area below the menu bar.
window_box() {
  boxes_one "\$1 == \"window\" && \$2 == \"$1\"" '$3, $4, $5, $6, $7' || fail "no single window $1 in the layout boxes"
}

# Designed size "width height" of window $1's client area, its menu bar
# included, times whole factor $2 (default 1).
designed_size() { window_box "$1" | awk -v f="${2:-1}" '{ print f * $3, f * ($4 + $5) }'; }

# "left top width height" of control $2 in the layout of window $1, in its
# client area (below the menu bar, if it has one).
layout_box() {
  boxes_one "\$1 == \"control\" && \$2 == \"$1\" && \$3 == \"$2\"" '$5, $6, $7, $8' ||
    fail "no single control $2 in window $1 of the layout boxes"
}

# Names of the controls of kind $2 (Shape, Label ...) of window $1, in
# the layout's order, one a line.
layout_names() {
  awk -v w="$1" -v k="$2" '$1 == "control" && $2 == w && $4 == k { print $3 }' "$BOXES"
}

# Name of the first shape of window $1's layout: the frame drawn round
# the schematic.
layout_frame() {
  local n
  n=$(layout_names "$1" Shape | head -n1)
  [ -n "$n" ] || fail "no shape in window $1"
  echo "$n"
}

# Has window $1's layout a control named $2?
layout_has() {
  awk -v w="$1" -v c="$2" '$1 == "control" && $2 == w && $3 == c { found = 1 } END { exit !found }' "$BOXES"
}

# The gate windows by role, in the order of their radio buttons (0..3),
# the logic each computes (nand, nor), how many transistors it has and its
# name in file names, as the program has them (the tool's gate lines).
ROLES=()
declare -A LOGIC=() MOSFETS=() GATE_FILE=()
while read -r _ k role file logic n _; do
  ROLES[k]=$role LOGIC[$role]=$logic MOSFETS[$role]=$n GATE_FILE[$role]=$file
done < <(awk '$1 == "gate"' "$BOXES")
[ ${#ROLES[@]} -gt 0 ] || fail "no gate in the layout boxes"

# Height of the selector's menu bar: its client area starts below it.
MENU_H=$(window_box fQuorvel | awk '{ print $5 }')
[ "$MENU_H" -gt 0 ] || fail "the selector has no menu bar in the layout boxes"
MENU_Y=$((MENU_H / 2))  # middle of the bar

# The About box, or nothing.
ABOUT='About "Quorvel"'
about_window() { xdotool search --onlyvisible --name "^$ABOUT\$" 2>/dev/null | head -1 || true; }
about_shown() { [ -n "$(about_window)" ]; }
about_gone() { [ -z "$(about_window)" ]; }

# Number of the program's windows that are shown, its open menus included.
quorvel_windows() { xdotool search --onlyvisible --class quorvel 2>/dev/null | wc -l; }
more_windows_than() { [ "$(quorvel_windows)" -gt "$1" ]; }

menu_exit() {
  local sel=$1 before
  before=$(quorvel_windows)
  click_at "$sel" 20 "$MENU_Y"  # Gate
  poll more_windows_than "$before" || fail "the Gate menu did not open"
  # Exit, the menu's last item: Up from the menu just opened reaches it.
  xdotool key Up Return
}

# Radio button of gate k (0..3) in the selector: rbGate1 ... rbGate4,
# clicked on its caption's left part, halfway down.
choose_gate() {
  local sel=$1 k=$2 x y w h
  read -r x y w h <<<"$(layout_box fQuorvel "rbGate$((k + 1))")"
  click_at "$sel" $((x + 24)) $((MENU_H + y + h / 2))
}

# ---------------------------------------------------------------------------
# Reading the gate windows: what a screenshot shows where their controls
# are.

# Screenshot of window $1's client area into file $2.
shoot() {
  rm -f "$2"
  import -window "$1" "$2" 2>/dev/null || true
  # Scaled by a whole factor, every layout pixel of the shapes is a square
  # of device pixels: one of each gives the unscaled picture.
  if [ "$SCALE" != 1 ] && [ -s "$2" ]; then
    mogrify -sample "$((100 / SCALE))%" "$2" 2>/dev/null || true
  fi
}

# Moves the pointer off every window, so no hover tooltip covers what a
# screenshot should show.
pointer_away() {
  local gw gh
  read -r gw gh <<<"$(xdotool getdisplaygeometry)"
  pointer_to $((gw - 1)) $((gh - 1))
}

# Waits until window $1 is the active window.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ]; }
wait_active() {
  poll is_active "$1" || fail "window $1 never became active"
}

# Reads regions of screenshot $1, one "kind left top width height" a line
# on standard input; prints one word per region (tools/readstate.cpp):
#   lamp:  lit (all pure yellow), dark (yellow and other: the hatch), none
#   label: on (pure green text, no pure red), off (red, no green), none, both
#   dot:   black, other
read_regions() { "$QUORVEL_READSTATE" "$1"; }

# Where gate window $1 (role) shows its state, read once from its layout
# into GATE_NAMES[$1] (lamp and label words) and GATE_REGIONS[$1] (for
# read_regions). Call it outside command substitutions to keep the cache.
# GATE_CLICK[$1.k.c] is "x top middle bottom": points of switch k's click
# area while open (c = 0) or closed (c = 1), the top and bottom ones 3 px
# inside its edges. The area stands ClickAreaMargin above the handle,
# which is lowered by SwitchTravel while closed; the layout's own top is
# only where the area starts before the first activation.
declare -A GATE_NAMES=() GATE_REGIONS=() GATE_CLICK=()
load_gate() {
  local role=$1 travel margin names regions box x y bw bh ax aw ah k c top
  [ -n "${GATE_REGIONS[$role]:-}" ] && return 0
  travel=$(circuit_const SwitchTravel)
  margin=$(circuit_const ClickAreaMargin)
  names="A B Out" regions=""
  for k in 1 2 3; do
    box=$(layout_box "$role" "shLed$k")
    read -r x y bw bh <<<"$box"
    regions+="lamp $((x + bw / 2 - 4)) $((y + bh / 2 - 4)) 9 9"$'\n'
  done
  for k in 1 2 3 4; do
    layout_has "$role" "laM${k}Status" || continue
    box=$(layout_box "$role" "laM${k}Status")
    read -r x y bw bh <<<"$box"
    regions+="label $x $y 30 20"$'\n'
    names+=" M$k"
  done
  for k in 1 2; do
    box=$(layout_box "$role" "shSwitch${k}V")
    read -r x y bw bh <<<"$box"
    # The handle's top while open, and its bottom while closed.
    regions+="dot $((x + 1)) $((y + 1)) 1 1"$'\n'
    regions+="dot $((x + 1)) $((y + bh + travel - 2)) 1 1"$'\n'
    box=$(layout_box "$role" "imSwitch$k")
    read -r ax _ aw ah <<<"$box"
    for c in 0 1; do
      top=$((y - margin + c * travel))
      GATE_CLICK[$role.$k.$c]="$((ax + aw / 2)) $((top + 3)) $((top + ah / 2)) $((top + ah - 4))"
    done
  done
  GATE_NAMES[$role]=$names
  GATE_REGIONS[$role]=$regions
}

# What gate window $2 (role) with id $1 shows, as words NAME=value:
#   A B Out   lamps shLed1..3: lit, dark (hatched), none
#   M1..M4    status labels laM1Status..: on, off, none, both
#   S1 S2     switch handles shSwitch1V/2V: open, closed (lowered by the
#             switch travel), ? (neither)
# A screenshot of the client area is left in $WORK/$2.png.
gate_state() {
  shoot "$1" "$WORK/$2.png"
  picture_state "$WORK/$2.png" "$2"
}

# The same words for a picture $1 of gate window $2's client area (a
# screenshot, or a picture the program saved).
picture_state() {
  local shot=$1 role=$2 out="" i k
  load_gate "$role"
  local -a names got
  read -ra names <<<"${GATE_NAMES[$role]}"
  read -ra got <<<"$(printf '%s' "${GATE_REGIONS[$role]}" | read_regions "$shot")"
  for i in "${!names[@]}"; do
    out+="${names[$i]}=${got[$i]:-none} "
  done
  i=${#names[@]}
  for k in 1 2; do
    case "${got[$i]:-} ${got[$((i + 1))]:-}" in
      "black other") out+="S$k=open " ;;
      "other black") out+="S$k=closed " ;;
      *) out+="S$k=? " ;;
    esac
    i=$((i + 2))
  done
  echo "${out% }"
}

# Waits until gate window $2 (role, id $1) shows state $3 (words as
# gate_state prints them, in its order); $4 says when, for the message.
# On failure names every word that differs and keeps the last screenshot
# in the current directory.
SEEN=""
state_is() {
  SEEN=$(gate_state "$1" "$2")
  [ "$SEEN" = "$3" ]
}
wait_state() {
  local w=$1 role=$2 want=$3 what=$4 seen diff="" i
  load_gate "$role"
  poll state_is "$w" "$role" "$want" && return 0
  seen=$SEEN
  local -a wa ga
  read -ra wa <<<"$want"
  read -ra ga <<<"$seen"
  for i in "${!wa[@]}"; do
    local name=${wa[$i]%%=*} shown=${ga[$i]:-nothing}
    [ "${shown%%=*}" = "$name" ] && shown=${shown#*=}
    [ "${wa[$i]}" = "${ga[$i]:-}" ] || diff+=" $name expected ${wa[$i]#*=}, shown $shown;"
  done
  [ ${#ga[@]} -gt ${#wa[@]} ] && diff+=" more shown than expected: $seen;"
  cp "$WORK/$role.png" "./failed-$role.png" 2>/dev/null || true
  fail "$role $what:$diff (screenshot: $PWD/failed-$role.png)"
}

# Real click on switch $3 (1 or 2) of gate window $2 (role, id $1) whose
# switch is closed ($4 = 1) or open ($4 = 0), near the top, at the middle
# or near the bottom of its click area ($5, default middle); then the
# pointer moves away.
click_switch() {
  load_gate "$2"
  local x top middle bottom
  read -r x top middle bottom <<<"${GATE_CLICK[$2.$3.$4]}"
  case ${5:-middle} in
    top) click_at "$1" "$x" "$top" ;;
    middle) click_at "$1" "$x" "$middle" ;;
    bottom) click_at "$1" "$x" "$bottom" ;;
    *) fail "click_switch: no point $5" ;;
  esac
  pointer_away
}
