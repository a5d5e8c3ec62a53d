#!/usr/bin/env bash
# Builds grab_windows (tools/grab_windows.cpp) in two build directories
# (say, before and after a change), saves every window in every state with each, offscreen and on
# an X server (xvfb-run with openbox), and compares the images pixel for
# pixel, and the widgets' geometry, texts and accessible names line by line.
#
#   bench/compare_grabs.sh <build-before> <build-after>
set -euo pipefail
before=${1:?build directory before}
after=${2:?build directory after}
for b in "$before" "$after"; do cmake --build "$b" --target grab_windows -j "$(nproc)" >&2; done
# The tool is built with the tests (tests/); older builds had it in bench/.
grabber() { if [[ -x $1/tests/grab_windows ]]; then echo "$1/tests/grab_windows"; else echo "$1/bench/grab_windows"; fi; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$(grabber "$before")" "$work/offscreen-before"
QT_QPA_PLATFORM=offscreen "$(grabber "$after")" "$work/offscreen-after"
sets=(offscreen)
if command -v xvfb-run >/dev/null; then
  for side in before after; do
    dir=$before
    [[ $side == after ]] && dir=$after
    xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
      openbox --sm-disable >/dev/null 2>&1 & wm=$!
      sleep 1
      QT_QPA_PLATFORM=xcb "$1" "$2"; rc=$?
      kill $wm; exit $rc' _ "$(grabber "$dir")" "$work/xcb-$side"
  done
  sets+=(xcb)
fi
status=0
for s in "${sets[@]}"; do
  n=0
  for f in "$work/$s-before"/*.png; do
    name=$(basename "$f")
    g=$work/$s-after/$name
    n=$((n + 1))
    if [[ ! -f $g ]]; then
      echo "$s $name: missing after"; status=1; continue
    fi
    diff=$(compare -metric AE "$f" "$g" null: 2>&1 || true)
    if [[ $diff != 0 ]]; then echo "$s $name: $diff pixels differ"; status=1; fi
  done
  for f in "$work/$s-before"/*.txt; do
    diff -u "$f" "$work/$s-after/$(basename "$f")" || status=1
  done
  [[ $(ls "$work/$s-after"/*.png | wc -l) == "$n" ]] || { echo "$s: image counts differ"; status=1; }
  echo "$s: $n images compared"
done
exit "$status"
