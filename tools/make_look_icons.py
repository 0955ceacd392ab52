#!/usr/bin/env python3
"""Draws the icon of every look item of the catalogue, data/resources/UI/Looks/<Item>.png, for
the customization window's item buttons.

An object item (hair, a hat, shoes, an accessory) is drawn from its own template
(Prefabs/Looks/*.json): each part, a primitive or generated mesh, is turned a little towards the
viewer, projected and painted back to front in its material's colour, lit from the upper left,
and the whole item is fitted into the icon. The two sides of a pair (shoes, gloves) stand side
by side. A colour item shows what it colours (a head of hair, a pair of eyes, a face, a shirt,
trousers) in its colour; a slot's empty item is a crossed-out ring.

Standard library only (the PNG writer of make_ui_skin.py); the output is the same byte for byte
on every run:
    python3 tools/make_look_icons.py [--out DIR]   (DIR defaults to data/resources)

Run it again after tools/make_look_catalogue.py changes the items.
"""
import argparse
import json
import math
import os

import make_ui_skin as skin

ICON_SIZE = 72
SUPERSAMPLE = 3
MARGIN = 7  # pixels around the fitted item
YAW, PITCH = -28.0, 14.0  # degrees the item turns towards the viewer: its right side and top show
LIGHT = (-0.45, 0.6, 0.66)  # towards the light: from the upper left, in front
OUTLINE = (0.09, 0.1, 0.16, 1.0)
PAIR_OFFSET = 0.17  # metres between a pair's sides and the middle
HAIR_MATERIAL = "Materials/Character/Hair"
SKIN = (0.96, 0.78, 0.62)


def hexa(rgb, alpha=1.0):
    return (rgb[0], rgb[1], rgb[2], alpha)


# --- 3-D helpers ---

def rotation(euler):
    """The rotation of Euler angles in degrees, applied z, then x, then y, as a 3x3 matrix."""
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = ((cz, -sz, 0), (sz, cz, 0), (0, 0, 1))
    rx = ((1, 0, 0), (0, cx, -sx), (0, sx, cx))
    ry = ((cy, 0, sy), (0, 1, 0), (-sy, 0, cy))
    return mul(ry, mul(rx, rz))


def mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def normalized(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / length for c in v)


VIEW = mul(rotation((PITCH, 0, 0)), rotation((0, YAW, 0)))
LIGHT_DIR = normalized(LIGHT)


def sphere_points(count=60):
    points = []
    for i in range(count):  # a Fibonacci sphere: evenly spread
        y = 1 - 2 * (i + 0.5) / count
        r = math.sqrt(1 - y * y)
        a = i * math.pi * (3 - math.sqrt(5))
        points.append((r * math.cos(a), y, r * math.sin(a)))
    return points


def circle_points(radius, y, count=20):
    return [(radius * math.cos(2 * math.pi * i / count), y, radius * math.sin(2 * math.pi * i / count))
            for i in range(count)]


# Surface points of the unit shapes, as the engine's primitives and the catalogue's meshes are made.
UNIT_POINTS = {
    "Sphere": [tuple(0.5 * c for c in p) for p in sphere_points()],
    "Cylinder": circle_points(0.5, -1) + circle_points(0.5, 1),
    "Capsule": [(0.5 * p[0], 0.5 * p[1] + (0.5 if p[1] > 0 else -0.5), 0.5 * p[2]) for p in sphere_points()],
    "Cone": circle_points(0.5, 0) + [(0, 1, 0)],
}
CUBE_FACES = [((1, 0, 0), [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)]),
              ((-1, 0, 0), [(-1, -1, -1), (-1, -1, 1), (-1, 1, 1), (-1, 1, -1)]),
              ((0, 1, 0), [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)]),
              ((0, -1, 0), [(-1, -1, -1), (1, -1, -1), (1, -1, 1), (-1, -1, 1)]),
              ((0, 0, 1), [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]),
              ((0, 0, -1), [(-1, -1, -1), (-1, 1, -1), (1, 1, -1), (1, -1, -1)])]


class Part:
    """One part in view space: 2-D outlines (x right, y up) to paint, its depth and colour."""

    def __init__(self, shape, to_view, normal_to_view, colour):
        self.polygons = []  # (points, shade)
        self.rings = []     # (centre-line points, half thickness, shade)
        self.colour = colour
        if shape == "Cube":
            for normal, corners in CUBE_FACES:
                n = normalized(normal_to_view(normal))
                if n[2] <= 0.02:
                    continue
                points = [to_view(tuple(0.5 * c for c in corner)) for corner in corners]
                self.polygons.append(([(p[0], p[1]) for p in points], shade(n)))
            centre = to_view((0, 0, 0))
        elif shape == "Ring":
            line = [to_view(p) for p in circle_points(0.5, 0, 32)]
            width = 0.08 * abs_scale(to_view)
            self.rings.append(([(p[0], p[1]) for p in line], width, shade((0, 0.3, 1))))
            centre = to_view((0, 0, 0))
        else:
            points = [to_view(p) for p in UNIT_POINTS[shape]]
            self.polygons.append((hull([(p[0], p[1]) for p in points]), shade((0, 0.35, 1))))
            centre = to_view((0, 0, 0))
        self.depth = centre[2]

    def points(self):
        for polygon, _ in self.polygons:
            yield from polygon
        for line, width, _ in self.rings:
            for x, y in line:
                yield (x - width, y - width)
                yield (x + width, y + width)


def abs_scale(to_view):
    o = to_view((0, 0, 0))
    a = to_view((1, 0, 0))
    b = to_view((0, 0, 1))
    return (math.dist(o, a) + math.dist(o, b)) / 2


def shade(normal):
    return 0.62 + 0.38 * max(0.0, sum(n * l for n, l in zip(normalized(normal), LIGHT_DIR)))


def hull(points):
    points = sorted(set((round(x, 6), round(y, 6)) for x, y in points))
    if len(points) < 3:
        return points

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


# --- reading templates ---

def material_colour(resources, path):
    if path == HAIR_MATERIAL:
        return (0.3, 0.18, 0.08)  # the default brown: a hair item takes the hair colour in the game
    with open(os.path.join(resources, path + ".json"), encoding="utf-8") as f:
        return tuple(json.load(f)["colors"]["_Color"][:3])


def template_parts(resources, objects, parent=None, offset=(0, 0, 0)):
    """Parts of a template's objects; parent maps a local point and direction to the item's space."""
    parent = parent or ((lambda p: p), (lambda d: d))
    parts = []
    for entry in objects:
        position = tuple(entry.get("position", (0, 0, 0)))
        position = tuple(p + o for p, o in zip(position, offset))
        scale = tuple(entry.get("scale", (1, 1, 1)))
        turn = rotation(entry.get("rotation", (0, 0, 0)))
        to_parent, dir_to_parent = parent

        def to_item(p, turn=turn, scale=scale, position=position, to_parent=to_parent):
            local = apply(turn, tuple(c * s for c, s in zip(p, scale)))
            return to_parent(tuple(l + q for l, q in zip(local, position)))

        def dir_to_item(d, turn=turn, scale=scale, dir_to_parent=dir_to_parent):
            return dir_to_parent(apply(turn, tuple(c / s if s else 0 for c, s in zip(d, scale))))

        components = {c["type"]: c for c in entry.get("components", [])}
        if "MeshFilter" in components:
            mesh = components["MeshFilter"]
            shape = mesh.get("primitive") or os.path.basename(mesh["mesh"])
            colour = material_colour(resources, components["MeshRenderer"]["materials"][0])
            parts.append(Part(shape, lambda p, f=to_item: apply(VIEW, f(p)),
                              lambda d, f=dir_to_item: apply(VIEW, f(d)), colour))
        parts += template_parts(resources, entry.get("children", []), (to_item, dir_to_item))
    return parts


def item_parts(resources, template):
    root = template["objects"][0]
    if any(c["type"] == "DoubleCustomizeItemObject" for c in root["components"]):
        sides = {c["name"]: c for c in root["children"]}
        return (template_parts(resources, sides["Left"].get("children", []), offset=(-PAIR_OFFSET, 0, 0)) +
                template_parts(resources, sides["Right"].get("children", []), offset=(PAIR_OFFSET, 0, 0)))
    return template_parts(resources, root.get("children", []))


# --- painting ---

def polygon_distance(x, y, polygon):
    """Signed distance to a convex or simple polygon, negative inside."""
    inside = False
    best = float("inf")
    n = len(polygon)
    for i in range(n):
        ax, ay = polygon[i]
        bx, by = polygon[(i + 1) % n]
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
        dx, dy = bx - ax, by - ay
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
        best = min(best, math.hypot(x - ax - dx * t, y - ay - dy * t))
    return -best if inside else best


def polyline_distance(x, y, line, half_width):
    best = float("inf")
    for i in range(len(line)):
        ax, ay = line[i]
        bx, by = line[(i + 1) % len(line)]
        dx, dy = bx - ax, by - ay
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
        best = min(best, math.hypot(x - ax - dx * t, y - ay - dy * t))
    return best - half_width


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def fill(self, distance, bounds, colour, grow=0.0):
        """Paints where distance(x, y) <= grow, inside bounds (x0, y0, x1, y1) in pixels."""
        x0, y0, x1, y1 = bounds
        step = 1.0 / SUPERSAMPLE
        for py in range(max(0, int(y0 - grow - 1)), min(self.size, int(y1 + grow + 2))):
            for px in range(max(0, int(x0 - grow - 1)), min(self.size, int(x1 + grow + 2))):
                covered = 0
                for sy in range(SUPERSAMPLE):
                    for sx in range(SUPERSAMPLE):
                        if distance(px + (sx + 0.5) * step, py + (sy + 0.5) * step) <= grow:
                            covered += 1
                if covered:
                    over = colour[:3] + (colour[3] * covered / (SUPERSAMPLE * SUPERSAMPLE),)
                    self.pixels[py][px] = skin.blend(self.pixels[py][px], over)

    def shape(self, kind, points, colour, width=0.0, outline=1.3):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        bounds = (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width)
        if kind == "polygon":
            distance = lambda x, y: polygon_distance(x, y, points)  # noqa: E731
        else:
            distance = lambda x, y: polyline_distance(x, y, points, width)  # noqa: E731
        if outline:
            self.fill(distance, bounds, OUTLINE, grow=outline)
        self.fill(distance, bounds, colour)


def draw_parts(parts, size):
    points = [p for part in parts for p in part.points()]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    span = max(max(xs) - min(xs), max(ys) - min(ys)) or 1.0
    scale = (size - 2 * MARGIN) / span
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2

    def to_pixels(p):
        return (size / 2 + (p[0] - cx) * scale, size / 2 - (p[1] - cy) * scale)

    canvas = Canvas(size)
    # Outlines first, all of them, so a part in front never gets a seam drawn over it by one behind.
    ordered = sorted(parts, key=lambda part: part.depth)
    for part in ordered:
        for polygon, _ in part.polygons:
            canvas.fill(lambda x, y, q=[to_pixels(p) for p in polygon]: polygon_distance(x, y, q),
                        bounds_of([to_pixels(p) for p in polygon]), OUTLINE, grow=1.3)
        for line, width, _ in part.rings:
            q = [to_pixels(p) for p in line]
            canvas.fill(lambda x, y, q=q, w=width * scale: polyline_distance(x, y, q, w), bounds_of(q, width * scale),
                        OUTLINE, grow=1.3)
    for part in ordered:
        for polygon, light in part.polygons:
            canvas.shape("polygon", [to_pixels(p) for p in polygon], lit(part.colour, light), outline=0)
        for line, width, light in part.rings:
            canvas.shape("line", [to_pixels(p) for p in line], lit(part.colour, light), width * scale, outline=0)
    return canvas.pixels


def bounds_of(points, grow=0.0):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs) - grow, min(ys) - grow, max(xs) + grow, max(ys) + grow)


def lit(colour, light):
    return (min(1.0, colour[0] * light + 0.04), min(1.0, colour[1] * light + 0.04), min(1.0, colour[2] * light + 0.04),
            1.0)


# --- colour items and empty items: drawn flat on the icon's own pixel grid ---

def ellipse(cx, cy, rx, ry):
    return [(cx + rx * math.cos(2 * math.pi * i / 40), cy + ry * math.sin(2 * math.pi * i / 40)) for i in range(40)]


def colour_icon(kind, colour, size):
    c = hexa(colour)
    canvas = Canvas(size)
    s = size / 72.0

    def at(points):
        return [(x * s, y * s) for x, y in points]

    if kind == "HairColor":
        canvas.shape("polygon", at(ellipse(36, 40, 20, 22)), hexa(SKIN))
        canvas.shape("polygon", at([(14, 40), (14, 30), (20, 18), (30, 12), (42, 12), (52, 18), (58, 30), (58, 40),
                                    (52, 30), (36, 26), (20, 30)]), c)
    elif kind == "Face":
        for x in (24, 48):
            canvas.shape("polygon", at(ellipse(x, 36, 12, 15)), (1, 1, 1, 1))
            canvas.shape("polygon", at(ellipse(x + 1, 38, 7, 8)), c, outline=0)
            canvas.shape("polygon", at(ellipse(x + 1, 38, 3, 3.5)), (0.03, 0.03, 0.05, 1), outline=0)
    elif kind == "SkinColor":
        canvas.shape("polygon", at(ellipse(36, 36, 24, 26)), c)
        for x in (27, 45):
            canvas.shape("polygon", at(ellipse(x, 34, 3, 4)), (0.08, 0.07, 0.1, 1), outline=0)
        canvas.shape("line", at([(28, 46), (32, 49), (36, 50), (40, 49), (44, 46)]), (0.5, 0.2, 0.2, 1), 1.0 * s,
                     outline=0)
    elif kind == "TShirtColor":
        canvas.shape("polygon", at([(24, 12), (30, 16), (42, 16), (48, 12), (64, 22), (58, 34), (52, 31), (52, 62),
                                    (20, 62), (20, 31), (14, 34), (8, 22)]), c)
    else:  # PantsColor
        canvas.shape("polygon", at([(20, 10), (52, 10), (56, 62), (40, 62), (36, 28), (32, 62), (16, 62)]), c)
    return canvas.pixels


def empty_icon(size):
    canvas = Canvas(size)
    ring = ellipse(size / 2, size / 2, size * 0.3, size * 0.3)
    grey = (0.72, 0.75, 0.82, 1)
    canvas.shape("line", ring, grey, size * 0.05)
    canvas.shape("line", [(size * 0.29, size * 0.71), (size * 0.71, size * 0.29)], grey, size * 0.05)
    return canvas.pixels


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    args = parser.parse_args()
    items_folder = os.path.join(args.out, "StaticData", "Looks", "Items")
    templates = {}
    looks = os.path.join(args.out, "Prefabs", "Looks")
    for name in sorted(os.listdir(looks)):
        with open(os.path.join(looks, name), encoding="utf-8") as f:
            template = json.load(f)
        data = template["objects"][0]["components"][0]["itemDataSo"]
        templates[data] = template
    for name in sorted(os.listdir(items_folder)):
        item = name[:-len(".json")]
        with open(os.path.join(items_folder, name), encoding="utf-8") as f:
            data = json.load(f)
        if data["id"] < 0:
            pixels = empty_icon(ICON_SIZE)
        elif "color" in data:
            pixels = colour_icon(data["characterCustomizeItemType"], data["color"], ICON_SIZE)
        else:
            pixels = draw_parts(item_parts(args.out, templates["StaticData/Looks/Items/" + item]), ICON_SIZE)
        skin.write_png(os.path.join(args.out, "UI", "Looks", item + ".png"), ICON_SIZE, ICON_SIZE, pixels)


if __name__ == "__main__":
    main()
