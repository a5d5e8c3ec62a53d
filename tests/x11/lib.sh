# Helpers for tests that drive the real program on an X server from
# outside: real pointer clicks, real window-manager requests, screenshots.
# Source this from a script that runs under xvfb-run.
set -euo pipefail

QUORVEL=${QUORVEL:?path of the quorvel binary}
TITLE="MOSFET logic gates"
WORK=$(mktemp -d)
QPID=""
WMPID=""

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup() {
  [ -n "$QPID" ] && kill "$QPID" 2>/dev/null || true
  [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_wm() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WMPID=$!
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "window manager did not start"
}

start_quorvel() {
  "$QUORVEL" >"$WORK/quorvel.log" 2>&1 &
  QPID=$!
  wait_window fQuorvel >/dev/null
}

# The visible window whose role is $1 (fQuorvel, fNand1 ...), or nothing.
window_of() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null); do
    if xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | grep -q "\"$1\""; then
      echo "$w"
      return 0
    fi
  done
  return 0
}

wait_window() {
  local w
  for _ in $(seq 200); do
    w=$(window_of "$1")
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.05
  done
  fail "window $1 never showed"
}

wait_gone() {
  for _ in $(seq 200); do
    [ -z "$(window_of "$1")" ] && return 0
    sleep 0.05
  done
  fail "window $1 still shown"
}

# Real pointer click at a point of a window's client area.
click_at() {
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# Waits for the program to end; its exit status must be 0.
wait_exit() {
  for _ in $(seq 200); do
    if ! kill -0 "$QPID" 2>/dev/null; then
      wait "$QPID" && QPID="" && return 0
      fail "quorvel exited with status $?"
    fi
    sleep 0.05
  done
  fail "quorvel still running after $1"
}

# Height of the selector's menu bar: the client area starts below it.
MENU_Y=12
menu_exit() {
  local sel=$1
  click_at "$sel" 20 "$MENU_Y"  # Gate
  sleep 0.3
  click_at "$sel" 30 $((MENU_Y + 30))  # Exit, the one item below it
}

# Radio button of gate k (0..3) in the selector; tops 112, 154, 196, 238
# below the menu bar.
choose_gate() {
  local sel=$1 k=$2
  click_at "$sel" 40 $((26 + 112 + 42 * k + 14))
}
