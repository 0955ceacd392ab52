#!/usr/bin/env python3
"""Writes the tower's ad features: the ad-break zones of its floors (ground to the summit) and
the in-world ad boards on the tower and by the spawn, as the group "AdFeatures" of
data/scenes/GameSceneRozudKrelo.json (one line, replaced in place when it exists, so the rest
of the hand-kept scene stays as it is); and what the boards are made of: their frames (OBJ
meshes under data/resources/Meshes/InWorldAds), the house-ad pictures shown on a board that
holds no paid ad (PNG files under data/resources/InWorldAds) and their materials.

Each board is a slot of one ad shape. The level has fewer paid placements than billboards: the
visibility check moves them into the slots the camera faces, nearest first, and a slot left
without one shows the house ad behind it.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_tower_ad_features.py
"""
import math
import os

from json_files import write_text
from make_ui_skin import hexc, write_png
from tower_scene import CHARACTER_LAYER_MASK, ROOT, colour_material, write_groups, write_json

RESOURCES = ROOT / "data/resources"
GROUP = "AdFeatures"
BOARDS = GROUP + "/AdBoards/"

# Board faces in metres (width, height) by ad shape: the 970 x 250 billboard and a 16:9 screen.
SHAPES = {
    "Billboard_970_250": {"size": (3.88, 1.0), "picture": "HouseAdWide", "pixels": (388, 100)},
    "Video_16_9": {"size": (2.4, 1.35), "picture": "HouseAdScreen", "pixels": (256, 144)},
}
FRAME_BAR = 0.1    # the rim around a board's face
FRAME_DEPTH = 0.14
STAND_HEIGHT = 1.6  # from the ground to the bottom of a free-standing board


# --- pictures -------------------------------------------------------------------------------

def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def over(under, colour, coverage):
    a = colour[3] * coverage
    return tuple(under[i] * (1 - a) + colour[i] * a for i in range(3)) + (1.0,)


def house_ad(width, height):
    """The game's own advert, without words: the tower rising out of green hills with its
    platforms winding up, a climber on the top with a flag, coins and diamonds floating round
    it and chevrons pointing up. Sizes are in picture heights, across in parts of the width."""
    aspect = width / height
    tower_x = aspect * 0.22
    sky_top, sky_low = hexc("#3B7BD9"), hexc("#BFE3FF")
    stone, stone_dark = hexc("#9A948C"), hexc("#6F6A64")
    platforms = [hexc("#F2A23A"), hexc("#3FC1B0")]
    coin, coin_rim = hexc("#FFD34D"), hexc("#C98B12")
    diamond = hexc("#63D4FF")
    hill_near, hill_far = hexc("#4DAA4F"), hexc("#78C86A")
    white = hexc("#FFFFFF", 0.9)
    coins = [(0.36, 0.3, 0.07), (0.5, 0.58, 0.055), (0.62, 0.24, 0.05), (0.06, 0.4, 0.045)]
    diamonds = [(0.74, 0.45, 0.08), (0.9, 0.26, 0.07)]

    def shapes(x, y):
        """(colour, covers the point) pairs, drawn in order."""
        yield hill_far, y > 0.78 - 0.06 * math.cos((x - aspect * 0.7) * 2.2)
        yield hill_near, y > 0.86 - 0.05 * math.cos((x - aspect * 0.2) * 3.0)
        # The tower: a stone column with darker courses, its platforms winding round it.
        yield (stone_dark if int((y - 0.16) / 0.09) % 2 else stone), abs(x - tower_x) < 0.11 and 0.16 < y < 0.9
        for k in range(6):
            px = tower_x + (0.16 if k % 2 else -0.16)
            yield platforms[k % 2], abs(x - px) < 0.09 and abs(y - (0.84 - k * 0.12)) < 0.022
        # The climber on top: body, head, and a flag on its pole.
        yield hexc("#E2483D"), abs(x - tower_x) < 0.03 and 0.07 < y < 0.16
        yield hexc("#F4C9A0"), (x - tower_x) ** 2 + (y - 0.05) ** 2 < 0.028 ** 2
        yield white, tower_x + 0.055 < x < tower_x + 0.065 and 0.0 < y < 0.16
        yield hexc("#FFE14D"), tower_x + 0.065 < x < tower_x + 0.15 and 0.005 < y < 0.06 - (x - tower_x) * 0.2
        for fx, cy, r in coins:
            d = math.hypot(x - fx * aspect, y - cy)
            yield coin_rim, d < r
            yield coin, d < r * 0.72
        for fx, cy, size in diamonds:
            yield diamond, abs(x - fx * aspect) / size + abs(y - cy) / (size * 1.3) < 1
        # Chevrons pointing up, toward the right.
        for k in range(3):
            dx, dy = abs(x - aspect * 0.84), y - (0.66 - k * 0.18)
            yield white, 0 < dy - dx * 0.8 < 0.05 and dx < 0.14

    rows = []
    samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    for py in range(height):
        row = []
        for px in range(width):
            colour = (0.0, 0.0, 0.0, 0.0)
            for sx, sy in samples:
                x, y = (px + sx) / height, (py + sy) / height
                c = mix(sky_top, sky_low, y)
                for paint, covers in shapes(x, y):
                    if covers:
                        c = over(c, paint, 1.0)
                colour = tuple(colour[i] + c[i] / len(samples) for i in range(4))
            row.append(colour)
        rows.append(row)
    return rows


# --- frames ---------------------------------------------------------------------------------

class Obj:
    def __init__(self, title):
        self.lines = ["# " + title + ": made by tools/make_tower_ad_features.py"]
        self.count = 0

    def box(self, lo, hi):
        """An axis-aligned box; each face both ways round, so it shows whatever the culling."""
        (x0, y0, z0), (x1, y1, z1) = lo, hi
        faces = [((x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1), (1, 0, 0)),
                 ((x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0), (-1, 0, 0)),
                 ((x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (0, 1, 0)),
                 ((x0, y0, z1), (x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (0, -1, 0)),
                 ((x1, y0, z1), (x1, y1, z1), (x0, y1, z1), (x0, y0, z1), (0, 0, 1)),
                 ((x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0), (0, 0, -1))]
        for *corners, normal in faces:
            for c in corners:
                self.lines.append("v %.4f %.4f %.4f" % c)
            self.lines.append("vn %d %d %d" % normal)
            n = len([l for l in self.lines if l.startswith("vn")])
            a = self.count + 1
            self.lines.append("f %d//%d %d//%d %d//%d %d//%d" % (a, n, a + 1, n, a + 2, n, a + 3, n))
            self.lines.append("f %d//%d %d//%d %d//%d %d//%d" % (a + 3, n, a + 2, n, a + 1, n, a, n))
            self.count += 4

    def write(self, path):
        write_text(path, "\n".join(self.lines) + "\n")


def frame_mesh(shape, standing):
    """The rim and back plate of a board of that shape, its face centred on the origin in the
    x-y plane with the wall (or the back) toward +z; a standing board has two legs."""
    w, h = SHAPES[shape]["size"]
    hw, hh, b = w / 2, h / 2, FRAME_BAR
    mesh = Obj(("Standing" if standing else "Wall") + shape)
    front, back = -0.04, FRAME_DEPTH - 0.04
    mesh.box((-hw - b, hh, front), (hw + b, hh + b, back))
    mesh.box((-hw - b, -hh - b, front), (hw + b, -hh, back))
    mesh.box((-hw - b, -hh, front), (-hw, hh, back))
    mesh.box((hw, -hh, front), (hw + b, hh, back))
    mesh.box((-hw, -hh, 0.05), (hw, hh, back))
    if standing:
        for x in (-hw + 0.4, hw - 0.4):
            mesh.box((x - 0.08, -hh - b - STAND_HEIGHT, back - 0.1), (x + 0.08, -hh - b, back + 0.06))
    return mesh


# --- the scene group ------------------------------------------------------------------------

def zone(floor, centre, size):
    return {"name": "Floor%d" % floor, "position": centre, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": size},
        {"type": "AdBreak", "initialDelay": 1, "localCooldown": 10, "triggerLayers": CHARACTER_LAYER_MASK,
         "floorNumber": floor, "isAnalytic": True}]}


def zones():
    # One a floor, just above its platform: the first platform's zone leaves the spawn beside it
    # outside, the lift's is tall enough for both ends of its travel.
    floors = [((0.0, 2.2, 1.8), (2.6, 2.0, 2.0)),
              ((6.5, 5.4, 8.0), (2.6, 2.0, 2.6)),
              ((0.0, 8.6, 14.5), (2.6, 2.0, 2.6)),
              ((-6.5, 11.8, 8.0), (2.6, 2.0, 2.6)),
              ((0.0, 15.0, 1.5), (2.6, 2.0, 2.6)),
              ((6.5, 18.6, 8.0), (2.6, 3.0, 2.6)),
              ((0.0, 19.8, 14.5), (2.6, 2.0, 2.6))]
    return {"name": "AdBreakZones", "children": [zone(i + 1, list(c), list(s)) for i, (c, s) in enumerate(floors)]}


# (name, shape, position of the face's centre, turn about y, standing on the ground)
BOARD_SPOTS = [
    ("BoardSpawnLeft", "Billboard_970_250", (-4.4, STAND_HEIGHT + FRAME_BAR + 0.5, -4.0), 20, True),
    ("BoardSpawnRight", "Billboard_970_250", (4.4, STAND_HEIGHT + FRAME_BAR + 0.5, -4.0), -20, True),
    ("BoardFront", "Billboard_970_250", (0.0, 4.4, 4.94), 0, False),
    ("BoardEast", "Video_16_9", (3.06, 9.0, 8.0), -90, False),
    ("BoardBack", "Billboard_970_250", (0.0, 11.6, 11.06), 180, False),
    ("BoardWest", "Billboard_970_250", (-3.06, 15.0, 8.0), 90, False),
]
PLACEMENTS = {"Billboard_970_250": ["tower_billboard_1", "tower_billboard_2"],
              "Video_16_9": ["tower_screen_1"]}


def board(name, shape, position, turn, standing):
    w, h = SHAPES[shape]["size"]
    frame = "Meshes/InWorldAds/" + ("Standing" if standing else "Wall") + shape
    return {"name": name, "position": list(position), "rotation": [0, turn, 0], "children": [
        {"name": "Frame", "components": [{"type": "MeshFilter", "mesh": frame},
                                         {"type": "MeshRenderer", "materials": ["Materials/InWorldAds/Frame"]}]},
        {"name": "HouseAd", "position": [0, 0, 0.02], "scale": [w, h, 1], "components": [
            {"type": "MeshFilter", "primitive": "Quad"},
            {"type": "MeshRenderer", "materials": ["Materials/InWorldAds/" + SHAPES[shape]["picture"]]}]},
        {"name": "Slot", "scale": [w, h, 1], "components": [
            {"type": "InWorldBannerContainer", "bannerType": shape, "meshSegments": 10}]}]}


def ad_features():
    # Every position is in world space: no parent of the zones or boards is moved.
    boards = [board(*spot) for spot in BOARD_SPOTS]
    placements = [{"name": pid, "active": False, "components": [
        {"type": "AdPlacement", "_placementId": pid, "_format": "Video" if shape.startswith("Video") else "Billboard"}]}
        for shape, ids in PLACEMENTS.items() for pid in ids]
    visibility = {"type": "InWorldBannersVisibility",
                  "bannersDatas": [{"bannerType": shape, "placement": [GROUP + "/InWorldAds/" + pid for pid in ids]}
                                   for shape, ids in PLACEMENTS.items()],
                  "bannerContainers": [BOARDS + spot[0] + "/Slot" for spot in BOARD_SPOTS],
                  "detectionBounds": {"center": [0, 0, 0], "size": [60, 50, 60]},
                  "maxAngle": 45, "checkInterval": 0.5}
    holder = {"name": "InWorldAds", "components": [{"type": "InWorldAdsHolder"}, visibility], "children": placements}
    return {"name": GROUP, "children": [zones(), {"name": "AdBoards", "children": boards}, holder]}


def main():
    for shape, board_shape in SHAPES.items():
        width, height = board_shape["pixels"]
        write_png(str(RESOURCES / "InWorldAds" / (board_shape["picture"] + ".png")), width, height, house_ad(width, height))
        write_json(RESOURCES / "Materials/InWorldAds" / (board_shape["picture"] + ".json"),
                   {"type": "Material", "shader": "unlit", "colors": {"_Color": [1, 1, 1]},
                    "textures": {"_MainTex": "InWorldAds/" + board_shape["picture"]}})
    for shape, standing in sorted({(spot[1], spot[4]) for spot in BOARD_SPOTS}):
        mesh = frame_mesh(shape, standing)
        mesh.write(RESOURCES / "Meshes/InWorldAds" / (("Standing" if standing else "Wall") + shape + ".obj"))
    write_json(RESOURCES / "Materials/InWorldAds/Frame.json", colour_material([0.22, 0.24, 0.3]))
    write_groups([ad_features()])


if __name__ == "__main__":
    os.chdir(ROOT / "tools")
    main()
