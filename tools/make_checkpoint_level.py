#!/usr/bin/env python3
"""Writes the checkpoint level, a level built of numbered checkpoints placed in its scene.

The player starts on the ground; the climb winds once round a stone pillar: thirteen platforms rise a metre apart along a
circle, each a checkpoint (0, the start, at the bottom), and a fourteenth carries the finish
arch. Every checkpoint has its pad, a pennant on a post, a coin holder over its middle (the
coins starter lends it a coin while the player is near) and, from checkpoint 10 on, three
pedestals where the bait starter shows look items of the level's catalogue. The level records
the player's runs between checkpoints when recording mode is on.

The level plays on the scene-placed flow (tools/level_flow.py): its character is placed at the
start, a camera flight round the pillar shows the climb on a fresh run, and its HUD and windows
(game over, pause, finish with its coin and diamond rewards) are part of the scene.

- data/scenes/GameScene.json: the scene (its infrastructure objects, the camera rig, the
  particle player and the look catalogue, are copied from the tower's scene).
- data/resources/Prefabs/Props/CheckpointCoin.json: the coin the checkpoints are lent.
- data/resources/StaticData/Levels/GameScene.json: the level's spawn point, listed in
  data/resources/StaticData/LevelsDatabase.json.
- the text key "map_checkpoints" in both text tables (the menu's card of this level).

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_checkpoint_level.py [--data DIR]   (DIR defaults to data)
"""
import argparse
import json
import math
import os

import level_flow
import scene_level
from scene_level import r, solid

SCENE_NAME = "GameScene"

CHECKPOINTS = 13          # IDs 0..12; bait items show from 10
RADIUS = 7.0              # m: the platforms' centres from the pillar's axis
STEP_DEGREES = 28.0       # round the pillar from one platform to the next: 3.4 m centre to centre
RISE = 1.0                # m from one platform top to the next: one jump
FIRST_TOP = 0.4           # m: the top of the start platform
PLATFORM = (3.0, 0.4, 3.0)
TEXTS = {"map_checkpoints": ("Checkpoint Spiral", "Спираль чекпоинтов")}
START_YAW = 0.0           # the player starts facing +z, toward the pillar
PREVIEW_POINTS = 6        # waypoints of the camera flight round the pillar
PREVIEW_RADIUS = 17.0     # m from the pillar's axis
FREE_REWARDS = [("Coins", 50)]
ADS_REWARDS = [("Coins", 100), ("Diamonds", 5)]


def spot(index):
    """The top centre of platform `index` and its turn: local +x along the climb, +z outwards."""
    angle = math.radians(STEP_DEGREES * index)
    x, z = RADIUS * math.sin(angle), -RADIUS * math.cos(angle)
    return (x, FIRST_TOP + RISE * index, z), -(STEP_DEGREES * index) + 180.0


def start():
    """Where the player starts: on the ground one step before the start platform, so entering
    checkpoint 0 is the first thing the run does."""
    (x, _, z), _ = spot(-1)
    return (r(x), 1.0, r(z))


def platform(index):
    (x, top, z), turn = spot(index)
    material = "Materials/Tower/Platform" if index % 2 == 0 else "Materials/Tower/Accent"
    return solid(f"Platform{index}", "Cube", (x, top - PLATFORM[1] / 2, z), PLATFORM, material, (0, turn, 0))


def checkpoint(index):
    return scene_level.checkpoint(index, *spot(index))


def finish():
    return scene_level.finish(*spot(CHECKPOINTS))


def crown_parts(data):
    with open(os.path.join(data, "resources/Prefabs/Looks/HeaddressCrown.json"), encoding="utf-8") as f:
        return json.load(f)["objects"][0]["children"]


CROWN_PARTS = []


def bait_pickup():
    """A crown floating beside checkpoint 6, off the climbing line: a pickup worth one coin."""
    (x, top, z), _ = spot(6)
    angle = math.radians(STEP_DEGREES * 6)
    at = (x + 1.0 * math.sin(angle), top + 0.9, z - 1.0 * math.cos(angle))
    path = "BateItems/CrownPickup"
    return {"name": "BateItems", "children": [{"name": "CrownPickup", "layer": "Ignore Raycast",
                                               "position": [r(v) for v in at], "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.4},
        {"type": "BateItem", "shineParticle": f"{path}/Shine", "autoRotation": f"{path}/Spin", "shopIndex": 1}],
        "children": [
            {"name": "Spin", "scale": [1.6, 1.6, 1.6], "components": [{"type": "AutoRotation", "rotationMovement": {
                "enabled": True, "startValue": [0, 0, 0], "endValueOrStep": [0, 90, 0], "duration": 1}}],
             "children": [{"name": "Crown", "position": [0, -0.1, 0], "children": CROWN_PARTS}]},
            {"name": "Shine", "rotation": [-90, 0, 0], "components": [
                {"type": "ParticleSystem", "loop": True, "playOnAwake": True, "startLifetime": [0.5, 0.9],
                 "startSpeed": [0.2, 0.5], "startSize": [0.05, 0.1], "gravityModifier": 0, "rateOverTime": 8,
                 "shapeAngle": 50},
                {"type": "ParticleSystemRenderer", "materials": ["Materials/LevelObjects/Lantern"]}]}]}]}


# The bots' recorded runs: metres off each platform's centre towards the outside (negative:
# towards the pillar) and seconds of walking before the jump.
RUNS = [("middle", 0.0, 0.25), ("outer", 0.7, 0.2), ("inner", -0.6, 0.3), ("late", 0.35, 0.35)]


def climb(outwards, jump_after):
    """The scripted climb from the ground to the finish, a jump a platform, `outwards` m off each
    platform's centre."""
    lines = []
    for index in range(CHECKPOINTS + 1):
        (x, top, z), _ = spot(index)
        radial = math.hypot(x, z)
        lines += scene_level.hop(scene_level.over((x + x / radial * outwards, top, z + z / radial * outwards)),
                                 jump_after)
        if index < CHECKPOINTS:
            lines += scene_level.reached(index)
    return lines


def scene(data):
    objects = scene_level.infrastructure(data) + [
        solid("Ground", "Cube", (0, -0.5, 0), (40, 1, 40), "Materials/Tower/Ground"),
        solid("Pillar", "Cylinder", (0, 7.5, 0), (9, 7.5, 9), "Materials/Tower/Stone"),
        {"name": "Platforms", "children": [platform(i) for i in range(CHECKPOINTS + 1)]},
        {"name": "Checkpoints", "children": [checkpoint(i) for i in range(CHECKPOINTS)]},
        finish(),
        bait_pickup(),
    ] + scene_level.systems(SCENE_NAME, start()) + level_flow.with_ad_breaks(level_flow.objects(
        spawn=start(), spawn_yaw=START_YAW, checkpoints=[f"Checkpoints/Checkpoint{i}" for i in range(CHECKPOINTS)],
        preview_path=preview_path(), preview_look_at=(0, FIRST_TOP + RISE * CHECKPOINTS / 2, 0),
        free_rewards=FREE_REWARDS, ads_rewards=ADS_REWARDS))
    return objects


def preview_path():
    """The camera flight: from low in front of the start up round the pillar to above the finish."""
    points = []
    for n in range(PREVIEW_POINTS):
        angle = math.radians(-30 + 300 * n / (PREVIEW_POINTS - 1))
        height = 2.5 + (FIRST_TOP + RISE * CHECKPOINTS + 4 - 2.5) * n / (PREVIEW_POINTS - 1)
        points.append((PREVIEW_RADIUS * math.sin(angle), height, -PREVIEW_RADIUS * math.cos(angle)))
    return points


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default="data")
    data = parser.parse_args().data
    CROWN_PARTS.extend(crown_parts(data))
    scene_level.write_level(data, SCENE_NAME, scene(data), start(), TEXTS)
    level_flow.write_texts(data)


if __name__ == "__main__":
    main()
