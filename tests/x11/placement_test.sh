#!/usr/bin/env bash
# Where the windows go on the screen, and showing a minimised window:
# on the screen the layouts were drawn for, every window stands at its
# designed position; on a smaller one each is moved, never resized, to lie
# inside the screen as far as it can, its top-left corner always inside.
# A gate window minimised through the window manager and chosen again
# comes back shown, active and at rest.
#   placement_test.sh          at the screen xvfb-run gives
here=$(dirname "$0")
. "$here/lib.sh"

read -r SW SH <<<"$(xdotool getdisplaygeometry)"

# Designed frame position "left top" of window $1 (role).
designed_position() { window_box "$1" | awk '{ print $1, $2 }'; }

# Window $1 (id) of role $2 lies where it must: at its designed position
# if its frame fits the screen there; otherwise inside the screen as far
# as its size allows, top-left corner inside; its client area has the
# designed size either way.
check_place() {
  local w=$1 role=$2 dx dy x y ow oh cx cy cw ch want_w want_h
  read -r dx dy <<<"$(designed_position "$role")"
  read -r x y ow oh <<<"$(outer_geometry "$w")"
  read -r cx cy cw ch <<<"$(client_geometry "$w")"
  read -r want_w want_h <<<"$(designed_size "$role")"
  [ "$cw $ch" = "$want_w $want_h" ] || fail "$role: client area ${cw}x$ch, designed ${want_w}x$want_h"
  echo "$role: frame at $x,$y size ${ow}x$oh, client at $cx,$cy (designed frame position $dx,$dy)"
  if [ $((dx + ow)) -le "$SW" ] && [ $((dy + oh)) -le "$SH" ]; then
    [ "$x $y" = "$dx $dy" ] || fail "$role: frame at $x,$y, not at its designed $dx,$dy though it fits there"
    return 0
  fi
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ "$x" -lt "$SW" ] && [ "$y" -lt "$SH" ] ||
    fail "$role: top-left corner $x,$y off the ${SW}x$SH screen"
  # As far right and down as designed, no further than fits.
  local ex=$dx ey=$dy
  [ $((ex + ow)) -gt "$SW" ] && ex=$((SW - ow))
  [ $((ey + oh)) -gt "$SH" ] && ey=$((SH - oh))
  [ "$ex" -lt 0 ] && ex=0
  [ "$ey" -lt 0 ] && ey=0
  [ "$x $y" = "$ex $ey" ] || fail "$role: frame at $x,$y, expected $ex,$ey on the ${SW}x$SH screen"
  if [ "$ow" -le "$SW" ] && [ "$oh" -le "$SH" ]; then
    [ $((x + ow)) -le "$SW" ] && [ $((y + oh)) -le "$SH" ] || fail "$role: not wholly on the screen"
  fi
}

# On a small screen a gate window may cover the selector: bring the
# selector to the front, then click its radio button of gate $1.
choose() {
  wmctrl -i -a "$sel"
  wait_active "$sel"
  choose_gate "$sel" "$1"
  pointer_away
}

# Is window $1 mapped and viewable?
viewable() { [[ $(xwininfo -id "$1" 2>/dev/null) == *"Map State: IsViewable"* ]]; }
not_viewable() { ! viewable "$1"; }

start_wm
start_quorvel
sel=$(window_of fQuorvel)
wait_active "$sel"
echo "screen ${SW}x$SH, frame extents (left right top bottom) $(frame_extents "$sel")"
check_place "$sel" fQuorvel
for k in "${!ROLES[@]}"; do
  role=${ROLES[$k]}
  choose "$k"
  w=$(wait_window "$role")
  wait_active "$w"
  check_place "$w" "$role"
  # Where a window is taller or wider than the screen, say what of it
  # stays out of reach.
  load_gate "$role"
  read -r cx cy _ _ <<<"$(client_geometry "$w")"
  for sw in 1 2; do
    read -r sx _ smid _ <<<"${GATE_CLICK[$role.$sw.0]}"
    [ $((cx + sx)) -lt "$SW" ] && [ $((cy + smid)) -lt "$SH" ] || echo "  $role: switch $sw lies off the screen"
  done
done

echo "minimise a gate window, choose another, choose it again"
choose 0
w=$(wait_window fNand1)
wait_active "$w"
click_switch "$w" fNand1 1 0 bottom
wait_state "$w" fNand1 "A=lit B=dark Out=lit M1=on M2=off S1=closed S2=open" "after closing switch A"
xdotool windowminimize --sync "$w"
poll not_viewable "$w" || fail "fNand1 did not minimise"
choose 1
wait_active "$(wait_window fNor1)"
choose 0
poll viewable "$w" || fail "fNand1 stays minimised when chosen again"
w=$(wait_window fNand1)
wait_active "$w"
[[ $(xprop -id "$w" _NET_WM_STATE) == *HIDDEN* ]] && fail "fNand1 still marked hidden"
wait_state "$w" fNand1 "A=dark B=dark Out=lit M1=off M2=off S1=open S2=open" "at rest after showing it again from minimised"
check_place "$w" fNand1
echo "PASS"
