#!/usr/bin/env python3
"""Writes the tower's surfaces band into data/scenes/GameSceneRozudKrelo.json: one group line
"SurfaceFloors", replaced in place when it exists, so the rest of the hand-kept scene stays as
it is. Also writes the band's materials under data/resources/Materials/Surfaces/.

From the summit the climb winds once more around the tower, round a stone core of its own on
top of the old one, up to the landing "SurfacesTop":
  1. past the summit's gate a belt carries the climber south to the old core's face;
  2. a platform shuttles down the west side on a path, pausing at both ends;
  3. an ice floor in the south-west;
  4. a trampoline in the south throws the climber up to a ledge in the south-east;
  5. a platform in the east stretches and shrinks along its length;
  6. a second trampoline in the north-east throws the climber onto the core's top;
  7. from there a jump south reaches the landing.
A crate rides the shuttle, carried by the platform rider, and a crate on an ice chute by the
ice floor slides down it to the chute's stop.

Standard library only; the output is the same on every run:
    python3 tools/make_tower_surface_floors.py
"""
import tower_scene
from tower_scene import CHARACTER_LAYER_MASK, ROOT, colour_material, localize, write_groups, write_json

MATERIALS = ROOT / "data/resources/Materials/Surfaces"
MAT = "Materials/Surfaces/"
GROUP = "SurfaceFloors"

COLOURS = {
    "Belt": [0.22, 0.24, 0.28],
    "BeltStripe": [0.95, 0.75, 0.15],
    "Bumper": [0.85, 0.3, 0.2],
    "Ice": [0.7, 0.9, 1.0],
    "Trampoline": [0.95, 0.35, 0.65],
    "PadFrame": [0.35, 0.35, 0.42],
    "Shuttle": [0.3, 0.65, 0.95],
    "Stretch": [0.6, 0.45, 0.95],
    "Crate": [0.75, 0.55, 0.3],
}


def box(name, position, scale, material, **options):
    """A box of the band's own material of that name, or of any material by its path."""
    return tower_scene.box(name, position, scale, material if "/" in material else MAT + material, **options)


def belt(name, centre, length, width, direction, speed):
    """A conveyor along z (direction -1 or +1) with stripes across it that show the way."""
    x, y, z = centre
    top = y + 0.2
    parts = [box(name, [x, y, z], [width, 0.4, length], "Belt", extra=[
        {"type": "ConveyorPlatform", "rideLayers": CHARACTER_LAYER_MASK | 1, "conveyorSpeed": speed,
         "localDirection": [0, 0, direction]}])]
    for i in range(int(length) - 1):
        sz = z - length / 2 + 1 + i
        parts.append(box("%sStripe%d" % (name, i), [x, top + 0.01, sz], [width * 0.8, 0.02, 0.12], "BeltStripe",
                         collider=False))
    return parts


def crate(name, position, size, extra, slick=False):
    collider = {"type": "BoxCollider"}
    if slick:
        collider.update({"dynamicFriction": 0, "staticFriction": 0, "frictionCombine": "Minimum"})
    return {"name": name, "position": position, "scale": [size, size, size], "components": [
        {"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer", "materials": [MAT + "Crate"]},
        collider, {"type": "Rigidbody", "mass": 4, "constraints": 112}] + list(extra)}


def trampoline(name, centre, size, speed):
    """A pad on a frame; the pad is the bouncing surface. It lies on the "Bouncy" layer, which the
    character's ground check and platform anchor leave out: the character never stands on a pad,
    so its controller keeps the launch instead of holding it to the pad as to a floor."""
    x, y, z = centre
    pad = box(name, [x, y + 0.05, z], [size, 0.1, size], "Trampoline", extra=[
        {"type": "SimpleTrampoline", "bounceSpeed": speed, "horizontalKeep": 0.5}])
    pad["layer"] = "Bouncy"
    frame = box(name + "Frame", [x, y - 0.2, z], [size + 0.4, 0.3, size + 0.4], "PadFrame", collider=False)
    return [frame, pad]


def floors():
    g = GROUP + "/"
    objects = []
    # The core the upper floors wind around, on top of the old one (which ends at y = 24).
    objects.append(box("SurfacesCore", [0, 27, 8], [6, 6, 6], "Materials/Tower/Stone"))
    # 1. The belt: level with the summit past its gate, carrying south to the core's face, with a
    #    bumper where it reaches past the core.
    objects += belt("WestBelt", [-3.1, 18.6, 13.5], 5, 3, -1, 2)
    objects.append(box("WestBeltBumper", [-3.8, 19.1, 10.9], [1.6, 0.6, 0.2], "Bumper"))
    # 2. The shuttle: top at 20.3, from beside the belt's end down the west side.
    objects.append(box("Shuttle", [-5.7, 20.1, 8.6], [2.4, 0.4, 2.4], "Shuttle"))
    objects.append({"name": "ShuttleStart", "position": [-5.7, 20.1, 8.6]})
    objects.append({"name": "ShuttleEnd", "position": [-5.7, 20.1, 3.2]})
    objects.append({"name": "ShuttleMover", "components": [
        {"type": "MovablePlatform", "_platform": g + "Shuttle", "_speed": 1.6,
         "_path": [g + "ShuttleStart", g + "ShuttleEnd"], "_pauseTimeInLastFirstPoint": 1.2}]})
    objects.append(crate("RidingCrate", [-6.5, 20.6, 7.8], 0.5, [
        {"type": "RideScaledPlatformV2", "platformLayers": 1}]))
    # 3. The ice floor, top at 21.6, and the ice chute west of it whose crate slides to its stop.
    objects.append(box("IceFloor", [-4.5, 21.4, -0.6], [3.2, 0.4, 3], "Ice", extra=[{"type": "SlipperySurface"}]))
    objects.append(box("IceChute", [-7.9, 22.0, -0.6], [2.6, 0.2, 1.2], "Ice", rotation=[0, 0, -25],
                       extra=[{"type": "SlipperySurface", "extraSlideAcceleration": 1}]))
    objects.append(box("IceChuteStop", [-6.5, 21.8, -0.6], [0.2, 0.6, 1.2], "Bumper"))
    objects.append(crate("ChuteCrate", [-8.3, 22.7, -0.6], 0.4, [], slick=True))
    # 4. The trampoline, its pad's top at 21.6, throwing about five metres up.
    objects += trampoline("LowPad", [0.2, 21.5, -0.6], 2, 10)
    # 5. The ledge it throws to, top at 25.6.
    objects.append(box("EastLedge", [4.8, 25.4, -0.6], [3, 0.4, 3], "Materials/Tower/Platform"))
    # 6. The stretching platform, top at 26.6, between a short and a long reach along z.
    #    It holds its long reach a while, so a climber can time the jump onto it.
    objects.append(box("StretchPlatform", [4.8, 26.4, 4.2], [3, 0.4, 3.6], "Stretch", extra=[
        {"type": "AutoRotation", "scaleMovement": {"enabled": True, "startValue": [3, 0.4, 3.6],
                                                   "endValueOrStep": [3, 0.4, 1.2], "duration": 2,
                                                   "easeType": "EaseInOut", "delayBetweenCycles": 1.2,
                                                   "scaleAxis": "Z"}},
        {"type": "PlatformMotionTracker"}]))
    # 7. The second trampoline, its pad's top at 27.6, throwing onto the core's top at 30.
    objects += trampoline("HighPad", [4.8, 27.55, 8.6], 2.4, 8.5)
    # The landing the band ends on; the next band starts here.
    objects.append(box("SurfacesTop", [0, 31, 1.5], [3, 0.4, 3], "Materials/Tower/Accent"))
    return {"name": GROUP, "children": objects}


def write_materials():
    for name, colour in COLOURS.items():
        write_json(MATERIALS / (name + ".json"), colour_material(colour))


def main():
    write_materials()
    write_groups([localize(floors())])


if __name__ == "__main__":
    main()
