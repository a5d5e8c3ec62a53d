#!/usr/bin/env bash
# The program on a high-resolution X screen (Xft.dpi: 192, which Qt would
# turn into a factor of 2 by itself): the windows keep their designed
# sizes in device pixels. A factor the user sets (QT_SCALE_FACTOR,
# QT_SCREEN_SCALE_FACTORS) scales them as asked: then the symbol pictures
# are drawn for that factor, not enlarged from their 1:1 bitmaps, the
# shapes stay sharp, and clicks on the levers still land.
# Needs an X server started with -noreset (so that the resource set here
# stays) and a screen large enough for a gate window at 2x.
here=$(dirname "$0")
. "$here/lib.sh"

printf 'Xft.dpi: 192\n' | xrdb -nocpp -merge
grep -q '^Xft.dpi:[[:space:]]*192$' <<<"$(xrdb -query)" || fail "Xft.dpi not set on the server"
start_wm

# Client size "width height" of window $1.
client_size() { client_geometry "$1" | awk '{print $3, $4}'; }

# Number of 2 x 2 blocks of device pixels, aligned to the even pixels of
# region "x y w h" (device pixels) of image $1, that are not all one grey:
# zero for anything drawn at 1:1 and enlarged.
mixed_blocks() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -depth 8 txt:- 2>/dev/null |
    awk '/^#/ { next } {
        split($1, p, /[,:]/)
        match($0, /\([0-9]+/)
        g[p[1] "," p[2]] = substr($0, RSTART + 1, RLENGTH - 1) + 0
        if (p[1] > mx) mx = p[1]; if (p[2] > my) my = p[2] }
      END {
        for (y = 0; y + 1 <= my; y += 2) for (x = 0; x + 1 <= mx; x += 2) {
          a = g[x "," y]; m = 0
          split((x + 1) "," y " " x "," (y + 1) " " (x + 1) "," (y + 1), o, " ")
          for (i in o) { d = g[o[i]] - a; if (d < 0) d = -d; if (d > 16) m = 1 }
          n += m }
        print n + 0 }'
}

expect_size() {
  local got
  got=$(client_size "$1")
  [ "$got" = "$2" ] || fail "$3: client area $got, expected $2"
  echo "$3: $got"
}

echo "Xft.dpi 192, no factor set: designed sizes"
start_quorvel
sel=$(window_of fQuorvel)
expect_size "$sel" "$(designed_size fQuorvel)" "selector"
choose_gate "$sel" 2
pointer_away
w=$(wait_window fNand2)
expect_size "$w" "$(designed_size fNand2)" "fNand2"
wait_active "$w"
wait_state "$w" fNand2 "A=dark B=dark Out=lit M1=off M2=off M3=on M4=on S1=open S2=open" "at rest"
menu_exit "$sel"
wait_exit "Gate > Exit"

echo "Xft.dpi 192 with QT_ENABLE_HIGHDPI_SCALING=1 set by the user: Qt's own factor"
start_quorvel QT_ENABLE_HIGHDPI_SCALING=1
sel=$(window_of fQuorvel)
expect_size "$sel" "$(designed_size fQuorvel 2)" "selector"
wmctrl -i -c "$sel"
wait_exit "closing the selector"

echo "QT_SCREEN_SCALE_FACTORS=2: twice the size"
start_quorvel QT_SCREEN_SCALE_FACTORS=2
sel=$(window_of fQuorvel)
expect_size "$sel" "$(designed_size fQuorvel 2)" "selector"
wmctrl -i -c "$sel"
wait_exit "closing the selector"

echo "QT_SCALE_FACTOR=2: twice the size, pictures drawn at 2, clicks land"
SCALE=2
start_quorvel QT_SCALE_FACTOR=2
sel=$(window_of fQuorvel)
expect_size "$sel" "$(designed_size fQuorvel 2)" "selector"
choose_gate "$sel" 0
pointer_away
w=$(wait_window fNand1)
expect_size "$w" "$(designed_size fNand1 2)" "fNand1"
wait_active "$w"
wait_state "$w" fNand1 "A=dark B=dark Out=lit M1=off M2=off S1=open S2=open" "at rest"

import -window "$w" "$WORK/raw.png"
# Where only a picture's own round or slanted lines lie (picture pixels:
# the upper left quarter of a transistor's circle, the resistor's zigzag),
# a picture drawn at 2 has many 2 x 2 blocks of device pixels that are not
# one grey; a 1:1 picture enlarged has none.
for part in "Image1 12 26 20 35" "Image2 12 26 20 35" "Image3 12 44 33 40"; do
  read -r image px py pw ph <<<"$part"
  read -r x y _ _ <<<"$(layout_box fNand1 "$image")"
  n=$(mixed_blocks "$WORK/raw.png" $((2 * (x + px))) $((2 * (y + py))) $((2 * pw)) $((2 * ph)))
  echo "$image: $n blocks of 2 x 2 device pixels with detail finer than a picture pixel"
  [ "$n" -ge 40 ] || fail "$image looks like a 1:1 picture enlarged ($n mixed blocks)"
done
# The frame's 1-px outline is two device pixels wide, sharp on both sides.
frame=$(layout_frame fNand1)
read -r x y fw fh <<<"$(layout_box fNand1 "$frame")"
got=$(printf 'dot %d %d 1 1\n' $((2 * x - 1)) $((2 * y + fh)) $((2 * x)) $((2 * y + fh)) \
        $((2 * x + 1)) $((2 * y + fh)) $((2 * x + 2)) $((2 * y + fh)) | read_regions "$WORK/raw.png")
[ "$got" = "other black black other" ] || fail "$frame's outline at 2x not two sharp device pixels: $got"

click_switch "$w" fNand1 1 0 bottom
wait_state "$w" fNand1 "A=lit B=dark Out=lit M1=on M2=off S1=closed S2=open" "after clicking switch A at 2x"
click_switch "$w" fNand1 2 0 bottom
wait_state "$w" fNand1 "A=lit B=lit Out=dark M1=on M2=on S1=closed S2=closed" "after clicking switch B at 2x"
click_switch "$w" fNand1 1 1 bottom
wait_state "$w" fNand1 "A=dark B=lit Out=lit M1=off M2=on S1=open S2=closed" "after opening switch A at 2x"

echo "QT_SCALE_FACTOR=2: the P-channel pictures of the CMOS NAND window"
choose_gate "$sel" 2
pointer_away
w=$(wait_window fNand2)
expect_size "$w" "$(designed_size fNand2 2)" "fNand2"
wait_active "$w"
wait_state "$w" fNand2 "A=dark B=dark Out=lit M1=off M2=off M3=on M4=on S1=open S2=open" "at rest"
import -window "$w" "$WORK/raw.png"
for part in "Image3 14 28 20 30" "Image4 14 28 20 30"; do
  read -r image px py pw ph <<<"$part"
  read -r x y _ _ <<<"$(layout_box fNand2 "$image")"
  n=$(mixed_blocks "$WORK/raw.png" $((2 * (x + px))) $((2 * (y + py))) $((2 * pw)) $((2 * ph)))
  echo "$image: $n blocks of 2 x 2 device pixels with detail finer than a picture pixel"
  [ "$n" -ge 40 ] || fail "$image looks like a 1:1 picture enlarged ($n mixed blocks)"
done
click_switch "$w" fNand2 2 0 bottom
wait_state "$w" fNand2 "A=dark B=lit Out=lit M1=off M2=on M3=on M4=off S1=open S2=closed" "after clicking switch B at 2x"
wmctrl -i -c "$sel"
wait_exit "closing the selector"
echo "PASS"
