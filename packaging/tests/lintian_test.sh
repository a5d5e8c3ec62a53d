#!/usr/bin/env bash
# Debian's package checker on the .deb that CPack builds from the build
# tree: no error and no warning. Info and pedantic notes are shown, and
# allowed.
# Usage: lintian_test.sh CPACK BUILD_DIR VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"
cpack=$1 build=$2 version=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb=$tmp/out/quorvel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls -l "$tmp/out" >&2; fail "no $(basename "$deb")"; }

# Every tag, down to the pedantic ones, for the log.
echo "\$ lintian --display-info --pedantic $(basename "$deb")"
lintian --display-info --pedantic "$deb" 2>&1 || true

rc=0
out=$(lintian "$deb" 2>&1) || rc=$?
echo "\$ lintian $(basename "$deb")"
echo "$out"
if grep -E -q '^[EW]: ' <<<"$out"; then
  fail "lintian reported errors or warnings"
fi
# Status 1 says that tags at the failing level were found; anything
# else non-zero is lintian itself failing.
[ "$rc" -eq 0 ] || fail "lintian exited with status $rc"
echo "PASS"
