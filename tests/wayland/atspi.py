#!/usr/bin/python3
"""Acts on the running program through the accessibility bus, as a screen
reader does: the one way to give a program input under a headless Wayland
compositor, which has no input devices.

  atspi.py choose CAPTION     checks the radio button with that caption
  atspi.py press PREFIX       presses the button (in a shown window) whose
                              name starts with PREFIX
"""
import sys
import time

import pyatspi


def program():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "quorvel":
                return app
        time.sleep(0.05)
    sys.exit("quorvel is not on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def do(node, names):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            action.doAction(i)
            return
    sys.exit("no %s action on %r" % ("/".join(names), node.name))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main():
    command, arg = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else ""
    app = program()
    for _ in range(100):
        for node in walk(app):
            role = node.getRole()
            if command == "choose" and role == pyatspi.ROLE_RADIO_BUTTON and node.name == arg:
                do(node, ("click", "press", "toggle"))
                return
            if (command == "press" and role == pyatspi.ROLE_PUSH_BUTTON and node.name.startswith(arg)
                    and showing(node)):
                do(node, ("press", "click"))
                return
        time.sleep(0.05)
    sys.exit("nothing to %s named %r" % (command, arg))


main()
