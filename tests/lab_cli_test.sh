#!/usr/bin/env bash
# quorvel --export DIR --transfer / --timing on the real program, with no
# display: the files in their order and formats, the tables' shape, what
# --r1 and --load change, the values refused (status 2, one line, nothing
# written) and a place that cannot take a file (status 1, one line).
# Usage: lab_cli_test.sh QUORVEL
set -uo pipefail
quorvel=${1:?path of quorvel}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() { echo "FAIL: $*" >&2; exit 1; }

run() {
  local out=$1 err=$2 rc=0
  shift 2
  timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorvel" "$@" >"$out" 2>"$err" || rc=$?
  echo "$rc"
}

gates=(resistor-nand resistor-nor cmos-nand cmos-nor)

# Both, in every format: for each gate its transfer table and plots, then
# its timing table and plots, each path printed once written.
want=""
for g in "${gates[@]}"; do
  want+="$work/x/$g-transfer.csv"$'\n'
  for s in A B AB; do for f in png svg pdf; do want+="$work/x/$g-transfer-$s.$f"$'\n'; done; done
  want+="$work/x/$g-timing.csv"$'\n'
  for s in A-rise A-fall B-rise B-fall; do for f in png svg pdf; do want+="$work/x/$g-timing-$s.$f"$'\n'; done; done
done
want=${want%$'\n'}
rc=$(run "$work/out" "$work/err" --export "$work/x" --transfer --timing --format pdf --format png --format svg)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--transfer --timing: status $rc"; }
[ "$(cat "$work/out")" = "$want" ] || { diff <(echo "$want") "$work/out" >&2; fail "other paths printed"; }
[ "$(ls "$work/x" | wc -l)" = 92 ] || fail "the folder holds other files: $(ls "$work/x")"
for f in "$work"/x/*.png; do
  [ "$(identify -format %m:%w:%h "$f" 2>/dev/null)" = PNG:640:480 ] || fail "$f is no 640 x 480 PNG picture"
done
for f in "$work"/x/*.svg; do xmllint --noout "$f" 2>/dev/null || fail "$f is no well-formed SVG"; done
for f in "$work"/x/*.pdf; do
  [ "$(pdfinfo "$f" 2>/dev/null | awk '/^Pages:/ {print $2}')" = 1 ] || fail "$f is no one-page PDF"
done
echo "ok --transfer --timing: 8 tables and 84 plots, in their order and formats"

# The tables: exactly these headers; 3 sweeps of 101 rows; 4 timing rows.
for g in "${gates[@]}"; do
  t=$work/x/$g-transfer.csv
  [ "$(head -1 "$t")" = "Sweep,A (V),B (V),Out (V),Current (mA)" ] || fail "$t: header $(head -1 "$t")"
  [ "$(wc -l <"$t")" = 304 ] || fail "$t: $(wc -l <"$t") lines"
  for s in A B AB; do [ "$(grep -c "^$s," "$t")" = 101 ] || fail "$t: sweep $s not 101 rows"; done
  grep -v '^Sweep' "$t" | grep -qvE '^(A|B|AB)(,[0-9]+\.[0-9]{4}){4}$' && fail "$t: a row not of four decimals"
  [ "$(sed -n 2p "$t" | cut -d, -f1-3)" = "A,0.0000,$([[ $g == *nand ]] && echo 5.0000 || echo 0.0000)" ] ||
    fail "$t: the A sweep does not start at 0 V with B deciding"
  [ "$(tail -1 "$t" | cut -d, -f1-3)" = "AB,5.0000,5.0000" ] || fail "$t: the AB sweep does not end at 5 V"
  m=$work/x/$g-timing.csv
  [ "$(head -1 "$m")" = "Input,Edge,Out from (V),Out to (V),Delay (ns),Transition (ns)" ] || fail "$m: header"
  [ "$(cut -d, -f1,2 "$m" | tail -4 | tr '\n' ' ')" = "A,rise A,fall B,rise B,fall " ] || fail "$m: rows"
done
echo "ok the tables' headers, sweeps and rows"

# What the resistor NAND's table says at 1, 1: 0.0992 V and 0.4901 mA.
[ "$(grep '^AB,5.0000,5.0000,' "$work/x/resistor-nand-transfer.csv")" = "AB,5.0000,5.0000,0.0992,0.4901" ] ||
  fail "resistor NAND at 5 V, 5 V: $(grep '^AB,5.0000,5.0000,' "$work/x/resistor-nand-transfer.csv")"
echo "ok the resistor NAND at 1, 1: 0.0992 V, 0.4901 mA"

# --r1 changes the resistor gates, not the CMOS ones; --load the timings.
rc=$(run "$work/out" "$work/err" --export "$work/r1" --transfer --timing --r1 2200 --load 47 --format svg)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--r1 2200 --load 47: status $rc"; }
cmp -s "$work/x/resistor-nor-transfer.csv" "$work/r1/resistor-nor-transfer.csv" && fail "--r1 changed nothing"
cmp -s "$work/x/cmos-nor-transfer.csv" "$work/r1/cmos-nor-transfer.csv" || fail "--r1 changed a CMOS gate"
cmp -s "$work/x/cmos-nor-timing.csv" "$work/r1/cmos-nor-timing.csv" && fail "--load changed nothing"
# With 4.7 times the load, the CMOS delays are 4.7 times as long.
awk -F, 'NR == FNR && FNR > 1 {d[FNR] = $5} NR != FNR && FNR > 1 {r = $5 / d[FNR]; if (r < 4.69 || r > 4.71) exit 1}' \
  "$work/x/cmos-nand-timing.csv" "$work/r1/cmos-nand-timing.csv" || fail "47 pF is not 4.7 times 10 pF's delay"
echo "ok --r1 changes the resistor gates alone, --load the timings in proportion"

# Values refused: status 2, one line, nothing written, the folder not made.
refused() {
  local what=$1 rc
  shift
  rm -rf "$work/r"
  rc=$(run "$work/out" "$work/err" "$@")
  [ "$rc" = 2 ] || { cat "$work/err" >&2; fail "$what: status $rc, expected 2"; }
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^quorvel: ' "$work/err" || fail "$what: not one line: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what: printed $(cat "$work/out")"
  [ ! -e "$work/r" ] || fail "$what: the folder was made"
  echo "ok $what: $(cat "$work/err")"
}
for args in "--transfer --r1 999" "--transfer --r1 100001" "--transfer --r1 ten" "--timing --load -1" \
  "--timing --load 1001" "--timing --load 1e999" "--transfer --gate cmos-nand --r1 2200" "--r1 2200" \
  "--transfer --load 10" "--transfer --worksheet" "--timing --inputs 10" "--transfer --why" \
  "--transfer --format gif" "--timing --scale 2 --format svg"; do
  # shellcheck disable=SC2086
  refused "--export DIR $args" --export "$work/r" $args
done
refused "--transfer without --export" --transfer --r1 2200
refused "--timing without --export" --timing

# A place that cannot take a file: one line with the path, the reason and
# how many files were written whole before it; status 1.
mkdir -p "$work/busy/cmos-nand-transfer.csv"
rc=$(run "$work/out" "$work/err" --export "$work/busy" --transfer --gate resistor-nor --gate cmos-nand)
[ "$rc" = 1 ] || fail "a folder in the way: status $rc"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q "cmos-nand-transfer.csv.*(4 of 8 files written)" "$work/err" ||
  fail "a folder in the way: $(cat "$work/err")"
[ "$(wc -l <"$work/out")" = 4 ] || fail "a folder in the way: printed $(cat "$work/out")"
echo "ok a folder in the way: $(cat "$work/err")"
touch "$work/file"
rc=$(run "$work/out" "$work/err" --export "$work/file" --timing)
[ "$rc" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && [ ! -s "$work/out" ] || fail "a file as the folder: status $rc"
echo "ok a file as the folder: $(cat "$work/err")"
echo PASS
