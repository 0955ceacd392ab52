#!/usr/bin/env python3
"""Writes the tower's hazards band into data/scenes/GameSceneRozudKrelo.json as one group line,
"HazardFloors", replaced in place when it exists (added after the last object otherwise), so the
rest of the hand-kept scene stays as it is. Also writes the band's materials under
data/resources/Materials/Hazards/.

The band winds half a turn around its stone core segment (y 31 to 43), from the entry landing
on the south face, east and then west along the north face to the top landing:
- a walk across a bed of spikes (a kill block of 20): jump it or lose a fifth of the health;
- two crumbling pieces over the fire pit (falling objects): they drop two seconds after the
  character lands, so keep moving; the pit (a kill block of 100) sends the character back to
  its checkpoint, and the fallen pieces stand ready again when it respawns;
- the midway landing with a save point; stepping on it wakes the lava below the north face,
  which rises after the character a little slower than a brisk climber goes up;
- a press plate that sinks under the character's weight, making the next jump a double one;
- two steps over the rising lava (a kill block of 20) up to the top landing, which stills the
  lava again.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_tower_hazard_floors.py
"""
import json

import make_tower_goals
from tower_scene import (CHARACTER_LAYER_MASK, NO_RAYS_LAYER, ROOT, box, colour_material, localize, write_groups,
                         write_json)

MATERIALS = ROOT / "data/resources/Materials/Hazards"
MAT = "Materials/Hazards/"
GROUP = "HazardFloors"
SAVE_POINT_ID = 8  # above the save points of the floors below, which leave room for more
SAVE_POINT_PRICE = 100

# name: (shader, colour)
HAZARD_MATERIALS = {
    "Spikes": ("lit", (0.78, 0.8, 0.86)),
    "SpikeBed": ("lit", (0.45, 0.12, 0.12)),
    "Crumble": ("lit", (0.72, 0.52, 0.3)),
    "Press": ("lit", (0.95, 0.78, 0.18)),
    "FirePit": ("unlit", (0.5, 0.04, 0.03)),
    "Lava": ("unlit", (1.0, 0.22, 0.02)),
}

ENTRY = (0, 31, 1.5)
TOP = (0, 43, 14.5)
LANDING = [3, 0.4, 3]


def invoke(name, target, method):
    """A trigger zone on a landing that calls the lava whenever the character steps on it."""
    x, y, z = target
    return {"name": name, "position": [x, y + 1.2, z], "layer": NO_RAYS_LAYER, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2.8, 2, 2.8]},
        {"type": "TriggerZone", "triggerLayers": CHARACTER_LAYER_MASK, "oneTime": False, "cooldown": 1, "events": [
            {"Name": "the lava " + method, "actionType": "InvokeBoundEvent",
             "onEvent": [{"target": GROUP + "/Lava", "component": "LavaObject", "method": method}]}]}]}


def spike_walk():
    """A long floor with a bed of spikes across its middle."""
    floor = (5.2, 32.4, 1.5)
    top = floor[1] + 0.2
    bed_x = 5.4
    cones = [{"name": "Spike%d" % (i * 5 + k), "position": [bed_x - 0.2 + 0.4 * i, top + 0.05, 0.3 + 0.6 * k],
              "scale": [0.34, 0.55, 0.34], "components": [
                  {"type": "MeshFilter", "mesh": "Meshes/Looks/Cone"},
                  {"type": "MeshRenderer", "materials": [MAT + "Spikes"]}]}
             for i in range(2) for k in range(5)]
    bed = {"name": "Spikes", "position": [bed_x, top + 0.4, 1.5], "layer": NO_RAYS_LAYER, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 0.8, 3]},
        {"type": "KillBlock", "dmgNumber": 20}], "children": [
        box("Bed", (bed_x, top + 0.03, 1.5), (1.0, 0.06, 3), MAT + "SpikeBed", collider=False)] + cones}
    return [box("SpikeWalk", floor, (4.4, 0.4, 3), "Materials/Tower/Platform"), bed]


def crumbles():
    return [box("Crumble%d" % (i + 1), position, (2.2, 0.3, 2.2), MAT + "Crumble",
                extra=[{"type": "FallingObject", "timeToFall": 2, "fallSpeed": 5}])
            for i, position in enumerate([(6.3, 33.6, 5.2), (6.3, 34.8, 8.5)])]


def fire_pit():
    """Under the east and north faces: a fall from the band ends here, and back at the checkpoint."""
    parts = []
    for name, centre, size in [("East", (6.7, 31.6, 9.4), (3.0, 0.5, 11.6)),
                               ("North", (1.6, 31.6, 17.2), (6.6, 0.5, 6.8))]:
        parts.append(box(name, centre, size, MAT + "FirePit", trigger=True,
                         extra=[{"type": "KillBlock", "dmgNumber": 100}]))
    return {"name": "FirePit", "children": parts}


def midway():
    landing = (6.3, 36.0, 12.2)
    top = (landing[0], landing[1] + 0.2, landing[2])
    point = make_tower_goals.save_point(SAVE_POINT_ID, top, SAVE_POINT_PRICE)
    # The save point's references name its place in the scene: here, inside this group.
    text = json.dumps(point).replace('"SavePoints/SavePoint%d' % SAVE_POINT_ID,
                                     '"%s/SavePoint%d' % (GROUP, SAVE_POINT_ID))
    return [box("HazardsMidway", landing, LANDING, "Materials/Tower/Accent"), json.loads(text),
            invoke("LavaWakes", top, "SetToCharacterPosition")]


def north_face():
    press = box("PressPlate", (5.6, 37.6, 15.6), (2.4, 0.4, 2.4), MAT + "Press",
                extra=[{"type": "PressObject", "offsetPress": [0, -0.6, 0]}])
    steps = [box("LavaStep%d" % (i + 1), position, (2.4, 0.4, 2.4), "Materials/Tower/Platform")
             for i, position in enumerate([(3.2, 39.2, 18.6), (-0.4, 41.0, 18.8)])]
    lava = box("Lava", (2.5, 31.9, 16.5), (10, 0.3, 8), MAT + "Lava", trigger=True, extra=[
        {"type": "LavaObject", "target": "StarterPoint", "speed": 1.2, "maxDistance": 7, "_isMove": False},
        {"type": "KillBlock", "dmgNumber": 20}])
    return [press] + steps + [lava]


def hazard_floors():
    # It starts 3.5 m above the surfaces band's core, whose top the climb crosses below it.
    core = box("HazardCore", (0, 38.25, 8), (6, 9.5, 6), "Materials/Tower/Stone")
    entry = box("HazardsEntry", ENTRY, LANDING, "Materials/Tower/Platform")
    top = box("HazardsTop", TOP, LANDING, "Materials/Tower/Accent")
    stills = invoke("LavaStills", (TOP[0], TOP[1] + 0.2, TOP[2]), "DeactivateMove")
    children = [core, entry] + spike_walk() + crumbles() + [fire_pit()] + midway() + north_face() + [top, stills]
    return {"name": GROUP, "children": children}


def write_materials():
    for name, (shader, colour) in HAZARD_MATERIALS.items():
        write_json(MATERIALS / (name + ".json"), colour_material(colour, shader))


def main():
    write_materials()
    # The save point turns, and its own children are written relative to it already.
    write_groups([localize(hazard_floors(), already_local=lambda obj: obj.get("name", "").startswith("SavePoint"))])


if __name__ == "__main__":
    main()
