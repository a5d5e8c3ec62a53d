#!/usr/bin/env bash
# The Linux build's grab_windows dumps, which the Windows tests compare
# with, on a virtual X server of their own.
#   linux_dumps.sh GRAB_WINDOWS OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$1" ] || { echo "no Linux grab_windows at $1: build the Linux build first (scripts/windows.sh --test does)" >&2; exit 1; }
bash "$here/../x11/xvfb.sh" -s "-screen 0 1600x1000x24" bash "$here/grab.sh" "$2" "$1"
ls "$2"/fQuorvel-start.txt >/dev/null
