#!/usr/bin/python3
# A screen-reader client against the program started with --why: over
# AT-SPI it finds Gate > Show why checked, opens the CMOS NAND window by
# its radio button, reads the schematic's description (the numbered
# explanation: at rest both P-channel MOSFETs conduct), presses switch A
# and hears the description change to the new state's explanation; the
# panel's description holds its texts; pressing Show why turns the view
# off (the schematic is gone from the window) and Exit ends the program.
# Usage: atspi_why_client.py
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402
from atspi_common import children, descendants, find, poll, pump, showing, the_app  # noqa: E402

failures = []


def fail(msg):
    print("FAIL: " + msg, file=sys.stderr)
    failures.append(msg)


def check(cond, msg):
    if not cond:
        fail(msg)
    return cond


def wait_for(what, probe, tries=200):
    got = poll(probe, tries)
    if got:
        return got
    fail("never: " + what)
    return None


def find_named(o, name):
    for d in descendants(o):
        if d.name == name:
            return d
    return None


def press(o, action):
    a = o.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if not check(action in names, "%r has no action %s (has %s)" % (o.name, action, names)):
        return False
    return a.doAction(names.index(action))


descriptions = []


def on_event(e):
    if e.source is not None and e.source.name == "Schematic":
        descriptions.append(e.source.description)


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")


app = wait_for("the program on the accessibility bus", the_app)
if app is None:
    sys.exit(1)
app.set_cache_mask(Atspi.Cache.NONE)


def frame_named(name):
    for f in children(app):
        if f is not None and f.name == name:
            return f
    return None


selector = wait_for("the selector", lambda: frame_named("MOSFET logic gates"))
why_item = find(selector, "check menu item", "Show why (V)") or find(selector, "menu item", "Show why (V)")
exit_item = find(selector, "menu item", "Exit")
check(why_item is not None and exit_item is not None, "menu items Show why and Exit")
if why_item is not None:
    # Qt's bridge tells a checked item, not whether it can be checked.
    check(why_item.getState().contains(pyatspi.STATE_CHECKED), "Show why is checked after --why")

radio = find(selector, "radio button", "MOSFET (CMOS) NAND gate")
if check(radio is not None, "the CMOS NAND radio button"):
    press(radio, "Toggle")
frame = wait_for("the CMOS NAND window showing",
                 lambda: (lambda f: f if f is not None and showing(f) else None)(frame_named("MOSFET (CMOS) NAND gate")))
if frame is None:
    sys.exit(1)
schematic = wait_for("the schematic in the window", lambda: find_named(frame, "Schematic"))
if schematic is not None:
    text = schematic.description
    check(text.startswith("1. Switch A is open: A\u00a0=\u00a00.00\u00a0V; switch B is open: B\u00a0=\u00a00.00\u00a0V"),
          "the explanation at rest begins %r" % text[:80])
    for m in ("M₃ (P channel): V_SG\u00a0=\u00a05.00\u00a0V ≥ 1\u00a0V: on", "M₄ (P channel): V_SG\u00a0=\u00a05.00\u00a0V ≥ 1\u00a0V: on",
              "Out\u00a0=\u00a05.00\u00a0V: high", "The output lamp is lit."):
        check(m in text, "the explanation at rest says %r: %r" % (m, text))
    # The panel beside it: named, its texts its description.
    panel = find_named(frame, "Why")
    if check(panel is not None, "the panel named Why"):
        for m in ("Why the output is high", "No current: no path from +5V to 0V", "Power from the supply: 0\u00a0W", text):
            check(m in panel.description, "the panel's description holds %r: %r" % (m, panel.description))

    pump(0.2)
    descriptions.clear()
    switch = find(frame, "push button", "Switch A, open")
    if check(switch is not None, "switch A as a button"):
        press(switch, "Press")
        changed = wait_for("a description change of the schematic",
                           lambda: [d for d in descriptions if "A\u00a0=\u00a05.00\u00a0V" in d])
        if changed:
            check("M₃ (P channel): V_SG\u00a0=\u00a00.00\u00a0V < 1\u00a0V: off" in changed[-1],
                  "the changed explanation says M₃ is off: %r" % changed[-1])
        # A = 1, B = 0: M₁ on its threshold, switched on by its gate.
        check("M₁ (N channel): switched on by its gate" in schematic.description, "the description read again")

# Show why pressed: the view is gone from the window.
if why_item is not None:
    press(why_item, "Press")
    wait_for("the schematic gone with the view off",
             lambda: find_named(frame, "Schematic") is None or not showing(find_named(frame, "Schematic")))
if exit_item is not None:
    press(exit_item, "Press")
if failures:
    print("%d failures" % len(failures), file=sys.stderr)
    sys.exit(1)
print("AT-SPI: the why view read and heard")
