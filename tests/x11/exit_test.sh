#!/usr/bin/env bash
# The real program ends after Gate > Exit right after start, after Exit
# with a gate window open, and after the selector's close box with a gate
# window open.
here=$(dirname "$0")
. "$here/lib.sh"
start_wm

echo "Gate > Exit right after start"
start_quorvel
sel=$(window_of fQuorvel)
menu_exit "$sel"
wait_exit "Gate > Exit"

echo "Gate > Exit with a gate window open"
start_quorvel
sel=$(window_of fQuorvel)
choose_gate "$sel" 2
gate=$(wait_window fNand2)
# Both windows ask the window manager for a close box and no minimise or
# maximise box (Motif hints: functions and decorations).
for w in "$sel" "$gate"; do
  read -r flags functions decorations < <(xprop -id "$w" _MOTIF_WM_HINTS |
    sed -e 's/.*= //' -e 's/,//g' | awk '{print $1, $2, $3}')
  [ $((flags & 3)) -eq 3 ] || fail "window $w sets no Motif hints"
  [ $((functions & 0x20)) -ne 0 ] || fail "window $w cannot be closed"
  [ $((functions & 0x18)) -eq 0 ] || fail "window $w offers minimise or maximise"
  [ $((decorations & 0x60)) -eq 0 ] || fail "window $w asks for minimise or maximise boxes"
done
menu_exit "$sel"
wait_exit "Gate > Exit with a gate open"

echo "the selector's close box with a gate window open"
start_quorvel
sel=$(window_of fQuorvel)
choose_gate "$sel" 0
wait_window fNand1 >/dev/null
wmctrl -i -c "$sel"
wait_exit "closing the selector"
echo "PASS"
