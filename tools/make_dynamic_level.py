#!/usr/bin/env python3
"""Writes the level of moving objects, a climb through a works yard.

Seven steel pads are the checkpoints (0, the start, on the yard floor); between each two a
moving piece carries or tests the climber, and a finish pad ends the run:
  0 -> 1  a belt carries the climber forward to a small hop;
  1 -> 2  a shuttle waits at each end of its track: ride it across the gap;
  2 -> 3  a square turntable turns slowly: cross it while it turns;
  3 -> 4  (the way turns right) a bridge stretches and shrinks along its length;
  4 -> 5  a lift carries the climber four metres up;
  5 -> 6  a belt runs against the climber, who walks up it;
  6 -> finish  three stepping plates bob up and down out of step.
The pads stand on steel columns; rails, a gantry and warning stripes dress the yard.

- data/scenes/GameSceneDynamic.json: the scene, with its bots (tools/scene_level.py holds the
  pieces it shares with the other levels).
- data/resources/StaticData/Levels/GameSceneDynamic.json: the spawn point, listed in the level
  catalogue data/resources/StaticData/LevelsDatabase.json.
- data/resources/Materials/Dynamic/: the yard's colours.
- the text key "map_dynamic" in both text tables (the menu's card of this level).

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_dynamic_level.py [--data DIR]   (DIR defaults to data)
"""
import argparse

import level_flow
import scene_level
from scene_level import CHARACTER_LAYER_MASK, r, solid

SCENE_NAME = "GameSceneDynamic"
TEXTS = {"map_dynamic": ("Moving Works", "Движущийся цех")}
MAT = "Materials/Dynamic/"
COLOURS = {
    "Yard": (0.66, 0.63, 0.56), "Tile": (0.56, 0.54, 0.5), "Crate": (0.78, 0.56, 0.3), "Wall": (0.5, 0.36, 0.3), "Steel": (0.62, 0.68, 0.75), "Column": (0.36, 0.4, 0.46),
    "Belt": (0.2, 0.22, 0.26), "Stripe": (0.98, 0.78, 0.12), "Shuttle": (0.25, 0.62, 0.95),
    "Turntable": (0.95, 0.45, 0.2), "Bridge": (0.62, 0.42, 0.95), "Lift": (0.3, 0.8, 0.55),
    "Plate": (0.95, 0.32, 0.45), "Rail": (0.28, 0.3, 0.34),
}

PAD = 3.4                 # m: the steel pads' side
PAD_THICKNESS = 0.4
START = (0.0, 1.0, -4.5)  # on the yard floor in front of the start pad

# The checkpoints' top centres, in climbing order; the finish pad last.
PADS = [(0, 0.4, 0), (0, 1.0, 12), (0, 1.6, 26.5), (0, 2.2, 39), (13.5, 2.8, 39), (22.5, 6.8, 39),
        (35.5, 7.4, 39)]
FINISH = (50.5, 8.0, 39)
CHECKPOINTS = len(PADS)
TURNS = [180, 180, 180, 90, 90, 90, 90]  # each pad's local +x looks back down the way

# The moving pieces, their places and timings (the scripted climbs wait on them).
FORWARD_BELT = {"centre": (0, 0.2, 5.7), "length": 8, "speed": 2}
SHUTTLE = {"from": (0, 0.8, 16.5), "to": (0, 0.8, 21.5), "speed": 1.5, "pause": 1.5}
TURNTABLE = {"centre": (0, 1.5, 32.5), "side": 5, "seconds_a_turn": 10}
BRIDGE = {"centre": (7, 2.0, 39), "long": 8, "short": 2.5}
LIFT = {"from": (18, 2.6, 39), "to": (18, 6.6, 39), "speed": 1.2, "pause": 1.5}
BACK_BELT = {"centre": (28.7, 6.6, 39), "length": 9, "speed": 1.5}
PLATES = [(39.5, 7.25, 39), (43, 7.25, 39), (46.5, 7.25, 39)]  # centres at their lowest
PLATE_BOB = 1.0           # m up and down
PLATE_SECONDS = 1.5       # each way
FREE_REWARDS = [("Coins", 50)]
ADS_REWARDS = [("Coins", 100), ("Diamonds", 5)]
# The camera flight: behind the start, along the left of the way and round over the finish.
PREVIEW_PATH = [(-6, 4, -10), (-9, 6, 10), (-8, 9, 30), (6, 12, 48), (30, 14, 50), (56, 14, 44)]
PREVIEW_LOOK_AT = (18, 3, 28)


def pad(index, top):
    x, y, z = top
    return {"name": f"Pad{index}", "position": [r(x), r(y), r(z)], "children": [
        solid("Deck", "Cube", (0, -PAD_THICKNESS / 2, 0), (PAD, PAD_THICKNESS, PAD), MAT + "Steel"),
        solid("Column", "Cube", (0, r(-PAD_THICKNESS - (y - PAD_THICKNESS) / 2), 0),
              (1.2, r(max(y - PAD_THICKNESS, 0.01)), 1.2), MAT + "Column", collider=False)]}


def stripes(name, centre, length, width, along_x):
    """Yellow bars across a belt, one a metre, so its way shows."""
    x, y, z = centre
    bars = []
    for i in range(int(length)):
        offset = -length / 2 + 0.5 + i
        at = (x + offset, y + 0.21, z) if along_x else (x, y + 0.21, z + offset)
        size = (0.14, 0.02, width * 0.8) if along_x else (width * 0.8, 0.02, 0.14)
        bars.append(solid(f"{name}Stripe{i}", "Cube", at, size, MAT + "Stripe", collider=False))
    return bars


def belt(name, spec, along_x, direction):
    """A belt along z (or along x: turned a quarter) carrying at its speed, direction +1 or -1."""
    x, y, z = spec["centre"]
    deck = solid(name, "Cube", (x, y, z), (3, 0.4, spec["length"]), MAT + "Belt",
                 rotation=(0, 90, 0) if along_x else None)
    deck["components"].append({"type": "ConveyorPlatform", "rideLayers": CHARACTER_LAYER_MASK | 1,
                               "conveyorSpeed": spec["speed"], "localDirection": [0, 0, direction]})
    return [deck] + stripes(name, spec["centre"], spec["length"], 3, along_x)


def mover(name, spec, size, material):
    """A platform shuttling between two points, pausing at both ends."""
    deck = solid("Deck", "Cube", spec["from"], size, material)
    deck["components"].append({"type": "PlatformMotionTracker"})
    return {"name": name, "components": [
        {"type": "MovablePlatform", "_platform": f"Movers/{name}/Deck", "_speed": spec["speed"],
         "_path": [f"Movers/{name}/From", f"Movers/{name}/To"], "_pauseTimeInLastFirstPoint": spec["pause"]}],
        "children": [deck, {"name": "From", "position": list(spec["from"])},
                     {"name": "To", "position": list(spec["to"])}]}


def turntable():
    x, y, z = TURNTABLE["centre"]
    side = TURNTABLE["side"]
    table = {"name": "Turntable", "position": [x, y, z], "components": [
        {"type": "AutoRotation", "rotationMovement": {"enabled": True, "startValue": [0, 0, 0],
                                                      "endValueOrStep": [0, 360, 0],
                                                      "duration": TURNTABLE["seconds_a_turn"]}},
        {"type": "PlatformMotionTracker"}], "children": [
        solid("Deck", "Cube", (0, 0, 0), (side, 0.2, side), MAT + "Turntable"),
        solid("StripeA", "Cube", (0, 0.11, 0), (side * 0.9, 0.02, 0.3), MAT + "Stripe", collider=False),
        solid("StripeB", "Cube", (0, 0.11, 0), (0.3, 0.02, side * 0.9), MAT + "Stripe", collider=False)]}
    hub = solid("TurntableHub", "Cylinder", (x, (y - 0.1) / 2, z), (1.0, r((y - 0.1) / 2), 1.0), MAT + "Column",
                collider=False)
    return [table, hub]


def bridge():
    x, y, z = BRIDGE["centre"]
    long, short = BRIDGE["long"], BRIDGE["short"]
    deck = solid("Bridge", "Cube", (x, y, z), (long, 0.4, 3), MAT + "Bridge")
    deck["components"] += [
        {"type": "AutoRotation", "scaleMovement": {"enabled": True, "startValue": [long, 0.4, 3],
                                                   "endValueOrStep": [short, 0.4, 3], "duration": 2,
                                                   "easeType": "EaseInOut", "delayBetweenCycles": 1.0,
                                                   "scaleAxis": "X"}},
        {"type": "PlatformMotionTracker"}]
    piers = [solid(f"BridgePier{n}", "Cube", (x + dx, (y - 0.2) / 2, z), (0.6, r(y - 0.2), 2.4), MAT + "Column",
                   collider=False) for n, dx in enumerate((-0.8, 0.8))]
    return [deck] + piers


def plates():
    made = []
    for n, (x, y, z) in enumerate(PLATES):
        made.append({"name": f"Plate{n}", "position": [x, y, z], "components": [
            {"type": "AutoRotation", "positionMovement": {"enabled": True, "startValue": [x, y, z],
                                                          "endValueOrStep": [x, y + PLATE_BOB, z],
                                                          "duration": PLATE_SECONDS, "easeType": "EaseInOut",
                                                          "startDelay": 0.5 * n}},
            {"type": "PlatformMotionTracker"}], "children": [
            solid("Deck", "Cube", (0, 0, 0), (2, 0.3, 2), MAT + "Plate")]})
    return made


def dressing():
    """Rails under the shuttle, a gantry over the lift, hazard stripes at the pads' fronts."""
    rails = [solid(f"ShuttleRail{n}", "Cube", (dx, 0.3, 19), (0.15, 0.6, 9), MAT + "Rail", collider=False)
             for n, dx in enumerate((-1.2, 1.2))]
    gantry = [solid(f"GantryLeg{n}", "Cube", (18, 4.5, 39 + dz), (0.3, 9, 0.3), MAT + "Column", collider=False)
              for n, dz in enumerate((-2, 2))]
    gantry.append(solid("GantryBeam", "Cube", (18, 9.1, 39), (0.4, 0.3, 4.6), MAT + "Stripe", collider=False))
    # Floor tiles along the way, stacks of crates and a brick wall round the yard, off the way.
    tiles = [solid(f"Tile{n}", "Cube", (x, 0.01, z), (w, 0.02, d), MAT + "Tile", collider=False)
             for n, (x, z, w, d) in enumerate([(0, 19, 6, 46), (27, 39, 56, 6)])]
    crates = [solid(f"Crate{n}", "Cube", (x, h / 2, z), (h, h, h), MAT + "Crate", rotation=(0, turn, 0))
              for n, (x, z, h, turn) in enumerate([(-6, 8, 1.2, 10), (-7.2, 9.4, 0.9, 35), (-6.3, 8.4, 0.7, 60),
                                                    (7, 24, 1.4, 20), (8.2, 22.6, 1.0, 5), (14, 46, 1.2, 40),
                                                    (30, 45, 1.5, 15), (31.4, 46.2, 0.8, 50), (44, 31, 1.3, 25)])]
    walls = [solid(f"Wall{n}", "Cube", centre, size, MAT + "Wall") for n, (centre, size) in enumerate([
        ((25, 1.5, 54), (80, 3, 1)), ((-14, 1.5, 20), (1, 3, 70)), ((64, 1.5, 20), (1, 3, 70))])]
    return {"name": "Dressing", "children": rails + gantry + tiles + crates + walls}


# The bots' recorded runs: metres to the side of the way's middle line (to the right, looking
# along the way).
RUNS = [("middle", 0.0), ("right", 0.6), ("left", -0.6), ("slightly", 0.3)]


def climb(side):
    """The scripted climb from the yard floor to the finish: hops between the pads and onto each
    moving piece, waiting for the shuttle and the lift at their ends."""
    def on_way(top, rise=1.0):
        """`side` m to the right of a floor's top centre, `rise` m over it: the way runs along +z
        up to pad 3 (its right is -x), then along +x (its right is -z)."""
        x, y, z = top
        return (x - side, y + rise, z) if z < 39 or x < 1 else (x, y + rise, z - side)

    def waits_at(deck, point):
        x, y, z = point
        return [f"until near Movers/{deck}/Deck {x} {y} {z} within 0.05 timeout 12"]

    s = scene_level
    lines = s.hop(on_way(PADS[0]), 0.2) + s.reached(0)
    # The belt carries the climber on; a hop off its end onto pad 1.
    belt_end = FORWARD_BELT["centre"][2] + FORWARD_BELT["length"] / 2 - 0.9
    lines += s.walk(on_way((0, 0.4, belt_end))) + s.hop(on_way(PADS[1]), 0.1) + s.reached(1)
    lines += waits_at("Shuttle", SHUTTLE["from"]) + s.hop(on_way(SHUTTLE["from"], 1.2), 0.2)
    lines += waits_at("Shuttle", SHUTTLE["to"]) + s.hop(on_way(PADS[2]), 0.2) + s.reached(2)
    lines += s.hop(on_way(TURNTABLE["centre"], 1.1), 0.25) + s.hop(on_way(PADS[3]), 0.25) + s.reached(3)
    lines += s.hop(on_way(BRIDGE["centre"], 1.2), 0.25) + s.hop(on_way(PADS[4]), 0.2) + s.reached(4)
    lines += waits_at("Lift", LIFT["from"]) + s.hop(on_way(LIFT["from"], 1.2), 0.2)
    lines += waits_at("Lift", LIFT["to"]) + s.hop(on_way(PADS[5]), 0.2) + s.reached(5)
    # Up the belt that runs back, then a hop off its far end onto pad 6.
    belt_end = BACK_BELT["centre"][0] + BACK_BELT["length"] / 2 - 0.4
    lines += s.walk(on_way((belt_end, 6.8, 39)), timeout=6) + s.hop(on_way(PADS[6]), 0.1) + s.reached(6)
    for x, y, z in PLATES:
        lines += s.hop(on_way((x, y + 0.15, z)), 0.1 if x > PLATES[0][0] else 0.2)
    lines += s.hop(on_way(FINISH), 0.1)
    return lines


def scene(data):
    pads = [pad(i, top) for i, top in enumerate(PADS)] + [pad(CHECKPOINTS, FINISH)]
    movers = ([mover("Shuttle", SHUTTLE, (3, 0.4, 3), MAT + "Shuttle"), mover("Lift", LIFT, (3, 0.4, 3), MAT + "Lift")]
              + belt("ForwardBelt", FORWARD_BELT, False, 1) + turntable() + bridge()
              + belt("BackBelt", BACK_BELT, True, -1) + plates())
    return scene_level.infrastructure(data) + [
        solid("Ground", "Cube", (25, -0.5, 20), (80, 1, 70), MAT + "Yard"),
        {"name": "Pads", "children": pads},
        {"name": "Movers", "children": movers},
        {"name": "Checkpoints", "children": [scene_level.checkpoint(i, PADS[i], TURNS[i])
                                             for i in range(CHECKPOINTS)]},
        scene_level.finish(FINISH, 90),
        dressing(),
    ] + scene_level.systems(SCENE_NAME, START) + [scene_level.bot_system(SCENE_NAME)] + level_flow.objects(
        spawn=START, checkpoints=[f"Checkpoints/Checkpoint{i}" for i in range(CHECKPOINTS)],
        preview_path=PREVIEW_PATH, preview_look_at=PREVIEW_LOOK_AT, free_rewards=FREE_REWARDS,
        ads_rewards=ADS_REWARDS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default="data")
    data = parser.parse_args().data
    scene_level.write_materials(data, "Dynamic", COLOURS)
    scene_level.write_level(data, SCENE_NAME, scene(data), START, TEXTS)
    level_flow.write_texts(data)


if __name__ == "__main__":
    main()
