#!/usr/bin/env bash
# The Windows build (Debian 12, as root): installs what it needs from
# Debian's packages, gets Qt for MinGW-w64, cross-builds the program into
# build-windows/ and makes there
#   quorvel-<version>-win64-setup.exe  the installer
#   quorvel-<version>-win64.zip        the portable program
#   quorvel-<version>-win64.msi        the Windows Installer package
# With --test it then runs the Windows tests under Wine (CTest label
# windows), which compare with the Linux build in build/.
#
# Qt for MinGW comes from, in this order:
#   $QUORVEL_QT_MINGW                 an unpacked Qt folder, or its tarball
#   ../shared/windows/qt6-mingw-VERSION.tar.xz (sha256 checked; the version, the
#   folder and the sums: scripts/prebuilt-qt.sh)
#   a build from Debian's qt6-base source with tools/build-qt-mingw.sh,
#   kept in ~/.cache/quorvel (about 12 minutes on 15 cores, once)
# Usage: scripts/windows.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

run_tests=0
case "${1:-}" in
  --test) run_tests=1 ;;
  "") ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

# What the cross build, the packages and the tests need.
packages=(
  cmake ninja-build xz-utils
  # the cross compiler (POSIX threads, as Qt for MinGW was built) and the
  # host's moc, rcc and uic of the same Qt version
  g++-mingw-w64-x86-64-posix qt6-base-dev-tools qt6-l10n-tools
  # the icon from the SVG, the installer
  librsvg2-bin imagemagick nsis
  # the Windows Installer package (wixl, wixl-heat) and its tables read
  # and changed (msiinfo, msibuild)
  wixl msitools
  # the tests: Wine on a virtual X server with a window manager, the
  # portable zip unpacked, the PE files read, the fonts the layouts use
  wine64 wine xvfb xauth openbox xdotool wmctrl x11-utils unzip python3-pefile
  fontconfig fonts-liberation2 fonts-dejavu-core
  # the Linux build the tests compare with
  build-essential qt6-base-dev libbenchmark-dev
)
scripts/install-missing.sh "${packages[@]}"

. scripts/prebuilt-qt.sh
find_prebuilt_qt mingw
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] ||
  { echo "windows.sh: no Qt for MinGW in $qt" >&2; exit 1; }
qt=$(cd "$qt" && pwd)
export QUORVEL_QT_MINGW=$qt

cmake --preset windows -DBUILD_TESTING="$([ $run_tests = 1 ] && echo ON || echo OFF)"
cmake --build build-windows -j"$(nproc)"
# The two packages side by side: each installs into a staging folder of its own.
(cd build-windows && { cpack -G NSIS >cpack-nsis.log 2>&1 & nsis=$!
  cpack -G ZIP >cpack-zip.log 2>&1 || { cat cpack-zip.log >&2; exit 1; }
  wait $nsis || { cat cpack-nsis.log >&2; exit 1; }; })
# The Windows Installer package, from the same install rules (a second
# or so).
cmake --build build-windows --target msi >build-windows/msi.log 2>&1 || { cat build-windows/msi.log >&2; exit 1; }
ls -l build-windows/quorvel-*-win64-setup.exe build-windows/quorvel-*-win64.zip build-windows/quorvel-*-win64.msi

if [ $run_tests = 1 ]; then
  # The Linux build the Windows one is compared with (its test tools
  # grab_windows, layoutboxes and readstate are built with the tests,
  # whatever QUORVEL_BUILD_BENCHMARKS says).
  scripts/desktop-build.sh quorvel grab_windows layoutboxes readstate
  ctest --test-dir build-windows -L windows --output-on-failure -j"$(nproc)"
fi
