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
wait_window fNand2 >/dev/null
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
