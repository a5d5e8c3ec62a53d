#!/usr/bin/env bash
# quorvel --export on the real program, with no display at all: what it
# writes and prints, the values it refuses (status 2, one line, nothing
# written), the places it cannot write (status 1, one line with the
# system's reason: too long, a link loop, a FIFO or device, no permission,
# a full or read-only disk), and that it leaves no part of a file behind
# and no other file changed.
# Usage: export_cli_test.sh QUORVEL
set -uo pipefail
quorvel=${1:?path of quorvel}
work=$(mktemp -d)
# The small file system a test mounts, if any.
mounted=""
trap '[ -z "$mounted" ] || umount "$mounted"; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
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

# Where the shell has no runtime folder (a root shell, a cron job, a
# container), the export still prints the paths and nothing else, and
# leaves nothing behind in the temporary folder.
mkdir -m 700 "$work/tmp"
rc=0
timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" \
  "$quorvel" --export "$work/nr" --gate cmos-nand --inputs 10 >"$work/out" 2>"$work/err" || rc=$?
[ "$rc" = 0 ] || { cat "$work/err" >&2; fail "without XDG_RUNTIME_DIR: status $rc"; }
[ ! -s "$work/err" ] || fail "without XDG_RUNTIME_DIR it wrote on standard error: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$work/nr/cmos-nand-10.png"$'\n'"$work/nr/cmos-nand-truth-table.csv"$'\n'"$work/nr/cmos-nand-voltages.csv" ] \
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
grep -q "0.490.mA" "$work/w/resistor-nand-11-why.svg" || fail "--why: the SVG does not write the current 0.490 mA"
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

# Places that cannot take the files: status 1, never a signal, one line
# that names the path and gives the system's reason in its own words;
# nothing made that was not there, no temporary file left, and what was
# written before it whole.

# refusal WHAT LINE FOLDER [args...]: --export FOLDER refused with status
# 1 and exactly "quorvel: LINE" on standard error; on standard output the
# paths of the files written before it, as many as the line says, each
# whole (as in $work/x); in FOLDER nothing else; a folder refused not
# made where it was missing.
refusal() {
  local what=$1 line=$2 folder=$3 rc before existed=0 k=0 want
  shift 3
  before=$(ls -A "$folder" 2>/dev/null | LC_ALL=C sort)
  if [ -e "$folder" ] || [ -L "$folder" ]; then existed=1; fi
  rc=$(run "$work/out" "$work/err" --export "$folder" "$@")
  [ "$rc" = 1 ] || { cat "$work/err" >&2; fail "$what: status $rc, expected 1"; }
  [ "$(cat "$work/err")" = "quorvel: $line" ] ||
    fail "$what: the line is \"$(cat "$work/err")\", expected \"quorvel: $line\""
  if [[ $line =~ \(([0-9]+)\ of\ [0-9]+\ files\ written\)$ ]]; then k=${BASH_REMATCH[1]}; fi
  [ "$(grep -c . "$work/out")" = "$k" ] || fail "$what: printed $(cat "$work/out")"
  while read -r p; do cmp -s "$p" "$work/x/$(basename "$p")" || fail "$what: $p is not whole"; done <"$work/out"
  want=$({ echo "$before"; xargs -rn1 basename <"$work/out"; } | grep . | LC_ALL=C sort -u)
  [ "$(ls -A "$folder" 2>/dev/null | LC_ALL=C sort)" = "$want" ] ||
    fail "$what: left in the folder: $(ls -A "$folder" | tr '\n' ' ')"
  if [[ $line == "cannot write into "* ]] && [ "$existed" = 0 ] && [ -e "$folder" ]; then
    fail "$what: the folder was made"
  fi
  [ ${#line} -le 200 ] || line="${line:0:100} ... ${line: -60}"
  echo "ok $what: $line"
}
# The system's reasons in English, as the C library gives them.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The folder itself: refused before any file.
touch "$work/file"
mkfifo "$work/fifo"
ln -s loop "$work/loop"
long=$(printf 'n%.0s' {1..300})
deep=$work$(printf '/abcdefghi%.0s' {1..450})
while IFS='|' read -r what folder reason; do
  refusal "$what" "cannot write into '$folder': $reason" "$folder"
done <<TABLE
a name longer than NAME_MAX|$work/$long|File name too long
a path longer than PATH_MAX|$deep|File name too long
a file as the folder|$work/file|Not a directory
a folder under a file|$work/file/sub|Not a directory
a symbolic link to itself|$work/loop|Too many levels of symbolic links
a folder through a symbolic-link loop|$work/loop/sub|Too many levels of symbolic links
a FIFO as the folder|$work/fifo|Not a directory
/dev/null as the folder|/dev/null|Not a directory
/dev/full as the folder|/dev/full|Not a directory
TABLE
[ ! -e "$work/abcdefghi" ] || fail "a path longer than PATH_MAX: its first folders were made"
[ -p "$work/fifo" ] && [ -f "$work/file" ] && [ -L "$work/loop" ] || fail "the FIFO, the file or the link changed"

# Something in the way of one file: the export stops there, the files
# before it whole, what is in the way left as it is. A FIFO must not hang
# it; a device it must neither write through nor replace. Root makes
# devices of its own for that (a program that replaced the real
# /dev/full would break it for everyone on the machine); any other user
# links to the real ones, which it cannot replace.
device() { # NAME MAJOR MINOR /dev/NAME
  if [ "$(id -u)" = 0 ]; then mknod "$1" c "$2" "$3"; else ln -s "$4" "$1"; fi
}
# The files of --gate resistor-nand, in the order written.
few=(resistor-nand-00.png resistor-nand-01.png resistor-nand-10.png resistor-nand-11.png
  resistor-nand-truth-table.csv resistor-nand-voltages.csv)
n=0
while IFS='|' read -r what index make reason check; do
  n=$((n + 1))
  dir=$work/way$n
  mkdir "$dir"
  if ! (cd "$dir" && eval "$make") 2>/dev/null; then
    echo "skip $what: cannot make it here"
    continue
  fi
  refusal "$what" "cannot write '$dir/${few[$index]}': $reason ($index of 6 files written)" "$dir" \
    --gate resistor-nand
  (cd "$dir" && eval "$check") || fail "$what: now $(ls -l "$dir/${few[$index]}")"
done <<'TABLE'
a FIFO where a file goes|0|mkfifo resistor-nand-00.png|Not a regular file|[ -p resistor-nand-00.png ]
/dev/full where a file goes|1|device resistor-nand-01.png 1 7 /dev/full|Not a regular file|[ -c resistor-nand-01.png ]
/dev/null where a file goes|2|device resistor-nand-10.png 1 3 /dev/null|Not a regular file|[ -c resistor-nand-10.png ]
a folder where a file goes|3|mkdir resistor-nand-11.png|Is a directory|[ -d resistor-nand-11.png ]
a symbolic-link loop where a file goes|4|ln -s resistor-nand-truth-table.csv resistor-nand-truth-table.csv|Too many levels of symbolic links|[ -L resistor-nand-truth-table.csv ]
TABLE
# Halfway through the whole export.
mkdir -p "$work/p/resistor-nor-00.png"
refusal "a folder in the way halfway" \
  "cannot write '$work/p/resistor-nor-00.png': Is a directory (6 of 25 files written)" "$work/p"

# Without write permission, as a user without it (root writes anywhere,
# so root runs the program as nobody).
mkdir -m 555 "$work/ro"
mkdir "$work/rofile"
touch "$work/rofile/resistor-nand-10.png"
chmod 444 "$work/rofile/resistor-nand-10.png"
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$work"
  mkdir -m 700 "$work/runtime-nobody"
  chown 65534:65534 "$work/runtime-nobody" "$work/rofile"
  RUNAS=(env XDG_RUNTIME_DIR="$work/runtime-nobody" setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
if [ ${#RUNAS[@]} -gt 0 ] && ! "${RUNAS[@]}" true 2>/dev/null; then
  echo "skip read-only folders and files: cannot run as nobody here"
else
  refusal "a read-only folder" \
    "cannot write '$work/ro/resistor-nand-00.png': Permission denied (0 of 6 files written)" "$work/ro" \
    --gate resistor-nand
  refusal "a folder to make in a read-only folder" "cannot write into '$work/ro/sub': Permission denied" \
    "$work/ro/sub"
  refusal "a read-only file" \
    "cannot write '$work/rofile/resistor-nand-10.png': Permission denied (2 of 6 files written)" \
    "$work/rofile" --gate resistor-nand
fi
RUNAS=()


# A disk that fills up, then read-only: a small file system of the test's
# own, where root may mount one.
mkdir "$work/small"
if [ "$(id -u)" != 0 ]; then
  echo "skip a full disk: only root mounts a small file system for it"
elif ! mount -t tmpfs -o size=150k,mode=755 quorvel-test "$work/small" 2>"$work/err"; then
  echo "skip a full disk: cannot mount a small file system here: $(cat "$work/err")"
else
  mounted=$work/small
  # Three pictures fit, the fourth does not.
  refusal "a disk that fills up" \
    "cannot write '$work/small/x/resistor-nand-11.png': No space left on device (3 of 25 files written)" \
    "$work/small/x"
  mount -o remount,ro "$work/small"
  refusal "a read-only file system" \
    "cannot write '$work/small/x/resistor-nand-00.png': Read-only file system (0 of 25 files written)" \
    "$work/small/x"
  refusal "a folder to make on a read-only file system" \
    "cannot write into '$work/small/y': Read-only file system" "$work/small/y"
fi
echo PASS
