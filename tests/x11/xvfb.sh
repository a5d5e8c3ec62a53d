#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, as xvfb-run does, but
# safe when many start at the same moment on one machine: the server
# itself takes a free display number (-displayfd) instead of the caller
# guessing one, so two servers never share a display and a client never
# reaches another test's server. Access needs a fresh random cookie.
# The server does not reset when its last client leaves (-noreset):
# without that, under load, about one run in four had the window manager
# refused by a fresh server, most likely because a client that came and
# went before it (even one turned away for want of the cookie) made the
# server reset.
# The command's exit status is this script's. When the command fails, the
# server's messages follow its own (unless -e sends them to a file of the
# caller's).
# Usage: xvfb.sh [-e SERVER_LOG] [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENT]...
set -euo pipefail

log=""
server_args=()
while [ $# -gt 0 ]; do
  case $1 in
    -e) log=${2:?-e needs a file}; shift 2 ;;
    -s) read -r -a extra <<<"${2:?-s needs server arguments}"; server_args+=("${extra[@]}"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [-e SERVER_LOG] [-s \"SERVER ARGUMENTS\"] COMMAND [ARGUMENT]..." >&2; exit 2; }

dir=$(mktemp -d)
own_log=""
[ -n "$log" ] || { log=$dir/server.log; own_log=1; }
xpid=""
stop_server() {
  if [ -n "$xpid" ]; then
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server accepts every cookie of the file it is given, whatever
# display an entry names; the client's entry is added once the number is
# known.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY=$dir/Xauthority
xauth -q -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null

# The server writes its display number to the pipe once it accepts
# clients; if it fails first, the pipe closes with nothing in it.
mkfifo "$dir/displayfd"
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$XAUTHORITY" "${server_args[@]}" 3>"$dir/displayfd" 2>"$log" &
xpid=$!
number=""
read -r number <"$dir/displayfd" || true
if ! [[ $number =~ ^[0-9]+$ ]]; then
  cat "$log" >&2
  echo "xvfb.sh: Xvfb did not start (server arguments: ${server_args[*]})" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
export DISPLAY=:$number

# The server is ours once it lets a client in with the cookie; the first
# try can come too early, so it is repeated for a while.
end=$((${EPOCHREALTIME/[.,]/} + 30000000))
until xdpyinfo >"$dir/xdpyinfo.log" 2>&1; do
  if [ "${EPOCHREALTIME/[.,]/}" -ge "$end" ] || ! kill -0 "$xpid" 2>/dev/null; then
    cat "$dir/xdpyinfo.log" "$log" >&2
    echo "xvfb.sh: the X server on :$number lets no client in" >&2
    exit 1
  fi
  sleep 0.05
done

rc=0
"$@" || rc=$?
if [ "$rc" != 0 ]; then
  kill -0 "$xpid" 2>/dev/null || echo "xvfb.sh: the X server on :$number had ended" >&2
  if [ -n "$own_log" ] && [ -s "$log" ]; then
    echo "xvfb.sh: messages of the X server on :$number:" >&2
    cat "$log" >&2
  fi
fi
exit "$rc"
