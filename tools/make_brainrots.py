#!/usr/bin/env python3
"""Writes the brainrot collection from the short table below: one BrainrotsConfig data asset per
brainrot (data/resources/StaticData/Brainrots/<Id>.json), the database that lists them in the
order of the wiki (StaticData/BrainrotDatabase.json), and each one's icon, a little round
creature drawn in its own colours (UI/Brainrots/<Id>.png). The names shown to the player live in
the text tables under "brainrot_" + Id; the pick-up templates (Prefab) are written by make_tower_goals.py.

Standard library only (the PNG writer and shapes of make_ui_skin.py); the output is the same byte
for byte on every run:
    python3 tools/make_brainrots.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import math
import os

import make_ui_skin as skin
from json_files import write_json

ICON_SIZE = 96

# id, body colour, belly colour, body width and height (of the icon), top piece
BRAINROTS = [
    ("Bonko", "#F2C230", "#FFF1B0", 0.62, 0.78, "leaf"),
    ("Capuccio", "#8A5A3C", "#E9D2B8", 0.74, 0.62, "steam"),
    ("Frigolino", "#8FD3F4", "#FFFFFF", 0.60, 0.82, "antenna"),
    ("Spaghetto", "#F0A04B", "#FFE0B0", 0.80, 0.58, "curl"),
    ("Gattone", "#9B7BD6", "#E6DBFF", 0.70, 0.70, "ears"),
    ("Pizzarello", "#E4573D", "#FFD27A", 0.76, 0.66, "leaf"),
    ("Cactusso", "#4FA85B", "#C9F0C4", 0.56, 0.84, "spikes"),
    ("Tostino", "#C98B4A", "#F5DDB5", 0.72, 0.72, "steam"),
]


def ellipse(x, y, cx, cy, rx, ry):
    # Not an exact distance, but its sign is right and its scale near the edge is close to pixels.
    k = math.hypot((x - cx) / rx, (y - cy) / ry)
    return (k - 1) * min(rx, ry)


def top_piece(kind, cx, top, colour):
    dark = skin.lerp(colour, (0.1, 0.1, 0.1, 1), 0.45)
    if kind == "leaf":
        return [(lambda x, y: ellipse(x, y, cx + 8, top - 6, 12, 6), skin.solid(skin.hexc("#3E9B4F"))),
                (lambda x, y: skin.segment(x, y, cx, top + 4, cx + 2, top - 8, 1.6), skin.solid(dark))]
    if kind == "steam":
        return [(lambda x, y, dx=dx: skin.segment(x, y, cx + dx, top - 2, cx + dx + 3, top - 14, 2.2),
                 skin.solid((1, 1, 1, 0.8))) for dx in (-10, 0, 10)]
    if kind == "antenna":
        return [(lambda x, y: skin.segment(x, y, cx, top + 4, cx, top - 12, 1.6), skin.solid(dark)),
                (lambda x, y: skin.circle(x, y, cx, top - 14, 4.5), skin.solid(skin.hexc("#FF6F91")))]
    if kind == "curl":
        return [(lambda x, y: abs(skin.circle(x, y, cx, top - 6, 7)) - 2, skin.solid(dark))]
    if kind == "ears":
        return [(lambda x, y, s=s: max(skin.segment(x, y, cx + s * 14, top + 8, cx + s * 20, top - 10, 7),
                                       y - (top + 6)), skin.solid(colour)) for s in (-1, 1)]
    if kind == "spikes":
        return [(lambda x, y, dx=dx: skin.segment(x, y, cx + dx, top + 6, cx + dx * 1.3, top - 6, 1.4),
                 skin.solid(skin.hexc("#FFF6D5"))) for dx in (-12, 0, 12)]
    raise ValueError(kind)


def icon_layers(body, belly, width, height, kind):
    size = ICON_SIZE
    cx, cy = size / 2, size * 0.56
    rx, ry = size * width / 2, size * height / 2
    top = cy - ry
    body_colour, belly_colour = skin.hexc(body), skin.hexc(belly)
    outline = skin.lerp(body_colour, (0.05, 0.05, 0.08, 1), 0.6)
    eye_y = cy - ry * 0.25
    eye_dx = rx * 0.38
    layers = top_piece(kind, cx, top, body_colour)
    layers += [
        (lambda x, y: ellipse(x, y, cx, cy + 3, rx * 0.9, ry * 0.25), skin.solid((0, 0, 0, 0.25))),  # shadow
        (lambda x, y: ellipse(x, y, cx, cy, rx, ry), skin.solid(outline)),
        (lambda x, y: ellipse(x, y, cx, cy, rx - 3, ry - 3), skin.vertical(skin.lerp(body_colour, (1, 1, 1, 1), 0.25),
                                                                          body_colour, size)),
        (lambda x, y: ellipse(x, y, cx, cy + ry * 0.35, rx * 0.55, ry * 0.42), skin.solid(belly_colour)),
    ]
    for side in (-1, 1):
        ex = cx + side * eye_dx
        layers += [
            (lambda x, y, ex=ex: skin.circle(x, y, ex, eye_y, rx * 0.2), skin.solid((1, 1, 1, 1))),
            (lambda x, y, ex=ex: skin.circle(x, y, ex + 1.5, eye_y + 1, rx * 0.1), skin.solid((0.08, 0.08, 0.12, 1))),
        ]
    mouth_y = cy + ry * 0.05
    layers.append((lambda x, y: max(skin.circle(x, y, cx, mouth_y - 4, rx * 0.22), -(y - mouth_y)),
                   skin.solid(skin.hexc("#5A1E2A"))))
    return layers


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    args = parser.parse_args()
    skin.SAMPLES = 3  # small icons: fewer samples keep the run short and the edges smooth enough
    paths = []
    for brainrot_id, body, belly, width, height, kind in BRAINROTS:
        icon = f"UI/Brainrots/{brainrot_id}"
        skin.write_png(os.path.join(args.out, icon + ".png"), ICON_SIZE, ICON_SIZE,
                       skin.render(ICON_SIZE, ICON_SIZE, icon_layers(body, belly, width, height, kind)))
        path = f"StaticData/Brainrots/{brainrot_id}"
        write_json(os.path.join(args.out, path + ".json"),
                   {"type": "BrainrotsConfig", "Id": brainrot_id, "PhraseClip": "", "Icon": icon,
                    "Prefab": f"Prefabs/Brainrots/{brainrot_id}"}, indent=2)
        paths.append(path)
    write_json(os.path.join(args.out, "StaticData", "BrainrotDatabase.json"),
               {"type": "BrainrotDatabase", "BrainrotsConfigs": paths}, indent=2)


if __name__ == "__main__":
    main()
