#!/usr/bin/env python3
"""Draws the currency sprites: a gold coin and a blue diamond, as PNG files under
data/resources/ResourceIcons (the icons of images) and data/resources/InlineSprites (the
sprites that rich-text labels draw inline, by file name: <sprite name="Coins">). Both
folders get the same pictures, named after the currencies.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_currency_sprites.py [--out DIR]   (DIR defaults to data/resources)

It reuses the skin's drawing helpers (signed-distance shapes sampled 4 x 4 per pixel).
"""
import argparse
import math
import os

from make_ui_skin import circle, hexc, lerp, render, segment, solid, write_png

SIZE = 64  # pixels: an inline sprite is drawn at the label's font size, an icon at its rect


def polygon(points):
    """Signed distance to a convex polygon, its corners in either winding."""
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest = min(segment(x, y, ax, ay, bx, by, 0) for (ax, ay), (bx, by) in edges)
        sides = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for (ax, ay), (bx, by) in edges]
        inside = all(side >= 0 for side in sides) or all(side <= 0 for side in sides)
        return -nearest if inside else nearest
    return distance


def radial(inner, outer, cx, cy, radius):
    return lambda x, y: lerp(inner, outer, max(0.0, min(1.0, math.hypot(x - cx, y - cy) / radius)))


def coin():
    c = SIZE / 2
    star = []
    for i in range(10):
        angle = math.radians(-90 + i * 36)
        r = 13 if i % 2 == 0 else 5.6
        star.append((c + r * math.cos(angle), c + 1 + r * math.sin(angle)))

    def star_distance(x, y):
        # The star is not convex: the union of its five points' triangles with the centre.
        best = 1e9
        for i in range(0, 10, 2):
            tri = [star[i - 1], star[i], star[(i + 1) % 10], (c, c + 1)]
            best = min(best, polygon(tri)(x, y))
        return best

    return [
        (lambda x, y: circle(x, y, c, c + 1.5, 29), solid(hexc("#7A4A00", 0.55))),           # shadow
        (lambda x, y: circle(x, y, c, c, 29), solid(hexc("#C98A0B"))),                       # rim
        (lambda x, y: circle(x, y, c, c, 24), radial(hexc("#FFE27A"), hexc("#F0A818"), c - 6, c - 8, 30)),
        (lambda x, y: abs(circle(x, y, c, c, 21)) - 1.0, solid(hexc("#D9960F"))),            # inner ring
        (star_distance, solid(hexc("#FFF4C2"))),
        (lambda x, y: max(circle(x, y, c, c, 27), -circle(x, y, c + 4, c + 4, 27)), solid(hexc("#FFFFFF", 0.35))),
    ]


def diamond():
    top, girdle, tip = 10, 22, 55
    left, right = 5, SIZE - 5
    crown = [(18, top), (SIZE - 18, top), (right, girdle), (left, girdle)]
    pavilion = [(left, girdle), (right, girdle), (SIZE / 2, tip)]
    table = [(24, top), (SIZE - 24, top), (SIZE - 19, girdle), (19, girdle)]
    left_facet = [(left, girdle), (19, girdle), (SIZE / 2, tip)]
    right_facet = [(SIZE - 19, girdle), (right, girdle), (SIZE / 2, tip)]
    return [
        (polygon([(p[0], p[1] + 2) for p in crown]), solid(hexc("#0B2A5A", 0.5))),
        (polygon([(p[0], p[1] + 2) for p in pavilion]), solid(hexc("#0B2A5A", 0.5))),
        (polygon(crown), solid(hexc("#7FE3FF"))),
        (polygon(pavilion), solid(hexc("#2C9BEA"))),
        (polygon(table), solid(hexc("#C8F5FF"))),
        (polygon(left_facet), solid(hexc("#59C3FF"))),
        (polygon(right_facet), solid(hexc("#1C6FC4"))),
        (lambda x, y: segment(x, y, 22, 14, 28, 14, 1.3), solid(hexc("#FFFFFF", 0.9))),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "data", "resources"))
    out = parser.parse_args().out
    for name, layers in (("Coins", coin()), ("Diamonds", diamond())):
        pixels = render(SIZE, SIZE, layers)
        for folder in ("ResourceIcons", "InlineSprites"):
            write_png(os.path.join(out, folder, name + ".png"), SIZE, SIZE, pixels)


if __name__ == "__main__":
    main()
