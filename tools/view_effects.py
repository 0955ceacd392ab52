#!/usr/bin/env python3
"""The view effects of a scene-placed level, for the tool that writes the level's scene objects
(tools/level_flow.py imports this module):

- ObstructionFader: whatever stands between the main camera and the character turns
  see-through (alpha 0.3 in 0.08 s, back in 0.15 s); the faded copies take the transparent
  template's shader with the walls' own colours.
- CharacterShadow: the blob shadow under the character (the props' round blob texture,
  darkened per renderer), large and dark on the ground, gone 5 m up.
- CameraAdjuster: the level's overview camera, a view of the whole level, posed for the
  screen's aspect ratio (16:9, 19.5:9, 2:1, 4:3) or back to its default pose high over the
  level; its camera stays off until a level's template turns it on.
- PlayerPuffs: a pool of two smoke puffs for the level's own events.

Run as a script it writes the transparent template the fader uses:
    python3 tools/view_effects.py [--data DIR]   (DIR defaults to data)
"""
import argparse
import os
from json_files import write_json

ROOT = "ViewEffects"
TEMPLATE = "Materials/ViewEffects/FadedTemplate"
SHADOW_MATERIAL = "Materials/Props/BlobShadow"
PUFF = "Prefabs/Particles/CharacterSmokeExplosion"
# What can hide the character and what carries its shadow: the level's solids on Default, Water
# and Bouncy; never the characters, the UI or the triggers on Ignore Raycast.
SOLID_LAYERS = (1 << 0) | (1 << 4) | (1 << 8)


def pose(ratio, position, rotation, fov):
    return {"aspectRatio": list(ratio), "cameraPosition": list(position), "cameraRotation": list(rotation),
            "fieldOfView": fov}


def objects(character, centre=(0, 6, 0), distance=26):
    """The level's view-effect objects for the character at path `character`; the overview
    camera looks at `centre` from `distance` metres off, nearer on wide screens."""
    cx, cy, cz = centre
    overview = f"{ROOT}/OverviewCamera"
    # A wider screen shows more across, so the camera comes nearer and its view narrows.
    poses = [
        pose((16, 9), (cx, cy + 8, cz - distance), (18, 0, 0), 55),
        pose((19.5, 9), (cx, cy + 7, cz - distance * 0.88), (16, 0, 0), 50),
        pose((2, 1), (cx, cy + 7.5, cz - distance * 0.92), (17, 0, 0), 52),
        pose((4, 3), (cx, cy + 10, cz - distance * 1.2), (20, 0, 0), 62),
    ]
    # The default: high over the level, wide enough for any screen.
    default = pose((16, 9), (cx, cy + 14, cz - distance * 1.3), (28, 0, 0), 60)
    return [{"name": ROOT, "children": [
        {"name": "ObstructionFader", "components": [
            {"type": "CameraObstructionFader", "target": character, "occluderLayers": SOLID_LAYERS,
             "sphereRadius": 0.2, "extraDistance": 0.25, "obstructedAlpha": 0.3, "fadeOutTime": 0.08,
             "fadeInTime": 0.15, "strategy": "UseTransparentTemplate", "transparentTemplate": TEMPLATE,
             "updateInterval": 1}]},
        {"name": "CharacterShadow", "components": [
            {"type": "CharacterShadow", "target": character, "offsetY": 0.01, "groundMask": SOLID_LAYERS,
             "maxDistance": 5, "scaleRange": {"Min": 0.5, "Max": 1}, "alphaRange": {"Min": 0, "Max": 0.5},
             "shadowRenderer": f"{ROOT}/CharacterShadow/Blob"}], "children": [
            # The quad faces its local -Z: a quarter turn lays it flat on the shadow's up.
            {"name": "Blob", "rotation": [90, 0, 0], "scale": [1.3, 1.3, 1], "components": [
                {"type": "MeshFilter", "primitive": "Quad"},
                {"type": "MeshRenderer", "materials": [SHADOW_MATERIAL]}]}]},
        {"name": "OverviewCamera", "position": list(default["cameraPosition"]),
         "rotation": list(default["cameraRotation"]), "components": [
             {"type": "Camera", "enabled": False, "fieldOfView": default["fieldOfView"]},
             {"type": "CameraAdjuster", "aspectRatioPositions": poses,
              "defaultAspectRatioPosition": default, "mainCamera": overview,
              "aspectRatioTolerance": 0.1, "tweenDuration": 0.5}]},
        {"name": "PlayerPuffs", "components": [{"type": "ParticlePool", "particleSystem": PUFF}]},
    ]}]


def write_template(data):
    path = os.path.join(data, "resources", TEMPLATE + ".json")
    write_json(path, {"type": "Material", "shader": "transparent", "renderQueue": 3000,
                   "colors": {"_Color": [1, 1, 1, 1]}}, indent=None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    write_template(parser.parse_args().data)


if __name__ == "__main__":
    main()
