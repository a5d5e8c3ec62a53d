#!/usr/bin/env bash
# Sets everything up, builds, and runs every test, in four stages:
#   normal    the normal build's tests (build/)
#   sanitize  the whole suite built with AddressSanitizer and
#             UndefinedBehaviorSanitizer (build-sanitize/)
#   windows   the Windows build under Wine (build-windows/)
#   web       the web build in headless Chromium (build-web/)
# The web stage starts at once: it takes longest (where no Qt for
# WebAssembly is at hand it builds one first) and needs the normal build
# only for its tests. Then the normal build, which the Windows and web
# tests compare with (scripts/desktop-build.sh keeps the builds there one
# at a time); then the other three stages, side by side with the web one,
# each in a build folder of its own; the builds give way to the tests
# (nice). Each stage writes its output to build/stages/NAME.log, shown
# whole when the stage ends. Any stage failing fails the command, which
# names it; the others still run to their end.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
logs=build/stages
mkdir -p "$logs"

normal() { ctest --preset default -j"$jobs"; }
sanitize() {
  nice cmake --preset sanitize
  nice cmake --build --preset sanitize -j"$jobs"
  ctest --preset sanitize -j"$jobs"
}
# The Windows and web stages build most of their time. (Qt for
# WebAssembly, where it has to be built, is not put behind the others: its
# configure runs one compiler at a time, and the whole command waits for
# it.)
windows() { nice bash scripts/windows.sh --test; }
web() {
  bash scripts/web.sh --qt-only
  nice bash scripts/web.sh --test
}

# Each stage in a process group of its own, so that an interrupted
# command ends all of each stage.
declare -A pid started
launch() {
  set -m
  (set -e; "$1") >"$logs/$1.log" 2>&1 &
  pid[$1]=$!
  started[$1]=$EPOCHSECONDS
  set +m
}
stop() { for p in "${pid[@]}"; do kill -- -"$p" 2>/dev/null || true; done; }
trap 'stop; exit 130' INT TERM

launch web
scripts/setup.sh || { echo "FAILED: the normal build" >&2; stop; exit 1; }
for stage in normal sanitize windows; do launch "$stage"; done

failed=()
summary=()
while [[ ${#pid[@]} -gt 0 ]]; do
  rc=0
  wait -n -p ended "${pid[@]}" || rc=$?
  for stage in "${!pid[@]}"; do [[ ${pid[$stage]} == "$ended" ]] && break; done
  unset "pid[$stage]"
  took=$((EPOCHSECONDS - started[$stage]))
  result=passed
  [[ $rc == 0 ]] || { result="FAILED (status $rc)"; failed+=("$stage"); }
  echo
  echo "=== stage $stage: $result in $took s ==="
  cat "$logs/$stage.log"
  summary+=("$stage: $result in $took s")
done
echo
printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "FAILED: ${failed[*]} (output above and in $logs/)" >&2
  exit 1
fi
