#!/usr/bin/env bash
# Runs one of the desktop tests of tests/x11 on the Windows program from
# the portable zip, unpacked into a fresh folder with a blank in its name
# (as on a USB stick), under Wine (tests/windows/quorvel.sh).
#   x11_run.sh ZIP TEMPLATE TEST_SCRIPT
# Each window's client size comes from the Linux build's layoutboxes tool
# (QUORVEL_LAYOUTBOXES), times SCALE where the test sets QT_SCALE_FACTOR
# and SCALE, as tests/x11/lib.sh reads them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$1 template=$2 script=$3
[ -f "$zip" ] || { echo "no $zip: run cpack in the build folder (scripts/windows.sh does)" >&2; exit 1; }
stick=$(mktemp -d)
trap 'rm -rf "$stick"' EXIT
mkdir "$stick/USB stick"
unzip -q "$zip" -d "$stick/USB stick"
exe=$(find "$stick/USB stick" -name quorvel.exe)
# The template prefix made (or waited for) before the test, which gives
# the program seconds to show its first window.
. "$here/wine.sh"
wine_template "$template"
sizes=$(wine_role_sizes "${SCALE:-1}")
QUORVEL=$here/quorvel.sh QUORVEL_EXE=$exe QUORVEL_WINE_TEMPLATE=$template QUORVEL_ROLE_SIZES=$sizes \
  bash "$script"
