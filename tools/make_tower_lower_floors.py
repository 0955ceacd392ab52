#!/usr/bin/env python3
"""Writes the gravity zones and the portal pair of the tower's lower floors into
data/scenes/GameSceneRozudKrelo.json (the root objects "GravityZones" and "Portals", one line
each, replaced in place or added after the last object), and their faint corner material under data/resources/Materials/Gravity.

The lower floors wind round the stone core in eight platforms, each a jump above the last.
Beside them the core's faces are a second way up: the gap between each odd platform and the
core turns gravity onto the face behind it, the player walks up that face, and round its
corner a column that turns gravity back down drops them onto the next platform. The columns
stand at all four corners from the ground to the top of the cores, with a slab over the top,
so whoever walks off a face's edge falls back to a floor instead of away into the sky. The third platform's portal carries the player
to the fourth, by its save point.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_tower_lower_floors.py
"""
import math

from tower_scene import ROOT, write_groups, write_json

CORNER_MATERIAL = ROOT / "data/resources/Materials/Gravity/ZoneDownCorner.json"
MAT = "Materials/Gravity/"

CORE_HALF = 3.0  # the core spans x -3..3 and z 5..11
CORE_Z = (5.0, 11.0)
# The faces go on up the surfaces band's core, whose top is at y = 30: the columns reach it, and
# a slab over the top turns back whoever walks over a face's top edge.
CORE_TOP = 30.0
COLUMN_WIDTH = 2.0
TOP_SLAB = 1.5

# name, gravity, centre, size: each fills the gap between an odd platform and the core,
# starting a little above the platform's top so that only stepping off its inner edge turns
# gravity (not a landing on the platform, nor walking on the ground below).
FACE_DOORS = [
    ("ZoneForward", "Forward", (0.0, 2.6, 4.0), (3.0, 2.4, 1.8)),  # first platform, south face
    ("ZoneLeft", "Left", (4.0, 5.8, 8.0), (1.8, 2.4, 3.0)),  # third platform, east face
    ("ZoneBackward", "Backward", (0.0, 9.0, 12.0), (3.0, 2.4, 1.8)),  # fifth platform, north face
    ("ZoneRight", "Right", (-4.0, 12.2, 8.0), (1.8, 2.4, 3.0)),  # seventh platform, west face
]

PORTAL_ENTRY = ((7.6, 5.5, 8.0), (0, 90, 0))  # the third platform's outer edge
PORTAL_EXIT = ((4.6, 7.2, 10.1), (0, 0, 0))  # its rider steps out 2.5 m ahead, over the fourth
RING_PIECES = 12
RING_RADIUS = 1.1


def zone(name, gravity, centre, size, material):
    path = "GravityZones/" + name
    return {"name": name, "position": [round(v, 3) for v in centre], "scale": [round(v, 3) for v in size],
            "components": [
                {"type": "MeshFilter", "primitive": "Cube"},
                {"type": "MeshRenderer", "materials": [material]},
                {"type": "BoxCollider", "isTrigger": True},
                {"type": "TriggerEventsHandler3D", "_collider": path},
                {"type": "Trigger", "_handler": path},
                {"type": "GravityZone", "gravityType": gravity, "transitionDuration": 1.5, "trigger": path}]}


def corner_columns():
    columns = []
    for name, sx, sz in (("SouthEast", 1, 0), ("NorthEast", 1, 1), ("NorthWest", -1, 1), ("SouthWest", -1, 0)):
        x = sx * (CORE_HALF + COLUMN_WIDTH / 2)
        z = CORE_Z[sz] + (COLUMN_WIDTH / 2 if sz else -COLUMN_WIDTH / 2)
        columns.append(zone("ZoneDown" + name, "Down", (x, CORE_TOP / 2, z), (COLUMN_WIDTH, CORE_TOP, COLUMN_WIDTH),
                            MAT + "ZoneDownCorner"))
    span = 2 * (CORE_HALF + COLUMN_WIDTH)
    columns.append(zone("ZoneDownCoreTop", "Down", (0.0, CORE_TOP + TOP_SLAB / 2, sum(CORE_Z) / 2),
                        (span, TOP_SLAB, span), MAT + "ZoneDownCorner"))
    return columns


def gravity_zones():
    doors = [zone(name, gravity, centre, size, MAT + name) for name, gravity, centre, size in FACE_DOORS]
    return {"name": "GravityZones", "children": doors + corner_columns()}


def ring():
    pieces = []
    for i in range(RING_PIECES):
        angle = 360.0 * i / RING_PIECES
        a = math.radians(angle)
        pieces.append({"name": "Ring%d" % i, "position": [round(RING_RADIUS * math.cos(a), 3),
                                                          round(RING_RADIUS * math.sin(a), 3), 0],
                       "rotation": [0, 0, angle], "scale": [0.2, 0.62, 0.2], "components": [
                           {"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "materials": [MAT + "PortalRing"]}]})
    pieces.append({"name": "Surface", "rotation": [90, 0, 0], "scale": [2.0, 0.05, 2.0], "components": [
        {"type": "MeshFilter", "primitive": "Cylinder"}, {"type": "MeshRenderer", "materials": [MAT + "PortalSurface"]}]})
    return pieces


def portal(name, kind, place):
    position, rotation = place
    path = "Portals/" + name
    return {"name": name, "position": list(position), "rotation": list(rotation), "scale": [1, 1, 1],
            "children": ring(), "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [2.0, 2.0, 0.6]},
                {"type": "TriggerEventsHandler3D", "_collider": path},
                {"type": "Trigger", "_handler": path},
                {"type": "Portal", "id": 1, "portalType": kind, "distaceSpawnCharacter": 2.5, "trigger": path}]}


def portals():
    return {"name": "Portals", "components": [
        {"type": "PortalsController", "followCameraBase": "[Cameras]/OrbitController"}],
        "children": [portal("PortalEntry", "Entry", PORTAL_ENTRY), portal("PortalExit", "Exit", PORTAL_EXIT)]}


def main():
    write_json(CORNER_MATERIAL, {"type": "Material", "shader": "transparent",
                                 "colors": {"_Color": [0.3, 0.85, 0.35, 0.16]}})
    write_groups([gravity_zones(), portals()])


if __name__ == "__main__":
    main()
