"""The site served on loopback and Debian's headless Chromium driven
through its DevTools protocol, for the web tests and benchmarks.

Site(folder) serves a folder on 127.0.0.1 (a free port) with the .wasm
MIME type; Browser() starts Chromium with a fresh profile, software WebGL
and nothing that talks to other hosts; Page is one tab: navigate, wait for
a condition, input, screenshots, and every request it makes recorded.
Every wait is for a condition, with a time limit only to fail.
"""

import base64
import functools
import http.server
import io
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

CHROMIUM = os.environ.get("QUORVEL_CHROMIUM", "chromium")


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def log_message(self, *args):
        pass


class Site:
    """A static file server for a folder, in a thread of this process;
    stop() cuts it off (the port then refuses connections)."""

    def __init__(self, folder):
        handler = functools.partial(_Handler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


def wait_until(condition, timeout=60.0, what="a condition"):
    """Polls condition() until it returns a true value, which it returns;
    fails after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.02)


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """Headless Chromium with a fresh profile. Software WebGL
    (SwiftShader); no network of its own (no component updates, sync,
    QUIC or background requests)."""

    def __init__(self, languages="en-US", extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="quorvel-chromium-")
        self.port = _free_port()
        args = [
            CHROMIUM, "--headless", f"--remote-debugging-port={self.port}",
            "--remote-debugging-address=127.0.0.1", f"--user-data-dir={self.profile}",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--disable-quic", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-domain-reliability", "--disable-client-side-phishing-detection",
            "--metrics-recording-only", "--disable-features=Translate,OptimizationHints,MediaRouter",
            f"--lang={languages.split(',')[0]}", f"--accept-lang={languages}",
            *extra_args, "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.version = wait_until(self._version, 30, "Chromium's DevTools endpoint")
        self.requests = []
        self._record()

    def _record(self):
        """Records every request of every target (pages, the service
        worker) through the Network domain, on a connection of its own."""
        ws = websocket.create_connection(self.version["webSocketDebuggerUrl"], timeout=None,
                                         suppress_origin=True)
        ws.send(json.dumps({"id": 1, "method": "Target.setAutoAttach",
                            "params": {"autoAttach": True, "waitForDebuggerOnStart": True, "flatten": True}}))
        self._recorder = ws

        def run():
            n = 100
            try:
                while True:
                    m = json.loads(ws.recv())
                    method = m.get("method")
                    if method == "Target.attachedToTarget":
                        session = m["params"]["sessionId"]
                        for call in ("Network.enable", "Runtime.runIfWaitingForDebugger"):
                            n += 1
                            ws.send(json.dumps({"id": n, "sessionId": session, "method": call}))
                        n += 1
                        ws.send(json.dumps({"id": n, "sessionId": session, "method": "Target.setAutoAttach",
                                            "params": {"autoAttach": True, "waitForDebuggerOnStart": True,
                                                       "flatten": True}}))
                    elif method == "Network.requestWillBeSent":
                        self.requests.append(m["params"]["request"]["url"])
            except (websocket.WebSocketException, OSError, ValueError):
                pass
        threading.Thread(target=run, daemon=True).start()

    def _version(self):
        if self.process.poll() is not None:
            raise RuntimeError("chromium ended at start")
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version", timeout=2) as r:
                return json.load(r)
        except OSError:
            return None

    def new_page(self, width=1400, height=1100, scale=1):
        req = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank", method="PUT")
        with urllib.request.urlopen(req, timeout=10) as r:
            target = json.load(r)
        return Page(target["webSocketDebuggerUrl"], width, height, scale)

    def close(self):
        try:
            self._recorder.close()
        except Exception:
            pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

        # Its helper processes may still write into the profile a moment
        # after it has ended.
        def removed():
            shutil.rmtree(self.profile, ignore_errors=True)
            return not os.path.exists(self.profile)
        try:
            wait_until(removed, 10, "the browser's profile to be removed")
        except TimeoutError:
            pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    """One tab, driven through the DevTools protocol. requests lists every
    URL the page asked for (documents, scripts, fetches, the service
    worker's as well)."""

    def __init__(self, ws_url, width, height, scale):
        self.ws = websocket.create_connection(ws_url, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.requests = []
        self.console = []
        self.downloads = {}
        for domain in ("Page", "Runtime", "Network"):
            self.call(f"{domain}.enable")
        self.set_size(width, height, scale)

    def set_size(self, width, height, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.call("Emulation.setDeviceMetricsOverride",
                  width=width, height=height, deviceScaleFactor=scale, mobile=False)

    def _handle(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Network.requestWillBeSent":
            self.requests.append(params["request"]["url"])
        elif method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        elif method == "Browser.downloadProgress" and params.get("state") == "completed":
            self.downloads[params["guid"]] = params
        elif method == "Browser.downloadWillBegin":
            self.downloads.setdefault("names", {})[params["guid"]] = params["suggestedFilename"]
        self.events.append(message)

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == my_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._handle(message)

    def pump(self):
        """Takes in the events that have arrived."""
        self.ws.settimeout(0.01)
        try:
            while True:
                self._handle(json.loads(self.ws.recv()))
        except (websocket.WebSocketTimeoutException, BlockingIOError):
            pass
        finally:
            self.ws.settimeout(120)

    def eval(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def wait_running(self, timeout=60):
        """Waits until the program runs in the page and has drawn its
        first frame (the page's loading screen is gone)."""
        def state():
            s = self.eval("(document.documentElement && document.documentElement.dataset.quorvel) || ''")
            if s == "failed":
                raise RuntimeError("the page reports: " + self.eval("document.getElementById('missing').textContent"))
            return s == "running"
        wait_until(state, timeout, "the program to run")

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png", fromSurface=True)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    # Input, in CSS pixels of the page (the program's logical pixels).
    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def move(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def drag(self, x, y, dx, dy, touch, steps=8):
        """Presses at (x, y), moves by (dx, dy) in steps and lets go: a
        finger's or the left mouse button's."""
        if touch:
            for i in range(steps + 1):
                self.call("Input.dispatchTouchEvent", type="touchMove" if i else "touchStart",
                          touchPoints=[{"x": x + dx * i / steps, "y": y + dy * i / steps}])
            self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            return
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", buttons=1, clickCount=1)
        for i in range(1, steps + 1):
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x + dx * i / steps, y=y + dy * i / steps,
                      button="left", buttons=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x + dx, y=y + dy, button="left", buttons=1,
                  clickCount=1)

    KEYS = {
        "Up": ("ArrowUp", 38), "Down": ("ArrowDown", 40), "Space": (" ", 32), "F1": ("F1", 112),
        "Enter": ("Enter", 13), "Escape": ("Escape", 27), "Tab": ("Tab", 9), "PageDown": ("PageDown", 34),
    }

    def key(self, name, modifiers=0, repeats=0):
        """Presses and releases a key: a letter, or a name in KEYS.
        modifiers: 2 Ctrl, 8 Shift. Held, with that many repeats of its
        press before the release, as a browser sends a held key."""
        if name in self.KEYS:
            key, code = self.KEYS[name]
            text = " " if name == "Space" else ("\r" if name == "Enter" else "")
            dom_code = {"Space": "Space"}.get(name, key)
        else:
            key, code = name.lower(), ord(name.upper())
            text = "" if modifiers & 2 else key
            dom_code = "Key" + name.upper()
        # keyDown, not rawKeyDown, with Ctrl too: Chromium gives the page a
        # rawKeyDown of Ctrl+C without its copy.
        down = {"type": "keyDown" if text or modifiers else "rawKeyDown", "key": key, "code": dom_code,
                "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        for _ in range(repeats):
            self.call("Input.dispatchKeyEvent", **down, autoRepeat=True)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=dom_code,
                  windowsVirtualKeyCode=code, nativeVirtualKeyCode=code, modifiers=modifiers)

    def close(self):
        self.ws.close()
