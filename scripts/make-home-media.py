#!/usr/bin/env python3
"""Makes the home window's menu sound from nothing but arithmetic.

Resources/sounds/wizard.wav  a soft short "tick" that plays as the pointer reaches another
                             Menu Mode item

The home window's and the start-up screen's pictures are drawn by the program itself
(Source/course/ui/home/WizardArt.cpp), so that the Reading Mode picture always matches its hot
spots. Run this from the repository's root after changing it; the file it writes is
committed. The output is the same on every run.
"""

import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 44100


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


def main():
    path = os.path.join(ROOT, "Resources", "sounds", "wizard.wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in tick()))


if __name__ == "__main__":
    main()
