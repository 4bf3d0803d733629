#!/usr/bin/env python3
"""Makes the games' sounds and smileys from nothing but arithmetic.

Resources/sounds/Clinkf.wav   the right-answer sound: a short bright chime
Resources/sounds/Cybrclf.wav  the wrong-answer sound: a low falling buzz
Resources/images/smiley1.png to smiley5.png  one smiley colour per game
Resources/images/g5uu.png, g5ui.png, g5du.png, g5di.png  the Search/Scan page buttons:
    an arrow up or down, in blue when the page can be turned that way, in grey when not

Run it from the repository's root after changing it; the files it writes are committed.
The output is the same on every run (no randomness, no time stamps).
"""

import math
import os
import struct
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 44100


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def chime():
    """Three bell-like partials over a quick strike, fading within a third of a second."""
    length = int(RATE * 0.32)
    partials = [(1760.0, 0.55, 9.0), (2637.0, 0.30, 12.0), (4186.0, 0.15, 18.0)]
    samples = []
    for n in range(length):
        t = n / RATE
        attack = min(1.0, t / 0.004)
        value = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * t) for f, a, d in partials)
        samples.append(0.7 * attack * value)
    return samples


def buzz():
    """A soft square wave falling from 300 Hz to 150 Hz, with a gentle start and end."""
    length = int(RATE * 0.38)
    samples = []
    phase = 0.0
    for n in range(length):
        t = n / RATE
        frequency = 300.0 - 150.0 * (n / length)
        phase += frequency / RATE
        # The first four odd harmonics of a square wave: buzzy but not harsh.
        value = sum(math.sin(2 * math.pi * k * phase) / k for k in (1, 3, 5, 7))
        envelope = min(1.0, t / 0.01) * min(1.0, (length - n) / (0.06 * RATE))
        samples.append(0.35 * envelope * value)
    return samples


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def draw(inside, colour, size, supersample=4):
    """A one-colour shape given by its inside test (x, y) on a size by size square, anti-aliased."""
    rows = []
    step = 1.0 / supersample
    for py in range(size):
        row = []
        for px in range(size):
            hits = sum(
                1
                for sy in range(supersample)
                for sx in range(supersample)
                if inside(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
            )
            row += [colour[0], colour[1], colour[2], round(255 * hits / (supersample * supersample))]
        rows.append(row)
    return size, size, rows


def smiley(face, size=56, supersample=4):
    """A round face with two eyes and a smile, anti-aliased by supersampling."""
    outline = (60, 45, 20)
    centre = size / 2.0
    radius = size / 2.0 - 2.0
    ring = size / 22.0
    eye_radius = size / 14.0
    eyes = [(centre - size * 0.17, centre - size * 0.12), (centre + size * 0.17, centre - size * 0.12)]
    smile_radius = size * 0.26
    smile_width = size / 18.0

    def colour_at(x, y):
        d = math.hypot(x - centre, y - centre)
        if d > radius:
            return None
        if d > radius - ring:
            return outline
        for ex, ey in eyes:
            if math.hypot(x - ex, y - ey) <= eye_radius:
                return outline
        # The smile: the lower part of a circle around a point a little above the centre.
        sx, sy = centre, centre - size * 0.02
        ds = math.hypot(x - sx, y - sy)
        angle = math.degrees(math.atan2(y - sy, x - sx))
        if abs(ds - smile_radius) <= smile_width / 2 and 25 <= angle <= 155:
            return outline
        return face

    return size, size, render(size, size, colour_at, supersample)


def render(width, height, colour_at, supersample):
    """RGBA rows of a drawing: colour_at(x, y) gives the colour at a point, or None outside
    it; each pixel averages supersample by supersample points, its alpha the share of them
    inside the drawing."""
    rows = []
    step = 1.0 / supersample
    for py in range(height):
        row = []
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(supersample):
                for sx in range(supersample):
                    c = colour_at(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    if c is not None:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 1
            n = supersample * supersample
            if a:
                row += [round(r / a), round(g / a), round(b / a), round(255 * a / n)]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


def arrow(pointing_up, colour, size=64, supersample=4):
    """A rounded arrow head over a short shaft, pointing up or down, anti-aliased."""
    centre = size / 2.0

    def inside(x, y):
        if not pointing_up:
            y = size - y
        # The head: a triangle from the tip at the top to a base across the middle.
        tip, base = size * 0.14, size * 0.56
        half = size * 0.36
        if tip <= y <= base:
            spread = half * (y - tip) / (base - tip)
            if abs(x - centre) <= spread:
                return True
        # The shaft under it.
        return base <= y <= size * 0.86 and abs(x - centre) <= size * 0.12

    return draw(inside, colour, size, supersample)


ACTIVE = (40, 90, 180)
INACTIVE = (190, 190, 190)
PAGE_BUTTONS = {
    "g5uu.png": (True, ACTIVE),
    "g5ui.png": (True, INACTIVE),
    "g5du.png": (False, ACTIVE),
    "g5di.png": (False, INACTIVE),
}

FACES = {
    1: (255, 210, 63),  # Eye-Span: sun yellow
    2: (255, 159, 28),  # Eye-Span Comprehension: orange
    3: (123, 211, 137),  # Tachistoscope: green
    4: (93, 173, 226),  # Flash Card: blue
    5: (247, 143, 179),  # Search/Scan: pink
}


def main():
    sounds = os.path.join(ROOT, "Resources", "sounds")
    images = os.path.join(ROOT, "Resources", "images")
    os.makedirs(sounds, exist_ok=True)
    os.makedirs(images, exist_ok=True)
    write_wav(os.path.join(sounds, "Clinkf.wav"), chime())
    write_wav(os.path.join(sounds, "Cybrclf.wav"), buzz())
    for game, face in FACES.items():
        write_png(os.path.join(images, "smiley%d.png" % game), *smiley(face))
    for name, (pointing_up, colour) in PAGE_BUTTONS.items():
        write_png(os.path.join(images, name), *arrow(pointing_up, colour))


if __name__ == "__main__":
    main()
