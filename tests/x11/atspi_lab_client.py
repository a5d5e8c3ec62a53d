#!/usr/bin/python3
# A screen-reader client against the program started with --lab: over
# AT-SPI it finds the lab window and each slider by its spoken name, hears
# each value with its unit (the slider's description), moves the slider
# of input A through the Value interface as assistive technology does and
# hears the new value, and finds the schematic and both plots named.
# The names are the language's: LAB_LANGUAGE picks the expected set.
# Usage: atspi_lab_client.py
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402, F401
import pyatspi  # noqa: E402, F401
from atspi_common import descendants, poll, the_app  # noqa: E402

TEXTS = {
    "en": {
        "title": "Lab: MOSFET and resistor NAND gate",
        "a": "Voltage of input A", "r1": "Pull-up resistor R1", "load": "Load capacitance C_L",
        "a_value": "5.00 volts", "a_moved": "2.50 volts", "r1_value": "10.0 kilohms", "load_value": "10 picofarads",
        "named": ["Schematic at these inputs", "Transfer curve and supply current", "Step response"],
    },
    "de": {
        "title": "Labor: NAND-Gatter mit MOSFETs und Widerstand",
        "a": "Spannung an Eingang A", "r1": "Pull-up-Widerstand R1", "load": "Lastkapazität C_L",
        "a_value": "5,00 Volt", "a_moved": "2,50 Volt", "r1_value": "10,0 Kiloohm", "load_value": "10 Pikofarad",
        "named": ["Schaltplan bei diesen Eingängen", "Kennlinie und Strom der Versorgung", "Sprungantwort"],
    },
    "zh_CN": {
        "title": "实验室：MOSFET 和电阻构成的与非门",
        "a": "输入 A 的电压", "r1": "上拉电阻 R1", "load": "负载电容 C_L",
        "a_value": "5.00 伏", "a_moved": "2.50 伏", "r1_value": "10.0 千欧", "load_value": "10 皮法",
        "named": ["这些输入下的电路图", "传输特性曲线和电源电流", "阶跃响应"],
    },
}
T = TEXTS[os.environ.get("LAB_LANGUAGE") or "en"]
failures = []


def check(cond, msg):
    if not cond:
        print("FAIL: " + msg, file=sys.stderr)
        failures.append(msg)
    return cond


def lab():
    app = the_app()
    if app is None:
        return None
    for w in [app.getChildAtIndex(i) for i in range(app.childCount)]:
        if w is not None and w.name == T["title"]:
            return w
    return None


window = poll(lab, 400)
if not check(window is not None, "no window %r on the bus" % T["title"]):
    sys.exit(1)


def slider(name):
    for d in descendants(window):
        if d.getRoleName() == "slider" and d.name == name:
            return d
    return None


for key, value in (("a", "a_value"), ("r1", "r1_value"), ("load", "load_value")):
    s = poll(lambda: slider(T[key]), 200)
    if check(s is not None, "no slider %r" % T[key]):
        check(s.description == T[value], "slider %r says %r, not %r" % (T[key], s.description, T[value]))

a = slider(T["a"])
if a is not None:
    v = a.queryValue()
    check(v.maximumValue == 500 and v.currentValue == 500, "slider A runs %s..%s at %s" % (
        v.minimumValue, v.maximumValue, v.currentValue))
    v.currentValue = 250
    heard = poll(lambda: slider(T["a"]).description == T["a_moved"], 200)
    check(heard, "after the move slider A says %r, not %r" % (slider(T["a"]).description, T["a_moved"]))

names = {d.name for d in descendants(window)}
for n in T["named"]:
    check(n in names, "nothing named %r in the lab" % n)

sys.exit(1 if failures else 0)
