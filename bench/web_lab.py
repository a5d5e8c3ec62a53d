"""Benchmark of the lab in the web page (not a test): in Debian's headless
Chromium, the site on loopback as bench/web_startup.py serves it, the lab
opened from the resistor NAND gate window by its key L, and the first
slider (V_A) moved by the arrow keys one step at a time, over its whole
range and back to half way. Each move is timed in the page: the key is
handled at once (the slider's value, the DC solve, the update asked for),
and the program paints in the next animation frame, before a callback
asked for after the key; the work of a move is the key's handling and
that frame's time up to the callback (not the wait for the frame, which
the browser's clock sets). Its 99th percentile is held to a frame, 16 ms.

  /usr/bin/python3 bench/web_lab.py build-web/site [moves]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, wait_until  # noqa: E402
from web_startup import serve  # noqa: E402

MOVES_JS = """(async (moves) => {
  const active = document.activeElement;
  const target = active && active.tagName === 'CANVAS' ? active : document.querySelector('canvas');
  const work = [], latency = [];
  for (let i = 0; i < moves; i++) {
    const key = (i % 1000) < 500 ? ['ArrowLeft', 37] : ['ArrowRight', 39];
    const t0 = performance.now();
    for (const type of ['keydown', 'keyup'])
      target.dispatchEvent(new KeyboardEvent(type, {key: key[0], code: key[0], keyCode: key[1],
                                                    which: key[1], bubbles: true, cancelable: true}));
    const handled = performance.now() - t0;
    // Called after the program's own callback of this frame, which paints:
    // from the frame's start to now is the painting.
    const painted = await new Promise(r => requestAnimationFrame(ts => r(performance.now() - ts)));
    work.push(handled + painted);
    latency.push(performance.now() - t0);
  }
  return [work, latency];
})(MOVES)"""


def main():
    folder = sys.argv[1]
    moves = int(sys.argv[2]) if len(sys.argv) > 2 else 750
    server, url = serve(folder)
    with Browser() as b:
        page = b.new_page(1400, 1100)
        page.navigate(url + "?gate=resistor-nand")
        page.wait_running(120)
        wait_until(lambda: page.eval("performance.getEntriesByName('quorvel-first-frame').length"), 30)
        before = page.screenshot()
        page.key("l")
        wait_until(lambda: page.screenshot() != before, 30)
        # Let the lab's first drawing settle.
        page.eval("new Promise(r => setTimeout(r, 500))", await_promise=True)
        shot = page.screenshot()
        work, latency = page.eval(MOVES_JS.replace("MOVES", str(moves)), await_promise=True)
        after = page.screenshot()
    server.shutdown()

    def p99(values):
        values = sorted(values)
        return values[min(len(values) - 1, int(0.99 * len(values)))]
    # The slider runs down and back up: an odd count of half runs ends
    # elsewhere than it started, so the picture must have changed.
    print(f"moves: {len(work)}; the picture changed: {shot != after}")
    print(f"lab, dragging V_A in the page, the key handled and the frame painted: median "
          f"{statistics.median(work):.2f} ms, 99th percentile {p99(work):.2f} ms, max {max(work):.2f} ms "
          f"(goal: 16 ms)")
    print(f"  from the key to the end of its frame's painting: median {statistics.median(latency):.2f} ms, "
          f"99th percentile {p99(latency):.2f} ms")
    print(f"load average: {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs")


if __name__ == "__main__":
    main()
