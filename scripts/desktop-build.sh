#!/usr/bin/env bash
# Builds the targets named in the desktop build, build/, that the Windows
# and web tests compare with; a build/ not configured yet is configured
# first, as scripts/setup.sh configures it. One caller at a time: the test
# command runs the Windows and web stages side by side, both build here,
# and configuring one folder twice at once would garble it.
# Usage: scripts/desktop-build.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
exec 9>build/.desktop-build.lock
flock 9
[ -f build/CMakeCache.txt ] || cmake --preset default
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset default -j"$(nproc)" "${targets[@]}"
