#!/usr/bin/env bash
# Started where no window can be shown (no X server, no Wayland
# compositor, no framebuffer, no such platform plugin), the program prints
# one line that names the platform and the reason Qt gave, and ends with
# status 1: no crash, no core dump, no hang.
set -u
quorvel=${1:?path of quorvel}
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT

# check WHAT PLATFORM REASON [NAME=value...] [-- arguments...]: the one
# line must name "PLATFORM" and hold REASON, Qt's own words.
check() {
  local what=$1 platform=$2 reason=$3; shift 3
  local err status
  local -a settings=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  err=$(mktemp)
  timeout 60 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME "${settings[@]}" \
    "$quorvel" "$@" >/dev/null 2>"$err"
  status=$?
  if [ "$status" -eq 124 ]; then
    echo "FAIL ($what): still running after 60 s"; cat "$err"; exit 1
  fi
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($what): exit status $status, expected 1"; cat "$err"; exit 1
  fi
  if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "^quorvel: cannot open a display on the \"$platform\" platform: " "$err" ||
     ! grep -qF -- "$reason" "$err"; then
    echo "FAIL ($what): expected one line naming \"$platform\" and Qt's reason \"$reason\", got:"; cat "$err"; exit 1
  fi
  echo "ok ($what): status $status: $(cat "$err")"
  rm -f "$err"
}
check "DISPLAY not set" xcb "(DISPLAY is not set)" -u DISPLAY
check "no server at DISPLAY" xcb "could not connect to display :12345" DISPLAY=:12345 QT_QPA_PLATFORM=xcb
check "linuxfb without a framebuffer" linuxfb "/dev/quorvel-no-framebuffer" \
  QT_QPA_PLATFORM=linuxfb:fb=/dev/quorvel-no-framebuffer XDG_RUNTIME_DIR="$runtime"
check "wayland without a compositor" wayland "(WAYLAND_DISPLAY=quorvel-no-compositor-$$)" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quorvel-no-compositor-$$ XDG_RUNTIME_DIR="$runtime"
check "no such platform plugin" quorvel-no-such-platform "Could not find the Qt platform plugin" \
  QT_QPA_PLATFORM=quorvel-no-such-platform XDG_RUNTIME_DIR="$runtime"
check "-platform on the command line" linuxfb "/dev/quorvel-no-framebuffer" \
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" -- -platform linuxfb:fb=/dev/quorvel-no-framebuffer
echo PASS
