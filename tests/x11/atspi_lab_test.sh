#!/usr/bin/env bash
# The lab as a screen reader meets it: the AT-SPI bus in this D-Bus
# session, the program started with --lab on the X server with a window
# manager and its accessibility on, in the language LAB_LANGUAGE (English
# when unset), and atspi_lab_client.py hears each slider's value with its
# unit and a move of one.
# Run under xvfb.sh and dbus-run-session.
here=$(dirname "$0")
. "$here/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
start_atspi_bus

start_wm
env -u WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANGUAGE="${LAB_LANGUAGE:-en}" \
  "$QUORVEL" --lab >"$WORK/quorvel.log" 2>&1 &
QPID=$!
# The client waits for the lab window itself, by its title in the language.
/usr/bin/python3 "$here/atspi_lab_client.py" || fail "the AT-SPI client found faults"
echo "PASS"
