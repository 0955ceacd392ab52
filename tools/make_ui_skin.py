#!/usr/bin/env python3
"""Draws the UI skin: nine-sliced sprites for panels, buttons, toggles, sliders, input fields
and scroll bars, a few icons and the no-connection picture, as PNG files under
data/resources/UI/Skin (and data/resources/Nointernet.png). Beside each sliced sprite a
.sprite file gives its slice border (left, bottom, right, top pixels) and its pixels per
unit, which the engine's sprite loader reads.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_ui_skin.py [--out DIR]   (DIR defaults to data/resources)

Sprites are drawn at twice the canvas resolution (200 pixels per unit against the canvas's
100) so that edges stay sharp on high-density screens. Shapes are signed-distance fields
sampled 4 x 4 per pixel; colours are white-based where a widget is meant to be tinted by its
Image colour (buttons, toggles, icons) and final where the skin sets the mood (panels).
"""
import argparse
import math
import os
import struct
import zlib
from json_files import write_json

PIXELS_PER_UNIT = 200
SAMPLES = 4


def write_png(path, width, height, pixels):
    """pixels: rows top to bottom of (r, g, b, a) floats 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_sprite_data(path, border):
    write_json(path, {"border": list(border), "pixelsPerUnit": PIXELS_PER_UNIT}, indent=None)


# Signed distances (negative inside), in pixels, from a point (x, y) with y going down.
def rounded_box(x, y, left, top, right, bottom, radius):
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def segment(x, y, ax, ay, bx, by, half_width):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t) - half_width


def blend(under, over):
    """Source-over of two straight-alpha colours."""
    ua, oa = under[3], over[3]
    a = oa + ua * (1 - oa)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((over[i] * oa + under[i] * ua * (1 - oa)) / a for i in range(3)) + (a,)


def render(width, height, layers):
    """layers: list of (distance(x, y), colour(x, y)); each is drawn over the ones before."""
    rows = []
    step = 1.0 / SAMPLES
    for py in range(height):
        row = []
        for px in range(width):
            colour = (0.0, 0.0, 0.0, 0.0)
            for distance, paint in layers:
                covered = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if distance(px + (sx + 0.5) * step, py + (sy + 0.5) * step) <= 0:
                            covered += 1
                if covered:
                    r, g, b, a = paint(px + 0.5, py + 0.5)
                    colour = blend(colour, (r, g, b, a * covered / (SAMPLES * SAMPLES)))
            row.append(colour)
        rows.append(row)
    return rows


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def vertical(top, bottom, height):
    return lambda x, y: lerp(top, bottom, max(0.0, min(1.0, y / height)))


def solid(colour):
    return lambda x, y: colour


def hexc(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def save(out, name, size, layers, border=None, folder=os.path.join("UI", "Skin")):
    width, height = size
    base = os.path.join(out, folder, name)
    write_png(base + ".png", width, height, render(width, height, layers))
    if border:
        write_sprite_data(base + ".sprite", border)


def make_skin(out):
    # Panel: a deep blue card with a light rim and a soft shadow below it.
    s, r = 96, 28
    save(out, "Panel", (s, s), [
        (lambda x, y: rounded_box(x, y, 2, 4, s - 2, s, r), solid(hexc("#000000", 0.35))),
        (lambda x, y: rounded_box(x, y, 2, 2, s - 2, s - 4, r), solid(hexc("#9FB6E8"))),
        (lambda x, y: rounded_box(x, y, 5, 5, s - 5, s - 7, r - 3), vertical(hexc("#2D3D63"), hexc("#1B2640"), s)),
    ], border=(34, 34, 34, 34))
    # Title bar: the panel's top in an accent colour, square at the bottom.
    w, h = 96, 64
    save(out, "PanelTitle", (w, h), [
        (lambda x, y: max(rounded_box(x, y, 0, 0, w, h + r, r - 3), y - h), vertical(hexc("#5B8FE8"), hexc("#3562B8"), h)),
        (lambda x, y: max(abs(y - (h - 1.5)) - 1.5, -1), solid(hexc("#1B2640", 0.6))),
    ], border=(30, 8, 30, 30))
    # Button: white, shaded top to bottom, with a darker lip below; the Image colour tints it.
    w, h, r = 64, 64, 18
    save(out, "Button", (w, h), [
        (lambda x, y: rounded_box(x, y, 1, 3, w - 1, h - 1, r), solid(hexc("#000000", 0.35))),
        (lambda x, y: rounded_box(x, y, 1, 1, w - 1, h - 5, r), vertical(hexc("#FFFFFF"), hexc("#B8B8B8"), h - 5)),
        (lambda x, y: max(rounded_box(x, y, 5, 4, w - 5, h - 5, r - 4), y - (h - 5) / 2),
         solid(hexc("#FFFFFF", 0.35))),
    ], border=(22, 24, 22, 22))
    # Toggle box and its check mark.
    s, r = 48, 12
    save(out, "Toggle", (s, s), [
        (lambda x, y: rounded_box(x, y, 1, 1, s - 1, s - 1, r), solid(hexc("#9FB6E8"))),
        (lambda x, y: rounded_box(x, y, 5, 5, s - 5, s - 5, r - 4), vertical(hexc("#121A2E"), hexc("#22304F"), s)),
    ], border=(16, 16, 16, 16))
    s = 48
    save(out, "Check", (s, s), [
        (lambda x, y: min(segment(x, y, 11, 25, 20, 34, 4), segment(x, y, 20, 34, 37, 14, 4)), solid(hexc("#FFFFFF"))),
    ])
    # Slider: track, fill and a round handle.
    w, h = 48, 20
    save(out, "SliderTrack", (w, h), [
        (lambda x, y: rounded_box(x, y, 0, 0, w, h, h / 2), solid(hexc("#0E1424"))),
        (lambda x, y: max(rounded_box(x, y, 0, 0, w, h, h / 2), -rounded_box(x, y, 0, 2, w, h, h / 2 - 1)),
         solid(hexc("#000000", 0.5))),
    ], border=(10, 10, 10, 10))
    save(out, "SliderFill", (w, h), [
        (lambda x, y: rounded_box(x, y, 0, 0, w, h, h / 2), vertical(hexc("#FFFFFF"), hexc("#C8C8C8"), h)),
    ], border=(10, 10, 10, 10))
    s = 48
    save(out, "SliderHandle", (s, s), [
        (lambda x, y: circle(x, y, s / 2, s / 2 + 2, s / 2 - 3), solid(hexc("#000000", 0.35))),
        (lambda x, y: circle(x, y, s / 2, s / 2, s / 2 - 3), vertical(hexc("#FFFFFF"), hexc("#C9D3E8"), s)),
        (lambda x, y: circle(x, y, s / 2, s / 2, s / 2 - 13), solid(hexc("#5B8FE8"))),
    ])
    # Input field: a dark inset with a light rim.
    s, r = 48, 10
    save(out, "InputField", (s, s), [
        (lambda x, y: rounded_box(x, y, 1, 1, s - 1, s - 1, r), solid(hexc("#7F93BF"))),
        (lambda x, y: rounded_box(x, y, 3, 3, s - 3, s - 3, r - 2), vertical(hexc("#0B1120"), hexc("#182238"), s)),
    ], border=(14, 14, 14, 14))
    # Scroll bar: a dark groove and a light handle, both pills.
    w, h = 20, 48
    save(out, "ScrollbarTrack", (w, h), [
        (lambda x, y: rounded_box(x, y, 0, 0, w, h, w / 2), solid(hexc("#0E1424", 0.8))),
    ], border=(10, 10, 10, 10))
    save(out, "ScrollbarHandle", (w, h), [
        (lambda x, y: rounded_box(x, y, 2, 2, w - 2, h - 2, w / 2 - 2), vertical(hexc("#C9D3E8"), hexc("#8FA0C4"), h)),
    ], border=(10, 10, 10, 10))
    # Icons, white so that an Image colour tints them.
    s = 64
    white = solid(hexc("#FFFFFF"))
    save(out, "IconClose", (s, s), [
        (lambda x, y: min(segment(x, y, 18, 18, 46, 46, 5), segment(x, y, 46, 18, 18, 46, 5)), white),
    ])
    save(out, "IconCheck", (s, s), [
        (lambda x, y: min(segment(x, y, 14, 33, 27, 46, 5.5), segment(x, y, 27, 46, 50, 19, 5.5)), white),
    ])
    save(out, "IconArrow", (s, s), [
        (lambda x, y: min(segment(x, y, 14, 32, 48, 32, 5), segment(x, y, 34, 18, 48, 32, 5),
                          segment(x, y, 34, 46, 48, 32, 5)), white),
    ])

    def triangle(x, y):
        # Rounded triangle pointing up, corners at (32, 8), (6, 54), (58, 54).
        edges = [((32, 8), (6, 54)), ((6, 54), (58, 54)), ((58, 54), (32, 8))]
        inside = True
        nearest = 1e9
        for (ax, ay), (bx, by) in edges:
            nearest = min(nearest, segment(x, y, ax, ay, bx, by, 0))
            if (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0:
                inside = False
        return (-nearest if inside else nearest) - 3

    save(out, "IconWarning", (s, s), [
        (triangle, solid(hexc("#FFC940"))),
        (lambda x, y: min(segment(x, y, 32, 24, 32, 38, 3.5), circle(x, y, 32, 46, 3.8)), solid(hexc("#1B2640"))),
    ])
    def star(x, y, size=128):
        # A five-pointed star with rounded tips, for the rating stars (tinted off and lit).
        c, outer, inner = size / 2, size / 2 - 8, (size / 2 - 8) * 0.45
        points = []
        for i in range(10):
            angle = -math.pi / 2 + i * math.pi / 5
            r = outer if i % 2 == 0 else inner
            points.append((c + r * math.cos(angle), c + 4 + r * math.sin(angle)))
        nearest, inside = 1e9, False
        for i in range(10):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % 10]
            nearest = min(nearest, segment(x, y, ax, ay, bx, by, 0))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return (-nearest if inside else nearest) - 2

    save(out, "IconStar", (128, 128), [(star, white)])
    # Progress ring for the endless and determinate indicators (a filled radial image).
    s = 96
    save(out, "ProgressRing", (s, s), [
        (lambda x, y: abs(circle(x, y, s / 2, s / 2, s / 2 - 10)) - 7, white),
    ])


def make_no_connection(out):
    """The no-connection picture: a Wi-Fi fan struck through, on a soft disc."""
    s = 160
    cx, cy = s / 2, s * 0.7

    def arc(radius):
        def distance(x, y):
            angle = math.degrees(math.atan2(cy - y, x - cx))
            ring = abs(math.hypot(x - cx, y - cy) - radius) - 9
            if 45 <= angle <= 135:
                return ring
            # Round caps at the ends of the arc.
            ends = [(cx + radius * math.cos(math.radians(a)), cy - radius * math.sin(math.radians(a))) for a in (45, 135)]
            return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - 9
        return distance

    fan = lambda x, y: min(arc(30)(x, y), arc(58)(x, y), circle(x, y, cx, cy, 11))
    strike = lambda x, y: segment(x, y, 34, 30, 126, 122, 8)
    save(out, "Nointernet", (s, s), [
        (lambda x, y: circle(x, y, s / 2, s / 2, s / 2 - 2), solid(hexc("#FFFFFF", 0.12))),
        (lambda x, y: max(fan(x, y), -segment(x, y, 34, 30, 126, 122, 13)), solid(hexc("#E8EEFF"))),
        (strike, solid(hexc("#FF5A5A"))),
    ], folder="")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "data", "resources"))
    out = parser.parse_args().out
    make_skin(out)
    make_no_connection(out)


if __name__ == "__main__":
    main()
