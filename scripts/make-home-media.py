#!/usr/bin/env python3
"""Makes the home window's menu sound and Menu Mode pictures from nothing but arithmetic.

Resources/sounds/wizard.wav  a soft short "tick" that plays as the pointer reaches another
                             Menu Mode item
Resources/images/wz-tab2-opt1-off.png .. wz-tab2-opt10-on.png
                             the Menu Mode pictures, 44 by 44: each activity's pictogram of
                             what it trains, unlit and lit

The start-up screen's pictures and the Reading Mode picture are drawn by the program itself
(Source/course/ui/home/WizardArt.cpp), so that the Reading Mode picture always matches its hot
spots. Run this from the repository's root after changing it; the files it writes are
committed. The output is the same on every run.
"""

import importlib.util
import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 44100

# The PNG writer and the anti-aliased renderer of the game media script.
_spec = importlib.util.spec_from_file_location("game_media", os.path.join(ROOT, "scripts", "make-game-media.py"))
_media = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_media)
write_png = _media.write_png
render = _media.render


def tick():
    """A rising two-tone blip of 80 milliseconds with a quick fade."""
    length = int(RATE * 0.08)
    samples = []
    for n in range(length):
        t = n / RATE
        attack = min(1.0, t / 0.003)
        frequency = 900.0 + 600.0 * t / 0.08
        value = 0.6 * math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t)
        samples.append(0.45 * attack * math.exp(-38.0 * t) * value)
    return samples


# ---- Menu Mode pictures -------------------------------------------------------------------
# Resources/images/wz-tab2-opt1-off.png .. wz-tab2-opt10-on.png, 44 by 44: a rounded tile in
# the activity's colour with a white pictogram of what the activity trains; the lit form
# ("on", under the pointer) is lighter and ringed in gold. One style for all ten.

MENU_SIZE = 44
# Self-paced test, forced-speed test, warm-up drill, minimize subvocalization, eliminate
# rereading, expand fixation zone, reduce fixation time, increase refixation speed, more
# drills, eye-training games: the order of the Menu Mode items.
MENU_COLOURS = [(46, 125, 196), (52, 152, 120), (230, 140, 40), (150, 90, 180), (200, 70, 70),
                (40, 160, 170), (120, 140, 40), (210, 100, 150), (90, 110, 140), (225, 160, 20)]
WHITE = (255, 255, 255)
GOLD = (255, 205, 40)


def _segment(x, y, x0, y0, x1, y1, width):
    """Whether (x, y) lies within width / 2 of the segment from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2.0


def _disc(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def _ring(x, y, cx, cy, r, width):
    return abs(math.hypot(x - cx, y - cy) - r) <= width / 2.0


def _box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def _eye(x, y, cx, cy, half_width, half_height):
    """An eye: the outline of two arcs meeting at the corners, and its pupil."""
    u = (x - cx) / half_width
    if abs(u) > 1.0:
        return False
    lid = half_height * (1.0 - u * u)
    edge = abs(abs(y - cy) - lid) <= 1.1
    return edge or _disc(x, y, cx, cy, half_height * 0.55)


def _page(x, y, hole):
    """A page with three lines of text; hole(x, y) says where the tile shows through."""
    if not _box(x, y, 11, 9, 27, 33):
        return False
    for top in (14, 19, 24):
        if _box(x, y, 14, top, 24 if top != 24 else 20, top + 2):
            return False
    return not hole(x, y)


def pictogram(item, x, y):
    """Whether (x, y) is on the white pictogram of the item (0 to 9)."""
    if item == 0:  # self-paced test: a page read at one's own pace, timed by a stopwatch
        if _ring(x, y, 30, 29, 6.5, 2.2) or _disc(x, y, 30, 29, 1.4) or _segment(x, y, 30, 29, 30, 25, 1.6) \
                or _box(x, y, 28.5, 19.5, 31.5, 21.5):
            return True
        return _page(x, y, lambda px, py: _disc(px, py, 30, 29, 8.2))
    if item == 1:  # forced-speed test: a page that runs on at a set speed (fast forward)
        chevrons = any(_segment(x, y, ox, 22, ox + 5, 28, 2.4) or _segment(x, y, ox + 5, 28, ox, 34, 2.4)
                       for ox in (27, 33))
        return chevrons or _page(x, y, lambda px, py: _box(px, py, 25, 20, 40, 36))
    if item == 2:  # warm-up drill: the eye loosened up, following dots around it
        return _eye(x, y, 22, 22, 11, 6) or any(_disc(x, y, px, py, 2.0)
                                               for px, py in ((8, 9), (36, 9), (8, 35), (36, 35)))
    if item == 3:  # minimize subvocalization: a speech bubble, crossed out
        outline = abs(math.hypot((x - 22) / 13.0, (y - 19) / 9.0) - 1.0) <= 0.1
        tail = _segment(x, y, 14, 26, 10, 34, 2.2) or _segment(x, y, 10, 34, 19, 27.5, 2.2)
        words = any(_disc(x, y, px, 19, 1.8) for px in (16, 22, 28))
        return outline or tail or words or _segment(x, y, 8, 36, 36, 6, 2.4)
    if item == 4:  # eliminate rereading: a look back along the line, crossed out
        back = _segment(x, y, 34, 22, 12, 22, 2.6) or _segment(x, y, 12, 22, 18, 16, 2.6) \
            or _segment(x, y, 12, 22, 18, 28, 2.6)
        return back or _segment(x, y, 11, 35, 33, 9, 2.6)
    if item == 5:  # expand eye fixation zone: the eye taking in a wider span
        span = _segment(x, y, 8, 32, 36, 32, 2.2) or _segment(x, y, 8, 32, 12, 28, 2.2) \
            or _segment(x, y, 8, 32, 12, 36, 2.2) or _segment(x, y, 36, 32, 32, 28, 2.2) \
            or _segment(x, y, 36, 32, 32, 36, 2.2)
        return span or _eye(x, y, 22, 18, 11, 6)
    if item == 6:  # reduce eye fixation time: the eye's stop on a short clock
        clock = _ring(x, y, 22, 30, 7, 2.2) or _segment(x, y, 22, 30, 22, 26, 1.8) \
            or _segment(x, y, 22, 30, 25, 30, 1.8)
        return clock or _eye(x, y, 22, 14, 10, 5)
    if item == 7:  # increase refixation speed: the eye hopping quickly from stop to stop
        hops = any(_ring(x, y, cx, 28, 6, 1.8) and y <= 28 for cx in (15, 29))
        return hops or any(_disc(x, y, px, 29, 2.6) for px in (9, 22, 35))
    if item == 8:  # more drills: a list of drill programs
        return any(_disc(x, y, 12, py, 2.2) or _box(x, y, 17, py - 1.4, 33, py + 1.4) for py in (13, 22, 31))
    # eye-training games: a die
    if not _box(x, y, 11, 11, 33, 33):
        return False
    if _box(x, y, 12.5, 12.5, 31.5, 31.5):
        return not any(_disc(x, y, px, py, 2.3) for px, py in ((17, 17), (27, 17), (22, 22), (17, 27), (27, 27)))
    return True


def menu_picture(item, lit):
    base = MENU_COLOURS[item]
    top = tuple(min(255, int(c * (1.45 if lit else 1.15))) for c in base)
    bottom = base if lit else tuple(int(c * 0.75) for c in base)
    border = GOLD if lit else tuple(int(c * 0.6) for c in base)
    ring = 2.6 if lit else 1.0

    def colour_at(x, y):
        # The tile: a square with rounded corners of radius 9.
        r = 9.0
        cx = min(max(x, 1 + r), MENU_SIZE - 1 - r)
        cy = min(max(y, 1 + r), MENU_SIZE - 1 - r)
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return None
        if d > r - ring or x < 1 + ring or y < 1 + ring or x > MENU_SIZE - 1 - ring or y > MENU_SIZE - 1 - ring:
            return border
        if pictogram(item, x, y):
            return WHITE
        t = y / MENU_SIZE
        return tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(3))

    return render(MENU_SIZE, MENU_SIZE, colour_at, 4)


def main():
    path = os.path.join(ROOT, "Resources", "sounds", "wizard.wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in tick()))
    for item in range(len(MENU_COLOURS)):
        for lit in (False, True):
            name = "wz-tab2-opt%d-%s.png" % (item + 1, "on" if lit else "off")
            write_png(os.path.join(ROOT, "Resources", "images", name), MENU_SIZE, MENU_SIZE, menu_picture(item, lit))


if __name__ == "__main__":
    main()
