# What the AT-SPI clients of tests/x11 share: delivering the bus's events,
# walking the accessibility tree, waiting for what it shows, and finding
# the program and its windows on the bus.
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402


def pump(seconds=0.0):
    """Delivers the AT-SPI events that have arrived, for a while."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def children(o):
    return [o.getChildAtIndex(i) for i in range(o.childCount)]


def descendants(o):
    """Every object below o; a child gone while it is walked is left out."""
    for c in children(o):
        if c is None:
            continue
        yield c
        yield from descendants(c)


def the_app():
    """The program on the accessibility bus, or None."""
    for a in children(pyatspi.Registry.getDesktop(0)):
        if a is not None and a.name == "quorvel":
            return a
    return None


def poll(probe, tries):
    """Calls probe() until it gives something true, delivering the bus's
    events between tries; what it gave, or None after tries calls."""
    for _ in range(tries):
        got = probe()
        if got:
            return got
        pump(0.05)
    return None


def find(o, role, name=None):
    """The first object below o of that role (and name), or None."""
    for d in descendants(o):
        if d.getRoleName() == role and (name is None or d.name == name):
            return d
    return None
