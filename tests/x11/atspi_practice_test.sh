#!/usr/bin/env bash
# Practice read by a screen reader: the program with --practice, a gate
# chosen, and atspi_practice.py reads an answer's question, the
# answer it gives through the object's action, and the marks after Check.
# QUORVEL_LANG=de (with LANGUAGE=de) runs it in German. Run under
# xvfb.sh and dbus-run-session.
here=$(dirname "$0")
. "$here/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
start_atspi_bus
[ -z "${QUORVEL_LANG:-}" ] || export QUORVEL_TS="$SRC_DIR/translations/quorvel_$QUORVEL_LANG.ts"
if [ -n "${QUORVEL_LANG:-}" ]; then
  TITLE=$(/usr/bin/python3 - "$QUORVEL_TS" <<'PY'
import sys, xml.etree.ElementTree as ET
for c in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in c.iter("message"):
        if c.findtext("name") == "TfQuorvel" and m.findtext("source") == "MOSFET logic gates":
            print(m.findtext("translation"))
PY
)
fi

start_wm
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$QUORVEL" --practice \
  >"$WORK/quorvel.log" 2>&1 &
QPID=$!
selector=$(wait_window fQuorvel)
wait_active "$selector"
# The gate the selector's focus is on, by Space.
xdotool key space
gate_shown() { for r in "${ROLES[@]}"; do [ -n "$(window_of "$r")" ] && { FOUND=$(window_of "$r"); return 0; }; done; return 1; }
poll gate_shown || fail "Space showed no gate window"
wait_active "$FOUND"
/usr/bin/python3 "$here/atspi_practice.py" act || fail "the AT-SPI client found faults"
xdotool key ctrl+q
wait_exit "Ctrl+Q"
echo "PASS"
