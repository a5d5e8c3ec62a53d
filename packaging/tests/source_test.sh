#!/usr/bin/env bash
# The source release: `cpack --config CPackSourceConfig.cmake` makes the
# tarball; it holds exactly the files git sees in the source tree (tracked
# ones and new ones not ignored); unpacked into a folder with no git
# anywhere above it, it configures, builds, and passes its own unit tests
# (the desktop and packaging tests run on the same files in the tree this
# test belongs to). The build there turns this test off, so that it does
# not run itself.
# Usage: source_test.sh CPACK CMAKE CTEST BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"
cpack=$1 cmake=$2 ctest=$3 build=$4 src=$5 version=$6

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
jobs=$(nproc)

echo "making the tarball"
"$cpack" --config "$build/CPackSourceConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
tarball=$tmp/out/quorvel-$version-Source.tar.xz
[ -f "$tarball" ] || { ls -l "$tmp/out" >&2; fail "no $(basename "$tarball")"; }

# Every entry lies under one top folder named after the release.
top=quorvel-$version-Source
entries=$(tar -tJf "$tarball")
if grep -v -q "^$top/" <<<"$entries"; then
  grep -v "^$top/" <<<"$entries" >&2
  fail "entries outside $top/"
fi
files=$(tar -tvJf "$tarball" | awk '$1 !~ /^d/ { print $NF }' | sed "s|^$top/||" | LC_ALL=C sort)

if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  seen=$(cd "$src" && git ls-files --cached --others --exclude-standard | while read -r f; do
           [ -e "$f" ] && echo "$f"; done | LC_ALL=C sort)
  if [ "$files" != "$seen" ]; then
    echo "only in the tarball:" >&2; comm -13 <(echo "$seen") <(echo "$files") >&2
    echo "only in the source tree:" >&2; comm -23 <(echo "$seen") <(echo "$files") >&2
    fail "the tarball does not hold the files of the source tree"
  fi
  echo "the tarball holds the $(echo "$files" | wc -l) files of the source tree"
else
  echo "no git here: the tarball's files are not compared with a work tree"
fi
for f in LICENSE README.md CMakeLists.txt packaging/quorvel.1 packaging/copyright; do
  grep -F -x -q "$f" <<<"$files" || fail "the tarball lacks $f"
done

echo "unpacking into a folder without git"
mkdir "$tmp/release"
tar -xJf "$tarball" -C "$tmp/release"
tree=$tmp/release/$top
if (cd "$tree" && git rev-parse --git-dir >/dev/null 2>&1); then
  fail "$tree is inside a git repository"
fi
[ -z "$(find "$tree" -name .git)" ] || fail "git data in the tarball"

echo "configuring and building it"
"$cmake" -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON \
  -DQUORVEL_SOURCE_TEST=OFF >"$tmp/configure.log" 2>&1 \
  || { cat "$tmp/configure.log" >&2; fail "configuring the release failed"; }
"$cmake" --build "$tree/build" -j"$jobs" >"$tmp/build.log" 2>&1 \
  || { tail -n 100 "$tmp/build.log" >&2; fail "building the release failed"; }

echo "running its unit tests"
"$ctest" --test-dir "$tree/build" --output-on-failure -j"$jobs" -L unit 2>&1 | tee "$tmp/ctest.log" \
  | grep -E '^ *[0-9]+/[0-9]+ Test|tests passed|FAIL' || true
grep -q '100% tests passed' "$tmp/ctest.log" || { cat "$tmp/ctest.log" >&2; fail "the release's tests failed"; }
if grep -q 'packaging_source' "$tmp/ctest.log"; then
  fail "the release ran its own tarball test"
fi
echo "PASS"
