#!/usr/bin/env bash
# The "why" view on the real program, on a 1024 x 768 desktop with a
# window manager, judged from screenshots: started with --why, every gate
# window grows beside its designed part and stays on the screen; in every
# input state, reached by real clicks through the view, the switches,
# lamps and labels are as without it, every wire shows its node's level
# in its colour (vermilion high, blue low, lighter weak, grey floating),
# every node's voltage is written beside it in its level's colour, each
# network's frame says whether it conducts, and the current's arrows
# stand on the supply wire exactly when current flows; the key V turns the
# view off (the window back to its designed size) and on again.
here=$(dirname "$0")
. "$here/lib.sh"

# What the program computes, from its own export: GATE-voltages.csv
# gives the internal node's level in each state.
env -u DISPLAY "$QUORVEL" --export "$WORK/csv" >/dev/null 2>&1 || fail "quorvel --export failed"
declare -A FILE=([fNand1]=resistor-nand [fNor1]=resistor-nor [fNand2]=cmos-nand [fNor2]=cmos-nor)
# The internal node's voltage in state $2$3 of gate $1 ("floating" or volts;
# empty when the gate has none).
internal_volts() {
  awk -F, -v a="$2" -v b="$3" 'NR == 1 { col = 0; for (i = 1; i <= NF; i++) if ($i ~ /-M/ || $i ~ /^M/) col = i }
    NR > 1 && $1 == a && $2 == b && col { print $col }' "$WORK/csv/${FILE[$1]}-voltages.csv"
}

# Colours the view draws: wires, texts, frames.
HIGH=D55E00 LOW=0072B2 WEAK_HIGH=DC782D WEAK_LOW=4296CD FLOATING=969696
HIGH_TEXT=A64900 LOW_TEXT=005A96 FLOATING_TEXT=646464
CONDUCTS=008C64 OPEN=6E6E6E

# Pixels of screenshot $1 in box $2 ("left top width height"), one hex
# colour a line.
pixels() {
  local x y w h
  read -r x y w h <<<"$2"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- 2>/dev/null |
    awk '!/^#/ && match($0, /#[0-9A-Fa-f]+/) { print toupper(substr($0, RSTART + 1, 6)) }'
}
# How many pixels of box $2 in screenshot $1 have colour $3.
count_colour() { pixels "$1" "$2" | grep -c "^$3\$" || true; }

# The level a node shows, in the words of the colours above: "high",
# "low" or "floating" for node $3 of gate $1 in state A=$4 B=$5 with
# output $2.
node_level() {
  local role=$1 out=$2 node=$3 a=$4 b=$5 v
  case $node in
    0) echo high ;;
    1) echo low ;;
    2) [ "$a" = 1 ] && echo high || echo low ;;
    3) [ "$b" = 1 ] && echo high || echo low ;;
    4) [ "$out" = 1 ] && echo high || echo low ;;
    *)
      v=$(internal_volts "$role" "$a" "$b")
      [ -n "$v" ] || fail "$role has no internal node in its voltages"
      if [ "$v" = floating ]; then echo floating
      elif awk -v v="$v" 'BEGIN { exit !(v > 2.5) }'; then echo high
      else echo low; fi ;;
  esac
}

# Whether the view shows in gate window $2 (role, id $1) what state
# A=$3 B=$4 must show, from a screenshot; if not, PROBLEM says what not.
view_ok() {
  local w=$1 role=$2 a=$3 b=$4 shot="$WORK/why-$2-$3$4.miff" out level name node box
  local x y bw bh n majority colours
  case ${LOGIC[$role]} in
    nand) out=$(( !(a && b) )) ;;
    nor) out=$(( !(a || b) )) ;;
  esac
  shoot "$w" "$shot"
  # Every tagged wire along its length: most of its pixels in its level's
  # colour (arrows, voltages and frames may cover a few).
  while read -r name node; do
    read -r x y bw bh <<<"$(layout_box "$role" "$name")"
    level=$(node_level "$role" "$out" "$node" "$a" "$b")
    case $level in
      high) colours="$HIGH|$WEAK_HIGH" ;;
      low) colours="$LOW|$WEAK_LOW" ;;
      floating) colours="$FLOATING" ;;
    esac
    # A wire's own node: the strong colour for the rails, inputs and Out.
    [ "$node" -le 4 ] && colours=${colours%%|*}
    n=$(pixels "$shot" "$x $y $bw $bh" | grep -cE "^($colours)\$" || true)
    majority=$(( bw * bh / 2 ))
    [ "$level" = floating ] && majority=$(( bw * bh / 3 ))
    [ "$n" -ge "$majority" ] ||
      { PROBLEM="$role A=$a B=$b: wire $name (node $node, $level) has $n of $((bw * bh)) pixels in $colours"; return 1; }
  done < <(awk -v r="$role" '$1 == "node" && $2 == r { print $3, $4 }' "$BOXES")
  # Every node's voltage beside it, in its level's text colour.
  while read -r node x y; do
    level=$(node_level "$role" "$out" "$node" "$a" "$b")
    case $level in
      high) colours=$HIGH_TEXT ;; low) colours=$LOW_TEXT ;; floating) colours=$FLOATING_TEXT ;;
    esac
    n=$(count_colour "$shot" "$x $y 70 15" "$colours")
    [ "$n" -ge 3 ] || { PROBLEM="$role A=$a B=$b: no voltage of node $node ($level) written at $x,$y"; return 1; }
  done < <(awk -v r="$role" '$1 == "whylabel" && $2 == r { print $3, $4, $5 }' "$BOXES")
  # The frames: solid green where the network conducts, grey dashes where open.
  local up down network conducts
  case $role in
    fNand1 | fNor1) up=1 ;;
    fNand2) up=$(( !(a && b) )) ;;
    fNor2) up=$(( !(a || b) )) ;;
  esac
  # In every gate the pull-down conducts exactly when the output is low.
  down=$(( !out ))
  while read -r network x y bw bh; do
    [ "$network" = pullup ] && conducts=$up || conducts=$down
    box="$((x - 1)) $((y + bh / 4)) 3 $((bh / 2))"
    if [ "$conducts" = 1 ]; then
      [ "$(count_colour "$shot" "$box" "$CONDUCTS")" -gt 0 ] || { PROBLEM="$role A=$a B=$b: $network not framed as conducting"; return 1; }
    else
      [ "$(count_colour "$shot" "$box" "$CONDUCTS")" = 0 ] && [ "$(count_colour "$shot" "$box" "$OPEN")" -gt 0 ] ||
        { PROBLEM="$role A=$a B=$b: $network not framed as open"; return 1; }
    fi
  done < <(awk -v r="$role" '$1 == "whyframe" && $2 == r { print $3, $4, $5, $6, $7 }' "$BOXES")
  # Current flows in the resistor gates whenever the pull-down conducts:
  # then an arrow (black) stands on the wire from +5V, reaching right of
  # it, where nothing else is black.
  if [ "$role" = fNand1 ] || [ "$role" = fNor1 ]; then
    read -r x y bw bh <<<"$(layout_box "$role" Shape1)"
    n=$(count_colour "$shot" "$((x + bw)) $((y + bh / 4)) 4 $((bh / 2))" 000000)
    if [ "$down" = 1 ]; then
      [ "$n" -ge 8 ] || { PROBLEM="$role A=$a B=$b: no arrow of the current on the +5V wire"; return 1; }
    else
      [ "$n" -lt 4 ] || { PROBLEM="$role A=$a B=$b: an arrow of current where none flows ($n black pixels)"; return 1; }
    fi
  fi
  # The panel holds text.
  read -r x y bw bh <<<"$(awk -v r="$role" '$1 == "whypanel" && $2 == r { print $3, $4, $5, $6 }' "$BOXES")"
  [ "$(count_colour "$shot" "$x $y $bw 120" 000000)" -gt 50 ] || { PROBLEM="$role A=$a B=$b: the panel shows no text"; return 1; }
}

# Waits until the view shows state A=$3 B=$4 in gate window $2 (id $1);
# the last screenshot is kept in the current directory if it never does.
PROBLEM=""
check_view() {
  poll view_ok "$@" && return 0
  convert "$WORK/why-$2-$3$4.miff" "./failed-why-$2-$3$4.png" 2>/dev/null || true
  fail "$PROBLEM (screenshot: $PWD/failed-why-$2-$3$4.png)"
}

start_wm
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$QUORVEL" --why >"$WORK/quorvel.log" 2>&1 &
QPID=$!
sel=$(wait_window fQuorvel)
read -r SW SH <<<"$(xdotool getdisplaygeometry)"

for k in 0 1 2 3; do
  role=${ROLES[$k]}
  # On this small screen the grown gate window may cover the selector.
  xdotool windowactivate --sync "$sel" 2>/dev/null || true
  wait_active "$sel"
  choose_gate "$sel" "$k"
  w=$(wait_window "$role")
  wait_active "$w"
  read -r ww wh <<<"$(awk -v r="$role" '$1 == "why" && $2 == r { print $3, $4 }' "$BOXES")"
  grown() { read -r _ _ cw ch <<<"$(client_geometry "$1")"; [ "$cw $ch" = "$2 $3" ]; }
  poll grown "$w" "$ww" "$wh" || fail "$role is not $ww x $wh with the view (it is $(client_geometry "$w"))"
  read -r ox oy ow oh <<<"$(outer_geometry "$w")"
  [ "$ox" -ge 0 ] && [ $((ox + ow)) -le "$SW" ] && [ "$oy" -ge 0 ] || fail "$role with the view at $ox,$oy ${ow}x$oh leaves the screen"
  read -r _ _ dw dh _ <<<"$(window_box "$role")"
  if [ $((dh + oh - wh)) -le "$SH" ]; then
    [ $((oy + oh)) -le "$SH" ] || fail "$role with the view reaches below the screen ($oy + $oh)"
  fi
  pointer_away
  a=0 b=0
  for step in 1 2 1 2; do
    wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" "with the view, A=$a B=$b"
    check_view "$w" "$role" "$a" "$b"
    if [ "$step" = 1 ]; then click_switch "$w" "$role" 1 "$a"; a=$((1 - a)); else click_switch "$w" "$role" 2 "$b"; b=$((1 - b)); fi
  done
  wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" "with the view, A=$a B=$b"
done

# V in the gate window: the designed window again, then the view again.
xdotool key v
poll grown "$w" "$dw" "$dh" || fail "V did not turn the view off in $role"
xdotool key v
poll grown "$w" "$ww" "$wh" || fail "V did not turn the view on again in $role"
echo PASS
