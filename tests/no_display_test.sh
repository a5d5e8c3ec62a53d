#!/usr/bin/env bash
# Started where no display can be opened, the program prints one clear
# line and ends with a failure status: no crash, no core dump.
set -u
quorvel=${1:?path of quorvel}
check() {
  local what=$1; shift
  local err status
  err=$(mktemp)
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$quorvel" >/dev/null 2>"$err"
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "FAIL ($what): exit status $status"; cat "$err"; exit 1
  fi
  if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "cannot open a display" "$err"; then
    echo "FAIL ($what): expected one line about the display, got:"; cat "$err"; exit 1
  fi
  echo "ok ($what): status $status: $(cat "$err")"
  rm -f "$err"
}
check "DISPLAY not set" -u DISPLAY
check "no server at DISPLAY" DISPLAY=:12345
echo PASS
