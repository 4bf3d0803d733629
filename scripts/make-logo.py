#!/usr/bin/env python3
"""Makes the program's logo from nothing but arithmetic.

Resources/images/qzkmx_logo.png  128 by 128: a dark blue disc holding three lines of "text",
    the middle one lit in yellow as the reading window's highlight lights the line being read.
    The logon dialog and the About window show it.

Run it from the repository's root after changing it; the file it writes is committed.
The output is the same on every run (no randomness, no time stamps).
"""

import importlib.util
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The PNG writer of the game media script.
_spec = importlib.util.spec_from_file_location("game_media", os.path.join(ROOT, "scripts", "make-game-media.py"))
_media = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_media)
write_png = _media.write_png
render = _media.render

SIZE = 128
SUPERSAMPLE = 4
DISC = (24, 58, 122)
RIM = (12, 30, 70)
PAPER = (236, 240, 246)
HIGHLIGHT = (246, 204, 52)
# The three lines: top, height, left and right edge, colour.
LINES = [(38, 8, 30, 98, PAPER), (60, 8, 38, 90, HIGHLIGHT), (82, 8, 30, 98, PAPER)]


def colour_at(x, y):
    centre = SIZE / 2.0
    d = math.hypot(x - centre, y - centre)
    if d > centre - 1.0:
        return None
    for top, height, left, right, colour in LINES:
        if top <= y < top + height and left <= x < right:
            return colour
    return RIM if d > centre - 4.0 else DISC


def logo():
    return render(SIZE, SIZE, colour_at, SUPERSAMPLE)


def main():
    write_png(os.path.join(ROOT, "Resources", "images", "qzkmx_logo.png"), SIZE, SIZE, logo())


if __name__ == "__main__":
    main()
