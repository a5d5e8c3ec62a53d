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

# What it writes by default: 16 gate pictures, 4 tables, the selector,
# each path printed once complete, in this order.
want=""
for g in "${gates[@]}"; do
  for s in 00 01 10 11; do want+="$work/x/$g-$s.png"$'\n'; done
  want+="$work/x/$g-truth-table.csv"$'\n'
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
echo "ok --export writes the 16 gate pictures, the selector and the 4 truth tables"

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

# Where the shell has no runtime folder (a root shell, a cron job, a
# container), the export still prints the paths and nothing else, and
# leaves nothing behind in the temporary folder.
mkdir -m 700 "$work/tmp"
rc=0
timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" \
  "$quorvel" --export "$work/nr" --gate cmos-nand --inputs 10 >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "without XDG_RUNTIME_DIR: status $rc"; }
[ ! -s "$work/err" ] || fail "without XDG_RUNTIME_DIR it wrote on standard error: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$work/nr/cmos-nand-10.png"$'\n'"$work/nr/cmos-nand-truth-table.csv" ] \
  || fail "without XDG_RUNTIME_DIR it printed: $(cat "$work/out")"
[ -z "$(ls -A "$work/tmp")" ] || fail "left in the temporary folder: $(ls -A "$work/tmp")"
echo "ok without XDG_RUNTIME_DIR only the paths are printed"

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
$work/n/cmos-nor-truth-table.csv"
[ "$(cat "$work/out")" = "$want" ] || { diff <(echo "$want") "$work/out" >&2; fail "narrowed: other paths"; }
[ "$(ls "$work/n" | wc -l)" = 7 ] || fail "narrowed: other files: $(ls "$work/n")"
read -r w1 h1 <<<"$(identify -format '%w %h' "$work/x/cmos-nor-10.png")"
[ "$(identify -format '%w %h' "$work/n/cmos-nor-10.png")" = "$((3 * w1)) $((3 * h1))" ] \
  || fail "--scale 3: $(identify -format '%wx%h' "$work/n/cmos-nor-10.png"), at 1 ${w1}x$h1"
echo "ok --gate, --inputs, --format and --scale narrow it down"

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
  resistor-nand-truth-table.csv resistor-nor-00.png)
[ "$(cd "$work/p" && ls -A | LC_ALL=C sort)" = "$want" ] || fail "left behind: $(ls -A "$work/p")"
for f in "$work"/p/resistor-nand-*.png; do cmp -s "$f" "$work/x/$(basename "$f")" || fail "$f not whole"; done
[ "$(wc -l <"$work/out")" = 5 ] || fail "printed $(cat "$work/out")"
echo "ok stops at a file it cannot write, leaving nothing partial"
echo PASS
