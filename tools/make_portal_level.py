#!/usr/bin/env python3
"""Writes the portal level: four sky islands round a crystal spire, joined by portals.

Each island is a short climb of two checkpoint pads up to a landing; on the landing stands a
portal that carries the climber to the next island, eight metres higher, where the matching
portal puts them out facing along that island's way. The way turns a quarter round the spire
from island to island (north, east, south, west), so the four make one square spiral. The first
island stands on the shore; checkpoints 0 to 7 (two an island, 0 the start), and the finish
arch on the last island's landing.

- data/scenes/GameScenePortal.json: the scene, with its bots (tools/scene_level.py holds the
  pieces it shares with the other levels; the portals' rings are the tower's).
- data/resources/StaticData/Levels/GameScenePortal.json: the spawn point, listed in the level
  catalogue data/resources/StaticData/LevelsDatabase.json.
- data/resources/Materials/Portal/: the islands' colours.
- the text key "map_portal" in both text tables (the menu's card of this level).

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_portal_level.py [--data DIR]   (DIR defaults to data)
"""
import argparse
import math

import level_flow
import scene_level
from make_tower_lower_floors import ring
from scene_level import r, solid

SCENE_NAME = "GameScenePortal"
TEXTS = {"map_portal": ("Portal Peaks", "Портальные вершины")}
MAT = "Materials/Portal/"
COLOURS = {
    "Shore": (0.86, 0.8, 0.6), "Sea": (0.22, 0.5, 0.72), "Rock": (0.42, 0.38, 0.4), "RockDark": (0.3, 0.27, 0.3),
    "Moss": (0.42, 0.72, 0.45), "MossLight": (0.56, 0.82, 0.5), "Crystal": (0.62, 0.45, 0.95),
    "CrystalLight": (0.8, 0.7, 1.0),
}

PAD = 3.4          # m: a pad's side
STEP = 4.2         # m from one pad's centre to the next
RISE = 0.6         # m from one pad's top to the next
EXIT_SLAB = 6.0    # m: the slab the exit portal stands on, long enough for its 2.5 m put-out
PORTAL_HEIGHT = 1.3  # m: a ring's centre over its floor
SPIRE = (5.0, 5.0)   # x, z of the crystal spire the islands wind round
START = (0.0, 1.0, -4.5)
FREE_REWARDS = [("Coins", 50)]
ADS_REWARDS = [("Coins", 100), ("Diamonds", 5)]
PREVIEW_RADIUS = 26.0     # m: the camera flight's circles round the spire

# Each island: its way (a unit step in x and z), where its first floor starts and its height.
# The first island has no exit portal: its first pad is the start.
ISLANDS = [((0, 1), (0.0, 0.0), 0.4), ((1, 0), (-8.0, 14.0), 8.0), ((0, -1), (12.0, 12.0), 16.0),
           ((-1, 0), (8.0, -6.0), 24.0)]
CHECKPOINTS = 2 * len(ISLANDS)


def yaw(way):
    """The turn about the vertical that points local +z along `way`."""
    return {(0, 1): 0, (1, 0): 90, (0, -1): 180, (-1, 0): 270}[way]


def along(origin, way, distance, top):
    return (r(origin[0] + way[0] * distance), r(top), r(origin[1] + way[1] * distance))


def layout(island):
    """The island's exit portal (or None), its two pads' top centres and its landing's, with the
    distances from where it starts."""
    way, origin, top = ISLANDS[island]
    if island == 0:
        exit_at, first = None, 0.0
    else:
        exit_at, first = along(origin, way, 0, top), EXIT_SLAB - 1.0 + 0.8 + PAD / 2
    pads = [along(origin, way, first + STEP * k, top + RISE * (k + (0 if island == 0 else 1))) for k in range(2)]
    last = pads[-1]
    landing = along(origin, way, first + 2 * STEP, last[1] + RISE)
    return exit_at, pads, landing


def pads():
    """Every checkpoint pad's top centre, in climbing order."""
    return [p for island in range(len(ISLANDS)) for p in layout(island)[1]]


def finish_top():
    return layout(len(ISLANDS) - 1)[2]


def portal_centre(island, which):
    """Where the portal ring of `which` ("entry" on this island's landing, "exit" at its start) hangs."""
    exit_at, _, landing = layout(island)
    floor = landing if which == "entry" else exit_at
    return (floor[0], r(floor[1] + PORTAL_HEIGHT), floor[2])


def put_out(island):
    """Where the portal into `island` puts the climber: 2.5 m ahead of the exit ring."""
    way = ISLANDS[island][0]
    x, y, z = portal_centre(island, "exit")
    return (r(x + 2.5 * way[0]), y, r(z + 2.5 * way[1]))


def rock(name, top, size, material):
    """A floor with its island rock under it, tapering down into the air."""
    x, y, z = top
    sx, sz = size
    parts = [solid("Floor", "Cube", (0, -0.2, 0), (sx, 0.4, sz), material)]
    if y > 1:
        parts += [solid("Rock", "Cube", (0, -1.2, 0), (r(sx * 0.9), 1.6, r(sz * 0.9)), MAT + "Rock", collider=False),
                  solid("RockTip", "Cube", (0, -2.6, 0), (r(sx * 0.5), 1.2, r(sz * 0.5)), MAT + "RockDark",
                        collider=False)]
    else:
        parts.append(solid("Base", "Cube", (0, r(-0.4 - (y - 0.4) / 2), 0), (r(sx * 0.95), r(max(y - 0.4, 0.01)),
                                                                          r(sz * 0.95)), MAT + "Rock",
                           collider=False))
    return {"name": name, "position": [x, y, z], "children": parts}


def portal(name, pair, kind, centre, turn):
    path = "Portals/" + name
    return {"name": name, "position": list(centre), "rotation": [0, turn, 0], "scale": [1, 1, 1],
            "children": ring(), "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [2.0, 2.0, 0.6]},
                {"type": "TriggerEventsHandler3D", "_collider": path},
                {"type": "Trigger", "_handler": path},
                {"type": "Portal", "id": pair, "portalType": kind, "distaceSpawnCharacter": 2.5, "trigger": path}]}


def islands():
    floors, portals = [], []
    for island, (way, origin, _) in enumerate(ISLANDS):
        exit_at, pad_tops, landing = layout(island)
        across = (PAD, PAD)
        if exit_at is not None:
            length = (EXIT_SLAB, PAD) if way[0] else (PAD, EXIT_SLAB)
            slab = along(origin, way, EXIT_SLAB / 2 - 1.0, exit_at[1])
            floors.append(rock(f"Island{island}Arrival", slab, length, MAT + "MossLight"))
            portals.append(portal(f"Portal{island}Exit", island, "Exit", portal_centre(island, "exit"), yaw(way)))
        for k, top in enumerate(pad_tops):
            floors.append(rock(f"Island{island}Pad{k}", top, across, MAT + ("Moss" if k == 0 else "MossLight")))
        floors.append(rock(f"Island{island}Landing", landing, across, MAT + "Moss"))
        if island + 1 < len(ISLANDS):
            portals.append(portal(f"Portal{island + 1}Entry", island + 1, "Entry", portal_centre(island, "entry"),
                                  yaw(way)))
    return floors, portals


def spire():
    x, z = SPIRE
    return {"name": "Spire", "children": [
        solid("Column", "Cylinder", (x, 14, z), (2.4, 14, 2.4), MAT + "Rock", collider=False),
        solid("Crystal", "Cube", (x, 30, z), (1.8, 3.2, 1.8), MAT + "Crystal", rotation=(0, 45, 0), collider=False),
        solid("CrystalTip", "Cube", (x, 32.2, z), (1.0, 1.4, 1.0), MAT + "CrystalLight", rotation=(0, 45, 0),
              collider=False)] + [
        solid(f"Shard{n}", "Cube", (x + dx, y, z + dz), (0.6, 1.6, 0.6), MAT + "Crystal", rotation=(15, 45 * n, 10),
              collider=False) for n, (dx, y, dz) in enumerate([(1.6, 6, 0), (-1.5, 12, 0.6), (0.4, 19, -1.6),
                                                               (-0.6, 25, 1.5)])]}


# The bots' recorded runs: metres to the side of each island's middle line, and seconds of
# walking before each hop.
RUNS = [("middle", 0.0, 0.2), ("right", 0.7, 0.2), ("left", -0.7, 0.25), ("late", 0.3, 0.3)]


def climb(side, jump_after):
    """The scripted climb from the shore to the finish: hops up each island's pads to its landing,
    a walk through its portal, then on from where the next island's portal puts the climber out."""
    lines = []
    checkpoint = 0
    for island, (way, _, _) in enumerate(ISLANDS):
        _, pad_tops, landing = layout(island)
        right = (way[1], -way[0])  # looking along the way

        def aside(top, ahead=0.0):
            x, y, z = top
            return (x + right[0] * side + way[0] * ahead, y + 1.0, z + right[1] * side + way[1] * ahead)

        for top in pad_tops:
            lines += scene_level.hop(aside(top), jump_after) + scene_level.reached(checkpoint)
            checkpoint += 1
        # Onto the landing short of its ring: a hop's low arc from a pad would fly into the portal.
        lines += scene_level.hop(aside(landing, -1.1 if island + 1 < len(ISLANDS) else 0.0), jump_after)
        if island + 1 < len(ISLANDS):
            # Through the ring: the portal takes the climber on before the walk ends.
            ahead = aside(landing, 1.2)
            x, y, z = put_out(island + 1)
            character = scene_level.CHARACTER
            lines += [f"steer {character} {r(ahead[0])} {r(ahead[1])} {r(ahead[2])}",
                      f"until near {character} {x} {y} {z} within 1.5 timeout 3",
                      f"steer {character} stop", f"until grounded {character} timeout 3"]
    return lines


def scene(data):
    floors, portals = islands()
    return scene_level.infrastructure(data) + [
        solid("Sea", "Cube", (4, -0.55, 4), (90, 1, 90), MAT + "Sea"),
        solid("Shore", "Cube", (0, -0.45, 2), (14, 1, 18), MAT + "Shore"),
        {"name": "Islands", "children": floors},
        {"name": "Portals", "components": [
            {"type": "PortalsController", "levelCamera": level_flow.FOLLOW_CAMERA}], "children": portals},
        {"name": "Checkpoints", "children": [scene_level.checkpoint(i, top, yaw(ISLANDS[i // 2][0]) + 90)
                                             for i, top in enumerate(pads())]},
        scene_level.finish(finish_top(), yaw(ISLANDS[-1][0]) + 90),
        spire(),
    ] + scene_level.systems(SCENE_NAME, START) + [scene_level.bot_system(SCENE_NAME)] + level_flow.objects(
        spawn=START, checkpoints=[f"Checkpoints/Checkpoint{i}" for i in range(CHECKPOINTS)],
        preview_path=preview_path(), preview_look_at=(SPIRE[0], 14, SPIRE[1]), free_rewards=FREE_REWARDS,
        ads_rewards=ADS_REWARDS)


def preview_path():
    """The camera flight: round the spire once, rising from the shore to above the last island."""
    points = []
    for n in range(7):
        angle = math.radians(200 + 300 * n / 6)
        points.append((SPIRE[0] + PREVIEW_RADIUS * math.sin(angle), 4 + 26 * n / 6,
                       SPIRE[1] + PREVIEW_RADIUS * math.cos(angle)))
    return points


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default="data")
    data = parser.parse_args().data
    scene_level.write_materials(data, "Portal", COLOURS)
    scene_level.write_level(data, SCENE_NAME, scene(data), START, TEXTS)
    level_flow.write_texts(data)


if __name__ == "__main__":
    main()
