#!/usr/bin/env bash
# Installs what the project needs (Debian 12, as root) and builds it into
# build/: everything, or with --target NAME only that target and what it
# needs.
# Usage: scripts/setup.sh [--target NAME] [extra cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

target=()
if [ "${1:-}" = --target ]; then
  target=(--target "${2:?--target needs a name}")
  shift 2
fi

mapfile -t packages < <(grep -v -E '^\s*(#|$)' scripts/packages.txt)
scripts/install-missing.sh "${packages[@]}"

# The build is the default preset's (CMakePresets.json): build/. Built
# under scripts/desktop-build.sh's lock: the test command's web stage may
# already run, and build there too.
mkdir -p build
exec 9>build/.desktop-build.lock
flock 9
cmake --preset default "$@"
cmake --build --preset default -j"$(nproc)" "${target[@]}"
