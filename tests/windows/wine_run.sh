#!/usr/bin/env bash
# Runs a cross-built program under Wine in a fresh prefix; the exit status
# is the program's. CTest's emulator for the Windows build.
#   wine_run.sh TEMPLATE_DIR DLL_DIRS PROGRAM.exe [ARGUMENTS...]
# DLL_DIRS: where the program's DLLs are, host folders separated by ":".
set -uo pipefail
. "$(dirname "$0")/wine.sh"
template=$1
dirs=$2
shift 2
WINEPATH=$(printf 'Z:%s;' $(echo "$dirs" | tr ':' ' ') | tr '/' '\\')
export WINEPATH
trap wine_cleanup EXIT
wine_prefix "$template" || exit 1
# QtTest's log does not reach a pipe under Wine (it does a console): a
# QtTest test program (one that calls QTest::qExec) writes it to a file,
# shown when the program ends.
log=""
if x86_64-w64-mingw32-objdump -p "$1" | grep 'QTest5qExec' >/dev/null; then
  log=$WINEPREFIX/drive_c/qtest-log.txt
  set -- "$@" -o 'C:\qtest-log.txt,txt'
fi
wine "$@"
status=$?
[ -n "$log" ] && [ -f "$log" ] && cat "$log"
# Everything the program started ends with it.
wineserver -w
exit "$status"
