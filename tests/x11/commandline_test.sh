#!/usr/bin/env bash
# The real program's command line.
#
# Without any display (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM):
# --help and --version print on standard output and end with status 0;
# an unknown option, a plain argument and a Qt option without its value
# print one line on standard error, naming the argument and pointing to
# --help, and end with status 2. Qt's own -reverse with -platform
# offscreen starts the program: Qt reports that it drew the selector.
#
# On an X server that logs every client connection, none of those first
# cases opens so much as a connection, while a start with -reverse makes
# the selector, laid out right to left, and ends from its close box.
# Usage: commandline_test.sh QUORVEL VERSION (the project's, from CMake)
set -euo pipefail
quorvel=${1:?path of quorvel}
# (Run again as "--under-x QUORVEL XLOG VERSION" on the X server below.)
if [ "$quorvel" = --under-x ]; then version=${4:?the project version}; else version=${2:?the project version}; fi
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

# Argument lists (one a line, words split on blanks), the exit status,
# and what standard output or standard error must hold exactly.
usage_first="Usage: quorvel [OPTION]... [QT-OPTION]..."
try_help="; try 'quorvel --help'"
CASES=$(cat <<EOC
--help|0|out-first|$usage_first
-h|0|out-first|$usage_first
--version|0|out|quorvel $version
-v|0|out|quorvel $version
-platform offscreen --version|0|out|quorvel $version
--frobnicate|2|err|quorvel: unknown option '--frobnicate'$try_help
-reverse -x|2|err|quorvel: unknown option '-x'$try_help
--help --frobnicate|2|err|quorvel: unknown option '--frobnicate'$try_help
gate.txt|2|err|quorvel: unexpected argument 'gate.txt'$try_help
-platform|2|err|quorvel: option '-platform' needs a value$try_help
EOC
)

# Runs one case with the environment given before the program ("env"
# arguments); checks status and output.
run_case() {
  local line=$1; shift
  local args status want stream text out err rc=0
  IFS='|' read -r args status stream text <<<"$line"
  out=$(mktemp) err=$(mktemp)
  # A program that wrongly starts its windows is ended after a minute.
  # shellcheck disable=SC2086
  env "$@" timeout 60 "$quorvel" $args >"$out" 2>"$err" || rc=$?
  [ "$rc" = "$status" ] || { cat "$out" "$err" >&2; fail "quorvel $args: status $rc, expected $status"; }
  case $stream in
    out) want=$text; [ "$(cat "$out")" = "$want" ] || fail "quorvel $args printed: $(cat "$out")"
         [ "$(wc -l <"$out")" = 1 ] || fail "quorvel $args: not one line" ;;
    out-first) [ "$(head -n1 "$out")" = "$text" ] || fail "quorvel $args printed first: $(head -n1 "$out")" ;;
    err) [ "$(cat "$err")" = "$text" ] || fail "quorvel $args wrote on standard error: $(cat "$err")"
         [ "$(wc -l <"$err")" = 1 ] || fail "quorvel $args: not one line on standard error"
         [ ! -s "$out" ] || fail "quorvel $args printed on standard output: $(cat "$out")" ;;
  esac
  [ "$stream" = err ] || [ ! -s "$err" ] || fail "quorvel $args wrote on standard error: $(cat "$err")"
  rm -f "$out" "$err"
}

if [ "${1:-}" != --under-x ] && [ -z "${QUORVEL_CMDLINE_X:-}" ]; then
  echo "without a display"
  while IFS= read -r c; do
    run_case "$c" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    echo "ok: quorvel ${c%%|*}"
  done <<<"$CASES"

  echo "-reverse -platform offscreen, without a display"
  tmp=$(mktemp -d)
  pid=""
  trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
  mkdir -m 700 "$tmp/runtime"
  # Qt's own account of its painting names each top-level window it draws
  # into the window system's buffer.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
    QT_LOGGING_RULES="qt.widgets.painting=true" \
    "$quorvel" -reverse -platform offscreen >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  drawn=""
  for _ in $(seq 400); do
    kill -0 "$pid" 2>/dev/null || break
    if grep -q 'Drawing .* of TfQuorvel(0x[0-9a-f]*, name="fQuorvel")' "$tmp/err"; then
      drawn=1; break
    fi
    sleep 0.05
  done
  if ! kill -0 "$pid" 2>/dev/null; then
    rc=0; wait "$pid" || rc=$?; pid=""
    cat "$tmp/out" "$tmp/err" >&2
    fail "quorvel -reverse -platform offscreen ended with status $rc"
  fi
  [ -n "$drawn" ] || fail "quorvel -reverse -platform offscreen never drew its selector"
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
  other=$(grep -v '^qt\.widgets\.painting: ' "$tmp/err" || true)
  [ -z "$other" ] || fail "quorvel -reverse -platform offscreen printed: $other"
  [ ! -s "$tmp/out" ] || fail "quorvel -reverse -platform offscreen printed: $(cat "$tmp/out")"
  echo "ok: it drew its selector and printed nothing else"
  rm -rf "$tmp"; trap - EXIT

  # The rest on an X server that logs its clients.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  QUORVEL_CMDLINE_X=1 bash "$here/xvfb.sh" -e "$log" -s "-audit 4 -screen 0 1600x1000x24" \
    bash "$0" --under-x "$quorvel" "$log" "$version"
  exit $?
fi

# Under xvfb-run: $2 is the program, $3 the X server's log.
quorvel=$2 xlog=$3
QUORVEL=$quorvel
. "$here/lib.sh"

# Did the X server see a client with process id $1?
connected() { grep -q "connected from local host ( .*pid=$1 )" "$xlog"; }
# How many client connections has the X server seen so far?
connections() { grep -c "connected from local host" "$xlog" || true; }

mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR=$WORK/runtime
start_wm
echo "on an X server, with DISPLAY set"
while IFS= read -r c; do
  # Nothing else connects meanwhile: the window manager is already there.
  before=$(connections)
  run_case "$c" QT_QPA_PLATFORM=xcb
  after=$(connections)
  [ "$after" = "$before" ] || { grep -A1 connected "$xlog" | tail -n $((2 * (after - before))) >&2
    fail "quorvel ${c%%|*} connected to the X server"; }
  echo "ok: quorvel ${c%%|*}: no connection to the X server"
done <<<"$CASES"

# Dark pixels of screenshot $1 in the box $2 (WxH+X+Y).
dark() { convert "$1" -crop "$2" +repage -colorspace gray -threshold 50% -format '%[fx:round(w*h*(1-mean))]' info:; }

echo "quorvel -reverse on the X server"
for args in "" "-reverse"; do
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=xcb "$quorvel" $args >"$WORK/quorvel.log" 2>&1 &
  QPID=$!
  sel=$(wait_window fQuorvel)
  connected "$QPID" || fail "the X server logged no connection of quorvel $args (pid $QPID)"
  wait_active "$sel"
  pointer_away
  # The menu bar: "Gate" at its left end, or at its right end when the
  # layout runs right to left.
  left=0 right=0
  for _ in $(seq 40); do
    shoot "$sel" "$WORK/sel.png"
    left=$(dark "$WORK/sel.png" "60x$((2 * MENU_Y))+0+0")
    right=$(dark "$WORK/sel.png" "60x$((2 * MENU_Y))+$(($(identify -format %w "$WORK/sel.png") - 60))+0")
    [ "$left" -gt 0 ] && [ "$right" -eq 0 ] && [ -z "$args" ] && break
    [ "$left" -eq 0 ] && [ "$right" -gt 0 ] && [ -n "$args" ] && break
    sleep 0.05
  done
  if [ -z "$args" ]; then
    [ "$left" -gt 0 ] && [ "$right" -eq 0 ] || fail "menu bar not left to right: $left dark pixels at the left, $right at the right"
  else
    [ "$left" -eq 0 ] && [ "$right" -gt 0 ] || fail "-reverse: menu bar not right to left: $left dark pixels at the left, $right at the right"
  fi
  wmctrl -i -c "$sel"
  wait_exit "closing the selector"
  [ ! -s "$WORK/quorvel.log" ] || { cat "$WORK/quorvel.log" >&2; fail "quorvel $args printed messages"; }
  echo "ok: quorvel ${args:-(no arguments)}: menu bar at the $([ -n "$args" ] && echo right || echo left), ended with status 0"
done
echo "PASS"
