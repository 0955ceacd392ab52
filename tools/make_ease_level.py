#!/usr/bin/env python3
"""Writes the easy level, a terraced garden for a first climb.

Twelve wide grassy terraces (4 m square, 0.8 m apart, each 0.6 m above the last) zig-zag up a
meadow in three rows; a fall off one lands on the row below, never far down. Terraces 0 to 10
are the checkpoints (0, the start, at the bottom; 10 shows look items), the twelfth carries the
finish arch. Trees and flower beds stand round the meadow.

- data/scenes/GameSceneEase.json: the scene, with its bots (tools/scene_level.py holds the
  pieces it shares with the other levels).
- data/resources/StaticData/Levels/GameSceneEase.json: the spawn point, listed in the level
  catalogue data/resources/StaticData/LevelsDatabase.json.
- data/resources/Materials/Ease/: the garden's colours.
- the text key "map_ease" in both text tables (the menu's card of this level).

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_ease_level.py [--data DIR]   (DIR defaults to data)
"""
import argparse
import math

import level_flow
import scene_level
from scene_level import r, solid

SCENE_NAME = "GameSceneEase"
TEXTS = {"map_ease": ("Meadow Steps", "Луговые ступени")}
MAT = "Materials/Ease/"
COLOURS = {
    "Grass": (0.46, 0.78, 0.36), "GrassLight": (0.62, 0.86, 0.42), "Soil": (0.58, 0.43, 0.3),
    "Meadow": (0.36, 0.62, 0.3), "Trunk": (0.45, 0.3, 0.18), "Leaves": (0.25, 0.58, 0.28),
    "FlowerRed": (0.92, 0.3, 0.32), "FlowerYellow": (0.98, 0.84, 0.3), "FlowerWhite": (0.95, 0.95, 0.92),
}

CHECKPOINTS = 11          # IDs 0..10
STEP = 4.8                # m from one terrace's centre to the next: a 0.8 m gap
RISE = 0.6                # m from one terrace top to the next: a small hop
FIRST_TOP = 0.4           # m: the top of the start terrace
TERRACE = (4.0, 0.4, 4.0)
ROW = 4                   # terraces a row; the rows turn at their ends
START_YAW = 90.0          # the player starts facing +x, up the first row
FREE_REWARDS = [("Coins", 30)]
ADS_REWARDS = [("Coins", 60), ("Diamonds", 3)]


def spot(index):
    """The top centre of terrace `index`: rows of four along x, turning back at each end."""
    row, place = divmod(index, ROW)
    column = place if row % 2 == 0 else ROW - 1 - place
    return ((column - (ROW - 1) / 2) * STEP, FIRST_TOP + RISE * index, row * STEP)


def turn(index):
    """The pad's turn: its local +z looks up the climb, so a character put back on it faces the
    next terrace with the camera behind it."""
    x0, _, z0 = spot(index)
    x1, _, z1 = spot(index + 1)
    return math.degrees(math.atan2(x1 - x0, z1 - z0))


def start():
    """On the meadow one step before the start terrace."""
    x, _, z = spot(0)
    return (r(x - STEP), 1.0, r(z))


def terrace(index):
    x, top, z = spot(index)
    material = MAT + ("Grass" if index % 2 == 0 else "GrassLight")
    height = top - TERRACE[1]
    parts = [solid("Top", "Cube", (0, -TERRACE[1] / 2, 0), TERRACE, material)]
    if height > 0.05:  # the earth bank under it, a little narrower, down to the meadow
        parts.append(solid("Bank", "Cube", (0, -TERRACE[1] - height / 2, 0), (3.7, r(height), 3.7), MAT + "Soil"))
    return {"name": f"Terrace{index}", "position": [r(x), r(top), r(z)], "children": parts}


def tree(n, x, z, height):
    return {"name": f"Tree{n}", "position": [x, 0, z], "children": [
        solid("Trunk", "Cylinder", (0, height / 2, 0), (0.35, height / 2, 0.35), MAT + "Trunk", collider=False),
        solid("Crown", "Sphere", (0, height + 0.9, 0), (2.4, 2.2, 2.4), MAT + "Leaves", collider=False),
        solid("CrownTop", "Sphere", (0.2, height + 2.0, -0.1), (1.5, 1.4, 1.5), MAT + "Leaves", collider=False)]}


def flower_bed(n, x, z):
    colours = ("FlowerRed", "FlowerYellow", "FlowerWhite")
    flowers = [solid(f"Flower{k}", "Sphere", (r(0.9 * math.cos(k * 1.3)), 0.25, r(0.7 * math.sin(k * 1.9))),
                     (0.3, 0.3, 0.3), MAT + colours[(n + k) % 3], collider=False) for k in range(6)]
    return {"name": f"FlowerBed{n}", "position": [x, 0, z], "children": [
        solid("Bed", "Cube", (0, 0.05, 0), (2.4, 0.1, 1.8), MAT + "Soil", collider=False)] + flowers}


def scenery():
    trees = [tree(n, x, z, h) for n, (x, z, h) in enumerate(
        [(-14, -5, 2.2), (-10, 15, 2.6), (13, -6, 2.4), (15, 6, 2.0), (12, 16, 2.8), (-15, 7, 2.3), (0, 19, 3.0)])]
    beds = [flower_bed(n, x, z) for n, (x, z) in enumerate([(-9, -4.5), (4, -4.5), (12.5, 1), (-12.5, 11)])]
    return {"name": "Scenery", "children": trees + beds}


# The bots' recorded runs: metres off each terrace's centre across the rows, and seconds of
# walking before each hop.
RUNS = [("middle", 0.0, 0.3), ("near", -1.0, 0.25), ("far", 1.0, 0.35), ("late", 0.5, 0.45)]


def climb(across, jump_after):
    """The scripted climb from the meadow to the finish, a hop a terrace."""
    lines = []
    for index in range(CHECKPOINTS + 1):
        x, top, z = spot(index)
        lines += scene_level.hop(scene_level.over((x, top, z + across)), jump_after)
        if index < CHECKPOINTS:
            lines += scene_level.reached(index)
    return lines


def scene(data):
    return scene_level.infrastructure(data) + [
        solid("Ground", "Cube", (0, -0.5, 5), (50, 1, 50), MAT + "Meadow"),
        {"name": "Terraces", "children": [terrace(i) for i in range(CHECKPOINTS + 1)]},
        {"name": "Checkpoints", "children": [scene_level.checkpoint(i, spot(i), turn(i))
                                             for i in range(CHECKPOINTS)]},
        scene_level.finish(spot(CHECKPOINTS), turn(CHECKPOINTS - 1)),
        scenery(),
    ] + scene_level.systems(SCENE_NAME, start()) + [scene_level.bot_system(SCENE_NAME)] + level_flow.objects(
        spawn=start(), spawn_yaw=START_YAW, checkpoints=[f"Checkpoints/Checkpoint{i}" for i in range(CHECKPOINTS)],
        preview_path=preview_path(), preview_look_at=(0, 3.5, STEP), free_rewards=FREE_REWARDS,
        ads_rewards=ADS_REWARDS)


def preview_path():
    """The camera flight: low over the meadow in front of the first row, round the garden's
    side and up over the finish."""
    return [(-16, 3, -9), (-2, 4, -13), (14, 6, -9), (19, 8, 5), (12, 11, 19), (-4, 13, 21)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default="data")
    data = parser.parse_args().data
    scene_level.write_materials(data, "Ease", COLOURS)
    scene_level.write_level(data, SCENE_NAME, scene(data), start(), TEXTS)
    level_flow.write_texts(data)


if __name__ == "__main__":
    main()
