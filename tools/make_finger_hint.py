#!/usr/bin/env python3
"""Draws the finger of the joystick hint: a hand pointing up with its index finger, white with a
dark outline so it reads over any part of the level, as data/resources/UI/Hints/Finger.png.

Standard library only (the skin's drawing helpers); the output is the same byte for byte:
    python3 tools/make_finger_hint.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os

import make_ui_skin as skin

SIZE = (160, 200)
SKIN = skin.hexc("#FFE9D6")
OUTLINE = skin.hexc("#3A2A20")


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def grown(shape, by):
    return lambda x, y: shape(x, y) - by


def hand():
    finger = lambda x, y: skin.segment(x, y, 62, 26, 62, 110, 17)  # noqa: E731 the raised index finger
    palm = lambda x, y: skin.rounded_box(x, y, 38, 92, 136, 184, 30)  # noqa: E731
    knuckles = [lambda x, y, cx=cx: skin.circle(x, y, cx, 104, 15) for cx in (92, 118)]
    thumb = lambda x, y: skin.segment(x, y, 44, 150, 22, 118, 14)  # noqa: E731
    return union(finger, palm, thumb, *knuckles)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    out = parser.parse_args().out
    shape = hand()
    nail = lambda x, y: skin.rounded_box(x, y, 52, 16, 72, 40, 8)  # noqa: E731
    skin.save(out, "Finger", SIZE, [
        (grown(shape, 6), skin.solid(OUTLINE)),
        (shape, skin.vertical(skin.hexc("#FFF6EE"), SKIN, SIZE[1])),
        (nail, skin.solid(skin.hexc("#FFFFFF", 0.8))),
    ], folder=os.path.join("UI", "Hints"))


if __name__ == "__main__":
    main()
