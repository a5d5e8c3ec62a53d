#!/usr/bin/env bash
# The portable zip: unpacked onto "a USB stick" (a folder with a blank in
# its name), quorvel.exe prints --version and --help with status 0 and a
# wrong argument with status 2, starts, shows the selector and ends with
# status 0 on Ctrl+Q; and it writes nothing: no file in the prefix (the
# user's profile, the Windows folders) or on the stick is new or changed,
# and the registry holds nothing of it. On a virtual X server
# (tests/x11/xvfb.sh).
#   portable_test.sh ZIP TEMPLATE (QUORVEL_LAYOUTBOXES: the Linux build's tool)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$1 template=$2
[ -f "$zip" ] || { echo "no $zip: run cpack in the build folder (scripts/windows.sh does)" >&2; exit 1; }
. "$here/wine.sh"
wine_prefix "$template"
prefix=$WINEPREFIX
stick=$(mktemp -d)
sizes=$(wine_role_sizes)
export QUORVEL=$here/quorvel.sh QUORVEL_WINEPREFIX=$prefix QUORVEL_ROLE_SIZES=$sizes
. "$here/../x11/lib.sh"
trap 'cleanup; wine_cleanup; rm -rf "$stick"' EXIT

mkdir "$stick/USB stick"
unzip -q "$zip" -d "$stick/USB stick"
export QUORVEL_EXE
QUORVEL_EXE=$(find "$stick/USB stick" -name quorvel.exe)
# The first start of Wine in a prefix writes its own settings: before the
# picture of the prefix is taken.
wine cmd /c exit 0
wineserver -w
snapshot() {
  (cd "$1" && find . -type f -newer "$WORK/mark" -printf '%p\n' | LC_ALL=C sort)
}
touch "$WORK/mark"
sleep 1  # file times have a resolution of a second on some filesystems

# The command line, with the output and status of each case (Windows ends
# its lines with CR LF; pipefail keeps the status of the program).
out=$("$QUORVEL" --version 2>&1 | tr -d "\r") || fail "--version ended with status $?"
[ "$out" = "quorvel ${QUORVEL_VERSION:?the project version}" ] || fail "--version printed '$out'"
out=$("$QUORVEL" --help 2>&1 | tr -d "\r") || fail "--help ended with status $?"
echo "$out" | grep -q '^Usage: quorvel' || fail "--help printed no usage line: $out"
rc=0
out=$("$QUORVEL" --no-such-option 2>&1) || rc=$?
out=$(echo "$out" | tr -d "\r")
[ "$rc" = 2 ] || fail "a wrong option ended with status $rc, not 2"
[ "$out" = "quorvel: unknown option '--no-such-option'; try 'quorvel --help'" ] || fail "a wrong option printed '$out'"
echo "command line: ok"

start_wm
start_quorvel
sel=$(window_of fQuorvel)
wait_active "$sel"
xdotool key ctrl+q
wait_exit "Ctrl+Q"
echo "started, shown, ended with status 0 on Ctrl+Q"
wineserver -w

written=$(snapshot "$prefix"; snapshot "$stick")
# Wine's own registry files change whenever Wine runs; what is in them is
# looked at below.
written=$(echo "$written" | grep -v -x -e './system.reg' -e './user.reg' -e './userdef.reg' || true)
[ -z "$written" ] || fail "the program wrote: $written"
if grep -i -n quorvel "$prefix"/*.reg; then fail "the registry holds the lines above"; fi
echo "PASS: nothing written"
