#!/usr/bin/env bash
# Where the start-up goes, in instructions: runs both start-up probes under
# callgrind (repeatable where wall time is not) and prints the totals, the
# program's start-up split by window, and its costliest functions
# (inclusive). The profiles stay in build-dir/bench/callgrind.*.
#
#   bench/profile.sh [build-dir] [number of functions, 40]
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build-bench}
top=${2:-40}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_BENCHMARKS=ON >&2
fi
cmake --build "$build" --target startup_probe bare_qt -j "$(nproc)" >&2
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

bench=$build/bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
rm -f "$bench"/callgrind.*

total() { callgrind_annotate "$1" 2>/dev/null | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,; }

valgrind --tool=callgrind --callgrind-out-file="$bench/callgrind.bare" "$bench/bare_qt" >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$bench/callgrind.quorvel" "$bench/startup_probe" >/dev/null 2>&1
# The same run cut before each window's Loaded and before the event loop.
valgrind --tool=callgrind --dump-before='TForm::Loaded*' --dump-before='TApplication::Run*' \
  --callgrind-out-file="$bench/callgrind.part" "$bench/startup_probe" >/dev/null 2>&1

bare=$(total "$bench/callgrind.bare")
quorvel=$(total "$bench/callgrind.quorvel")
echo "Instructions to first paint and exit ($QT_QPA_PLATFORM):"
awk -v b="$bare" -v q="$quorvel" 'BEGIN {
  printf "  bare Qt   %6.1f M\n  quorvel   %6.1f M   (%.2f x)\n", b / 1e6, q / 1e6, q / b }'
echo
echo "quorvel by step:"
steps=("start, QApplication" "fQuorvel" "fNand1" "fNor1" "fNand2" "fNor2")
for i in 1 2 3 4 5 6; do
  f=$bench/callgrind.part.$i
  [[ -f $f ]] && printf '  %-22s %6.1f M\n' "${steps[$((i - 1))]}" "$(awk -v n="$(total "$f")" 'BEGIN { print n / 1e6 }')"
done
printf '  %-22s %6.1f M\n' "show, paint, teardown" "$(awk -v n="$(total "$bench/callgrind.part")" 'BEGIN { print n / 1e6 }')"
echo
echo "quorvel, costliest functions (inclusive):"
callgrind_annotate --inclusive=yes "$bench/callgrind.quorvel" 2>/dev/null |
  grep -E '^ *[0-9,]+ \(' | grep -v -E 'PROGRAM TOTALS|ld-linux|below main|libc_start' | head -n "$top" | cut -c1-160
