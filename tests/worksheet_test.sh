#!/usr/bin/env bash
# quorvel --export DIR --worksheet on the real program, with no display:
# for each gate a worksheet and its answers as PDF, a page for each input
# state; the texts on them (pdftotext), that every page renders
# (pdftoppm), the paper the locale or --paper chooses, the answers' values
# against the voltages the export writes, in grey a white ground and the
# H and L marks, the questions of --values and their answers, the sizes
# of the answer boxes, the program's language, and the values it refuses
# (status 2, one line, nothing written).
# Usage: worksheet_test.sh QUORVEL
set -uo pipefail
quorvel=${1:?path of quorvel}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*" >&2; exit 1; }

# run OUT ERR [env...] -- [args...]: the program without any display.
run() {
  local out=$1 err=$2 rc=0
  shift 2
  local envs=()
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_PAPER -u LANG \
    -u LANGUAGE "${envs[@]}" "$quorvel" "$@" >"$out" 2>"$err" || rc=$?
  echo "$rc"
}

pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
paper() { pdfinfo "$1" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1x\2/p'; }
# The text of page $2 of PDF $1, on one line.
page_text() { pdftotext -raw -f "$2" -l "$2" "$1" - | tr -s ' \n' '  '; }

# One gate, every input state, in English.
rc=$(run "$work/out" "$work/err" LANG=C.UTF-8 -- --export "$work/x" --worksheet --gate cmos-nor)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--worksheet: status $rc"; }
want="$work/x/cmos-nor-worksheet.pdf"$'\n'"$work/x/cmos-nor-answers.pdf"
[ "$(cat "$work/out")" = "$want" ] || { cat "$work/out" >&2; fail "--worksheet printed other paths"; }
[ "$(ls "$work/x" | LC_ALL=C sort)" = "$(printf 'cmos-nor-answers.pdf\ncmos-nor-worksheet.pdf')" ] ||
  fail "the folder holds other files: $(ls "$work/x")"
sheet=$work/x/cmos-nor-worksheet.pdf
answers=$work/x/cmos-nor-answers.pdf
for f in "$sheet" "$answers"; do
  [ "$(pages "$f")" = 4 ] || fail "$f has $(pages "$f") pages, not 4"
  # A4 in landscape, in points.
  [ "$(paper "$f")" = "842x595" ] || fail "$f is on $(paper "$f") paper, not A4 in the C locale"
  pdftoppm -r 40 -png "$f" "$work/page" || fail "pdftoppm cannot render $f"
  for p in "$work"/page-*.png; do
    # Every page draws something: more than one colour on it.
    [ "$(identify -format %k "$p")" -gt 20 ] || fail "$p of $f is blank"
  done
  rm -f "$work"/page-*.png
done
states=(00 01 10 11)
words() { [ "$1" = 1 ] && echo closed || echo open; }
for i in 0 1 2 3; do
  s=${states[$i]}
  want_state="Switch A $(words "${s:0:1}"), switch B $(words "${s:1:1}")"
  t=$(page_text "$sheet" $((i + 1)))
  for text in "MOSFET (CMOS) NOR gate" "$want_state" "Page $((i + 1)) of 4" "Name:" "Practice" \
    "Current from +5V to 0V?" "Output?" "flows" "none" "high" "low" "M₁" "M₄"; do
    [[ $t == *"$text"* ]] || fail "worksheet page $((i + 1)) lacks \"$text\": $t"
  done
  # Each transistor is asked in one place, its box on the schematic: the
  # panel lists no "on / off" beside it.
  for text in "Out =" "This round" "Check" "Why the output" "pull-up: conducts" "pull-up: open" "on / off"; do
    [[ $t != *"$text"* ]] || fail "worksheet page $((i + 1)) shows \"$text\", an answer, a screen's control or a second place to answer"
  done
  a=$(page_text "$answers" $((i + 1)))
  # The panel's answers: M1 follows A, M2 follows B.
  m1=$([ "${s:0:1}" = 1 ] && echo on || echo off)
  m2=$([ "${s:1:1}" = 1 ] && echo on || echo off)
  # With the "why" view: the networks and the explanation.
  for text in "MOSFET (CMOS) NOR gate: answers" "$want_state" "Out =" "M₁ $m1" "M₂ $m2" "Why the output is"; do
    [[ $a == *"$text"* ]] || fail "answers page $((i + 1)) lacks \"$text\": $a"
  done
done
echo "ok --worksheet --gate cmos-nor: 4 pages each, A4, the questions blank and the answers filled in"

# The answers agree with the voltages the export writes for every gate:
# the output's voltage and the supply's current of each state.
rc=$(run "$work/out" "$work/err" LANG=C.UTF-8 -- --export "$work/all" --worksheet)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--worksheet for every gate: status $rc"; }
rc=$(run "$work/out" "$work/err" LANG=C.UTF-8 -- --export "$work/csv")
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--export: status $rc"; }
for g in resistor-nand resistor-nor cmos-nand cmos-nor; do
  [ "$(pages "$work/all/$g-worksheet.pdf")" = 4 ] || fail "$g-worksheet.pdf has not 4 pages"
  csv=$work/csv/$g-voltages.csv
  header=$(head -1 "$csv")
  [[ $header == "A,B,Out (V),"*"Current (mA),Power (mW)" ]] || fail "$csv has the header $header"
  n=0
  while IFS=, read -r a b out rest; do
    n=$((n + 1))
    current=$(echo "$rest" | awk -F, '{print $(NF-1)}')
    t=$(page_text "$work/all/$g-answers.pdf" "$n")
    [[ $t == *"Switch A $(words "$a"), switch B $(words "$b")"* ]] || fail "$g answers page $n is not state $a$b"
    # The page writes each value as the view does (three significant
    # digits, millivolts below a volt, a no-break space before the unit):
    # it must round to the CSV's.
    said=$(printf '%s' "$t" | sed 's/\xc2\xa0/ /g' | tr -s ' ' |
      grep -o -E 'Out = [0-9.]+ (V|mV), current [0-9.]+ (mA|A)' | head -1)
    [ -n "$said" ] || fail "$g answers page $n says no Out = ..., current ...: $t"
    agree=$(echo "$said" | awk -v out="$out" -v current="$current" '{
      v = $3 + 0; if ($4 == "mV,") v /= 1000
      i = $6 + 0; if ($7 == "A") i *= 1000
      d1 = v - out; d2 = i - current
      print (d1 < 0.0006 && d1 > -0.0006 && d2 < 0.0006 && d2 > -0.0006) ? "yes" : "no" }')
    [ "$agree" = yes ] ||
      fail "$g answers page $n says $said, the voltages CSV Out = $out V, current $current mA"
  done < <(tail -n +2 "$csv")
  [ "$n" = 4 ] || fail "$csv has $n states"
done
echo "ok the answers of every gate agree with its voltages CSV"

# Printed in grey: a white ground (no page keeps the window's grey
# #F0F0F0), and high and low told apart by the letters H and L on the
# answers, which the worksheets leave out.
for g in resistor-nand resistor-nor cmos-nand cmos-nor; do
  for kind in worksheet answers; do
    f=$work/all/$g-$kind.pdf
    rm -f "$work"/grey-*.pgm
    pdftoppm -r 50 -gray "$f" "$work/grey" || fail "pdftoppm -gray cannot render $f"
    for pgm in "$work"/grey-*.pgm; do
      read -r total window <<<"$(python3 - "$pgm" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
# P5 header: magic, width, height, maximum, then one byte a pixel.
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace(): at += 1
    start = at
    while not data[at:at + 1].isspace(): at += 1
    fields.append(data[start:at])
pixels = data[at + 1:]
print(len(pixels), pixels.count(240))
PY
)"
      [ "$window" -lt $((total / 200)) ] || fail "$f: $window of $total pixels in the window's grey ($pgm)"
    done
  done
  for n in 1 2 3 4; do
    a=$(pdftotext -raw -f "$n" -l "$n" "$work/all/$g-answers.pdf" - | tr -s ' \n' '\n\n')
    grep -qx H <<<"$a" || fail "$g answers page $n has no H mark"
    grep -qx L <<<"$a" || fail "$g answers page $n has no L mark"
    t=$(pdftotext -raw -f "$n" -l "$n" "$work/all/$g-worksheet.pdf" - | tr -s ' \n' '\n\n')
    ! grep -qx -e H -e L <<<"$t" || fail "$g worksheet page $n gives a level away (H or L)"
  done
done
echo "ok in grey: a white ground, H and L on the answers"

# --values: each page also asks for the output's voltage and the supply's
# current, in boxes the worksheet leaves blank and the answers fill in
# with the values of the voltages CSV. Without it, neither asks.
rc=$(run "$work/out" "$work/err" LANG=C.UTF-8 -- --export "$work/values" --worksheet --values)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--worksheet --values: status $rc"; }
for g in resistor-nand resistor-nor cmos-nand cmos-nor; do
  csv=$work/csv/$g-voltages.csv
  n=0
  while IFS=, read -r a b out rest; do
    n=$((n + 1))
    current=$(echo "$rest" | awk -F, '{print $(NF-1)}')
    t=$(pdftotext -raw -f "$n" -l "$n" "$work/values/$g-worksheet.pdf" -)
    grep -qx "Out = V I = mA" <<<"$t" || fail "$g worksheet page $n does not ask Out = __ V and I = __ mA: $t"
    t=$(pdftotext -raw -f "$n" -l "$n" "$work/values/$g-answers.pdf" -)
    grep -qxF "Out = $out V I = $current mA" <<<"$t" ||
      fail "$g answers page $n does not fill in Out = $out V and I = $current mA (the voltages CSV): $t"
    for f in "$work/all/$g-worksheet.pdf" "$work/all/$g-answers.pdf"; do
      t=$(pdftotext -raw -f "$n" -l "$n" "$f" -)
      ! grep -q "V I = .* mA" <<<"$t" || fail "$f page $n asks for the values without --values"
    done
  done < <(tail -n +2 "$csv")
done
echo "ok --values: Out = __ V and I = __ mA, filled in on the answers as the voltages CSV has them"

# Boxes a hand can write in: one for each transistor and each value, each
# at least 12 x 8 mm (read in grey at 5 pixels a millimetre: a pixel's
# tolerance).
declare -A transistors=([resistor-nand]=2 [resistor-nor]=2 [cmos-nand]=4 [cmos-nor]=4)
for g in resistor-nand resistor-nor cmos-nand cmos-nor; do
  rm -f "$work"/box-*.pgm
  pdftoppm -r 127 -gray -f 3 -l 3 "$work/values/$g-worksheet.pdf" "$work/box"
  boxes=$(python3 "$here/worksheet_boxes.py" "$work"/box-*.pgm 5)
  want=$((transistors[$g] + 2))
  [ "$(wc -l <<<"$boxes")" = "$want" ] || fail "$g worksheet: not $want empty boxes but: $boxes"
  while read -r w h; do
    awk -v w="$w" -v h="$h" 'BEGIN { exit !(w >= 11.8 && h >= 7.8) }' || fail "$g worksheet: a box of $w x $h mm"
  done <<<"$boxes"
done
echo "ok the answer boxes: one for each answer, at least 12 x 8 mm"

# The paper: Letter where the locale uses it, --paper over the locale.
for case in "LANG=en_US.UTF-8|792x612|" "LC_PAPER=fr_CA.UTF-8|792x612|" "LANG=es_MX.UTF-8|792x612|" \
  "LANG=en_GB.UTF-8|842x595|" "LANG=de_DE.UTF-8|842x595|" "LC_ALL=en_US.UTF-8|842x595|--paper=a4" \
  "LANG=de_DE.UTF-8|792x612|--paper=letter"; do
  IFS='|' read -r env want option <<<"$case"
  rm -rf "$work/p"
  rc=$(run "$work/out" "$work/err" "$env" -- --export "$work/p" --worksheet --gate resistor-nand --inputs 10 $option)
  [ "$rc" = 0 ] || { cat "$work/err" >&2; fail "$env $option: status $rc"; }
  for f in "$work"/p/*.pdf; do
    [ "$(paper "$f")" = "$want" ] || fail "$env $option: $f is on $(paper "$f"), not $want"
    [ "$(pages "$f")" = 1 ] || fail "--inputs 10: $f has $(pages "$f") pages"
  done
done
echo "ok the paper follows the locale (Letter in the US, Canada, Mexico; A4 elsewhere) and --paper"

# In the program's language.
rc=$(run "$work/out" "$work/err" LANGUAGE=de LANG=de_DE.UTF-8 -- --export "$work/de" --worksheet --gate cmos-nand --inputs 11)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "German --worksheet: status $rc"; }
t=$(page_text "$work/de/cmos-nand-worksheet.pdf" 1)
for text in "Schalter A geschlossen, Schalter B geschlossen" "Name:" "Übung" "Ausgang?"; do
  [[ $t == *"$text"* ]] || fail "the German worksheet lacks \"$text\": $t"
done
[[ $t != *"Current from"* ]] || fail "the German worksheet has English questions: $t"
# The answers' numbers as German writes them.
a=$(page_text "$work/de/cmos-nand-answers.pdf" 1)
a=$(printf '%s' "$a" | sed 's/\xc2\xa0/ /g')
[[ $a == *"Y = 0,00 V, Strom 0 A"* ]] || fail "the German answers lack \"Y = 0,00 V, Strom 0 A\": $a"
echo "ok the worksheet speaks the program's language"

# Places it cannot write: status 1, one line with the system's reason and
# how many files were written, whole, before it.
touch "$work/afile"
rc=$(run "$work/out" "$work/err" LC_ALL=C.UTF-8 -- --export "$work/afile" --worksheet)
[ "$rc" = 1 ] || fail "a file for a folder: status $rc"
[ "$(cat "$work/err")" = "quorvel: cannot write into '$work/afile': Not a directory" ] ||
  fail "a file for a folder: $(cat "$work/err")"
mkdir -p "$work/half/cmos-nor-answers.pdf"
rc=$(run "$work/out" "$work/err" LC_ALL=C.UTF-8 -- --export "$work/half" --worksheet --gate cmos-nor)
[ "$rc" = 1 ] || fail "a folder in the way: status $rc"
[ "$(cat "$work/err")" = "quorvel: cannot write '$work/half/cmos-nor-answers.pdf': Is a directory (1 of 2 files written)" ] ||
  fail "a folder in the way: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$work/half/cmos-nor-worksheet.pdf" ] || fail "a folder in the way: printed $(cat "$work/out")"
# Whole: a PDF that reads to its last page (each carries its own date).
[ "$(pages "$work/half/cmos-nor-worksheet.pdf" 2>/dev/null)" = 4 ] || fail "the worksheet before it is not whole"
[ "$(ls -A "$work/half" | LC_ALL=C sort)" = "$(printf 'cmos-nor-answers.pdf\ncmos-nor-worksheet.pdf')" ] ||
  fail "left behind: $(ls -A "$work/half")"
echo "ok places it cannot write: status 1, the system's reason, what was written whole"

# Values it refuses: one line, status 2, nothing written.
while IFS='|' read -r args message; do
  rm -rf "$work/bad"
  # shellcheck disable=SC2086
  rc=$(run "$work/out" "$work/err" LANG=C.UTF-8 -- $args)
  [ "$rc" = 2 ] || fail "$args: status $rc, not 2"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$args: not one line: $(cat "$work/err")"
  grep -qF -- "$message" "$work/err" || fail "$args: '$(cat "$work/err")' does not say $message"
  [ ! -e "$work/bad" ] || fail "$args: wrote $(ls -R "$work/bad")"
  [ ! -s "$work/out" ] || fail "$args: printed $(cat "$work/out")"
done <<EOF2
--export $work/bad --worksheet --paper a5|unknown paper 'a5' for --paper: choose a4 or letter
--export $work/bad --worksheet --paper a4 --paper letter|option '--paper' given twice
--export $work/bad --paper a4|option '--paper' works only with --worksheet
--paper a4|option '--paper' works only with --worksheet
--paper letter --gate cmos-nor|option '--paper' works only with --worksheet
--export $work/bad --values|option '--values' works only with --worksheet
--values|option '--values' works only with --worksheet
--worksheet --gate cmos-nor|option '--worksheet' works only with --export
--export $work/bad --worksheet --format png|option '--format' does not go with it
--export $work/bad --worksheet --scale 2|option '--scale' does not go with it
--export $work/bad --worksheet --gate cmos-xor|unknown gate 'cmos-xor'
--export $work/bad --practice|option '--practice' is for the windows
EOF2
echo "ok bad values: one line, status 2, nothing written"
