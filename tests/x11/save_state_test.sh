#!/usr/bin/env bash
# Ctrl+S in a gate window on a real desktop (openbox): the save dialog
# closes, the window is active again and shows what it showed before;
# saved twice, the same state twice, on screen and in both files. Coming
# back from the selector still starts the window afresh.
here=$(dirname "$0")
. "$here/lib.sh"
start_wm
# The dialog proposes a file in the home folder: an empty one of the test's.
mkdir -p "$WORK/home"
start_quorvel HOME="$WORK/home"
sel=$(window_of fQuorvel)
role=fNand1
choose_gate "$sel" 0
w=$(wait_window "$role")
wait_active "$w"
pointer_away
click_switch "$w" "$role" 1 0
set_state=$(expected "$role" 1 0)
wait_state "$w" "$role" "$set_state" "with switch A closed"

save_dialog() { xdotool search --onlyvisible --name "^Save picture\$" 2>/dev/null | head -1 || true; }
dialog_shown() { [ -n "$(save_dialog)" ]; }
dialog_gone() { [ -z "$(save_dialog)" ]; }
saved() { [ -s "$1" ]; }

for name in first second; do
  file=$WORK/home/$name.png
  xdotool key --window "$w" --clearmodifiers ctrl+s
  poll dialog_shown || fail "Ctrl+S showed no save dialog"
  d=$(save_dialog)
  wait_active "$d"
  # The name field has the keyboard, the proposed name selected in it.
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$name.png"
  xdotool key Return
  poll saved "$file" || fail "the dialog saved no $file"
  poll dialog_gone || fail "the save dialog stayed"
  wait_active "$w"
  pointer_away
  wait_state "$w" "$role" "$set_state" "after saving $name.png"
  [ "$(picture_state "$file" "$role")" = "$set_state" ] ||
    fail "$name.png shows $(picture_state "$file" "$role"), not $set_state"
  echo "ok saved $name.png: the window and the file show switch A closed"
done

# Into the selector (a place of it with no control) and back into the
# gate window: it starts afresh.
click_at "$sel" 290 $((MENU_H + 85))
wait_active "$sel"
wait_state "$w" "$role" "$set_state" "while the selector is active"
click_at "$w" 750 560
wait_active "$w"
pointer_away
wait_state "$w" "$role" "$(expected "$role" 0 0)" "back from the selector"
echo "ok back from the selector: the rest state"

wmctrl -i -c "$sel"
wait_exit "closing the selector"
echo PASS
