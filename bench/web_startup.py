"""Benchmarks of the web page (not tests): in Debian's headless Chromium
with software WebGL, the site on loopback served with its precompressed
copies, as a server with gzip_static / brotli_static serves it:

  - first paint: from navigation to the frame that shows the selector,
    on a first visit and on a repeat visit (service worker, warm cache);
  - transfer of the first visit in English, as the network carried it;
  - the memory the page adds to the browser (its renderer's resident set).

  /usr/bin/python3 bench/web_startup.py build-web/site [runs]

Run bench/run.sh's way: not as a test; figures in docs/performance.md.
"""

import functools
import http.server
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, _Handler, wait_until  # noqa: E402


class Precompressed(_Handler):
    """Sends file.br or file.gz where the browser accepts it."""

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                f = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                return f
        return super().send_head()


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Precompressed, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def renderer_rss_kib(browser_pid):
    """Resident memory of this browser's renderer processes, in KiB."""
    parents, rss, renderers = {}, {}, set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if b"--type=renderer" in f.read():
                    renderers.add(int(pid))
            with open(f"/proc/{pid}/status") as f:
                status = dict(line.split(":", 1) for line in f if ":" in line)
        except OSError:
            continue
        parents[int(pid)] = int(status["PPid"])
        rss[int(pid)] = int(status.get("VmRSS", "0 kB").split()[0])

    def of_browser(pid):
        while pid > 1:
            if pid == browser_pid:
                return True
            pid = parents.get(pid, 0)
        return False
    return sum(rss[p] for p in renderers if p in rss and of_browser(p))


def first_paint(page, url):
    """Navigation to the selector's first frame, in ms, as the page marks
    it (the animation frame in which the program first draws), and the
    marks on the way: downloaded and compiled, instantiated, running."""
    page.navigate(url)
    page.wait_running(120)
    wait_until(lambda: page.eval("performance.getEntriesByName('quorvel-first-frame').length"), 30)
    marks = page.eval("""Object.fromEntries(['loaded', 'instantiated', 'running', 'first-frame'].map(m =>
        [m, performance.getEntriesByName('quorvel-' + m)[0].startTime]))""")
    return marks["first-frame"], marks


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server, url = serve(folder)
    first, repeat, running, transfer, memory, phases = [], [], [], [], [], []
    for _ in range(runs):
        with Browser() as b:
            page = b.new_page(1400, 1100)
            page.eval("1")
            before = renderer_rss_kib(b.process.pid)
            paint, marks = first_paint(page, url)
            first.append(paint)
            running.append(marks["running"])
            phases.append(marks)
            page.pump()
            sizes = {}
            for e in page.events:
                if e.get("method") == "Network.loadingFinished":
                    sizes[e["params"]["requestId"]] = e["params"]["encodedDataLength"]
            transfer.append(sum(sizes.values()))
            memory.append(renderer_rss_kib(b.process.pid) - before)
            # A repeat visit: the service worker's copy, once it holds it.
            wait_until(lambda: page.eval("""navigator.serviceWorker.ready.then(r =>
                !!r.active && r.active.state === 'activated')""", await_promise=True), 30)
            paint, _ = first_paint(page, url + "?again")
            repeat.append(paint)
    server.shutdown()
    med = statistics.median
    print(f"runs: {runs}")
    print(f"first visit: program running {med(running):.0f} ms, first frame {med(first):.0f} ms after navigation "
          f"(min {min(first):.0f}, max {max(first):.0f})")
    for m in ("loaded", "instantiated", "running"):
        print(f"  {m}: {med([p[m] for p in phases]):.0f} ms")
    print(f"repeat visit (service worker): first frame {med(repeat):.0f} ms (min {min(repeat):.0f}, max {max(repeat):.0f})")
    print(f"first visit transfer: {med(transfer) / 1e6:.2f} MB as sent")
    print(f"renderer memory added (resident, against about:blank): {med(memory) / 1024:.0f} MiB")
    print(f"load average: {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs")


if __name__ == "__main__":
    main()
