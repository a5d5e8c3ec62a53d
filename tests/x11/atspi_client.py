#!/usr/bin/python3
# A screen-reader client against the running program: it walks the
# accessibility tree over AT-SPI as Orca does, chooses every gate by its
# radio button, presses the switch buttons through their action through
# all four input states, and checks each name against the gate's truth
# table (read from the tree) and against the pixels on the screen under
# the object's extents. It opens About through its menu item, which must
# answer at once, dismisses the box, and ends the program with Gate >
# Exit. With QUORVEL_LANG set (de, fr ...), the program runs in that
# language and every name is expected as the .ts file QUORVEL_TS has it.
# Usage: atspi_client.py LAYOUT_BOXES (what tools/layoutboxes.cpp
# prints: where the controls of each window are designed to be)
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402
from atspi_common import children, descendants, find, poll, pump, showing, the_app  # noqa: E402
import xml.etree.ElementTree as ET  # noqa: E402

BOXES = sys.argv[1]
LANG = os.environ.get("QUORVEL_LANG", "")


def read_translations(lang):
    """{(context, source, disambiguation): translation} of the program's .ts for lang."""
    if not lang:
        return {}
    root = ET.parse(os.environ["QUORVEL_TS"]).getroot()
    return {(c.findtext("name"), m.findtext("source"), m.findtext("comment")): m.findtext("translation")
            for c in root.iter("context") for m in c.iter("message")}


TRANSLATIONS = read_translations(LANG)


def tr(context, source, disambiguation=None):
    """A text of the program as the user reads or hears it in LANG."""
    return TRANSLATIONS.get((context, source, disambiguation)) or source


def title_name(title):
    """A gate window's name: its title without the full stop."""
    return title.strip()[:-1] if title.strip().endswith(".") else title.strip()


with open(BOXES, encoding="utf-8") as f:
    BOX_LINES = [line.split() for line in f]
# The gate windows as the program has them, in the selector's order:
# (role, logic, transistors) from the tool's gate lines.
GATE_FACTS = [(g[2], g[4], int(g[5])) for g in sorted((g for g in BOX_LINES if g[0] == "gate"), key=lambda g: int(g[1]))]
if not GATE_FACTS:
    sys.exit("no gate in the layout boxes")

SELECTOR = tr("TfQuorvel", "MOSFET logic gates")
# The radio buttons' names (without their leading blank), in the selector's
# order, and the window each opens, named by the title of its gate (the
# texts the user reads), with the logic and transistors of that window.
TITLES = ("MOSFET and resistor NAND gate", "MOSFET and resistor NOR gate", "MOSFET (CMOS) NAND gate",
          "MOSFET (CMOS) NOR gate")
if len(TITLES) != len(GATE_FACTS):
    sys.exit("%d gates in the layout boxes, %d titles here" % (len(GATE_FACTS), len(TITLES)))
GATES = [(tr("TfQuorvel", " " + t).strip(), title_name(tr("TGateForm", t + ".")), logic, n)
         for t, (_, logic, n) in zip(TITLES, GATE_FACTS)]
# Every name a switch, lamp or transistor can have: (name) -> (what, state).
STATES = {}
for letter in "AB":
    for state in ("closed", "open"):
        STATES[tr("TGateForm", "Switch %1, %2").replace("%1", letter).replace("%2", tr("TGateForm", state))] = (
            "Switch " + letter, state)
for lamp in ("Lamp A", "Lamp B", "Output lamp"):
    for state in ("lit", "dark"):
        STATES["%s, %s" % (tr("TGateForm", lamp), tr("TGateForm", state))] = (lamp, state)
# A transistor's state is heard in whole words, not as its box shows it.
for k in range(1, 5):
    for state, spoken in (("on", "conducts"), ("off", "does not conduct")):
        STATES["M%s %s" % (chr(0x2080 + k), tr("TGateForm", spoken))] = ("M" + chr(0x2080 + k), state)
LAMP_NAMES = tuple(tr("TGateForm", lamp) for lamp in ("Lamp A", "Lamp B", "Output lamp"))
# The X window roles of the gate windows, in the same order.
GATE_ROLES = [role for role, _, _ in GATE_FACTS]
failures = []


def fail(msg):
    print("FAIL: " + msg, file=sys.stderr)
    failures.append(msg)


def check(cond, msg):
    if not cond:
        fail(msg)
    return cond


def settle(o):
    """Delivers every event the program sent before now: it answers a call
    on its bus connection after the events it sent there before, so once
    the answer to one call is in, those events are here."""
    o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pump()


def wait_for(what, probe, tries=150):
    """Polls probe() until it gives something true; fails with what."""
    got = poll(probe, tries)
    if got:
        return got
    fail("never: " + what)
    return None


def extents(o):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def press(o, action):
    a = o.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    if not check(action in names, "%s %r has no action %s (has %s)" % (o.getRoleName(), o.name, action, names)):
        return False
    return a.doAction(names.index(action))


# --- the screen --------------------------------------------------------


class Screen:
    """One screenshot of the whole X screen, read as RGB pixels."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.w, self.h = int(m.group(1)), int(m.group(2))
        self.px = data[m.end():]

    def at(self, x, y):
        i = 3 * (y * self.w + x)
        return tuple(self.px[i:i + 3])

    def box(self, x, y, w, h):
        return [self.at(i, j) for j in range(y, y + h) for i in range(x, x + w)]


YELLOW, GREEN, RED, BLACK = (255, 255, 0), (0, 255, 0), (255, 0, 0), (0, 0, 0)


def lamp_shown(screen, o):
    """lit (solid yellow) or dark (yellow hatched) under the lamp's centre."""
    x, y, w, h = extents(o)
    patch = screen.box(x + w // 2 - 4, y + h // 2 - 4, 9, 9)
    yellow = sum(p == YELLOW for p in patch)
    if yellow == len(patch):
        return "lit"
    return "dark" if yellow > 0 else "none"


def status_shown(screen, o):
    """on (green text), off (red text) under the status label."""
    pix = screen.box(*extents(o))
    green, red = GREEN in pix, RED in pix
    if green and not red:
        return "on"
    if red and not green:
        return "off"
    return "both" if green else "none"


# --- the layouts, for where a switch's handle lies --------------------

def layout_of(role):
    """{control: (left, top, width, height)} of the window of that role."""
    boxes = {w[2]: tuple(int(v) for v in w[4:8]) for w in BOX_LINES if w[0] == "control" and w[1] == role}
    if not boxes:
        sys.exit("no window %s in the layout boxes" % role)
    return boxes


def const(name):
    for w in BOX_LINES:
        if w[0] == "constant" and w[1] == name:
            return int(w[2])
    sys.exit("no constant %s in the layout boxes" % name)


TRAVEL, MARGIN = const("SwitchTravel"), const("ClickAreaMargin")


def switch_shown(screen, frame, layout, k):
    """open or closed, from where the handle is drawn."""
    fx, fy, _, _ = extents(frame)
    x, y, _, h = layout["shSwitch%dV" % k]
    top_open = screen.at(fx + x + 1, fy + y + 1) == BLACK
    bottom_closed = screen.at(fx + x + 1, fy + y + h + TRAVEL - 2) == BLACK
    if top_open and not bottom_closed:
        return "open"
    if bottom_closed and not top_open:
        return "closed"
    return "?"


# --- events ------------------------------------------------------------

events = {"description": [], "name": [], "showing": []}


def on_event(e):
    if e.type.startswith("object:state-changed:showing"):
        kind = "showing"
    else:
        kind = "description" if e.type.endswith("accessible-description") else "name"
    events[kind].append((e.source.name if e.source else None, e.detail1))


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description",
                                       "object:property-change:accessible-name",
                                       "object:state-changed:showing")


# --- the program -------------------------------------------------------


app = wait_for("the program on the accessibility bus", the_app)
if app is None:
    sys.exit(1)
# Ask the program every time instead of trusting a cache.
app.set_cache_mask(Atspi.Cache.NONE)


def frames():
    return [f for f in children(app) if f is not None]


def shown_frames():
    return sorted(f.name for f in frames() if showing(f))


def frame_named(name):
    for f in frames():
        if f.name == name:
            return f
    return None


# The selector: one frame, named, with the four radio buttons named as
# drawn but without the blank before each caption.
for f in frames():
    check(f.getRoleName() == "frame", "window %r has the role %s, not frame" % (f.name, f.getRoleName()))
check(shown_frames() == [SELECTOR], "at start the windows showing are %s" % shown_frames())
selector = frame_named(SELECTOR)
radios = [d for d in descendants(selector) if d.getRoleName() == "radio button"]
check([r.name for r in radios] == [g[0] for g in GATES],
      "radio buttons are named %s" % [r.name for r in radios])
menu_bar = find(selector, "menu bar")
check(menu_bar is not None and [c.name for c in children(menu_bar)] == [tr("TfQuorvel", "Gate"), tr("TfQuorvel", "Help")],
      "the menu bar holds Gate and Help")
exit_item = find(selector, "menu item", tr("TfQuorvel", "Exit"))
about_item = find(selector, "menu item", tr("TfQuorvel", "About"))
check(exit_item is not None and about_item is not None, "menu items Exit and About")
# Qt names the modifier in the user's language (Strg+Q in German).
for item, key in ((exit_item, re.escape("Ctrl+Q") if not LANG else r"[^+]+\+Q"), (about_item, "F1")):
    if item is not None:
        check(re.fullmatch(key, item.queryAction().getKeyBinding(0) or "") is not None,
              "menu item %s tells its key %r" % (item.name, item.queryAction().getKeyBinding(0)))


def truth_table(frame):
    """{(a, b): out} read from the window's table, and its cell names."""
    table = find(frame, "table")
    if not check(table is not None, "%s has a truth table" % frame.name):
        return {}, []
    t = table.queryTable()
    cells = [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]
    names = [n for row in cells for n in row]
    check(cells[0] == ["A", "B", tr("TGateForm", "  Out").strip()], "%s: truth table title row %s" % (frame.name, cells[0]))
    return {(int(r[0]), int(r[1])): int(r[2]) for r in cells[1:]}, names


def check_state(frame, layout, logic, mosfets, table, a, b, when):
    """Names and pixels of every switch, lamp and transistor for inputs a, b."""
    out = int(not (a and b)) if logic == "nand" else int(not (a or b))
    check(table.get((a, b)) == out, "%s: truth table gives %s for A=%d B=%d" % (frame.name, table.get((a, b)), a, b))
    word = lambda v, yes, no: yes if v else no  # noqa: E731
    want = {
        "Switch A": word(a, "closed", "open"), "Switch B": word(b, "closed", "open"),
        "Lamp A": word(a, "lit", "dark"), "Lamp B": word(b, "lit", "dark"),
        "Output lamp": word(table.get((a, b)), "lit", "dark"),
    }
    ons = [a, b, not a, not b]  # N-channel M1, M2 follow the inputs, P-channel M3, M4 invert them
    for k in range(1, mosfets + 1):
        want["M" + chr(0x2080 + k)] = word(ons[k - 1], "on", "off")

    def names_now():
        got = {}
        for d in descendants(frame):
            if d.name in STATES:
                what, state = STATES[d.name]
                got[what] = (state, d)
        return got

    got = wait_for("%s %s: names %s" % (frame.name, when, want),
                   lambda: (lambda g: g if {k: v[0] for k, v in g.items()} == want else None)(names_now()))
    if got is None:
        got = names_now()
        fail("%s %s: names %s, expected %s" % (frame.name, when, {k: v[0] for k, v in got.items()}, want))
        return
    # What the screen shows under each object agrees with its name.
    for _ in range(40):
        screen, wrong = Screen(), []
        for key, (value, o) in got.items():
            role = o.getRoleName()
            if key.startswith("Switch"):
                k = 1 if key.endswith("A") else 2
                shown = switch_shown(screen, frame, layout, k)
                fx, fy, _, _ = extents(frame)
                _, ay, _, _ = extents(o)
                lever_top = layout["shSwitch%dV" % k][1] + (TRAVEL if value == "closed" else 0)
                if ay - fy != lever_top - MARGIN:
                    wrong.append("%s's extents at y %d, its lever at %d" % (key, ay - fy, lever_top))
                if role != "push button":
                    wrong.append("%s has the role %s" % (key, role))
            elif key.startswith(("Lamp", "Output")):
                shown = lamp_shown(screen, o)
                if role != "image":
                    wrong.append("%s has the role %s" % (key, role))
            else:
                shown = status_shown(screen, o)
                if role != "label":
                    wrong.append("%s has the role %s" % (key, role))
            if shown != value:
                wrong.append("%s named %s, the screen shows %s" % (key, value, shown))
        if not wrong:
            return
        time.sleep(0.05)
    fail("%s %s: %s" % (frame.name, when, "; ".join(wrong)))


def check_tree(frame):
    """Every object of the window is named or is a container of text; the
    drawn decoration (wires, dots, lever parts, symbol pictures) is not
    there, and no name begins with a blank."""
    for d in descendants(frame):
        role = d.getRoleName()
        if d.name and d.name != d.name.strip():
            fail("%s: %s %r has blanks round its name" % (frame.name, role, d.name))
        if not d.name and role not in ("text", "table", "filler", "scroll bar", "panel", "table column header",
                                       "table row header"):
            fail("%s: an unnamed %s at %s" % (frame.name, role, extents(d)))
        # What is heard is whole words: no abbreviation ("pass.", "Табл.")
        # in the name of what the window shows; the title is a sentence.
        if role != "text" and d.name != frame.name + "." and re.search(r"[^\W\d_]\.(\s|$)", d.name or ""):
            fail("%s: %s %r is heard with an abbreviation" % (frame.name, role, d.name))
    heading = tr("TGateForm", "Truth table", "spoken")
    check(any(d.name == heading for d in descendants(frame)), "%s: no heading %r is heard" % (frame.name, heading))
    images = [d.name for d in children(frame) if d.getRoleName() == "image"]
    check(sorted(images) == sorted(n for n in images if n.startswith(LAMP_NAMES)) and len(images) == 3,
          "%s: the images are the three lamps, not %s" % (frame.name, images))


# Each gate chosen by its radio button, in an order that passes from a
# resistor gate to a CMOS one and back.
for index in (0, 2, 1, 3):
    radio_name, title, logic, mosfets = GATES[index]
    press(radios[index], "Toggle")
    frame = wait_for("the window %r showing" % title, lambda: (lambda f: f if f and showing(f) else None)(frame_named(title)))
    if frame is None:
        continue
    check(frame.getRoleName() == "frame", "%s has the role %s" % (title, frame.getRoleName()))
    wait_for("only the selector and %s showing (showing: %s)" % (title, shown_frames()),
             lambda: shown_frames() == sorted([SELECTOR, title]))
    layout = layout_of(GATE_ROLES[index])
    table, cell_names = truth_table(frame)
    for n in cell_names:
        check(n == n.strip() and n, "%s: truth-table cell %r" % (title, n))
    check_tree(frame)
    buttons = {STATES.get(d.name, (d.name,))[0]: d for d in descendants(frame) if d.getRoleName() == "push button"}
    check(sorted(buttons) == ["Switch A", "Switch B"], "%s: the buttons are %s" % (title, sorted(buttons)))
    for k, letter in ((1, "A"), (2, "B")):
        o = buttons.get("Switch " + letter)
        if o is not None:
            hint = tr("TGateForm", "Click to open/close the switch")
            check(o.description == tr("TGateForm", "%1, or press %2").replace("%1", hint).replace("%2", letter),
                  "%s: Switch %s described as %r" % (title, letter, o.description))
    check_state(frame, layout, logic, mosfets, table, 0, 0, "at rest")
    # Only what the presses below cause is counted.
    settle(frame)
    events["description"].clear()
    events["name"].clear()
    # A, B, A, B: every input state once, and back to rest.
    a = b = 0
    for letter in "ABAB":
        press(buttons["Switch " + letter], "Press")
        if letter == "A":
            a ^= 1
        else:
            b ^= 1
        check_state(frame, layout, logic, mosfets, table, a, b, "after pressing %s (A=%d B=%d)" % (letter, a, b))
    wait_for("%s: name-change events for the switches" % title,
             lambda: any(STATES.get(n, ("",))[0].startswith("Switch") for n, _ in events["name"]))
    check(events["description"] == [], "%s: description-changed events %s" % (title, events["description"]))
    # Minimised, the window is not showing.
    role = GATE_ROLES[index]
    caption = tr("TGateForm", "MOSFET logic gates")
    wids = [w for w in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                                      capture_output=True, text=True).stdout.split()
            if '"%s"' % role in subprocess.run(["xprop", "-id", w, "WM_WINDOW_ROLE"],
                                               capture_output=True, text=True).stdout]
    if check(len(wids) == 1, "one X window of role %s, found %s" % (role, wids)):
        subprocess.run(["xdotool", "windowminimize", "--sync", wids[0]], check=False)
    wait_for("%s not showing while minimised" % title, lambda: not showing(frame))
    wait_for("%s: told that it stopped showing" % title, lambda: (title, 0) in events["showing"])

# The hidden gate windows are not showing, only the last one chosen was
# minimised; choosing a gate again shows it.
check(shown_frames() == [SELECTOR], "with the last gate minimised the windows showing are %s" % shown_frames())

# About through its menu item: the call answers while the box is open.
if about_item is not None:
    try:
        press(about_item, "Press")
        answered = True
    except GLib.Error as e:
        answered = False
        fail("pressing About did not answer: %s" % e)
    about = tr("TfQuorvel", 'About "Quorvel"')
    box = wait_for("the About box", lambda: next((f for f in frames() if f.name == about and showing(f)), None))
    if box is not None:
        check(answered, "About answered before its box closed")
        texts = " ".join(d.name for d in descendants(box))
        check(tr("TfQuorvel", "Basic logic gates circuits:") in texts, "the About box reads %r" % texts)
        # Its one button, in Qt's own words for OK.
        buttons = [d for d in descendants(box) if d.getRoleName() == "push button"]
        ok = buttons[0] if len(buttons) == 1 else None
        if check(ok is not None, "the About box has one button, not %s" % [b.name for b in buttons]):
            press(ok, "Press")
        wait_for("the About box gone", lambda: not any(f.name == about and showing(f) for f in frames()))

# Exit through its menu item; the script around checks the exit status.
if exit_item is not None:
    try:
        press(exit_item, "Press")
    except GLib.Error as e:
        fail("pressing Exit did not answer: %s" % e)

if failures:
    print("%d failures" % len(failures), file=sys.stderr)
    sys.exit(1)
print("AT-SPI: every window, gate and input state checked")
