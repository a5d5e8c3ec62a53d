#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: first the normal build,
# then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the Windows build under Wine, then the
# web build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --preset default -j"$(nproc)"

cmake --preset sanitize
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"

# ---------------------------------------------------------------------------
# Windows: the program cross-built with MinGW-w64, its installer and
# portable zip, tested under Wine (CTest label windows in build-windows/).
bash scripts/windows.sh --test

# ---------------------------------------------------------------------------
# In a browser: the program built for WebAssembly, its site in
# build-web/site, tested in headless Chromium (CTest label web in
# build-web/build).
bash scripts/web.sh --test
