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

# The one gate window shown, by role, or nothing.
shown_gate() {
  local r
  for r in "${ROLES[@]}"; do
    [ -n "$(window_of "$r")" ] && echo "$r"
  done
  return 0
}

# Is a gate window other than $1 the one shown? Leaves it in OTHER.
OTHER=""
other_gate_shown() {
  OTHER=$(shown_gate)
  [ -n "$OTHER" ] && [ "$OTHER" != "$1" ] && [ "$(echo "$OTHER" | wc -l)" = 1 ]
}

# Waits until a gate window other than $1 is the one shown; prints it.
wait_other_gate() {
  poll other_gate_shown "$1" ||
    fail "no other gate window than ${1:-none} showed (shown: $(shown_gate | tr '\n' ' '))"
  echo "$OTHER"
}

# F1 in the active window $1 shows the About box; Return (its OK button)
# dismisses it.
check_about() {
  xdotool key F1
  poll about_shown || fail "F1 in $2 showed no About box"
  wait_active "$(about_window)"
  xdotool key Return
  poll about_gone || fail "the About box stayed after Return"
}

# Is the repeat probe's window shown? openbox, just started, now and then
# misses the probe's map request and leaves its window unmapped: every
# twentieth try (once a second while polled) maps it again.
PROBE_TRIES=0
probe_shown() {
  local u
  PROBE_TRIES=$((PROBE_TRIES + 1))
  [ -n "$(xdotool search --onlyvisible --name '^repeat-probe$' 2>/dev/null | head -1 || true)" ] && return 0
  if [ $((PROBE_TRIES % 20)) = 0 ]; then
    for u in $(xdotool search --name '^repeat-probe$' 2>/dev/null || true); do
      xdotool windowmap "$u" 2>/dev/null || true
    done
  fi
  return 1
}
presses_over() { [ "$(grep -c KeyPress "$WORK/xev.log" || true)" -gt "$1" ]; }

# How long a key is held below, in seconds: set by check_server_repeats.
HOLD=""

# The X server must repeat a held key, or the held-key check proves
# nothing: a test window must see a held key pressed three times. The
# repeat starts sooner than the server's default, so that holding a key
# takes less time; the keys held in the program are held half as long
# again as the probe's key took to repeat twice.
check_server_repeats() {
  xset r rate 150 40
  xev -event keyboard -geometry 100x100+1400+800 -name repeat-probe >"$WORK/xev.log" 2>&1 &
  local xev=$! w start
  poll probe_shown || { cat "$WORK/xev.log" >&2; fail "no test window for key repeats"; }
  w=$(xdotool search --onlyvisible --name '^repeat-probe$' | head -1 || true)
  xdotool windowactivate --sync "$w"
  wait_active "$w"
  start=$(now_us)
  xdotool keydown x
  POLL_SECONDS=10 poll presses_over 2 || {
    xdotool keyup x
    fail "the X server did not repeat a held key ($(grep -c KeyPress "$WORK/xev.log" || true) presses in 10 s)"
  }
  HOLD=$(awk -v us=$(($(now_us) - start)) 'BEGIN { printf "%.2f", 1.5 * us / 1e6 }')
  xdotool keyup x
  kill "$xev" 2>/dev/null || true
  wait "$xev" 2>/dev/null || true
  echo "the X server repeats a held key: three presses within $(awk -v h="$HOLD" 'BEGIN { print h / 1.5 }') s; keys are held $HOLD s"
}

# Holds key $1 down long enough for the server to repeat it.
hold_key() {
  xdotool keydown "$1"
  sleep "$HOLD"
  xdotool keyup "$1"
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
    # A held key repeats; the switch toggles once. Each key's repeats
    # are handled before the next key goes down, so the state after the
    # next one shows any extra toggle.
    for key in a b; do
      hold_key "$key"
      [ "$key" = a ] && a=1 || b=1
      wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" "after holding $key down"
    done
    # Ctrl+A and Alt+B do nothing: the program has handled them once it
    # has handled the A given after them, which alone toggles.
    xdotool key ctrl+a alt+b a
    wait_state "$w" "$role" "$(expected "$role" 0 1)" "after Ctrl+A, Alt+B (nothing) and A"
    # A click and the key on the same switch cancel out, in both orders.
    click_switch "$w" "$role" 1 0
    wait_state "$w" "$role" "$(expected "$role" 1 1)" "after a click on switch A"
    xdotool key a
    wait_state "$w" "$role" "$(expected "$role" 0 1)" "after the click and A"
    xdotool key b
    wait_state "$w" "$role" "$(expected "$role" 0 0)" "after B"
    click_switch "$w" "$role" 2 0
    wait_state "$w" "$role" "$(expected "$role" 0 1)" "after B and a click on switch B"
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
menubar_diff() {
  compare -metric AE "$1" "$2" null: 2>&1 >/dev/null | sed 's/[^0-9].*//'
}
# Is the selector drawn now as in picture $1 ($2 = same), or with more
# than 50 pixels other ($2 = marked)? The screenshot is left in $3.
drawn() {
  shoot "$sel" "$3"
  local d
  d=$(menubar_diff "$1" "$3")
  case $2 in
    same) [ "$d" = 0 ] ;;
    marked) [ -n "$d" ] && [ "$d" -gt 50 ] ;;
  esac
}
xdotool key alt
poll drawn "$WORK/rest.png" marked "$WORK/alt.png" || fail "Alt drew no mark on the menu bar"
# Of the menu bar (the top MENU_BAR_HEIGHT rows), only the first item's
# box at the left changes. (The radio button that had the focus loses
# its focus mark: the menu bar has the focus now.)
MENU_BAR_HEIGHT=24
convert "$WORK/rest.png" -crop "400x${MENU_BAR_HEIGHT}+56+0" +repage "$WORK/rest-right.png"
convert "$WORK/alt.png" -crop "400x${MENU_BAR_HEIGHT}+56+0" +repage "$WORK/alt-right.png"
[ "$(menubar_diff "$WORK/rest-right.png" "$WORK/alt-right.png")" = 0 ] || fail "Alt changed more than the first menu item"
xdotool key Escape
poll drawn "$WORK/rest.png" same "$WORK/after.png" || fail "the menu bar is not drawn as before after Escape"

echo "F10 opens the first menu"
n_before=$(quorvel_windows)
xdotool key F10
poll more_windows_than "$n_before" || fail "F10 opened no menu"
no_more_windows_than() { [ "$(quorvel_windows)" -le "$1" ]; }
# The first Escape closes the menu; the second, in the selector, must not
# end the program: the next step's keys are handled after it, and need
# the program running.
xdotool key Escape Escape
poll no_more_windows_than "$n_before" || fail "the menu stayed open after Escape"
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
