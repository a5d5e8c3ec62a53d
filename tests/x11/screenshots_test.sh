#!/usr/bin/env bash
# The screenshots in docs/ are what the program shows now: tools/
# screenshots.sh makes them afresh into a temporary folder, and each must
# equal the committed one pixel for pixel (the same set of files, the same
# sizes, no pixel different). The run is deterministic on one set of
# Debian packages and fonts, so no tolerance is allowed. New pictures of a
# failed run are kept in the folder given as $2 to look at.
# Usage: screenshots_test.sh QUORVEL KEEP_DIR
set -euo pipefail
quorvel=${1:?path of quorvel} keep=${2:?folder for the new pictures of a failed run}
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

QUORVEL=$quorvel "$root/tools/screenshots.sh" "$tmp/new" >"$tmp/log" 2>&1 \
  || { cat "$tmp/log" >&2; fail "tools/screenshots.sh failed"; }

committed=$(cd "$root/docs" && ls -- *.png | LC_ALL=C sort)
made=$(cd "$tmp/new" && ls -- *.png | LC_ALL=C sort)
[ -n "$made" ] || fail "tools/screenshots.sh made no pictures"
if [ "$committed" != "$made" ]; then
  echo "in docs/:" >&2; echo "$committed" >&2
  echo "made now:" >&2; echo "$made" >&2
  fail "the screenshots made are not the set in docs/"
fi

differ=""
for f in $made; do
  # AE: the number of pixels that differ at all (no fuzz); compare exits
  # 1 for different pictures and 2 when it cannot compare, such as for
  # different sizes.
  rc=0
  ae=$(compare -metric AE "$root/docs/$f" "$tmp/new/$f" null: 2>&1) || rc=$?
  if [ "$rc" -eq 0 ] && [ "$ae" = 0 ]; then
    echo "ok $f"
  else
    size_old=$(identify -format '%wx%h' "$root/docs/$f")
    size_new=$(identify -format '%wx%h' "$tmp/new/$f")
    echo "DIFFERS $f: $ae pixels ($size_old in docs/, $size_new now)"
    differ+=" $f"
  fi
done
if [ -n "$differ" ]; then
  rm -rf "$keep"
  cp -r "$tmp/new" "$keep"
  fail "screenshots out of date:$differ; the new ones are in $keep; regenerate docs/ with tools/screenshots.sh"
fi
echo "PASS"
