#!/usr/bin/env bash
# The real program worked from the keyboard alone, with real key events
# on a real desktop, judged from screenshots: the gates chosen with Space
# and the arrow keys in the selector (Alt+Tab, the window manager's key,
# goes back to it); in every gate window the keys A and B, in either case,
# go through the four input states, a key held down until it repeats
# toggles once, Ctrl+A and Alt+B do nothing, and a click and a key on the
# same switch cancel out; F1 shows the About box from the selector and
# from a gate window; Alt marks the menu bar and Escape takes the mark
# away; F10 opens the first menu; Ctrl+Q ends the program with status 0
# from a gate window and from the selector.
here=$(dirname "$0")
. "$here/lib.sh"

ABOUT='About "Quorvel"'

# The one gate window shown, by role, or nothing.
shown_gate() {
  local r
  for r in "${ROLES[@]}"; do
    [ -n "$(window_of "$r")" ] && echo "$r"
  done
  return 0
}

# Waits until a gate window other than $1 is the one shown; prints it.
wait_other_gate() {
  local now
  for _ in $(seq 200); do
    now=$(shown_gate)
    [ -n "$now" ] && [ "$now" != "$1" ] && [ "$(echo "$now" | wc -l)" = 1 ] && { echo "$now"; return 0; }
    sleep 0.05
  done
  fail "no other gate window than ${1:-none} showed (shown: $(shown_gate | tr '\n' ' '))"
}

# The state stays $3 for a while after keys that must change nothing.
stays() {
  sleep 0.4
  wait_state "$1" "$2" "$3" "$4"
}

about_window() { xdotool search --onlyvisible --name "^$ABOUT\$" 2>/dev/null | head -1 || true; }

# F1 in the active window $1 shows the About box; Return (its OK button)
# dismisses it.
check_about() {
  local box=""
  xdotool key F1
  for _ in $(seq 200); do
    box=$(about_window)
    [ -n "$box" ] && break
    sleep 0.05
  done
  [ -n "$box" ] || fail "F1 in $2 showed no About box"
  wait_active "$box"
  xdotool key Return
  for _ in $(seq 200); do
    [ -z "$(about_window)" ] && return 0
    sleep 0.05
  done
  fail "the About box stayed after Return"
}

# The X server must repeat a held key, or the held-key check proves
# nothing: count the presses a test window sees while a key is held.
check_server_repeats() {
  xev -event keyboard -geometry 100x100+1400+800 -name repeat-probe >"$WORK/xev.log" 2>&1 &
  local xev=$! w=""
  # openbox, just started, now and then misses the probe's map request and
  # leaves its window unmapped: map it again until it shows.
  local i u
  for i in $(seq 400); do
    w=$(xdotool search --onlyvisible --name '^repeat-probe$' 2>/dev/null | head -1 || true)
    [ -n "$w" ] && break
    if [ $((i % 20)) = 0 ]; then
      for u in $(xdotool search --name '^repeat-probe$' 2>/dev/null || true); do
        xdotool windowmap "$u" 2>/dev/null || true
      done
    fi
    sleep 0.05
  done
  [ -n "$w" ] || { cat "$WORK/xev.log" >&2; fail "no test window for key repeats"; }
  xdotool windowactivate --sync "$w"
  wait_active "$w"
  xdotool keydown x
  sleep 1.2
  xdotool keyup x
  sleep 0.2
  kill "$xev" 2>/dev/null || true
  wait "$xev" 2>/dev/null || true
  local presses
  presses=$(grep -c KeyPress "$WORK/xev.log" || true)
  [ "$presses" -gt 2 ] || fail "the X server did not repeat a held key ($presses presses)"
}

start_wm
check_server_repeats
export QT_QPA_PLATFORM=xcb
start_quorvel
sel=$(window_of fQuorvel)
wait_active "$sel"

# The selector, keyboard only: Space chooses the radio button that has
# the focus at start; the arrow keys then move to the next one and choose
# it. Down to the last, then Up to the first: every gate once.
declare -A seen=()
visit=0
gate=""
next_key=space
while [ ${#seen[@]} -lt 4 ] && [ $visit -lt 8 ]; do
  visit=$((visit + 1))
  xdotool key "$next_key"
  role=$(wait_other_gate "$gate")
  gate=$role
  echo "gate $role, chosen with $next_key"
  w=$(window_of "$role")
  wait_active "$w"
  pointer_away
  wait_state "$w" "$role" "$(expected "$role" 0 0)" "at rest after showing"
  if [ -z "${seen[$role]:-}" ]; then
    seen[$role]=1
    # a b A B: each input state once, in either case, back to rest.
    a=0 b=0
    for key in a b A B; do
      xdotool key "$key"
      case $key in a | A) a=$((!a)) ;; b | B) b=$((!b)) ;; esac
      wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" "after key $key"
    done
    # A held key repeats; the switch toggles once.
    for key in a b; do
      xdotool keydown "$key"
      sleep 1.2
      xdotool keyup "$key"
      [ "$key" = a ] && a=1 || b=1
      stays "$w" "$role" "$(expected "$role" "$a" "$b")" "after holding $key down"
    done
    # Ctrl+A and Alt+B do nothing.
    xdotool key ctrl+a alt+b
    stays "$w" "$role" "$(expected "$role" 1 1)" "after Ctrl+A and Alt+B"
    # A click and the key on the same switch cancel out, in both orders.
    click_switch "$w" "$role" 1 1
    wait_state "$w" "$role" "$(expected "$role" 0 1)" "after a click on switch A"
    xdotool key a
    wait_state "$w" "$role" "$(expected "$role" 1 1)" "after the click and A"
    xdotool key b
    wait_state "$w" "$role" "$(expected "$role" 1 0)" "after B"
    click_switch "$w" "$role" 2 0
    wait_state "$w" "$role" "$(expected "$role" 1 1)" "after B and a click on switch B"
  fi
  if [ "$visit" = 1 ]; then
    # The box belongs to the selector, which is active again once the box
    # is dismissed.
    echo "F1 in $role"
    check_about "$w" "$role"
  else
    # Back to the selector with the window manager's key.
    xdotool key alt+Tab
  fi
  wait_active "$sel"
  if [ "$role" = fNor2 ]; then next_key=Up; fi
  if [ "$next_key" = space ]; then next_key=Down; fi
done
[ ${#seen[@]} = 4 ] || fail "the keys reached only ${!seen[*]}"

echo "F1 in the selector"
check_about "$sel" selector
wait_active "$sel"

echo "Alt marks the menu bar, Escape takes the mark away"
pointer_away
shoot "$sel" "$WORK/rest.png"
xdotool key alt
sleep 0.4
shoot "$sel" "$WORK/alt.png"
xdotool key Escape
sleep 0.4
shoot "$sel" "$WORK/after.png"
menubar_diff() {
  compare -metric AE "$1" "$2" null: 2>&1 >/dev/null | sed 's/[^0-9].*//'
}
[ "$(menubar_diff "$WORK/rest.png" "$WORK/alt.png")" -gt 50 ] || fail "Alt drew no mark on the menu bar"
# Of the menu bar (the top MENU_BAR_HEIGHT rows), only the first item's
# box at the left changes. (The radio button that had the focus loses
# its focus mark: the menu bar has the focus now.)
MENU_BAR_HEIGHT=24
convert "$WORK/rest.png" -crop "400x${MENU_BAR_HEIGHT}+56+0" +repage "$WORK/rest-right.png"
convert "$WORK/alt.png" -crop "400x${MENU_BAR_HEIGHT}+56+0" +repage "$WORK/alt-right.png"
[ "$(menubar_diff "$WORK/rest-right.png" "$WORK/alt-right.png")" = 0 ] || fail "Alt changed more than the first menu item"
[ "$(menubar_diff "$WORK/rest.png" "$WORK/after.png")" = 0 ] || fail "the menu bar is not drawn as before after Escape"

echo "F10 opens the first menu"
n_before=$(xdotool search --onlyvisible --class quorvel 2>/dev/null | wc -l)
xdotool key F10
opened=""
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --class quorvel 2>/dev/null | wc -l)" -gt "$n_before" ] && { opened=1; break; }
  sleep 0.05
done
[ -n "$opened" ] || fail "F10 opened no menu"
xdotool key Escape Escape
sleep 0.3
kill -0 "$QPID" 2>/dev/null || fail "the program ended after F10 and Escape"

echo "Ctrl+Q in a gate window ends the program"
if [ "$gate" = fNand1 ]; then xdotool key Down; else xdotool key Up; fi
role=$(wait_other_gate "$gate")
w=$(window_of "$role")
wait_active "$w"
xdotool key ctrl+q
wait_exit "Ctrl+Q in $role"

echo "Ctrl+Q in the selector ends the program"
start_quorvel
sel=$(window_of fQuorvel)
wait_active "$sel"
xdotool key ctrl+q
wait_exit "Ctrl+Q in the selector"
echo "PASS"
