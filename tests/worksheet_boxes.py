#!/usr/bin/env python3
"""The empty boxes of a page rendered in grey (a PGM from pdftoppm -gray):
every white region that fills its bounding rectangle whole, at least 3 mm
each way, printed as its outer width and height in millimetres (the white
inside and the dark frame round it), one box a line.

Usage: worksheet_boxes.py PAGE.pgm PIXELS_PER_MILLIMETRE
"""
import sys
from collections import deque

path, per_mm = sys.argv[1], float(sys.argv[2])
data = open(path, 'rb').read()
# P5 header: magic, width, height, maximum; then one byte a pixel.
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace():
        at += 1
    start = at
    while not data[at:at + 1].isspace():
        at += 1
    fields.append(data[start:at])
width, height = int(fields[1]), int(fields[2])
pixels = data[at + 1:at + 1 + width * height]
white = bytearray(1 if v >= 200 else 0 for v in pixels)
seen = bytearray(width * height)


def dark_run(x, y, dx, dy):
    """How many dark pixels from (x, y) on in the direction (dx, dy)."""
    n = 0
    while 0 <= x < width and 0 <= y < height and pixels[y * width + x] < 128:
        n += 1
        x, y = x + dx, y + dy
    return n


for start in range(width * height):
    if not white[start] or seen[start]:
        continue
    seen[start] = 1
    queue = deque([start])
    count, x0, y0, x1, y1 = 0, width, height, 0, 0
    while queue:
        i = queue.popleft()
        count += 1
        y, x = divmod(i, width)
        x0, x1, y0, y1 = min(x0, x), max(x1, x), min(y0, y), max(y1, y)
        for j in (i - 1 if x > 0 else -1, i + 1 if x < width - 1 else -1, i - width, i + width):
            if 0 <= j < width * height and white[j] and not seen[j]:
                seen[j] = 1
                queue.append(j)
    w, h = x1 - x0 + 1, y1 - y0 + 1
    if count != w * h or w < 3 * per_mm or h < 3 * per_mm:
        continue
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    outer_w = w + dark_run(x0 - 1, cy, -1, 0) + dark_run(x1 + 1, cy, 1, 0)
    outer_h = h + dark_run(cx, y0 - 1, 0, -1) + dark_run(cx, y1 + 1, 0, 1)
    print(f"{outer_w / per_mm:.1f} {outer_h / per_mm:.1f}")
