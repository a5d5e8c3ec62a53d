#!/usr/bin/env bash
# The lab on the real program, on a 1024 x 768 desktop with a window
# manager: the key L in a gate window, Gate > Lab in the selector and
# --lab each open it for the gate shown; a screenshot shows its curves
# (Out and the supply current in their colours) and the schematic in the
# level colours of the rails; the keyboard moves the operating point (the
# picture changes) and the lab window stays on the screen.
here=$(dirname "$0")
. "$here/lib.sh"
# A command that stops the script says where.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?" >&2' ERR

OUT_COLOUR=1F4EB4 CURRENT_COLOUR=C05000 HIGH=D55E00 LOW=0072B2

# The visible lab window titled for gate $1, or nothing.
lab_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Lab: ' 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$w")" = "Lab: $1" ] && { echo "$w"; return 0; }
  done
  return 0
}
lab_shown() { [ -n "$(lab_window "$1")" ]; }
lab_gone() { [ -z "$(xdotool search --onlyvisible --name '^Lab: ' 2>/dev/null || true)" ]; }
count_colour() {
  convert "$1" -depth 8 txt:- 2>/dev/null |
    awk -v c="#$2" '!/^#/ && toupper($3) ~ "^" c { n++ } END { print n + 0 }'
}

# The lab of gate $1 (its title) shows its curves and the levels; leaves
# its screenshot in $2.
check_lab() {
  local w
  poll lab_shown "$1" || fail "the lab of the $1 never showed"
  w=$(lab_window "$1")
  wait_active "$w"
  read -r _ _ cw ch <<<"$(client_geometry "$w")"
  [ "$cw" -le 1024 ] && [ "$ch" -le 768 ] || fail "the lab ($cw x $ch) is larger than the screen"
  pointer_away
  LAB=$w SHOT=$2
  poll drawn || fail "the lab of the $1 shows no curve of Out"
  [ "$(count_colour "$2" "$CURRENT_COLOUR")" -gt 80 ] || fail "the lab of the $1 shows no supply current"
  # The rails' wires: +5V and 0V, drawn at two thirds of their size.
  for c in "$HIGH" "$LOW"; do
    [ "$(count_colour "$2" "$c")" -gt 40 ] || fail "the lab of the $1 shows too little of colour $c"
  done
}
drawn() { shoot "$LAB" "$SHOT" && [ "$(count_colour "$SHOT" "$OUT_COLOUR")" -gt 300 ]; }

start_wm
start_quorvel
sel=$(wait_window fQuorvel)

echo "The key L in the resistor NAND window"
choose_gate "$sel" 0
gw=$(wait_window fNand1)
wait_active "$gw"
xdotool key l
check_lab "MOSFET and resistor NAND gate" "$WORK/l.png"

echo "The keyboard moves the operating point"
# The first slider has the focus: V_A from 5 V down by 0.5 V four times.
xdotool key Page_Down Page_Down Page_Down Page_Down
moved() { shoot "$LAB" "$WORK/moved.png" && ! cmp -s <(convert "$WORK/l.png" rgb:-) <(convert "$WORK/moved.png" rgb:-); }
poll moved || fail "Page Down on the first slider changed nothing"
wmctrl -i -c "$LAB"
poll lab_gone || fail "the lab did not close"

echo "Gate > Lab for the CMOS NOR gate"
choose_gate "$sel" 3
wait_window fNor2 >/dev/null
before=$(quorvel_windows)
click_at "$sel" 20 "$MENU_Y"
poll more_windows_than "$before" || fail "the Gate menu did not open"
# Lab is the item above Exit, the menu's last.
xdotool key Up Up Return
check_lab "MOSFET (CMOS) NOR gate" "$WORK/menu.png"
# The lab covers the selector's menu bar.
wmctrl -i -c "$LAB"
poll lab_gone || fail "the lab did not close"
menu_exit "$sel"
wait_exit "Gate > Exit"

echo "--lab"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$QUORVEL" --lab >"$WORK/quorvel.log" 2>&1 &
QPID=$!
check_lab "MOSFET and resistor NAND gate" "$WORK/start.png"
sel=$(wait_window fQuorvel)
wmctrl -i -c "$LAB"
poll lab_gone || fail "the lab did not close"
menu_exit "$sel"
wait_exit "Gate > Exit after --lab"
echo "PASS"
