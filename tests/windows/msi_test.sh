#!/usr/bin/env bash
# The Windows Installer package as school IT deploys it, in a fresh prefix
# on a virtual X server (tests/x11/xvfb.sh): `msiexec /i PACKAGE /qn` puts
# the zip's files under C:\Program Files\Quorvel, the Start-menu shortcut
# (no desktop one) and the Apps & features entry in place; the installed
# program prints its version, shows a gate whose switches go through the
# four input states, read from screen pixels, and ends with status 0 when
# the selector is closed;
# `msiexec /x PACKAGE /qn` leaves nothing of it.
#   msi_test.sh PACKAGE ZIP TEMPLATE
#   (QUORVEL_LAYOUTBOXES: the Linux build's tool; QUORVEL_VERSION: 1.0)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pkg=$1 zip=$2 template=$3
for f in "$pkg" "$zip"; do
  [ -f "$f" ] || { echo "no $f: scripts/windows.sh makes it" >&2; exit 1; }
done
. "$here/wine.sh"
wine_prefix "$template"
sizes=$(wine_role_sizes)
export QUORVEL=$here/quorvel.sh QUORVEL_WINEPREFIX=$WINEPREFIX QUORVEL_ROLE_SIZES=$sizes
. "$here/../x11/lib.sh"
. "$here/msi_lib.sh"
trap 'cleanup; wine_cleanup' EXIT
msi_setup "$zip"
version=$(msi_property "$pkg" ProductVersion)
dir="$prefix/drive_c/Program Files/Quorvel"

before=$(prefix_files)
echo "installing silently"
wine msiexec /i "$(win_path "$pkg")" /qn || fail "msiexec /i ended with status $?"
wineserver -w
check_installed "installed" "$pkg" "$dir" "$version" 0

export QUORVEL_EXE=$dir/quorvel.exe
out=$("$QUORVEL" --version 2>&1 | tr -d '\r') || fail "--version ended with status $?"
[ "$out" = "quorvel ${QUORVEL_VERSION:?the project version}" ] || fail "--version printed '$out'"

start_wm
start_quorvel
sel=$(window_of fQuorvel)
wait_active "$sel"
role=${ROLES[0]}
choose_gate "$sel" 0
pointer_away
w=$(wait_window "$role")
wait_active "$w"
wait_state "$w" "$role" "$(expected "$role" 0 0)" "at rest"
# Switch, then the inputs A B after the click: the four input states.
a=0 b=0
for step in "1 1 0" "2 1 1" "1 0 1" "2 0 0"; do
  read -r sw na nb <<<"$step"
  if [ "$sw" = 1 ]; then closed=$a; else closed=$b; fi
  click_switch "$w" "$role" "$sw" "$closed"
  a=$na b=$nb
  wait_state "$w" "$role" "$(expected "$role" "$a" "$b")" "after clicking switch $sw (A $(switch "$a"), B $(switch "$b"))"
done
wmctrl -i -c "$sel"
wait_exit "closing the selector"
wineserver -w
echo "the installed program: $out, $role through its four states, ended with status 0"

echo "uninstalling silently"
wine msiexec /x "$(win_path "$pkg")" /qn || fail "msiexec /x ended with status $?"
wineserver -w
check_removed "uninstalled" "$before" "$pkg"
echo "PASS"
