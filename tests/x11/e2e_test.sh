#!/usr/bin/env bash
# The real program on a real desktop, driven only from outside with real
# pointer clicks and window-manager requests, judged from screenshots:
# each gate chosen in the selector shows its window and hides the one
# shown before; its two switches go through all four input states and the
# lamps and transistor status labels follow the gate's logic; a gate
# window closed by the window manager stays hidden while its radio button
# is clicked again, another gate still shows; closing the selector ends
# the program with status 0.
here=$(dirname "$0")
. "$here/lib.sh"

# Only window $1 of the four gate windows is shown (none for "").
only_shown() {
  local r
  for r in "${ROLES[@]}"; do
    [ "$r" = "$1" ] || wait_gone "$r"
  done
}

# The screenshot of gate window $1 (role, id $2) starts at its client
# area's origin: the frame shape's black outline lies on the layout's
# left column and top row, and the pixels just outside it are not black.
check_origin() {
  local role=$1 w=$2 frame box x y fw fh got
  frame=$(layout_frame "$role")
  box=$(layout_box "$role" "$frame")
  read -r x y fw fh <<<"$box"
  shoot "$w" "$WORK/origin.png"
  got=$(read_regions "$WORK/origin.png" <<EOF
dot $x $((y + fh / 2)) 1 1
dot $((x - 1)) $((y + fh / 2)) 1 1
dot $((x + fw / 2)) $y 1 1
dot $((x + fw / 2)) $((y - 1)) 1 1
EOF
)
  [ "$got" = "black other black other" ] ||
    fail "$role: $frame's outline not at $x,$y of the screenshot (left edge, outside, top edge, outside: $got)"
}

start_wm
start_quorvel
sel=$(window_of fQuorvel)
only_shown ""

# Each click: switch, where in its click area, then the inputs A B after
# it (1 = closed); twice round the four input states. The points lie where
# only a click area that follows its switch is hit: near the bottom of a
# closed switch's area (the open one ends above it), near the bottom while
# the switch is open since activation (the layout's own area ends above
# it), near the top once it is open again (the closed one starts below).
STEPS=("1 bottom 1 0" "2 bottom 1 1" "1 bottom 0 1" "2 bottom 0 0"
       "1 top 1 0" "2 top 1 1" "1 bottom 0 1" "2 bottom 0 0")
for k in "${!ROLES[@]}"; do
  role=${ROLES[$k]}
  echo "gate $k: $role"
  choose_gate "$sel" "$k"
  pointer_away
  w=$(wait_window "$role")
  only_shown "$role"  # and the one shown before is gone
  wait_active "$w"
  check_origin "$role" "$w"
  wait_state "$w" "$role" "$(expected "$role" 0 0)" "at rest after showing"
  a=0 b=0
  for step in "${STEPS[@]}"; do
    read -r sw where na nb <<<"$step"
    if [ "$sw" = 1 ]; then closed=$a; else closed=$b; fi
    click_switch "$w" "$role" "$sw" "$closed" "$where"
    a=$na b=$nb
    wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" \
      "after clicking switch $sw at its $where (A $(switch "$a"), B $(switch "$b"))"
  done
done

last=${ROLES[3]}
echo "closing $last with the window manager"
w=$(window_of "$last")
# Leave a switch closed: showing the window again must reset it.
click_switch "$w" "$last" 1 0 top
wait_state "$w" "$last" "$(expected "$last" 1 0)" "after clicking switch 1 before closing"
wmctrl -i -c "$w"
wait_gone "$last"
kill -0 "$QPID" 2>/dev/null || fail "closing gate window $last ended the program"

echo "its radio button again: it stays hidden"
choose_gate "$sel" 3
pointer_away
# The program has handled the click once it has handled F1, pressed after
# it: F1's About box is a window the window manager is asked to map after
# any the click would have shown, so once the box shows, such a window
# would show too. F1 works in every window of the program: in the
# selector, or in the gate window if the click wrongly showed it.
program_active() {
  local a
  a=$(xdotool getactivewindow 2>/dev/null) || return 1
  [ "$a" = "$sel" ] || [ "$a" = "$(window_of "$last")" ]
}
poll program_active || fail "no window of the program became active after the click"
xdotool key F1
poll about_shown || fail "F1 in the selector showed no About box"
[ -z "$(window_of "$last")" ] || fail "$last showed again though its radio button was already checked"
wait_active "$(about_window)"
xdotool key Return
poll about_gone || fail "the About box stayed after Return"
wait_active "$sel"
only_shown ""

echo "another gate shows, then $last again, reset"
choose_gate "$sel" 0
pointer_away
w=$(wait_window fNand1)
only_shown fNand1
wait_active "$w"
wait_state "$w" fNand1 "$(expected fNand1 0 0)" "at rest after showing again"
choose_gate "$sel" 3
pointer_away
w=$(wait_window "$last")
only_shown "$last"
wait_active "$w"
wait_state "$w" "$last" "$(expected "$last" 0 0)" "at rest after closing with switch 1 closed and showing again"

echo "closing the selector ends the program"
wmctrl -i -c "$sel"
wait_exit "closing the selector"
echo "PASS"
