#!/usr/bin/env python3
"""Writes the pictures of the sound bundles: a speaker with sound waves, one colour per
language (data/bundles/sources/<Language>/voice_icon.png, packed by
tools/make_asset_bundles.py) and a grey one that the game shows while no bundle gives its own
(data/resources/UI/VoiceIcon.png)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_skin import write_png  # noqa: E402

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SIZE = 96
SAMPLES = 4
PICTURES = {
    os.path.join("data", "bundles", "sources", "English", "voice_icon.png"): (0.33, 0.58, 0.98),
    os.path.join("data", "bundles", "sources", "Russian", "voice_icon.png"): (0.90, 0.30, 0.28),
    os.path.join("data", "resources", "UI", "VoiceIcon.png"): (0.55, 0.58, 0.66),
}


def inside(x, y):
    """Whether a point of the unit square (y up) lies on the speaker or one of its waves."""
    if 0.14 <= x <= 0.32 and 0.36 <= y <= 0.64:  # the box
        return True
    if 0.32 <= x <= 0.52:  # the cone widens to the right
        half = 0.14 + (x - 0.32) / 0.20 * 0.18
        if abs(y - 0.5) <= half:
            return True
    dx, dy = x - 0.50, y - 0.5
    r, angle = math.hypot(dx, dy), math.degrees(math.atan2(dy, dx))
    if abs(angle) <= 48:
        for radius in (0.18, 0.31):
            if abs(r - radius) <= 0.035:
                return True
    return False


def picture(colour):
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = 1 - (py + (sy + 0.5) / SAMPLES) / SIZE
                    hits += inside(x, y)
            row.append((*colour, hits / SAMPLES ** 2))
        rows.append(row)
    return rows


def main():
    for path, colour in PICTURES.items():
        write_png(os.path.join(TOP, path), SIZE, SIZE, picture(colour))
        print("wrote " + path)


if __name__ == "__main__":
    main()
