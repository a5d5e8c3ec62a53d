#!/usr/bin/env bash
# The web build (Debian 12, as root): installs what it needs from Debian's
# packages, gets Qt for WebAssembly, builds the program with Debian's
# emscripten and writes
#   build-web/site/     a folder of static files that any web server can
#                       serve (README, "In a browser")
# With --test it then runs the web tests (CTest label web) in headless
# Chromium, which compare with the Linux build in build/.
#
# Qt for WebAssembly comes from, in this order:
#   $QUORVEL_QT_WASM                 an unpacked Qt folder, or its tarball
#   ../shared/web/qt6-wasm-VERSION-small-2.tar.xz (sha256 checked; Qt built
#   for size, without what the program does not use -- tools/build-qt-wasm.sh
#   says what; the version, the folder and the sums: scripts/prebuilt-qt.sh)
#   a build from Debian's qt6-base source with tools/build-qt-wasm.sh,
#   kept in ~/.cache/quorvel (about 6 minutes on 15 cores, once)
# A tarball is unpacked under build-web/qt/, so that a clone keeps to its
# own folder.
# With --qt-only it stops once Qt for WebAssembly is at hand (the test
# command gets it first, at full priority: where none is at hand, building
# one is the longest step of its longest stage).
# Usage: scripts/web.sh [--test | --qt-only]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

run_tests=0
qt_only=0
case "${1:-}" in
  --test) run_tests=1 ;;
  --qt-only) qt_only=1 ;;
  "") ;;
  *) echo "usage: $0 [--test | --qt-only]" >&2; exit 2 ;;
esac

packages=(
  cmake ninja-build xz-utils
  # the compiler, and the host's moc, rcc, uic and lrelease of the same Qt
  # version (Qt for WebAssembly's host tools)
  emscripten binaryen qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
  # built into the program or fetched by the page: the fonts, Qt's own
  # translations
  fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei qt6-translations-l10n
  # the fonts cut to what the page shows
  fonttools
  # the icons from the SVG (and made a palette), the precompressed copies
  librsvg2-bin imagemagick gzip brotli
)
if [ $run_tests = 1 ]; then
  # headless Chromium driven through its DevTools protocol from Debian's
  # python3; the pictures compared
  packages+=(chromium python3 python3-websocket python3-pil python3-numpy)
  # the site served as a school's server serves it, by the README's lines
  packages+=(nginx libnginx-mod-http-brotli-static apache2)
  # the Linux build the web one is compared with, configured as the test
  # command configures it
  while read -r p; do packages+=("$p"); done < <(grep -v -E '^\s*(#|$)' scripts/packages.txt)
fi
scripts/install-missing.sh "${packages[@]}"

. scripts/prebuilt-qt.sh
find_prebuilt_qt wasm
[ -x "$qt/bin/qt-cmake" ] && [ -d "$qt/emsdk" ] ||
  { echo "web.sh: no Qt for WebAssembly in $qt" >&2; exit 1; }
qt=$(cd "$qt" && pwd)
[ $qt_only = 0 ] || exit 0

# Qt's wasm CMake files find Debian's emscripten through the emsdk
# stand-in that comes with Qt; emcc runs Debian's node-acorn, which a node
# that is not Debian's finds only through NODE_PATH.
export EMSDK=$qt/emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs

mkdir -p build-web
# (The optimisation of the link is the top CMakeLists.txt's: Qt's CMake
# passes none, and without one emcc skips wasm-opt.)
"$qt/bin/qt-cmake" -S . -B build-web/build -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WERROR=ON \
  -DQUORVEL_SITE_DIR="$root/build-web/site" -DQUORVEL_DESKTOP_BUILD="$root/build" \
  -DBUILD_TESTING="$([ $run_tests = 1 ] && echo ON || echo OFF)" >build-web/configure.log 2>&1 ||
  { cat build-web/configure.log >&2; exit 1; }
cmake --build build-web/build -j"$(nproc)"
ls -l build-web/site/index.html build-web/site/quorvel.*.wasm

if [ $run_tests = 1 ]; then
  # The Linux build the web one is compared with (its --export).
  scripts/desktop-build.sh quorvel layoutboxes
  ctest --test-dir build-web/build -L web --output-on-failure -j"$(nproc)"
fi
