#!/usr/bin/env bash
# Builds the benchmarks where needed, runs them all and prints one markdown
# table: start-up and peak memory against a bare Qt program, click to
# pixels against a full repaint, window creation.
#
#   bench/run.sh [build-dir]
#
# build-dir: an existing build to use (built further where out of date);
# without one, build-bench beside the sources (configured as Release on
# first use). Google Benchmark's own report goes to build-dir/bench/run.log.
#
# Environment: QUORVEL_BENCH_STARTS (process pairs, 41),
# QUORVEL_BENCH_CLICKS (clicks per window, 2000), QUORVEL_BENCH_MOVES (lab
# slider moves per window, 1000), QUORVEL_BENCH_CREATIONS
# (creations per window, 200), QUORVEL_BENCH_XVFB=0 to skip the runs on an
# X server (xvfb-run), which are made only where xvfb-run is installed.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$src/build-bench}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_BENCHMARKS=ON >&2
fi
cmake --build "$build" --target bench_startup bench_gates bench_why bench_labwindow -j "$(nproc)" >&2

bench=$build/bench
log=$bench/run.log
: >"$log"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
mem=$(awk '/^MemTotal:/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
qt=$(pkg-config --modversion Qt6Core 2>/dev/null || true)

echo "Machine: $(nproc) CPUs, ${cpu:-unknown CPU}, $mem; Qt ${qt:-6}; build type ${type:-none}; $(date -u +%Y-%m-%d)"
case $type in
  Release | RelWithDebInfo) ;;
  *) echo "**Warning: build type '${type:-none}' is not optimised; the figures are not representative.**" ;;
esac
echo
printf '| measure | quorvel | reference | ratio | target | met |\n|---|---|---|---|---|---|\n'

status=0
run() { "$@" --rows-only 2>>"$log" || status=1; }

QT_QPA_PLATFORM=offscreen run "$bench/bench_startup"
QT_QPA_PLATFORM=offscreen run "$bench/bench_gates"
QT_QPA_PLATFORM=offscreen run "$bench/bench_why"
QT_QPA_PLATFORM=offscreen run "$bench/bench_labwindow"
if [[ ${QUORVEL_BENCH_XVFB:-1} != 0 ]] && command -v xvfb-run >/dev/null; then
  xvfb=(xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb)
  run "${xvfb[@]}" "$bench/bench_startup"
  run "${xvfb[@]}" "$bench/bench_gates" --benchmark_filter=ClickToPixels
  run "${xvfb[@]}" "$bench/bench_why"
  run "${xvfb[@]}" "$bench/bench_labwindow"
fi
if [[ $status != 0 ]]; then
  echo "A benchmark failed; see $log" >&2
fi
exit "$status"
