#!/usr/bin/env bash
# The pictures that quorvel --export writes without any display, compared
# with the program on a real X server with a window manager:
# - every gate picture at scale 1 (and the selector's) equals, pixel for
#   pixel, the screenshot of that window's client area in that state;
# - with SCALE=2 (a screen big enough, the program run with
#   QT_SCALE_FACTOR=2): every picture of --scale 2 is twice the size and
#   equals the screenshot of the scaled window;
# - at scale 1 also: the SVG is well-formed, holds the window's texts as
#   text and renders (rsvg-convert) close to the PNG; the PDF is one page
#   of the picture's size, holds its texts as text and the symbols as
#   lossless bitmaps, and renders (pdftoppm) close to the PNG; Ctrl+C
#   in a gate window puts that picture on the clipboard (xclip).
# Run on an X server of its own (xvfb.sh); QUORVEL names the program.
here=$(dirname "$0")
. "$here/lib.sh"

export XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_CONFIG_HOME"
STATES=(00 01 11 10)  # the order the clicks reach them: B, then A, then B again

pictures=$WORK/pictures
formats=(--format png)
[ "$SCALE" = 1 ] && formats+=(--format svg --format pdf)
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUORVEL" --export "$pictures" --scale "$SCALE" \
  "${formats[@]}" >"$WORK/export.out" 2>"$WORK/export.err" \
  || { cat "$WORK/export.err" >&2; fail "quorvel --export failed"; }
if [ "$SCALE" != 1 ]; then
  # Twice (SCALE times) the size of the picture at 1, every one of them.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$QUORVEL" --export "$WORK/at1" >/dev/null 2>&1 \
    || fail "quorvel --export at scale 1 failed"
  for f in "$WORK"/at1/*.png; do
    read -r w1 h1 <<<"$(identify -format '%w %h' "$f")"
    read -r w h <<<"$(identify -format '%w %h' "$pictures/$(basename "$f")")"
    [ "$w $h" = "$((w1 * SCALE)) $((h1 * SCALE))" ] \
      || fail "$(basename "$f"): ${w}x$h at scale $SCALE, ${w1}x$h1 at 1"
  done
fi

# Exactly equal: the count of differing pixels (no fuzz) is 0, sizes too.
same_pixels() {
  local ae rc=0
  ae=$(compare -metric AE "$1" "$2" null: 2>&1) || rc=$?
  [ "$rc" = 0 ] && [ "$ae" = 0 ] && return 0
  cp "$1" "./export-failed-$(basename "$1")" 2>/dev/null || true
  cp "$2" "./export-failed-shot-$(basename "$1")" 2>/dev/null || true
  fail "$3: $ae pixels differ ($(identify -format '%wx%h' "$1") exported, $(identify -format '%wx%h' "$2") on screen)"
}

# The client area at device pixels: the screenshot is not sampled down.
shot() {
  rm -f "$2"
  import -window "$1" "$2"
}

# Vector renders differ from the bitmap only where the two renderers draw
# glyphs and antialiased curves differently: the shapes, lines and fills
# are placed on the same pixels. Two bounds, measured on these windows:
# at most 4 % of the pixels differ by more than a quarter of the full
# range (the edges of the glyphs: 1.6 % to 2.6 % of a gate window's pixels
# with Debian 12's librsvg and poppler; a window drawn at the wrong size
# or place differs in far more), and the render is nearer to the PNG of
# its own state than to that of every other state of the gate (the states
# differ only in lamps, levers and status labels, a few hundred to a few
# thousand pixels, so this fails if the drawing shows the wrong state).
DIFF_FRACTION_MAX=0.04
far_pixels() { compare -metric AE -fuzz 25% "$1" "$2" null: 2>&1 || true; }
check_render() {
  local render=$1 png=$2 what=$3 stem=$4 own total other far
  own=$(far_pixels "$png" "$render")
  total=$(identify -format '%[fx:w*h]' "$png")
  awk -v d="$own" -v t="$total" -v m="$DIFF_FRACTION_MAX" 'BEGIN { exit !(d <= m * t) }' \
    || fail "$what: $own of $total pixels far from the PNG"
  for other in "${STATES[@]}"; do
    [ "$pictures/$stem-$other.png" = "$png" ] && continue
    far=$(far_pixels "$pictures/$stem-$other.png" "$render")
    [ "$own" -lt "$far" ] || fail "$what: as near to state $other ($far) as to its own ($own)"
  done
  echo "ok $what: $own of $total pixels differ"
}

check_vector() {
  local stem=$1 state=$2 title=$3 png="$pictures/$1-$2.png" w h
  w=$(identify -format %w "$png") h=$(identify -format %h "$png")
  xmllint --noout "$pictures/$stem-$state.svg" || fail "$stem-$state.svg is not well-formed"
  # The title as text, and the status labels' words: texts, not outlines.
  xmllint --xpath "//*[local-name()='text'][normalize-space()=\"$title\"]" "$pictures/$stem-$state.svg" \
    >/dev/null 2>&1 || fail "$stem-$state.svg has no text \"$title\""
  rsvg-convert -w "$w" -h "$h" -b white "$pictures/$stem-$state.svg" -o "$WORK/svg.png" \
    || fail "rsvg-convert cannot draw $stem-$state.svg"
  check_render "$WORK/svg.png" "$png" "$stem-$state.svg" "$stem"
  pdfinfo "$pictures/$stem-$state.pdf" >"$WORK/pdfinfo" || fail "pdfinfo cannot read $stem-$state.pdf"
  grep -q "^Pages: *1$" "$WORK/pdfinfo" || fail "$stem-$state.pdf: not one page: $(grep Pages "$WORK/pdfinfo")"
  grep -q "^Page size: *$w x $h pts$" "$WORK/pdfinfo" \
    || fail "$stem-$state.pdf: $(grep 'Page size' "$WORK/pdfinfo"), expected $w x $h pts"
  # Vector as well: the title as text, and no bitmaps but the symbol
  # pictures (as many as the SVG has), kept lossless.
  pdftotext "$pictures/$stem-$state.pdf" - | grep -qxF "$title" || fail "$stem-$state.pdf has no text \"$title\""
  pdfimages -list "$pictures/$stem-$state.pdf" | awk 'NR > 2' >"$WORK/pdfimages"
  [ "$(wc -l <"$WORK/pdfimages")" = "$(grep -o '<image' "$pictures/$stem-$state.svg" | wc -l)" ] \
    || fail "$stem-$state.pdf: other bitmaps than the symbols: $(cat "$WORK/pdfimages")"
  ! awk '{ print $9 }' "$WORK/pdfimages" | grep -q jpeg || fail "$stem-$state.pdf: JPEG bitmaps"
  pdftoppm -r 72 -png -singlefile "$pictures/$stem-$state.pdf" "$WORK/pdf" \
    || fail "pdftoppm cannot draw $stem-$state.pdf"
  check_render "$WORK/pdf.png" "$png" "$stem-$state.pdf" "$stem"
}

# Does the clipboard hold the picture $1 as PNG? Leaves it in clip.png.
clipboard_holds() {
  xclip -selection clipboard -t image/png -o >"$WORK/clip.png" 2>/dev/null &&
    [ "$(compare -metric AE "$1" "$WORK/clip.png" null: 2>&1)" = 0 ]
}

start_wm
start_quorvel QT_SCALE_FACTOR="$SCALE"
sel=$(window_of fQuorvel)
wait_active "$sel"
pointer_away
shot "$sel" "$WORK/selector.png"
same_pixels "$pictures/selector.png" "$WORK/selector.png" "selector.png"
echo "ok selector.png"

for k in "${!ROLES[@]}"; do
  role=${ROLES[$k]} stem=${GATE_FILE[${ROLES[$k]}]}
  choose_gate "$sel" "$k"
  pointer_away
  w=$(wait_window "$role")
  wait_active "$w"
  a=0 b=0
  for state in "${STATES[@]}"; do
    want_a=${state:0:1} want_b=${state:1:1}
    [ "$want_b" != "$b" ] && { click_switch "$w" "$role" 2 "$b"; b=$want_b; }
    [ "$want_a" != "$a" ] && { click_switch "$w" "$role" 1 "$a"; a=$want_a; }
    wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" "in state $state"
    shot "$w" "$WORK/$stem-$state.png"
    same_pixels "$pictures/$stem-$state.png" "$WORK/$stem-$state.png" "$stem-$state.png"
    echo "ok $stem-$state.png"
    if [ "$SCALE" = 1 ]; then
      title=$(xmllint --xpath "//*[local-name()='text']/text()" "$pictures/$stem-$state.svg" 2>/dev/null |
        head -n 1 | sed 's/^ *//; s/ *$//')
      [ -n "$title" ] || fail "$stem-$state.svg holds no text"
      check_vector "$stem" "$state" "$title"
    fi
  done
  # Ctrl+C in the state the window is in now (the last one above). The
  # clipboard may still hold the previous gate's picture: wait until it
  # holds this one.
  xdotool key --window "$w" --clearmodifiers ctrl+c
  POLL_SECONDS=10 poll clipboard_holds "$pictures/$stem-${STATES[-1]}.png" || true
  [ -s "$WORK/clip.png" ] || fail "$stem: no image on the clipboard after Ctrl+C"
  same_pixels "$pictures/$stem-${STATES[-1]}.png" "$WORK/clip.png" "$stem: the clipboard after Ctrl+C"
  if [ "$SCALE" = 1 ]; then
    xclip -selection clipboard -t image/svg+xml -o >"$WORK/clip.svg" 2>/dev/null \
      || fail "$stem: no SVG on the clipboard after Ctrl+C"
    # Drawn from the shown window, the background is split round the
    # controls into other rectangles: the drawing, not the text, is the same.
    xmllint --noout "$WORK/clip.svg" || fail "$stem: the SVG on the clipboard is not well-formed"
    read -r pw ph <<<"$(identify -format '%w %h' "$pictures/$stem-${STATES[-1]}.png")"
    rsvg-convert -w "$pw" -h "$ph" -b white "$WORK/clip.svg" -o "$WORK/clip-svg.png"
    rsvg-convert -w "$pw" -h "$ph" -b white "$pictures/$stem-${STATES[-1]}.svg" -o "$WORK/export-svg.png"
    same_pixels "$WORK/export-svg.png" "$WORK/clip-svg.png" "$stem: the SVG on the clipboard, drawn"
  fi
  echo "ok $stem: Ctrl+C copies the picture"
done

wmctrl -i -c "$sel"
wait_exit "closing the selector"
echo PASS
