#!/usr/bin/env python3
"""Makes the warm-up image lists and their pictures: dots, shapes and arrows, drawn by arithmetic.

Resources/content/pictures/*.png   the pictures; staging installs them into the bundle's
    "Contents/SharedSupport/Pictures/", where the lists name them as "Pictures\\<name>.png"
Resources/content/drilltexts/# 4 - Picture Drills/<list>.txt   the image lists: a comment line,
    the marker line, the background colour, then one line a picture:
    path, 0, horizontal code, vertical code, showing time in ms, 0
    (codes: 1 the left or top edge, 2 to 4 and 6 to 9 the tenths, 5 the centre, 10 the far edge)

Run it from the repository's root after changing it; the files it writes are committed.
The output is the same on every run (no randomness, no time stamps).
"""

import importlib.util
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(ROOT, "Resources", "content", "pictures")
LISTS = os.path.join(ROOT, "Resources", "content", "drilltexts", "# 4 - Picture Drills")
MARKER = "LUMIVARRO IMAGE FILE"

# The PNG writer of the game media script.
_spec = importlib.util.spec_from_file_location("game_media", os.path.join(ROOT, "scripts", "make-game-media.py"))
_media = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_media)
write_png = _media.write_png


def draw(inside, colour, size, supersample=4):
    """A shape given by its inside test (x, y, size) on a size by size square, anti-aliased."""
    return _media.draw(lambda x, y: inside(x, y, size), colour, size, supersample)


def dot(x, y, s):
    return math.hypot(x - s / 2.0, y - s / 2.0) <= s / 2.0 - 1.5


def square(x, y, s):
    return s * 0.12 <= x <= s * 0.88 and s * 0.12 <= y <= s * 0.88


def triangle(x, y, s):
    top, bottom = s * 0.1, s * 0.88
    if not top <= y <= bottom:
        return False
    return abs(x - s / 2.0) <= (s * 0.42) * (y - top) / (bottom - top)


def diamond(x, y, s):
    return abs(x - s / 2.0) + abs(y - s / 2.0) <= s * 0.44


def star(x, y, s):
    """A five-pointed star: inside when the radius is under its outline, which runs from a point
    (outer radius) to a notch (inner radius) and back every fifth of a turn."""
    cx = cy = s / 2.0
    r = math.hypot(x - cx, y - cy)
    angle = math.atan2(x - cx, cy - y) % (2 * math.pi / 5)
    outer, inner = s * 0.46, s * 0.19
    half = math.pi / 5
    t = abs(angle - half) / half  # 1 at a point, 0 at a notch
    return r <= inner + (outer - inner) * t


def arrow(direction):
    """An arrow head over a shaft, pointing right, left, up or down."""

    def inside(x, y, s):
        if direction == "left":
            x = s - x
        elif direction == "up":
            x, y = s - y, x
        elif direction == "down":
            x, y = y, x
        # Pointing right: the shaft from the left, the head to the right edge.
        c = s / 2.0
        head, tip = s * 0.48, s * 0.9
        if head <= x <= tip:
            return abs(y - c) <= (s * 0.38) * (tip - x) / (tip - head)
        return s * 0.1 <= x <= head and abs(y - c) <= s * 0.12

    return inside


RED = (215, 48, 39)
BLUE = (40, 90, 180)
GREEN = (46, 140, 70)
ORANGE = (240, 140, 20)
PURPLE = (120, 60, 160)
YELLOW = (250, 215, 50)

PICTURE_SET = {
    "dot-red.png": (dot, RED, 40),
    "dot-blue.png": (dot, BLUE, 40),
    "dot-green.png": (dot, GREEN, 24),
    "square-orange.png": (square, ORANGE, 64),
    "triangle-green.png": (triangle, GREEN, 64),
    "diamond-purple.png": (diamond, PURPLE, 64),
    "star-yellow.png": (star, YELLOW, 64),
    "circle-blue.png": (dot, BLUE, 64),
    "arrow-right.png": (arrow("right"), RED, 64),
    "arrow-left.png": (arrow("left"), RED, 64),
    "arrow-up.png": (arrow("up"), RED, 64),
    "arrow-down.png": (arrow("down"), RED, 64),
}


def dot_walk():
    """A red dot steps along the rows, left to right, then back, down the page."""
    steps = []
    for i, v in enumerate((1, 3, 5, 7, 10)):
        row = (1, 3, 5, 7, 10) if i % 2 == 0 else (10, 7, 5, 3, 1)
        steps += [("dot-red.png", h, v, 600) for h in row]
    return steps


def corner_to_corner():
    """A blue dot jumps between the corners and the centre: wide eye movements."""
    corners = [(1, 1), (10, 10), (10, 1), (1, 10), (5, 5), (1, 5), (10, 5), (5, 1), (5, 10), (5, 5)]
    return [("dot-blue.png", h, v, 450) for h, v in corners * 2]


def reading_sweep():
    """Three fixations a line, left, middle and right, and the return sweep to the next line."""
    steps = []
    for v in (1, 2, 3, 4, 6, 7, 8, 9, 10):
        steps += [("dot-green.png", h, v, 300) for h in (2, 5, 8)]
    return steps


def shape_spotting():
    """Shapes flash in turn all over the grid, to be caught from the corner of the eye."""
    shapes = ["square-orange.png", "triangle-green.png", "diamond-purple.png", "star-yellow.png", "circle-blue.png"]
    places = [(2, 2), (8, 8), (8, 2), (2, 8), (5, 5), (1, 6), (10, 4), (6, 1), (4, 10), (5, 5)]
    return [(shapes[i % len(shapes)], h, v, 700) for i, (h, v) in enumerate(places * 2)]


def follow_the_arrow():
    """Each arrow appears at an edge and points to where the next one will be."""
    tour = [
        ("arrow-right.png", 1, 5),
        ("arrow-down.png", 10, 1),
        ("arrow-left.png", 10, 10),
        ("arrow-up.png", 1, 10),
        ("arrow-right.png", 1, 1),
        ("arrow-down.png", 5, 1),
        ("arrow-left.png", 10, 5),
        ("arrow-up.png", 5, 10),
    ]
    return [(name, h, v, 800) for name, h, v in tour * 2]


# name: (what it is for, background colour, its pictures)
LIST_SET = {
    "Dot Walk": ("a red dot walks the rows of the page", (255, 255, 255), dot_walk()),
    "Corner to Corner": ("a blue dot jumps between the corners and the centre", (240, 240, 232), corner_to_corner()),
    "Reading Sweep": ("three stops a line, then the sweep back to the next line", (255, 252, 240), reading_sweep()),
    "Shape Spotting": ("shapes flash all over the page", (30, 40, 70), shape_spotting()),
    "Follow the Arrow": ("every arrow points to the next one", (255, 255, 255), follow_the_arrow()),
}


def write_list(path, about, background, steps):
    lines = ["/ %s: %s" % (os.path.basename(path)[:-4], about), "/" + MARKER, "%d, %d, %d" % background]
    lines += ["Pictures\\%s, 0, %d, %d, %d, 0" % step for step in steps]
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(LISTS, exist_ok=True)
    for name, (inside, colour, size) in PICTURE_SET.items():
        write_png(os.path.join(PICTURES, name), *draw(inside, colour, size))
    for name, (about, background, steps) in LIST_SET.items():
        write_list(os.path.join(LISTS, name + ".txt"), about, background, steps)


if __name__ == "__main__":
    main()
