"""The program in a web page, in headless Chromium, against the Linux
build's pictures of the same states (quorvel --export).

  web_test.py CASE SITE QUORVEL LAYOUTBOXES

SITE is the site folder (build-web/site), QUORVEL the Linux program,
LAYOUTBOXES the tool that prints the designed boxes of every window and
control. Each CASE starts its own server and browser, so that the cases
run in parallel.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Site, wait_until  # noqa: E402
from servers import Apache, Nginx  # noqa: E402

SITE, QUORVEL, LAYOUTBOXES = sys.argv[2:5]
WORK = tempfile.mkdtemp(prefix="quorvel-web-test-")
GATES = {"resistor-nand": "fNand1", "resistor-nor": "fNor1", "cmos-nand": "fNand2", "cmos-nor": "fNor2"}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message)


# The designed boxes: windows (left, top, client width, height, menu bar)
# and controls (window, name) -> (left, top, width, height).
windows, controls = {}, {}
for line in subprocess.run([LAYOUTBOXES], capture_output=True, text=True, check=True).stdout.splitlines():
    f = line.split()
    if f[0] == "window":
        windows[f[1]] = tuple(map(int, f[2:7]))
    elif f[0] == "control":
        controls[(f[1], f[2])] = tuple(map(int, f[4:8]))

_exports = {}


def exported(name, language="en", scale=1):
    """The Linux build's picture NAME (cmos-nand-10, selector) in that
    language at that scale, as an array."""
    key = (language, scale)
    if key not in _exports:
        folder = os.path.join(WORK, f"export-{language}-{scale}")
        env = dict(os.environ, LANGUAGE=language, LANG="C.UTF-8")
        subprocess.run([QUORVEL, "--export", folder, "--scale", str(scale)], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _exports[key] = folder
    return np.asarray(Image.open(os.path.join(_exports[key], name + ".png")).convert("RGB"))


# The page draws text with Qt's own FreeType, the desktop with Debian's:
# where a glyph's edge blends to a grey the two may round it to
# neighbouring levels (seen in German and Chinese texts, never in
# English). A pixel counts as the same when no channel is more than one
# level (of 255) apart, and at most 0.1 % of a picture's pixels may be one
# level apart; every other pixel is exactly the desktop's.
def _same(region, picture):
    if region.shape != picture.shape:
        return False
    d = np.abs(region.astype(np.int16) - picture.astype(np.int16)).max(axis=2)
    return int(d.max(initial=0)) <= 1 and np.count_nonzero(d) <= picture.shape[0] * picture.shape[1] // 1000


def find(shot, picture, near, reach=60):
    """Where picture lies in the screenshot (the same, as above), with its
    top-left corner within reach of near (x, y), else None."""
    s = np.asarray(shot).astype(np.int16)
    p = picture.astype(np.int16)
    h, w = picture.shape[:2]
    x0, y0 = near
    corner = p[:24, :24]
    for y in range(max(0, y0 - reach), min(s.shape[0] - h, y0 + reach) + 1):
        for x in range(max(0, x0 - reach), min(s.shape[1] - w, x0 + reach) + 1):
            if np.abs(s[y:y + 24, x:x + 24] - corner).max() <= 1 and _same(s[y:y + h, x:x + w], p):
                return x, y
    return None


def differing(shot, picture, at):
    """Whether the screenshot at (x, y) is not the picture (as above)."""
    s = np.asarray(shot)
    h, w = picture.shape[:2]
    x, y = at
    return not _same(s[y:y + h, x:x + w], picture)


class Program:
    """The page in one tab, and where its windows were found on it (in
    CSS pixels: the program's logical pixels)."""

    def __init__(self, browser, site, query="", width=1400, height=1100, scale=1, language="en"):
        self.page = browser.new_page(width, height, scale)
        self.site, self.scale, self.language = site, scale, language
        self.places = {}
        self.page.navigate(site.url + query)
        self.page.wait_running()

    def picture(self, name):
        return exported(name, self.language, self.scale)

    def wait_for(self, name, window, what=None):
        """Waits until the window shows exactly the picture NAME; returns
        where its client area is (logical pixels)."""
        picture = self.picture(name)
        left, top = windows[window][:2]

        def shown():
            shot = self.page.screenshot()
            if window in self.places:
                at = tuple(v * self.scale for v in self.places[window])
                return None if differing(shot, picture, at) else at
            return find(shot, picture, (left * self.scale, top * self.scale), 60 * self.scale)
        try:
            at = wait_until(shown, 20, what or f"{window} to show {name}")
        except TimeoutError:
            where = os.path.join(WORK, "failed.png")
            self.page.screenshot().save(where)
            print(f"the page as it was: {where}")
            raise
        self.places[window] = (at[0] // self.scale, at[1] // self.scale)
        return self.places[window]

    def wait_active(self, window):
        """Waits until the window is the active one: Qt draws its title
        bar in the active colour (blue), the others grey."""
        x, y = self.places[window]
        # Right in the title bar, clear of the title and of a close box.
        x += windows[window][2] - 40

        def active():
            r, g, b = self.page.screenshot().getpixel((x * self.scale, (y - 10) * self.scale))
            return b > 150 and r < 100
        wait_until(active, 20, f"{window} to become the active window")

    def wait_box(self):
        """Waits until a box (About, Save picture) shows, active: a title
        bar in the active colour that is none of the program's windows'
        (a tall box, clamped to the page, may stand as high as they do)."""
        def box_shown():
            blue = np.all(np.asarray(self.page.screenshot()) == (0, 120, 215), axis=2)
            for window, (x, y) in self.places.items():
                # The window's title bar, above its client area.
                blue[max(0, (y - 25) * self.scale):y * self.scale,
                     x * self.scale:(x + windows[window][2]) * self.scale] = False
            return bool(blue.any())
        wait_until(box_shown, 20, "a box to show")

    def activate(self, window, dx, dy):
        """Clicks into the window at (dx, dy) of its client area and waits
        until it is active."""
        x, y = self.places[window]
        self.page.click(x + dx, y + dy)
        self.wait_active(window)

    def control_centre(self, window, name, dy=0):
        x, y = self.places[window]
        menu = windows[window][4]
        left, top, w, h = controls[(window, name)]
        return x + left + w // 2, y + menu + top + h // 2 + dy

    def click_switch(self, window, n, closed_before):
        # The click area follows the handle: 10 px lower while closed.
        self.page.click(*self.control_centre(window, f"imSwitch{n}", 5 if closed_before else -5))


def gate_states(program, gate, tap=False):
    """Opens each state of the gate's switches by clicks (or taps) and
    holds each to the Linux build's picture of it."""
    window = GATES[gate]
    program.wait_for(f"{gate}-00", window)
    act = program.page.tap if tap else program.page.click
    a = b = 0
    for n in (1, 2, 1, 2):
        closed = a if n == 1 else b
        x, y = program.control_centre(window, f"imSwitch{n}", 5 if closed else -5)
        act(x, y)
        if n == 1:
            a ^= 1
        else:
            b ^= 1
        program.wait_for(f"{gate}-{a}{b}", window)
        print(f"ok: {gate} {a}{b} {'tapped' if tap else 'clicked'}: pixel for pixel the desktop's export")


# ---------------------------------------------------------------------------
def case_pixels(site):
    """Every state of every gate, opened from the selector and from a link
    (?gate=), pixel for pixel the Linux build's --export; the selector too.
    In English the page fetches no font and no translation."""
    browser = open_browser()
    p = Program(browser, site)
    p.wait_for("selector", "fQuorvel", "the selector at its place, as exported")
    left, top = windows["fQuorvel"][:2]
    check(abs(p.places["fQuorvel"][0] - left) < 10, f"the selector at its designed place ({p.places['fQuorvel']})")
    check(p.page.eval("document.getElementById('progress').value") == 1
          and p.page.eval("getComputedStyle(document.getElementById('start')).display") == "none",
          "the progress bar went to its end, and the loading screen is gone")
    # Chosen in the selector: a click on its radio button.
    for i, gate in enumerate(GATES):
        p.page.click(*p.control_centre("fQuorvel", f"rbGate{i + 1}"))
        gate_states(p, gate, tap=(i == 1))
        if i == 0:
            # The title bar shows the program's icon (its dark blue square)
            # at the left, where Qt otherwise draws a logo of its own.
            x, y = p.places["fNand1"]
            bar = np.asarray(p.page.screenshot())[y - 22:y, x - 4:x + 22].astype(int)
            icon = np.count_nonzero(np.abs(bar - (29, 53, 87)).max(axis=2) <= 12)
            check(icon >= 20, f"the gate window's title bar shows the program's icon ({icon} px of its blue)")
    for gate in ("cmos-nand", "resistor-nor"):
        q = Program(browser, site, "?gate=" + gate)
        q.wait_for(f"{gate}-00", GATES[gate], f"?gate={gate} to open that gate at once")
        print(f"ok: ?gate={gate} opens it at once")
        q.page.close()
    extras = [u for u in browser.requests if "/fonts/" in u or "/i18n/" in u]
    check(not extras, f"in English nothing is fetched for another language ({extras})")


def case_keys(site):
    """Keys: Up, Down, Space in the selector; A and B in a gate window;
    F1; Ctrl+Q and the selector's close box leave a page that answers;
    every activation starts the gate afresh."""
    p = Program(open_browser(), site)
    sel = p.wait_for("selector", "fQuorvel")
    # The list has the focus from the start: Space chooses the gate that
    # has it (the first in the tab order, the resistor NOR), Down the next.
    p.page.key("Space")
    p.wait_for("resistor-nor-00", "fNor1", "Space to choose the gate with the focus")
    print("ok: Space chooses the gate that has the focus")
    # The gate window is active now; back to the selector by a click on an
    # empty part of it.
    p.activate("fQuorvel", 290, 60)
    p.page.key("Down")
    p.wait_for("cmos-nand-00", "fNand2", "Down to choose the gate below")
    print("ok: Down chooses the gate below")
    p.activate("fQuorvel", 290, 60)
    p.page.key("Up")
    p.wait_for("resistor-nor-00", "fNor1", "Up to choose the gate above")
    print("ok: Up chooses the gate above")
    p.wait_active("fNor1")
    # A and B work the switches in the active gate window.
    p.page.key("a")
    p.wait_for("resistor-nor-10", "fNor1", "A to close switch A")
    p.page.key("B")
    p.wait_for("resistor-nor-11", "fNor1", "B to close switch B")
    # (The release of Ctrl+A and the press of A that follows at once come
    # to the program at one moment: in a page that is no held key.)
    p.page.key("a", modifiers=2)
    p.page.key("a")
    p.wait_for("resistor-nor-01", "fNor1", "A to open switch A again, Ctrl+A doing nothing")
    print("ok: A and B work the switches, Ctrl+A does not")
    # A held key works its switch once, however often it repeats (an odd
    # number of repeats: every press counted would leave it as it was).
    p.page.key("a", repeats=5)
    p.page.key("b", repeats=3)
    p.wait_for("resistor-nor-10", "fNor1", "A and B held to close A and open B, once each")
    print("ok: a held key works its switch once")
    # Every activation resets: a click into the selector and back.
    p.activate("fQuorvel", 290, 60)
    p.activate("fNor1", 5, 5)
    p.wait_for("resistor-nor-00", "fNor1", "the gate window to start afresh when it is active again")
    print("ok: the gate window starts afresh on every activation")
    # F1: the About box, opened over the window; Enter closes it.
    p.page.key("F1")
    p.wait_box()
    p.page.key("Enter")
    p.wait_for("resistor-nor-00", "fNor1", "Enter to close the About box")
    print("ok: F1 opens the About box, Enter closes it")
    # Gate > Exit does nothing in a page (it is disabled), nor Ctrl+Q, nor
    # the selector's close box: the program keeps answering.
    p.page.key("q", modifiers=2)
    # The selector has no close box in a page: no dark cross at the right
    # of its title bar, and a click there does nothing.
    right = sel[0] + windows["fQuorvel"][2]
    bar = np.asarray(p.page.screenshot())[sel[1] - 20:sel[1] - 4, right - 24:right - 2]
    check(int(bar.max(axis=2).min()) > 100, "the selector has no close box")
    p.page.click(right - 10, sel[1] - 14)
    p.page.click(*p.control_centre("fQuorvel", "rbGate4"))
    p.wait_for("cmos-nor-00", "fNor2", "the program to answer after Ctrl+Q and the close box")
    p.wait_active("fNor2")
    p.page.key("b")
    p.wait_for("cmos-nor-01", "fNor2", "B after Ctrl+Q")
    print("ok: Ctrl+Q and a click where a close box would be leave a page that answers")
    # Tab stays in the program: the canvas keeps the keyboard, and A still
    # works the switch.
    p.page.key("Tab")
    check(p.page.eval("document.activeElement === document.getElementById('screen')"),
          "after Tab the program's canvas still has the keyboard")
    p.page.key("a")
    p.wait_for("cmos-nor-11", "fNor2", "A after Tab")
    print("ok: A works after Tab")


def case_save(site):
    """Ctrl+S downloads the window's picture (PNG, or PDF), Ctrl+C copies
    it to the browser's clipboard: each the desktop's export of that state;
    the save box leaves the window in its state."""
    downloads = os.path.join(WORK, "downloads")
    os.makedirs(downloads)
    p = Program(open_browser(), site, "?gate=cmos-nand")
    p.page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads, eventsEnabled=True)
    p.page.call("Browser.grantPermissions", origin=site.url.rstrip("/"),
                permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    p.wait_for("cmos-nand-00", "fNand2")
    p.wait_active("fNand2")
    p.page.key("a")
    p.wait_for("cmos-nand-10", "fNand2")
    p.page.key("s", modifiers=2)
    # The box asks which type; Enter takes the first, PNG.
    p.wait_box()
    p.page.key("Enter")
    png = os.path.join(downloads, "cmos-nand-10.png")
    wait_until(lambda: os.path.exists(png) and os.path.getsize(png) > 0, 20, "the PNG download")
    got = np.asarray(Image.open(png).convert("RGB"))
    check(got.shape == p.picture("cmos-nand-10").shape and np.array_equal(got, p.picture("cmos-nand-10")),
          "Ctrl+S downloads cmos-nand-10.png, pixel for pixel the desktop's export")
    # The box was the window's own: closed, it leaves the window as it
    # was. Then the PDF of the next state through the box's second button.
    p.wait_for("cmos-nand-10", "fNand2", "the window as it was before the box")
    p.wait_active("fNand2")
    p.page.key("b")
    p.wait_for("cmos-nand-11", "fNand2")
    p.page.key("s", modifiers=2)
    p.wait_box()
    p.page.key("Tab")
    p.page.key("Space")
    pdf = os.path.join(downloads, "cmos-nand-11.pdf")
    wait_until(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 20, "the PDF download")
    with open(pdf, "rb") as f:
        check(f.read(5) == b"%PDF-", "Ctrl+S, then PDF, downloads cmos-nand-11.pdf")
    # Ctrl+C: the picture on the browser's clipboard.
    p.wait_for("cmos-nand-11", "fNand2", "the window as it was before the second box")
    p.wait_active("fNand2")
    p.page.key("c", modifiers=2)
    data = wait_until(lambda: p.page.eval("""(async () => {
        try {
          for (const item of await navigator.clipboard.read())
            if (item.types.includes('image/png')) {
              const b = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
              let s = ''; for (const x of b) s += String.fromCharCode(x); return btoa(s);
            }
        } catch (e) { return ''; }
        return ''; })()""", await_promise=True), 20, "an image on the clipboard")
    copied = os.path.join(WORK, "copied.png")
    with open(copied, "wb") as f:
        f.write(base64.b64decode(data))
    got = np.asarray(Image.open(copied).convert("RGB"))
    check(np.array_equal(got, p.picture("cmos-nand-11")), "Ctrl+C copies the picture, the desktop's export")
    # Into the selector (where it has no control) and back: the window
    # starts afresh, as whenever the user comes back to it.
    # The selector stands where it is designed, shifted as the gate window
    # is (its picture differs from the export's: the link chose a gate).
    dx, dy = (p.places["fNand2"][i] - windows["fNand2"][i] for i in (0, 1))
    p.places["fQuorvel"] = (windows["fQuorvel"][0] + dx, windows["fQuorvel"][1] + dy)
    p.activate("fQuorvel", 290, 110)
    p.activate("fNand2", 740, 600)
    p.wait_for("cmos-nand-00", "fNand2", "the window to start afresh back from the selector")
    print("ok: Ctrl+S keeps the window's state; back from the selector it starts afresh")


def case_lab(site):
    """The lab opens from a gate window by its key L and fills the page;
    its curves are drawn, and the keyboard moves the operating point: the
    first slider has the focus, and Page Down changes the picture while
    the curves stay."""
    p = Program(open_browser(), site, "?gate=resistor-nand")
    p.wait_for("resistor-nand-00", "fNand1", "?gate=resistor-nand to open that gate")
    p.activate("fNand1", 700, 40)
    p.page.key("l")
    out = np.array((0x1F, 0x4E, 0xB4))

    def curve_pixels(shot):
        return int(np.all(np.asarray(shot.convert("RGB")) == out, axis=2).sum())

    def lab_shown():
        shot = p.page.screenshot()
        return shot if curve_pixels(shot) > 300 else None
    before = wait_until(lab_shown, 30, "the lab to show its transfer curve")
    print(f"ok: L opened the lab: {curve_pixels(before)} pixels of Out's curve")
    for _ in range(4):
        p.page.key("PageDown")

    def moved():
        shot = p.page.screenshot()
        changed = not np.array_equal(np.asarray(shot.convert("RGB")), np.asarray(before.convert("RGB")))
        return shot if changed and curve_pixels(shot) > 300 else None
    wait_until(moved, 30, "Page Down on the first slider to move the operating point")
    print("ok: Page Down moved the operating point; the curves stay")


def case_languages(site):
    """A German and a Chinese browser, and ?lang=: the program in that
    language, pixel for pixel the desktop's in it; Qt's translation, and
    for Chinese the CJK font, fetched for that language alone."""
    for languages, language, gate in (("de-DE,de,en", "de", "cmos-nand"), ("zh-CN,zh", "zh_CN", "resistor-nor")):
        browser = open_browser(languages)
        p = Program(browser, site, language=language)
        p.wait_for("selector", "fQuorvel", f"the selector in {language}, as the desktop's in it")
        print(f"ok: a browser asking for {languages} shows the selector in {language}")
        check(p.page.eval("document.documentElement.lang") == language.replace("_", "-"),
              f"the page says it is in {language}")
        p.page.click(*p.control_centre("fQuorvel", f"rbGate{list(GATES).index(gate) + 1}"))
        gate_states(p, gate)
        # (named for their content: qtbase_de.H.qm)
        fetched = sorted({re.sub(r"\.[0-9a-f]{16}\.", ".", u.rsplit("/", 1)[1])
                          for u in browser.requests if "/fonts/" in u or "/i18n/" in u})
        wanted = ["qtbase_%s.qm" % language] + (["wqy-microhei.ttc"] if language == "zh_CN" else [])
        check(fetched == sorted(wanted), f"for {language} the page fetched {fetched}")
    p = Program(open_browser("de-DE,de"), site, "?lang=fr&gate=cmos-nor", language="fr")
    p.wait_for("cmos-nor-00", "fNor2", "?lang=fr to win over the browser's German")
    print("ok: ?lang=fr wins over the browser's languages")


def case_screens(site):
    """At a device pixel ratio of 2 every window is drawn at twice the
    size, sharp: the desktop's --scale 2 export. On a 1024x820 page a gate
    window that does not fit at its place is moved into the page."""
    browser = open_browser()
    p = Program(browser, site, scale=2)
    p.wait_for("selector", "fQuorvel", "the selector at twice the size, as --scale 2 draws it")
    print("ok: the selector at a device pixel ratio of 2 is the desktop's --scale 2")
    p.page.click(*p.control_centre("fQuorvel", "rbGate4"))
    gate_states(p, "cmos-nor")
    p.page.close()
    q = Program(browser, site, "?gate=resistor-nand", width=1024, height=820)
    picture = q.picture("resistor-nand-00")
    width = windows["fNand1"][2]
    # Moved left until its frame (a few pixels beside the client area)
    # ends at the page's right edge.
    at = wait_until(lambda: find(q.page.screenshot(), picture, (1024 - width - 4, windows["fNand1"][1]), 30),
                    20, "the gate window moved into the 1024x820 page")
    check(at[0] < windows["fNand1"][0] and at[0] + width <= 1024,
          f"on a 1024x820 page the gate window moves left, into it, whole ({at})")
    q.places["fNand1"] = at
    q.click_switch("fNand1", 1, False)
    q.wait_for("resistor-nand-10", "fNand1", "a click in the moved window")
    print("ok: the moved window answers clicks")


def title_bar(shot):
    """The active window's title bar (Qt draws it in blue) in a
    screenshot: (left, top, right, bottom) in device pixels, else None."""
    blue = np.all(np.asarray(shot) == (0, 120, 215), axis=2)
    rows, cols = np.nonzero(blue)
    if rows.size == 0:
        return None
    return int(cols.min()), int(rows.min()), int(cols.max()), int(rows.max())


def client_origin(shot, bar, scale):
    """Where the active window's client area starts (CSS pixels): the
    first pixel of the window's grey under its title bar and frame."""
    a = np.asarray(shot)
    grey = np.all(a == (240, 240, 240), axis=2)
    column = bar[0] + 12 * scale
    y = bar[3] + 1 + int(np.argmax(grey[bar[3] + 1:, column]))
    x = bar[0] - 8 * scale + int(np.argmax(grey[y + scale, bar[0] - 8 * scale:]))
    return x / scale, y / scale


def lamp_lit(shot, origin, factor, scale, window, name):
    """Whether the lamp NAME is lit (solid yellow; unlit it is hatched)."""
    left, top, w, h = controls[(window, name)]
    menu = windows[window][4]
    x0 = int((origin[0] + factor * (left + w * 0.3)) * scale)
    x1 = int((origin[0] + factor * (left + w * 0.7)) * scale)
    y0 = int((origin[1] + factor * (menu + top + h * 0.3)) * scale)
    y1 = int((origin[1] + factor * (menu + top + h * 0.7)) * scale)
    inner = np.asarray(shot)[y0:y1, x0:x1]
    return np.count_nonzero(np.all(inner == (255, 255, 0), axis=2)) > 0.9 * inner.shape[0] * inner.shape[1]


# The small pages: phones (390x844 of ratio 3, 360x640 of ratio 2), a
# tablet (1024x660, touch, ratio 2) and small laptops (1024x660, mouse, of
# ratio 2 and of ratio 1, where the browser does the scaling that Qt does
# not).
SMALL_PAGES = ((390, 844, 3, True), (360, 640, 2, True), (1024, 660, 2, True),
               (1024, 660, 2, False), (1024, 660, 1, False))


def small_page(browser, width, height, scale, touch):
    """A page of one of SMALL_PAGES: a touch screen's (a phone's or a
    tablet's, as Chromium's device emulation makes it) or a mouse's."""
    page = browser.new_page(width, height, scale)
    if touch:
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
    return page


def case_small(site):
    """On the small pages the page scales the program down until its
    windows fit (on a touch screen either way round): every gate window
    opens whole inside the page, a tap or a click on switch A closes it,
    and two fingers zoom the page."""
    browser = open_browser()
    for width, height, scale, touch in SMALL_PAGES:
        where = f"{width}x{height} ({'touch' if touch else 'mouse'}, ratio {scale})"
        for gate, window in GATES.items():
            page = small_page(browser, width, height, scale, touch)
            page.navigate(site.url + "?gate=" + gate)
            page.wait_running()
            viewport = page.eval("document.querySelector('meta[name=viewport]').content")
            check("user-scalable" not in viewport and "maximum-scale" not in viewport,
                  f"the page may be zoomed ({viewport})")
            factor = float(page.eval("document.documentElement.dataset.scale"))
            check(0 < factor < 1, f"{where}: the program is scaled down, by {factor}")
            bar = wait_until(lambda: title_bar(page.screenshot()), 20, f"{window} to show")
            left, top, w, h, menu = windows[window]
            origin = client_origin(page.screenshot(), bar, scale)
            right = origin[0] + factor * w
            bottom = origin[1] + factor * (menu + h)
            check(bar[0] >= 0 and bar[1] >= 0 and right <= width and bottom <= height,
                  f"{where}: {window} lies whole in the page ({origin[0]:.0f}..{right:.0f}, "
                  f"{bar[1] / scale:.0f}..{bottom:.0f})")
            outside = [name for (win, name), (cl, ct, cw, ch) in controls.items() if win == window
                       and (origin[0] + factor * (cl + cw) > width or origin[1] + factor * (menu + ct + ch) > height)]
            check(not outside, f"{where}: every control of {window} inside the page ({outside})")
            check(not lamp_lit(page.screenshot(), origin, factor, scale, window, "shLed1"), "switch A open")
            cl, ct, cw, ch = controls[(window, "imSwitch1")]
            x = origin[0] + factor * (cl + cw / 2)
            y = origin[1] + factor * (menu + ct + ch / 2 - 5)
            (page.tap if touch else page.click)(x, y)
            wait_until(lambda: lamp_lit(page.screenshot(), origin, factor, scale, window, "shLed1"), 20,
                       f"{where}: the {'tap' if touch else 'click'} on switch A to close it")
            print(f"ok: {where}: a {'tap' if touch else 'click'} on switch A of {window} closes it")
            if touch and gate == "cmos-nor":
                # Two fingers spread over the window zoom the page, as on any
                # other page.
                cx, cy = (origin[0] + right) / 2, (origin[1] + bottom) / 2
                for step in range(10):
                    page.call("Input.dispatchTouchEvent", type="touchMove" if step else "touchStart",
                              touchPoints=[{"x": cx - 10 - 8 * step, "y": cy, "id": 1},
                                           {"x": cx + 10 + 8 * step, "y": cy, "id": 2}])
                page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
                zoom = wait_until(lambda: page.eval("visualViewport.scale") > 1.05 and
                                  page.eval("visualViewport.scale"), 20, "a pinch to zoom the page")
                check(zoom > 1.05, f"{where}: two fingers over {window} zoom the page (to {zoom:.2f})")
            page.close()


def case_rotated(site):
    """A phone turned (390x844 to 844x390 and back, touch, ratio 3), the
    window taken down the page before each turn: the open window is laid
    out again for the page each time, whole, and a tap still works its
    switch."""
    browser = open_browser()
    page = browser.new_page(390, 844, 3)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    left, top, w, h, menu = windows["fNor2"]
    closed = False
    for width, height, angle in ((390, 844, 0), (844, 390, 90), (390, 844, 0)):
        where = f"{width}x{height}"
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                  mobile=True, screenOrientation={"type": "portraitPrimary" if angle == 0 else "landscapePrimary",
                                                  "angle": angle})
        if not closed and angle == 0 and not page.eval("document.documentElement.dataset.quorvel === 'running'"):
            page.navigate(site.url + "?gate=cmos-nor")
            page.wait_running()
        factor = float(page.eval("document.documentElement.dataset.scale"))

        def whole():
            shot = page.screenshot()
            b = title_bar(shot)
            if not b or b[2] >= width * 3 - 1:
                return None
            o = client_origin(shot, b, 3)
            inside = o[0] >= 0 and o[0] + factor * w <= width and o[1] + factor * (menu + h) <= height
            return o if inside else None
        origin = wait_until(whole, 20, f"{where}: fNor2 laid out whole in the turned page")
        print(f"ok: {where}: fNor2 whole in the page at ({origin[0]:.0f}, {origin[1]:.0f}), scaled by {factor}")
        # The click area follows the lever 10 px down when the switch
        # closes (and stands 6 px below its designed top while open): 28 px
        # below the designed top lies in it either way.
        cl, ct, cw, ch = controls[("fNor2", "imSwitch1")]
        page.tap(origin[0] + factor * (cl + cw / 2), origin[1] + factor * (menu + ct + 28))
        closed = not closed
        wait_until(lambda: lamp_lit(page.screenshot(), origin, factor, 3, "fNor2", "shLed1") == closed, 20,
                   f"{where}: a tap on switch A")
        print(f"ok: {where}: a tap works switch A")
        if angle == 0:
            # Taken down the page by its title bar: turned, the page is too
            # short for it there.
            bar = title_bar(page.screenshot())
            page.drag((bar[0] + bar[2]) / 6, (bar[1] + bar[3]) / 6, 0, 400, True)
            wait_until(lambda: (lambda b: b and b[1] / 3 > 390)(title_bar(page.screenshot())), 20,
                       f"{where}: the window taken down the page")


def case_title_bar(site):
    """On each of the small pages a finger (or the mouse) drags a gate
    window by its title bar, and a tap (or a click) on its close box
    closes it, leaving the selector."""
    browser = open_browser()
    for width, height, scale, touch in SMALL_PAGES:
        where = f"{width}x{height} ({'touch' if touch else 'mouse'}, ratio {scale})"
        page = small_page(browser, width, height, scale, touch)
        page.navigate(site.url + "?gate=resistor-nand")
        page.wait_running()
        bar = wait_until(lambda: title_bar(page.screenshot()), 20, f"{where}: fNand1 to show")
        # Held a third of the way along, away from the icon and the close
        # box; taken down (the phones' pages have room below the window,
        # the others to its left).
        x = (bar[0] + (bar[2] - bar[0]) / 3) / scale
        y = (bar[1] + bar[3]) / 2 / scale
        dx, dy = (-10, 60) if width < 500 else (-60, 20)
        page.drag(x, y, dx, dy, touch)

        def moved():
            b = title_bar(page.screenshot())
            return b if b and b != bar else None
        after = wait_until(moved, 20, f"{where}: the window to follow the {'finger' if touch else 'mouse'}")
        shift = ((after[0] - bar[0]) / scale, (after[1] - bar[1]) / scale)
        check(abs(shift[0] - dx) <= 2 and abs(shift[1] - dy) <= 2,
              f"{where}: dragged by its title bar by ({dx}, {dy}), the window moved by ({shift[0]:.0f}, {shift[1]:.0f})")
        # The close box: the right end of the title bar, as high as the bar.
        side = after[3] - after[1] + 1
        (page.tap if touch else page.click)((after[2] - side / 2) / scale, (after[1] + after[3]) / 2 / scale)
        wait_until(lambda: page.eval("!document.querySelector('#access [aria-label^=\"Switch A\"]') && "
                                     "!!document.querySelector('#access [role=radio]')"), 20,
                   f"{where}: a {'tap' if touch else 'click'} on the close box to close fNand1, leaving the selector")
        print(f"ok: {where}: the close box closes fNand1")
        page.close()


def case_resized(site):
    """A page made smaller (a browser window resized, with a mouse: the
    program keeps its size) moves the open window into it again, whole."""
    page = open_browser().new_page(1400, 1100, 1)
    page.navigate(site.url + "?gate=cmos-nor")
    page.wait_running()
    bar = wait_until(lambda: title_bar(page.screenshot()), 20, "fNor2 to show")
    check(bar[2] > 1120, f"the window reaches past x=1120 on the large page ({bar})")
    page.set_size(1120, 900)
    moved = wait_until(lambda: (lambda b: b if b and b[2] < 1120 else None)(title_bar(page.screenshot())),
                       20, "the window to move into the smaller page")
    origin = client_origin(page.screenshot(), moved, 1)
    left, top, w, h, menu = windows["fNor2"]
    check(origin[0] + w <= 1120 and origin[1] + menu + h <= 900,
          f"after the resize fNor2 lies whole in the page ({origin})")
    sl, st, sw, sh = controls[("fNor2", "imSwitch1")]
    page.click(origin[0] + sl + sw // 2, origin[1] + menu + st + sh // 2 - 5)
    wait_until(lambda: lamp_lit(page.screenshot(), origin, 1, 1, "fNor2", "shLed1"), 20, "a click on switch A")
    print("ok: the moved window answers a click")
    # Smaller than the room the windows were drawn for: the browser draws
    # the program smaller (Qt's own scaling is set once, at the start), the
    # window whole in the page, and a click still lands where it points.
    page.set_size(1024, 660)
    factor = wait_until(lambda: (lambda f: f if f < 1 else None)(float(page.eval("document.documentElement.dataset.scale"))),
                        20, "the program to be drawn smaller on a 1024x660 page")
    check(factor == 0.8, f"on a 1024x660 page the program is drawn at {factor}")

    def whole():
        b = title_bar(page.screenshot())
        if not b:
            return None
        o = client_origin(page.screenshot(), b, 1)
        return o if o[0] + factor * w <= 1024 and o[1] + factor * (menu + h) <= 660 else None
    origin = wait_until(whole, 20, "fNor2 to lie whole in the 1024x660 page")
    sl, st, sw, sh = controls[("fNor2", "imSwitch2")]
    page.click(origin[0] + factor * (sl + sw / 2), origin[1] + factor * (menu + st + sh / 2 - 5))
    wait_until(lambda: lamp_lit(page.screenshot(), origin, factor, 1, "fNor2", "shLed2"), 20,
               "a click on switch B of the program drawn smaller")
    print("ok: drawn smaller after the resize, the window answers a click")


def ax_nodes(page):
    """The page's accessibility tree as the browser gives it to screen
    readers: (role, name, description, checked, backend DOM node) of each
    node that is not ignored."""
    out = []
    for n in page.call("Accessibility.getFullAXTree")["nodes"]:
        if n.get("ignored"):
            continue
        props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
        out.append((n.get("role", {}).get("value"), n.get("name", {}).get("value", ""),
                    n.get("description", {}).get("value", ""), props.get("checked"), n.get("backendDOMNodeId")))
    return out


def ax_box(page, node):
    """The box of a node's element (CSS pixels): left, top, right, bottom."""
    quad = page.call("DOM.getBoxModel", backendNodeId=node)["model"]["border"]
    return min(quad[0::2]), min(quad[1::2]), max(quad[0::2]), max(quad[1::2])


def case_reader(site):
    """Screen readers: the page's accessibility tree holds the program's
    own (the selector's radio buttons, the switches with their state, the
    lamps, the transistors). On each of the small pages, choosing a gate
    through its node opens its window with every node inside the page,
    and a tap or a click on a switch's node closes it."""
    browser = open_browser()
    for width, height, scale, touch in SMALL_PAGES:
        where = f"{width}x{height} ({'touch' if touch else 'mouse'}, ratio {scale})"
        for i, gate in enumerate(GATES):
            page = small_page(browser, width, height, scale, touch)
            page.call("Accessibility.enable")
            page.call("DOM.enable")
            page.navigate(site.url)
            page.wait_running()
            act = page.tap if touch else page.click
            radios = wait_until(lambda: [n for n in ax_nodes(page) if n[0] == "radio"] or None, 20,
                                "the selector's radio buttons in the page's accessibility tree")
            check(len(radios) == 4, f"{where}: four radio buttons ({[r[1] for r in radios]})")
            x0, y0, x1, y1 = ax_box(page, radios[i][4])
            act((x0 + x1) / 2, (y0 + y1) / 2)

            def window_nodes():
                nodes = ax_nodes(page)
                switch = [n for n in nodes if n[1].startswith("Switch A")]
                return nodes if switch else None
            nodes = wait_until(window_nodes, 20, f"{where}: {gate}'s window in the accessibility tree")
            # The program's nodes (the page's own notes beside them are not
            # over a control).
            program_roles = {"dialog", "menubar", "menuitem", "radio", "button", "checkbox", "image", "img",
                             "note", "table", "row", "cell", "columnheader", "group"}
            named = [n for n in nodes if n[4] is not None and n[1] and n[0] in program_roles]
            check(len(named) > 20, f"{where}: the program's nodes ({len(named)})")
            outside = []
            for n in named:
                bx0, by0, bx1, by1 = ax_box(page, n[4])
                if bx1 > bx0 and (bx0 < -1 or by0 < -1 or bx1 > width + 1 or by1 > height + 1):
                    outside.append(n[1])
            check(not outside, f"{where}: every control of {gate} inside the page ({outside[:5]})")
            check(any(n[1].endswith("does not conduct") for n in nodes),
                  f"{where}: the transistors say whether they conduct")
            switch = next(n for n in nodes if n[1].startswith("Switch A"))
            check(switch[1] == "Switch A, open", f"{where}: {switch[1]}")
            x0, y0, x1, y1 = ax_box(page, switch[4])
            act((x0 + x1) / 2, (y0 + y1) / 2 - 2)
            wait_until(lambda: any(n[1] == "Switch A, closed" for n in ax_nodes(page)), 20,
                       f"{where}: a {'tap' if touch else 'click'} on the node of switch A to close it")
            print(f"ok: {where}: {gate} chosen through its node; switch A closed by its node")
            page.close()


def case_explained(site):
    """Through the page's elements alone, as a screen reader works them:
    the menu opens, Show why shows the explanation as the schematic's
    description, and a switch closed says the new explanation politely."""
    page = open_browser().new_page(1400, 1100, 1)
    page.navigate(site.url + "?gate=cmos-nand")
    page.wait_running()

    def press(label):
        return page.eval("""(() => {
            const e = Array.from(document.querySelectorAll('#access [aria-label]'))
              .find(e => e.getAttribute('aria-label').startsWith(%s));
            if (!e) return false;
            e.click();
            return true; })()""" % json.dumps(label))

    def description(label):
        return page.eval("""(() => {
            const e = Array.from(document.querySelectorAll('#access [aria-label]'))
              .find(e => e.getAttribute('aria-label') === %s);
            return e ? e.getAttribute('aria-description') || '' : null; })()""" % json.dumps(label))
    check(not description("Schematic"), "the schematic has no description while the why view is off")
    wait_until(lambda: press("Gate"), 20, "the Gate menu's node")
    wait_until(lambda: press("Show why"), 20, "Show why in the opened menu")
    before = wait_until(lambda: description("Schematic"), 20, "the schematic's description")
    check("Switch A is open" in before, f"the schematic's description explains: {before[:60]}")
    check(page.eval("document.getElementById('access-live').getAttribute('aria-live')") == "polite",
          "the explanation is said in a polite live region")
    press("Switch A")
    said = wait_until(lambda: page.eval("document.getElementById('access-live').textContent"), 20,
                      "the changed explanation to be said")
    check("Switch A is closed" in said and "Switch A is closed" in description("Schematic"),
          f"the changed explanation is said, and is the schematic's description now: {said[:60]}")


def case_practice(site):
    """Practice through the page's elements alone: the questions are
    there with the answers given so far, an answer given by its element
    reads back, and after Check each question's mark is there, right or
    wrong as the gate's state makes it."""
    page = open_browser().new_page(1400, 1100, 1)
    page.navigate(site.url + "?gate=cmos-nand")
    page.wait_running()

    def labels():
        return page.eval("Array.from(document.querySelectorAll('#access [aria-label]'), e => e.getAttribute('aria-label'))")

    def press(label):
        return page.eval("""(() => {
            const e = Array.from(document.querySelectorAll('#access [aria-label]'))
              .find(e => e.getAttribute('aria-label') === %s);
            if (!e) return false;
            e.click();
            return true; })()""" % json.dumps(label))
    wait_until(lambda: press("Gate"), 20, "the Gate menu's node")
    wait_until(lambda: press("Practice"), 20, "Practice in the opened menu")
    asked = wait_until(lambda: [n for n in labels() if ", on or off? Your answer: " in n] or None, 20,
                       "the practice questions in the page")
    check(asked == [f"M{d}, on or off? Your answer: ?" for d in "₁₂₃₄"],
          f"a question for each transistor, none answered yet: {asked}")
    check("Output? high" in labels() and "Output? low: 0\u00a0V" in labels(), "the output's choices")
    # A part of a window with a name of its own (the practice panel, the
    # hidden output lamp) is a named group, not a nameless element.
    check(page.eval("""Array.from(document.querySelectorAll('#access [aria-label]'))
                       .some(e => e.getAttribute('aria-label') === 'Practice questions'
                                  && e.getAttribute('role') === 'group')"""), "the practice panel is a named group")
    press("M₁, on or off? Your answer: ?")
    answered = wait_until(lambda: next((n for n in labels() if n.startswith("M₁, on or off? Your answer: ")
                                        and not n.endswith("?")), None), 20, "M₁'s answer to read back")
    said = answered.split(": ")[-1]
    check(said in ("conducts", "does not conduct"), f"M₁'s answer reads back: {answered}")
    press("Output? high")
    wait_until(lambda: press("Check"), 20, "the Check button's node")
    marks = wait_until(lambda: [n for n in labels() if n.startswith(("M₁: ", "Output: ", "Current: "))] or None, 20,
                       "the marks after Check")
    # Both inputs low: M₁ (N channel) does not conduct, the output is high.
    want = {f"M₁: {said}, {'right' if said == 'does not conduct' else 'wrong'}", "Output: high, right",
            "Current: ?, not answered"}
    check(want <= set(marks), f"each question's mark as the state makes it: {marks}")


def case_offline(site):
    """After the first visit the page starts with no network (the server
    stopped), a link with ?gate= too; it stores nothing but the service
    worker's copy of its own files."""
    browser = open_browser()
    p = Program(browser, site)
    p.wait_for("selector", "fQuorvel")
    core = wait_until(lambda: p.page.eval("""(async () => {
        const r = await navigator.serviceWorker.ready;
        if (!r.active || r.active.state !== 'activated') return 0;
        const keys = await caches.keys();
        if (keys.length !== 1) return 0;
        return (await (await caches.open(keys[0])).keys()).length; })()""", await_promise=True),
        30, "the service worker to keep its copy")
    print(f"ok: the service worker keeps {core} files")
    # What this first visit moved, had the server sent the .br copies: the
    # page's requests, then the service worker's: sw.js and its list, but
    # the files named for their content it takes from the browser's cache,
    # where the page put them. Every classroom's line carries this, so it
    # is held to 3.0 MB.
    with open(os.path.join(SITE, "sw.js")) as f:
        listed = json.loads(re.search(r"const CORE = (\[.*?\]);", f.read()).group(1))
    page_files = [u[len(site.url):].split("?")[0] for u in p.page.requests if u.startswith(site.url)]
    worker_files = ["sw.js"] + [n for n in listed if not re.search(r"\.[0-9a-f]{16}\.[a-z]+$", n)]

    def brotli_size(path):
        file = os.path.join(SITE, path if path not in ("", "./") else "index.html")
        return os.path.getsize(file + ".br" if os.path.exists(file + ".br") else file)
    moved = sum(map(brotli_size, page_files + worker_files))
    check(any(n.endswith(".wasm") for n in page_files) and moved <= 3_000_000,
          f"the first visit in English moves {moved:,} bytes with brotli (at most 3.0 MB)")
    # With the manifest and the service worker it can be put on a home
    # screen (installed as an app), as Chromium judges it.
    errors = p.page.call("Page.getInstallabilityErrors")["installabilityErrors"]
    manifest = p.page.call("Page.getAppManifest")
    check(not errors and not manifest.get("errors") and '"short_name": "Quorvel"' in manifest.get("data", ""),
          f"the page can be added to a home screen ({errors}, {manifest.get('errors')})")
    stored = p.page.eval("""(async () => JSON.stringify({
        caches: await caches.keys(), local: localStorage.length, session: sessionStorage.length,
        databases: (await indexedDB.databases()).length, cookies: document.cookie }))()""", await_promise=True)
    stored = __import__("json").loads(stored)
    check(len(stored["caches"]) == 1 and stored["caches"][0].startswith(f"quorvel {site.url} ") and stored["local"] == 0
          and stored["session"] == 0 and stored["databases"] == 0 and stored["cookies"] == "",
          f"nothing stored but the service worker's copy ({stored})")
    site.stop()
    p.page.call("Page.reload", ignoreCache=False)
    p.places.clear()
    p.page.wait_running()
    p.wait_for("selector", "fQuorvel", "the selector, with the server stopped")
    p.page.click(*p.control_centre("fQuorvel", "rbGate3"))
    gate_states(p, "cmos-nand")
    print("ok: reloaded with the server stopped, the program starts and works")
    q = Program(browser, site, "?gate=resistor-nor")
    q.wait_for("resistor-nor-00", "fNor1", "?gate= with the server stopped")
    print("ok: a link with ?gate= starts offline too")


def case_missing(site):
    """Where WebGL is missing the page says so instead of starting; it
    always tells screen-reader users to use the desktop program."""
    browser = open_browser(extra_args=("--disable-webgl", "--disable-3d-apis"))
    page = browser.new_page()
    page.navigate(site.url)
    wait_until(lambda: page.eval("(document.documentElement && document.documentElement.dataset.quorvel) || ''")
               == "failed", 30, "the page to give up")
    note = page.eval("document.getElementById('missing').textContent")
    check("WebGL" in note and not page.eval("document.getElementById('missing').hidden"),
          f"without WebGL the page says: {note}")
    check(not any(u.endswith(".wasm") for u in browser.requests), "and does not fetch the program")
    reader = page.eval("document.getElementById('reader').textContent + document.getElementById('screen').ariaLabel")
    check("screen reader" in reader and "desktop program" in reader,
          "the page tells screen-reader users to use the desktop program")
    # No WebAssembly (as a browser policy may forbid it): said so, and no
    # word of WebGL's settings.
    browser = open_browser()
    page = browser.new_page()
    page.call("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
    page.navigate(site.url)
    wait_until(lambda: page.eval("(document.documentElement && document.documentElement.dataset.quorvel) || ''")
               == "failed", 30, "the page to give up without WebAssembly")
    note = page.eval("document.getElementById('missing').textContent")
    check("no WebAssembly" in note and "WebGL may be switched off" not in note and "no WebGL" not in note,
          f"without WebAssembly the page says: {note}")
    # No JavaScript: the note alone, no loading bar that never moves.
    page = browser.new_page()
    page.call("Emulation.setScriptExecutionDisabled", value=True)
    page.navigate(site.url)
    wait_until(lambda: page.call("Runtime.evaluate", expression="document.readyState")["result"].get("value")
               == "complete", 30, "the page without JavaScript")
    # Script execution is off for the page, not for DevTools' evaluation.
    shown = page.call("Runtime.evaluate", returnByValue=True, expression="""JSON.stringify(
        ['progress', 'status', 'start'].map(id => getComputedStyle(document.getElementById(id)).display))""")
    progress, status, start = json.loads(shown["result"]["value"])
    text = page.call("Runtime.evaluate", expression="document.getElementById('start').innerText")["result"]["value"]
    check(progress == "none" and status == "none" and start != "none" and "JavaScript" in text
          and "Loading" not in text, f"without JavaScript the page shows its note, no loading bar ({text!r})")


def _build_marked(folder):
    """Makes folder a new build of the site, as a rebuild does: a mark in
    the page, in its loader and in the program's glue (under a new name,
    as the glue is named for its content), the service worker's version
    changed."""
    with open(os.path.join(folder, "start.js"), "a") as f:
        f.write("\nwindow.quorvelStartBuild = 'B';\n")
    glue = [n for n in os.listdir(folder) if n.startswith("quorvel.") and n.endswith(".js")][0]
    new_glue = NEW_GLUE
    with open(os.path.join(folder, glue)) as f:
        text = f.read()
    os.remove(os.path.join(folder, glue))
    with open(os.path.join(folder, new_glue), "w") as f:
        f.write(text + "\nwindow.quorvelProgramBuild = 'B';\n")
    for name, changes in (("index.html", [("<title>", '<meta name="quorvel-build" content="B"><title>'),
                                          (glue, new_glue)]),
                          ("sw.js", [("const VERSION = '", "const VERSION = 'B-"), (glue, new_glue)])):
        path = os.path.join(folder, name)
        with open(path) as f:
            text = f.read()
        for old, new in changes:
            assert old in text, (name, old)
            text = text.replace(old, new)
        with open(path, "w") as f:
            f.write(text)


BUILD = """JSON.stringify([document.querySelector('meta[name=quorvel-build]') ? 'B' : 'A',
                   window.quorvelStartBuild || 'A', window.quorvelProgramBuild || 'A'])"""
# (Only listed and matched, never opened: opening a cache the service
# worker has just deleted would make it anew.)
CACHE_NAMES = "caches.keys().then(JSON.stringify)"
NEW_GLUE = "quorvel." + "b" * 16 + ".js"


def case_updates(site):
    """Two copies of the site on one server, /a/ and /b/, their files a
    month old (fresh, by their dates, in the browser's HTTP cache for
    days). A new build put up in /a/ is fetched from the server on the
    next visit and runs from the visit after; each copy keeps its own
    offline copy, and both start with the server stopped."""
    parent = os.path.join(WORK, "served")
    month_ago = __import__("time").time() - 30 * 86400
    for copy in ("a", "b"):
        shutil.copytree(SITE, os.path.join(parent, copy), ignore=shutil.ignore_patterns("*.gz", "*.br", ".made"))
        for folder, _, files in os.walk(os.path.join(parent, copy)):
            for name in files:
                os.utime(os.path.join(folder, name), (month_ago, month_ago))
    served = Site(parent)
    ALSO_SERVED.append(served.url)
    browser = open_browser()
    tabs = []

    def visit(copy):
        """A visit: the tab before closed, the copy opened in a new one."""
        if tabs:
            tabs[-1].call("Page.close")
            tabs[-1].close()
        tabs.append(browser.new_page())
        tabs[-1].navigate(served.url + copy + "/")
        tabs[-1].wait_running()
        return json.loads(tabs[-1].eval(BUILD))

    def caches():
        return json.loads(tabs[-1].eval(CACHE_NAMES, await_promise=True))

    def holds_new_glue(name):
        return tabs[-1].eval(f"""caches.match('{served.url}a/{NEW_GLUE}', {{cacheName: {json.dumps(name)}}})
            .then(r => r ? r.text() : '').then(t => t.includes('quorvelProgramBuild'))""", await_promise=True)

    def kept(copy):
        """The cache names that hold copy's files, once its service worker
        has filled one."""
        def filled():
            ready = tabs[-1].eval("""navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')""",
                                  await_promise=True)
            return ready and [k for k in caches() if f"/{copy}/ " in k]
        return wait_until(filled, 30, f"/{copy}/ to keep its offline copy")

    try:
        check(visit("a") == ["A", "A", "A"], "build A runs in /a/")
        cache_a = kept("a")
        check(visit("b") == ["A", "A", "A"], "build A runs in /b/")
        cache_b = kept("b")
        check(len(cache_a) == 1 and len(cache_b) == 1 and set(caches()) == set(cache_a + cache_b),
              f"each copy keeps a copy of its own ({sorted(caches())})")
        # Copies as the release before kept them, named for their version
        # alone: the new worker of /a/ drops the one of /a/ only.
        tabs[-1].eval(f"""Promise.all(['a', 'b'].map(c => caches.open('quorvel-0.9-' + c).then(cache =>
            cache.put('{served.url}' + c + '/index.html', new Response('old')))))""", await_promise=True)
        # Build B put up in /a/, its files dated now.
        _build_marked(os.path.join(parent, "a"))
        first = visit("a")
        # The next visit finds the new service worker, which fetches build
        # B from the server, not from the HTTP cache.
        # (and is active: the old copies of /a/ are gone)
        def installed():
            kept = caches()
            new = [k for k in kept if "/a/ B-" in k]
            return new and cache_a[0] not in kept and "quorvel-0.9-a" not in kept and holds_new_glue(new[0])
        check(wait_until(installed, 60, "build B to be kept for /a/") is True,
              f"the visit after the new build (which ran {first}) keeps build B, fetched anew")
        check(visit("a") == ["B", "B", "B"], "the visit after that runs build B: page, loader and program")
        names = sorted(caches())
        check(len(names) == 3 and any("/a/ B-" in k for k in names) and cache_b[0] in names
              and "quorvel-0.9-b" in names, f"/a/ dropped its old copies, /b/ kept its own ({names})")
        # Offline, each copy starts from its own.
        served.stop()
        check(visit("b") == ["A", "A", "A"], "with the server stopped /b/ starts, build A")
        check(visit("a") == ["B", "B", "B"], "with the server stopped /a/ starts, build B")
    finally:
        served.stop()


def _check_served(server, site_folder):
    """Every file of the site with the type the README gives, and its .br
    and .gz copies sent as that file with Content-Encoding."""
    import urllib.request
    types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
             ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
             ".ttc": "font/collection", ".qm": "application/octet-stream"}
    files = sorted(os.path.relpath(os.path.join(d, n), site_folder) for d, _, names in os.walk(site_folder)
                   for n in names if not n.endswith((".gz", ".br")) and n != ".made")
    seen = set()
    for name in ["./"] + files:
        path = os.path.join(site_folder, "index.html" if name == "./" else name)
        wanted = types[os.path.splitext(path)[1]]
        seen.add(wanted)
        for encoding in ("identity", "gzip", "br"):
            copy = path + {"identity": "", "gzip": ".gz", "br": ".br"}[encoding]
            if not os.path.exists(copy) or (name == "./" and encoding != "identity"):
                continue
            request = urllib.request.Request(server.url + ("" if name == "./" else name),
                                             headers={"Accept-Encoding": encoding})
            with urllib.request.urlopen(request, timeout=30) as r:
                body = r.read()
                got = (r.headers.get("Content-Type", "").split(";")[0], r.headers.get("Content-Encoding") or "identity")
            if got != (wanted, encoding):
                fail(f"{server.name}: {name} asked with {encoding} came as {got}, not ({wanted}, {encoding})")
            with open(copy, "rb") as f:
                if f.read() != body:
                    fail(f"{server.name}: {name} with {encoding} is not {os.path.basename(copy)}")
    print(f"ok: {server.name} sends {len(files) + 1} files with their types, and their .br and .gz copies "
          f"as such ({', '.join(sorted(seen))})")


def _served_page(server, site):
    """The page from the server draws the selector and a gate, and keeps
    its offline copy."""
    ALSO_SERVED.append(server.url)
    browser = open_browser()
    p = Program(browser, server)
    p.wait_for("selector", "fQuorvel", f"the selector, served by {server.name}")
    p.page.click(*p.control_centre("fQuorvel", "rbGate3"))
    p.wait_for("cmos-nand-00", "fNand2")
    p.click_switch("fNand2", 1, False)
    p.wait_for("cmos-nand-10", "fNand2", f"a click in the page served by {server.name}")
    print(f"ok: served by {server.name}, the page draws the selector and works a gate")


def case_nginx(site):
    """Debian's nginx with the README's lines (web/hosting/nginx.conf)."""
    server = Nginx(SITE)
    try:
        _check_served(server, SITE)
        _served_page(server, site)
    finally:
        server.stop()


def case_apache(site):
    """Debian's Apache with its own mime.conf and deflate.conf and the
    README's lines (web/hosting/apache.conf)."""
    server = Apache(SITE)
    try:
        _check_served(server, SITE)
        _served_page(server, site)
    finally:
        server.stop()


def case_insecure(site):
    """Over plain http from another computer (a name that is not
    localhost) the page runs, without a service worker, and says in a
    line what it loses."""
    host = "school.test"
    browser = open_browser(extra_args=(f"--host-resolver-rules=MAP {host} 127.0.0.1",))
    url = site.url.replace("127.0.0.1", host)
    ALSO_SERVED.append(url)
    page = browser.new_page()
    page.navigate(url)
    page.wait_running()
    check(page.eval("window.isSecureContext") is False, f"{url} is not a secure page to the browser")
    note = page.eval("""(() => { const n = document.getElementById('insecure');
        return n.hidden ? '' : n.textContent + '|' + getComputedStyle(n).display; })()""")
    check("offline" not in note and "without the network" in note and "Ctrl+C" in note and "https" in note
          and not note.endswith("|none"), f"the page says what plain http loses: {note}")
    check(page.eval("'serviceWorker' in navigator") is False, "and it has no service worker")
    page.eval("document.getElementById('insecure-close').click()")
    check(page.eval("document.getElementById('insecure').hidden") is True, "the note closes")
    # On 127.0.0.1 there is no such note.
    secure = browser.new_page()
    secure.navigate(site.url)
    secure.wait_running()
    check(secure.eval("document.getElementById('insecure').hidden") is True, "on a secure page there is no note")


_browsers = []
# Where a case served the site besides the test's own server.
ALSO_SERVED = []


def open_browser(languages="en-US,en", extra_args=()):
    b = Browser(languages, extra_args)
    _browsers.append(b)
    return b


CASES = {name[5:]: f for name, f in dict(globals()).items() if name.startswith("case_")}


def main():
    case = sys.argv[1]
    site = Site(SITE)
    passed = False
    try:
        CASES[case](site)
        # Nothing left 127.0.0.1: every request of every page, and of the
        # service worker, went to the site.
        for b in _browsers:
            # (chrome: and devtools: are the browser's own pages, not the network)
            served = (site.url, *ALSO_SERVED)
            foreign = [u for u in b.requests
                       if not u.startswith((*served, "data:", "blob:", "chrome:", "devtools:", "about:"))]
            check(not foreign and b.requests, f"{len(b.requests)} requests, all to {', '.join(served)} ({foreign[:5]})")
        passed = True
    finally:
        site.stop()
        for b in _browsers:
            b.close()
        # What a failed case saw stays for a look (the page as it was, the
        # desktop's pictures); a passed one leaves nothing behind.
        if passed:
            shutil.rmtree(WORK, ignore_errors=True)
        else:
            print(f"kept: {WORK}")
    print("PASS")


if __name__ == "__main__":
    main()
