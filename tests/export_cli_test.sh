#!/usr/bin/env bash
# quorvel --export on the real program, with no display at all: what it
# writes and prints, the values it refuses (status 2, one line, nothing
# written), the folders it cannot write (status 1, one line), and that it
# leaves no part of a file behind and no other file changed.
# Usage: export_cli_test.sh QUORVEL
set -uo pipefail
quorvel=${1:?path of quorvel}
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
# A session's runtime folder, as a desktop login has one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*" >&2; exit 1; }

# run OUT ERR [args...]: the program without any display (as the user
# RUNAS names, if any); prints its status.
RUNAS=()
run() {
  local out=$1 err=$2 rc=0
  shift 2
  timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${RUNAS[@]}" "$quorvel" "$@" \
    >"$out" 2>"$err" || rc=$?
  echo "$rc"
}

gates=(resistor-nand resistor-nor cmos-nand cmos-nor)

# What it writes by default: 16 gate pictures, 4 truth tables, 4 tables
# of voltages, the selector, each path printed once complete, in this
# order.
want=""
for g in "${gates[@]}"; do
  for s in 00 01 10 11; do want+="$work/x/$g-$s.png"$'\n'; done
  want+="$work/x/$g-truth-table.csv"$'\n'
  want+="$work/x/$g-voltages.csv"$'\n'
done
want+="$work/x/selector.png"
rc=$(run "$work/out" "$work/err" --export "$work/x")
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--export: status $rc"; }
[ "$(cat "$work/out")" = "$want" ] || { diff <(echo "$want") "$work/out" >&2; fail "--export printed other paths"; }
[ "$(cd "$work/x" && ls | LC_ALL=C sort)" = "$(echo "$want" | xargs -n1 basename | LC_ALL=C sort)" ] \
  || fail "the folder holds other files: $(ls "$work/x")"
for f in "$work"/x/*.png; do
  [ "$(identify -format %m "$f" 2>/dev/null)" = PNG ] || fail "$f is no PNG picture"
done
echo "ok --export writes the 16 gate pictures, the selector, the 4 truth tables and the 4 tables of voltages"

# The README's picture is what the export draws now.
readme_picture=$(cd "$(dirname "$0")/.." && pwd)/docs/worksheet/cmos-nand-10.png
ae=$(compare -metric AE "$readme_picture" "$work/x/cmos-nand-10.png" null: 2>&1) || true
[ "$ae" = 0 ] || fail "docs/worksheet/cmos-nand-10.png is out of date ($ae pixels differ): copy it from \
the folder of 'quorvel --export DIR --gate cmos-nand --inputs 10'"

# Each table: the output of NAND or NOR for every input state.
for g in "${gates[@]}"; do
  table="A,B,Out"
  for a in 0 1; do for b in 0 1; do
    case $g in *nand) o=$(( !(a && b) )) ;; *nor) o=$(( !(a || b) )) ;; esac
    table+=$'\n'"$a,$b,$o"
  done; done
  [ "$(cat "$work/x/$g-truth-table.csv")" = "$table" ] || fail "$g-truth-table.csv: $(cat "$work/x/$g-truth-table.csv")"
done
echo "ok truth tables"

# The answer key of the resistor NAND: both transistors on, R1 (10 kOhm)
# over two 100-Ohm channels: Out = 5 V * 200/10200, 5 V/10200 Ohm through
# the supply, 5 V times that.
key=$work/x/resistor-nand-voltages.csv
[ "$(head -n1 "$key")" = "A,B,Out (V),M1-M2 (V),Current (mA),Power (mW)" ] || fail "$key: header $(head -n1 "$key")"
[ "$(sed -n 5p "$key")" = "1,1,0.098,0.049,0.490,2.451" ] || fail "$key: 1,1 row $(sed -n 5p "$key")"
[ "$(sed -n 2p "$key")" = "0,0,5.000,floating,0.000,0.000" ] || fail "$key: 0,0 row $(sed -n 2p "$key")"
echo "ok voltages"

# Narrowed down: only those gates and states, no selector; every format.
rc=$(run "$work/out" "$work/err" --export "$work/n" --gate cmos-nor --inputs 10 --inputs 01 \
  --format pdf --format svg --format png --scale 3)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "narrowed: status $rc"; }
want="$work/n/cmos-nor-01.png
$work/n/cmos-nor-01.svg
$work/n/cmos-nor-01.pdf
$work/n/cmos-nor-10.png
$work/n/cmos-nor-10.svg
$work/n/cmos-nor-10.pdf
$work/n/cmos-nor-truth-table.csv
$work/n/cmos-nor-voltages.csv"
[ "$(cat "$work/out")" = "$want" ] || { diff <(echo "$want") "$work/out" >&2; fail "narrowed: other paths"; }
[ "$(ls "$work/n" | wc -l)" = 8 ] || fail "narrowed: other files: $(ls "$work/n")"
read -r w1 h1 <<<"$(identify -format '%w %h' "$work/x/cmos-nor-10.png")"
[ "$(identify -format '%w %h' "$work/n/cmos-nor-10.png")" = "$((3 * w1)) $((3 * h1))" ] \
  || fail "--scale 3: $(identify -format '%wx%h' "$work/n/cmos-nor-10.png"), at 1 ${w1}x$h1"
echo "ok --gate, --inputs, --format and --scale narrow it down"

# --why: each gate picture again with the view on, beside the plain one,
# wider (the view's panel) and otherwise the same file names.
rc=$(run "$work/out" "$work/err" --export "$work/w" --why --gate resistor-nand --inputs 11 --format png --format svg)
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "--why: status $rc"; }
want="$work/w/resistor-nand-11.png
$work/w/resistor-nand-11.svg
$work/w/resistor-nand-11-why.png
$work/w/resistor-nand-11-why.svg
$work/w/resistor-nand-truth-table.csv
$work/w/resistor-nand-voltages.csv"
[ "$(cat "$work/out")" = "$want" ] || { diff <(echo "$want") "$work/out" >&2; fail "--why: other paths"; }
cmp -s "$work/w/resistor-nand-11.png" "$work/x/resistor-nand-11.png" || fail "--why changed the plain picture"
read -r w1 h1 <<<"$(identify -format '%w %h' "$work/w/resistor-nand-11.png")"
read -r w2 h2 <<<"$(identify -format '%w %h' "$work/w/resistor-nand-11-why.png")"
[ "$w2" -gt "$w1" ] && [ "$h2" -ge "$h1" ] || fail "--why: the view's picture is ${w2}x$h2, the plain one ${w1}x$h1"
grep -q "0.49 mA" "$work/w/resistor-nand-11-why.svg" || fail "--why: the SVG does not write the current 0.49 mA"
echo "ok --why draws each picture again with the view"

# Other files in the folder stay as they are; files of the exported names
# are replaced.
mkdir "$work/o"
echo "my notes" >"$work/o/notes.txt"
echo "not a picture" >"$work/o/cmos-nand-11.png"
rc=$(run "$work/out" "$work/err" --export "$work/o" --gate cmos-nand)
[ "$rc" = 0 ] || fail "into a folder with other files: status $rc"
[ "$(cat "$work/o/notes.txt")" = "my notes" ] || fail "notes.txt changed"
cmp -s "$work/o/cmos-nand-11.png" "$work/x/cmos-nand-11.png" || fail "cmos-nand-11.png not replaced"
echo "ok only the exported names are written"

# One line on standard error and status $2, for arguments $3...; nothing
# written, the folder not even made.
refused() {
  local what=$1 status=$2 rc
  shift 2
  rm -rf "$work/r"
  rc=$(run "$work/out" "$work/err" "$@")
  [ "$rc" = "$status" ] || { cat "$work/err" >&2; fail "$what: status $rc, expected $status"; }
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^quorvel: ' "$work/err" \
    || { cat "$work/err" >&2; fail "$what: not one line on standard error"; }
  [ ! -s "$work/out" ] || fail "$what: printed $(cat "$work/out")"
  echo "ok $what: $(cat "$work/err")"
}
for args in "--format gif" "--format" "--scale 0" "--scale 5" "--scale two" "--gate nand" "--inputs 2" \
  "--inputs 100" "--format svg --scale 2" "--export $work/r2"; do
  # shellcheck disable=SC2086
  refused "--export DIR $args" 2 --export "$work/r" $args
  [ ! -e "$work/r" ] || fail "--export DIR $args: the folder was made"
done
refused "--scale without --export" 2 --scale 2

# Folders that cannot be written: status 1, one line that names the folder.
touch "$work/file"
refused "a file as the folder" 1 --export "$work/file"
grep -qF "$work/file" "$work/err" || fail "the line does not name the folder"
refused "a folder under a file" 1 --export "$work/file/sub"
# A folder without write permission, as a user without it (root writes
# anywhere, so root runs the program as nobody).
mkdir -m 555 "$work/ro"
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$work"
  mkdir -m 700 "$work/runtime-nobody"
  chown 65534:65534 "$work/runtime-nobody"
  RUNAS=(env XDG_RUNTIME_DIR="$work/runtime-nobody" setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
refused "a read-only folder" 1 --export "$work/ro"
grep -qF "$work/ro/" "$work/err" || fail "the line does not name the file in the folder"
[ -z "$(ls -A "$work/ro")" ] || fail "the read-only folder holds $(ls -A "$work/ro")"
RUNAS=()

# A file that cannot be replaced (a folder of that name) halfway: status 1,
# one line naming it; what was written before it is whole, and no
# temporary file is left.
mkdir -p "$work/p/resistor-nor-00.png"
rc=$(run "$work/out" "$work/err" --export "$work/p")
[ "$rc" = 1 ] || fail "a folder in the way: status $rc"
[ "$(wc -l <"$work/err")" = 1 ] && grep -qF "$work/p/resistor-nor-00.png" "$work/err" \
  || { cat "$work/err" >&2; fail "a folder in the way: not one line naming it"; }
want=$(printf '%s\n' resistor-nand-00.png resistor-nand-01.png resistor-nand-10.png resistor-nand-11.png \
  resistor-nand-truth-table.csv resistor-nand-voltages.csv resistor-nor-00.png)
[ "$(cd "$work/p" && ls -A | LC_ALL=C sort)" = "$want" ] || fail "left behind: $(ls -A "$work/p")"
for f in "$work"/p/resistor-nand-*.png; do cmp -s "$f" "$work/x/$(basename "$f")" || fail "$f not whole"; done
[ "$(wc -l <"$work/out")" = 6 ] || fail "printed $(cat "$work/out")"
echo "ok stops at a file it cannot write, leaving nothing partial"
echo PASS
