#!/usr/bin/python3
# Practice as a screen reader meets it, over AT-SPI (pyatspi), in the gate
# window that is showing.
#   atspi_practice.py panel   prints "role<TAB>name<TAB>x y w h" for every
#                             object of the practice: the answers on the
#                             schematic and the panel's questions, marks
#                             and lines
#   atspi_practice.py act     answers the CMOS NAND gate at rest through
#                             the objects' actions and checks what a
#                             screen reader reads: a question, the answer
#                             given, and the marks after Check
# With QUORVEL_LANG and QUORVEL_TS, names are expected in that language.
import os
import re
import sys
import xml.etree.ElementTree as ET

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402
from atspi_common import children, descendants, poll, showing, the_app  # noqa: E402

LANG = os.environ.get("QUORVEL_LANG", "")
TRANSLATIONS = {}
if LANG:
    root = ET.parse(os.environ["QUORVEL_TS"]).getroot()
    TRANSLATIONS = {(c.findtext("name"), m.findtext("source")): m.findtext("translation")
                    for c in root.iter("context") for m in c.iter("message")}


def tr(source, context="TGatePractice"):
    return TRANSLATIONS.get((context, source)) or source


def wait_for(what, probe, tries=200):
    got = poll(probe, tries)
    if got:
        return got
    sys.exit("FAIL: never: " + what)


app = wait_for("the program on the accessibility bus", the_app)
app.set_cache_mask(Atspi.Cache.NONE)


def gate_frame():
    """The showing frame that holds the practice panel."""
    for f in children(app):
        if f is not None and showing(f):
            for d in descendants(f):
                if d.name == tr("Practice questions"):
                    return f
    return None


QUESTION = re.compile("^" + re.escape(tr("%1, on or off? Your answer: %2")).replace("%1", ".+").replace("%2", ".*") + "$")


def in_panel(o, frame):
    p = o.parent
    while p is not None and p != frame:
        if p.name == tr("Practice questions"):
            return True
        p = p.parent
    return False


def practice_objects(frame):
    """The answers on the schematic and everything in the panel, showing."""
    return [d for d in descendants(frame)
            if showing(d) and (in_panel(d, frame) or QUESTION.match(d.name or ""))]


def extents(o):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def press(o, action="Press"):
    a = o.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if action not in names:
        sys.exit("FAIL: %s %r has no action %s (has %s)" % (o.getRoleName(), o.name, action, names))
    a.doAction(names.index(action))


def find_named(frame, name):
    return wait_for("an object named %r" % name,
                    lambda: next((d for d in descendants(frame) if d.name == name and showing(d)), None))


if sys.argv[1] == "panel":
    frame = wait_for("a gate window with practice", gate_frame)
    for o in practice_objects(frame):
        print("%s\t%s\t%d %d %d %d" % ((o.getRoleName(), (o.name or "").replace("\n", " ")) + extents(o)))
    sys.exit(0)

# act: the gate window showing, at rest (both switches open): M1 off, no
# current, the output high, in every gate.
failures = []


def check(cond, msg):
    if not cond:
        print("FAIL: " + msg, file=sys.stderr)
        failures.append(msg)


frame = wait_for("a gate window with practice", gate_frame)
m1 = "M\u2081"
question = tr("%1, on or off? Your answer: %2")
answer_box = find_named(frame, question.replace("%1", m1).replace("%2", "?"))
check(answer_box.getRoleName() == "push button", "M1's answer is a %s" % answer_box.getRoleName())
print("question read: %s" % answer_box.name)
press(answer_box)
# Said in whole words, as the window says its transistors' states.
on = tr("conducts")
answered = find_named(frame, question.replace("%1", m1).replace("%2", on))
print("answer read: %s" % answered.name)
# The current and the output by their choices' names.
none = find_named(frame, "%s %s" % (tr("Current from +5V to 0V?"), tr("none")))
check(none.getRoleName() == "radio button", "the current's choice is a %s" % none.getRoleName())
# A screen reader toggles a radio button.
press(none, "Toggle")
high = find_named(frame, "%s %s" % (tr("Output?"), tr("high")))
press(high, "Toggle")
check_button = find_named(frame, tr("Check"))
check(check_button.queryAction() is not None, "Check has an action")
press(check_button)
mark = tr("%1: %2, %3")
for q, a, m in ((m1, on, tr("wrong")), (tr("Current"), tr("none"), tr("right")), (tr("Output"), tr("high"), tr("right")),
                ("M\u2082", "?", tr("not answered"))):
    name = mark.replace("%1", q).replace("%2", a).replace("%3", m)
    o = find_named(frame, name)
    check(o.getRoleName() == "label", "the mark %r is a %s" % (name, o.getRoleName()))
    print("mark read: %s" % o.name)
transistors = sum(1 for d in descendants(frame) if QUESTION.match(d.name or "")) or 2
tally = tr("This round: %1 of %2 right").replace("%1", "2").replace("%2", str(transistors + 2))
find_named(frame, tally)
print("tally read: %s" % tally)
# The true state is told again: M1 off, as the window shows it.
find_named(frame, "%s %s" % (m1, tr("does not conduct", "TGateForm")))
if failures:
    sys.exit(1)
print("AT-SPI: practice question, answer and marks read")
