#!/usr/bin/env bash
# The "why" view as a screen reader meets it: the AT-SPI bus in this
# D-Bus session, the program started with --why on the X server with a
# window manager and its accessibility on, and atspi_why_client.py reads
# the explanation and hears it change; Exit pressed by the client must
# end the program with status 0.
# Run under xvfb.sh and dbus-run-session.
here=$(dirname "$0")
. "$here/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
start_atspi_bus

start_wm
env -u WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANGUAGE=en "$QUORVEL" --why \
  >"$WORK/quorvel.log" 2>&1 &
QPID=$!
wait_window fQuorvel >/dev/null
/usr/bin/python3 "$here/atspi_why_client.py" || fail "the AT-SPI client found faults"
wait_exit "Gate > Exit pressed through AT-SPI"
echo "PASS"
