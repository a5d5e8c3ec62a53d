#!/usr/bin/env bash
# Leak and growth checks of the real program, on the offscreen platform,
# through tests/reliability/leak_driver (the real start-up, gates chosen and
# switches clicked, then Gate > Exit).
#
#   tools/leakcheck.sh [leaks|growth|all] [path/to/leak_driver]
#
#   leaks   start, a few cycles, exit under valgrind memcheck; fails when a
#           definitely or indirectly lost block, or any memcheck error, has
#           a stack frame in the program's own sources (circuit/, forms/,
#           gates/, pictures/, app/). Leaks inside Qt and the system
#           libraries are listed in the summary but do not fail.
#   growth  10,000 cycles natively; prints VmRSS after 1,000 and after
#           10,000 cycles and fails when it grew by more than
#           LEAKCHECK_MAX_GROWTH_KB (default 512) in between.
#   all     both (the default).
#
# The driver defaults to build-rel/tests/reliability/leak_driver; it must
# be built with debug information (RelWithDebInfo or Debug), or the stacks
# cannot be told apart, and without sanitizers.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-all}
driver=${2:-$root/build-rel/tests/reliability/leak_driver}
max_growth_kb=${LEAKCHECK_MAX_GROWTH_KB:-512}

case $mode in leaks|growth|all) ;; *) echo "usage: $0 [leaks|growth|all] [leak_driver]" >&2; exit 2 ;; esac
[ -x "$driver" ] || { echo "leakcheck: no driver at $driver (build the leak_driver target)" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

check_leaks() {
  command -v valgrind >/dev/null || { echo "leakcheck: valgrind is not installed" >&2; return 2; }
  if ! readelf --section-headers "$driver" | grep '\.debug_info' >/dev/null; then
    echo "leakcheck: $driver has no debug information; build it RelWithDebInfo or Debug" >&2
    return 2
  fi
  if readelf --dyn-syms "$driver" | grep '__asan_init' >/dev/null; then
    echo "leakcheck: $driver is built with AddressSanitizer; valgrind needs a plain build" >&2
    return 2
  fi
  local log=$work/memcheck.log rc=0
  echo "== leaks: start, 20 cycles, Gate > Exit under valgrind memcheck"
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect --num-callers=50 --fullpath-after= \
    --log-file="$log" "$driver" 20 >"$work/driver.out" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    cat "$work/driver.out" >&2
    echo "FAIL: the driver did not end through Gate > Exit (status $rc)" >&2
    return 1
  fi
  grep -E 'definitely lost:|indirectly lost:|possibly lost:|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== */  /'

  # Each report is a run of lines up to an empty "==pid==" line. Keep the
  # lost blocks and the memcheck errors whose stack passes through the
  # program's own sources.
  awk -v root="$root" '
    function own(line,   d) {
      for (d in dirs) if (index(line, "(" root "/" dirs[d] "/") > 0) return 1
      return 0
    }
    BEGIN { split("circuit forms gates pictures app", dirs, " ") }
    /^==[0-9]+== *$/ {
      if (body != "" && hasown && !skip) { printf "%s\n", body; found++ }
      body = ""; hasown = 0; skip = 0; next
    }
    {
      line = $0; sub(/^==[0-9]+== /, "", line)
      if (body == "") {
        # Summaries and the still reachable / possibly lost kinds are not reports of ours.
        skip = (line ~ /SUMMARY|(possibly lost|still reachable) in loss record/)
      }
      # A worker of the global thread pool (Qt draws large images in
      # parallel), made under a paint of ours: Qt ends and deletes its
      # workers on its own schedule, and one still ending at exit is
      # reported lost now and then.
      if (line ~ /QThreadPoolPrivate::startThread/) skip = 1
      body = body line "\n"
      if (own(line)) hasown = 1
    }
    END {
      if (found) printf "%d report(s) with a frame in the program'\''s own code\n", found
      exit found ? 1 : 0
    }' "$log" >"$work/own.txt" || rc=$?
  if [ "$rc" -ne 0 ]; then
    cat "$work/own.txt" >&2
    echo "FAIL: memory lost or misused in the program's own code (full log above)" >&2
    return 1
  fi
  echo "PASS: no lost block and no memcheck error in the program's own code"
}

check_growth() {
  echo "== growth: 10,000 cycles of choosing gates and clicking switches"
  local out=$work/growth.out
  if ! "$driver" 10000 >"$out" 2>"$work/growth.err"; then
    cat "$work/growth.err" >&2
    echo "FAIL: the driver did not end through Gate > Exit" >&2
    return 1
  fi
  local first last
  first=$(sed -n 's/^VmRSS after 1000 cycles: \([0-9]*\) kB$/\1/p' "$out")
  last=$(sed -n 's/^VmRSS after 10000 cycles: \([0-9]*\) kB$/\1/p' "$out")
  if [ -z "$first" ] || [ -z "$last" ]; then
    cat "$out" >&2
    echo "FAIL: the driver printed no VmRSS figures" >&2
    return 1
  fi
  echo "  VmRSS after 1,000 cycles: $first kB"
  echo "  VmRSS after 10,000 cycles: $last kB"
  echo "  growth: $((last - first)) kB (limit $max_growth_kb kB)"
  if [ $((last - first)) -gt "$max_growth_kb" ]; then
    echo "FAIL: resident memory keeps growing" >&2
    return 1
  fi
  echo "PASS: resident memory stays flat"
}

if [ "$mode" = leaks ] || [ "$mode" = all ]; then check_leaks || status=1; fi
if [ "$mode" = growth ] || [ "$mode" = all ]; then check_growth || status=1; fi
exit "$status"
