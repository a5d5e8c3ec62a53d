#!/usr/bin/env bash
# Every test of a build tree carries one of the labels that choose what
# runs where (the source release runs "unit" alone, "ctest -L desktop"
# the tests that need a display server): a test without one would be
# left out of every such run. Prints the tests that carry none and fails.
#
#   tools/check_labels.sh CTEST BUILD_DIR
set -euo pipefail
ctest=${1:?path of ctest} build=${2:?build tree}
labels='^(unit|desktop|packaging|docs)$'

listing=$("$ctest" --test-dir "$build" -N) || { echo "FAIL: $ctest -N failed"; exit 1; }
grep -q 'Test *#' <<<"$listing" || { echo "$listing"; echo "FAIL: no tests listed in $build"; exit 1; }
unlabelled=$("$ctest" --test-dir "$build" -N -LE "$labels" | sed -n 's/^ *Test *#[0-9]*: //p')
if [ -n "$unlabelled" ]; then
  echo "tests without a label matching $labels:"
  echo "$unlabelled"
  exit 1
fi
echo "every test has one of the labels $labels"
