#!/usr/bin/env bash
# `cmake --install` of the build tree into a temporary DESTDIR puts the
# program, the desktop entry, the icon and the metainfo in their places,
# and the installed desktop entry and metainfo pass the validators.
# Usage: install_test.sh CMAKE BUILD_DIR PREFIX FULL_BINDIR FULL_DATADIR
set -euo pipefail
. "$(dirname "$0")/common.sh"
cmake=$1 build=$2 prefix=$3 bindir=$4 datadir=$5

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR="$tmp/root" "$cmake" --install "$build" >"$tmp/install.log" 2>&1 \
  || { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }
check_tree "$tmp/root" "$bindir" "$datadir"
check_libraries "$tmp/root$bindir/quorvel" "$build"
validate_installed "$tmp/root" "$prefix" "$datadir"
check_manpage "$tmp/root$datadir/man/man1/quorvel.1.gz" "$tmp/root$bindir/quorvel"
echo "PASS"
