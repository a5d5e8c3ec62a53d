#!/usr/bin/env bash
# The real program as a screen reader meets it: inside this D-Bus session
# the AT-SPI bus is started, the program runs on the X server with a
# window manager and its accessibility on, and a Python client
# (atspi_client.py, with pyatspi) walks and works it; Gate > Exit pressed
# by the client must end the program with status 0. QUORVEL_LANG=de (with
# LANGUAGE=de for the program) runs it all in that language.
# Run under xvfb-run and dbus-run-session.
here=$(dirname "$0")
. "$here/lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
start_atspi_bus

# In another language (QUORVEL_LANG, with LANGUAGE set to match) the
# windows carry their translated caption.
if [ -n "${QUORVEL_LANG:-}" ]; then
  export QUORVEL_TS="$SRC_DIR/translations/quorvel_$QUORVEL_LANG.ts"
  TITLE=$(/usr/bin/python3 - "$QUORVEL_TS" <<'PY'
import sys, xml.etree.ElementTree as ET
for c in ET.parse(sys.argv[1]).getroot().iter("context"):
    for m in c.iter("message"):
        if c.findtext("name") == "TfQuorvel" and m.findtext("source") == "MOSFET logic gates":
            print(m.findtext("translation"))
PY
)
  [ -n "$TITLE" ] || fail "no caption for $QUORVEL_LANG"
fi

start_wm
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
start_quorvel
# The Debian interpreter: pyatspi and its GObject bindings are Debian's.
/usr/bin/python3 "$here/atspi_client.py" "$BOXES" || fail "the AT-SPI client found faults"
wait_exit "Gate > Exit pressed through AT-SPI"
echo "PASS"
