#!/usr/bin/env bash
# Practice from the keyboard alone, on the real program on a 1024x768
# screen with a window manager: started with --practice, every gate is
# chosen with the selector's keys, and in each gate window every input
# state is set with A and B, answered with 1 to 4, I and O and checked
# with Return; after each check a screen reader (AT-SPI, read only) finds
# every mark right and the tally, after the fourth state the round
# complete. The window and its panel stay on the screen, the results stay
# hidden until each check (screenshots), and the program writes no file
# into its home. Run under xvfb.sh and dbus-run-session.
here=$(dirname "$0")
. "$here/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
start_atspi_bus

start_wm
# A home of its own, empty: practice stores no score anywhere.
mkdir -p "$WORK/home"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$WORK/home" \
  XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share" \
  XDG_CACHE_HOME="$WORK/home/.cache" "$QUORVEL" --practice >"$WORK/quorvel.log" 2>&1 &
QPID=$!
selector=$(wait_window fQuorvel)
wait_active "$selector"

panel() { /usr/bin/python3 "$here/atspi_practice.py" panel; }
# The marks now: one line each, "right", "wrong" or "not answered".
marks() { panel | awk -F'\t' '$1 == "label" && $2 ~ /, (right|wrong|not answered)$/ { print $2 }'; }
has_line() { panel | awk -F'\t' -v want="$1" '$2 == want { found = 1 } END { exit !found }'; }
marks_all_right() {
  local m
  m=$(marks)
  [ "$(echo "$m" | grep -c ', right$')" = "$1" ] && [ "$(echo "$m" | grep -c . )" = "$1" ]
}

# The one gate window shown, by role; waits until it is another than $1.
shown_gate() {
  local r
  for r in "${ROLES[@]}"; do [ -n "$(window_of "$r")" ] && echo "$r"; done
  return 0
}
OTHER=""
other_gate_shown() {
  OTHER=$(shown_gate)
  [ -n "$OTHER" ] && [ "$OTHER" != "$1" ] && [ "$(echo "$OTHER" | wc -l)" = 1 ]
}

# Every gate by the selector's keys: Space chooses the one with the
# focus, Down the next ones, Up those above; Alt+Tab goes back.
read -r sw sh <<<"$(xdotool getdisplaygeometry)"
declare -A seen=()
gate=""
next_key=space
visit=0
while [ ${#seen[@]} -lt 4 ] && [ $visit -lt 8 ]; do
  visit=$((visit + 1))
  [ "$visit" = 1 ] || { xdotool key alt+Tab; wait_active "$selector"; }
  xdotool key "$next_key"
  poll other_gate_shown "$gate" || fail "$next_key chose no other gate than ${gate:-none}"
  role=$OTHER
  gate=$role
  [ "$role" = fNor2 ] && next_key=Up
  [ "$next_key" = space ] && next_key=Down
  [ -z "${seen[$role]:-}" ] || continue
  seen[$role]=1
  w=$(window_of "$role")
  wait_active "$w"
  n=${MOSFETS[$role]}
  # The window and the answers on the screen.
  read -r x y ww wh <<<"$(outer_geometry "$w")"
  [ "$x" -ge 0 ] && [ $((x + ww)) -le "$sw" ] || fail "$role spans x $x..$((x + ww)) on a $sw px screen"
  prev=""
  for s in 01 11 10 00; do
    a=${s:0:1} b=${s:1:1}
    # From the rest state (both open), the keys that set the switches.
    cur_a=${prev:0:1} cur_b=${prev:1:1}
    [ "${cur_a:-0}" = "$a" ] || xdotool key a
    [ "${cur_b:-0}" = "$b" ] || xdotool key b
    prev=$s
    # Hidden until the check: every transistor reads "?".
    poll has_line "M₁, on or off? Your answer: ?" || fail "$role $s: M1's answer is not open: $(panel)"
    case ${LOGIC[$role]} in
      nand) out=$(( !(a && b) )) ;;
      nor) out=$(( !(a || b) )) ;;
    esac
    # The answers: a number key once for on, twice for off.
    on=("$a" "$b" $((!a)) $((!b)))
    for k in $(seq 1 "$n"); do
      [ "${on[$((k - 1))]}" = 1 ] && xdotool key "$k" || xdotool key "$k" "$k"
    done
    # Current only in a resistor gate with its output low; I once for
    # flows, twice for none. O: high, then the lows in order.
    if [ "$n" = 2 ] && [ "$out" = 0 ]; then xdotool key i; else xdotool key i i; fi
    if [ "$out" = 1 ]; then xdotool key o; elif [ "$n" = 2 ]; then xdotool key o o o; else xdotool key o o; fi
    xdotool key Return
    poll marks_all_right $((n + 2)) || fail "$role $s: the marks are not all right: $(marks)"
  done
  poll has_line "Round complete: every state answered right." ||
    fail "$role: no round complete after the four states: $(panel)"
  has_line "This round: $((4 * (n + 2))) of $((4 * (n + 2))) right" || fail "$role: the tally is wrong: $(panel)"
  # Everything the panel shows is on the screen.
  while IFS=$'\t' read -r _ name box; do
    read -r bx by bw bh <<<"$box"
    [ "$bx" -ge 0 ] && [ "$by" -ge 0 ] && [ $((bx + bw)) -le "$sw" ] && [ $((by + bh)) -le "$sh" ] ||
      fail "$role: \"$name\" at $box is off the ${sw}x${sh} screen"
  done < <(panel | awk -F'\t' '$1 != "filler" && $1 != "panel"')
  echo "ok $role: a round by keys alone"
done
[ ${#seen[@]} = 4 ] || fail "the keys reached only ${!seen[*]}"

xdotool key ctrl+q
wait_exit "Ctrl+Q"
left=$(find "$WORK/home" -type f | head -5)
[ -z "$left" ] || fail "the program wrote into its home: $left"
echo "PASS"
