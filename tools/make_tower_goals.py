#!/usr/bin/env python3
"""Writes what the player reaches for in the tower: the brainrot pick-ups and the level's save
points and win point.

- data/resources/Prefabs/Brainrots/<Id>.json: one pick-up per brainrot of make_brainrots.py, a
  round figure of primitives in its colours with a trigger sphere, its BrainrotBase and the
  label panel (Prefabs/Canvases/BrainrotCanvas) above it; the materials under
  Materials/Brainrots/.
- data/scenes/GameSceneRozudKrelo.json: the root objects "SavePoints" (a save point with its
  world-space offer of three buttons on several floors), "WinPoint" (the goal on the last
  floor with its in-world button) and "Brainrots" (a spawner per pick-up along the climb), one
  line each, replaced in place; every other object of the scene is kept as it is.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_tower_goals.py [--root DIR]   (DIR defaults to the repository)
"""
import argparse
import math
import os

import make_brainrots
from tower_scene import ROOT, box, colour_material, write_groups, write_json
from ui_layout import rect, text_component, text_key

TOWER_CORE = (0.0, 8.0)  # x, z of the tower's middle: offers face the climber outside it

# id, the platform's top centre, price in coins
SAVE_POINTS = [
    (1, (0.0, 1.2, 1.5), 25),
    (2, (4.6, 6.0, 12.6), 50),
    (3, (-4.6, 9.2, 12.6), 75),
]
WIN_POINT = (0.8, 43.2, 15.0)  # on the hazards band's top landing, the end of the climb
# brainrot id, where it floats (its middle, a little above a floor)
PICKUPS = [
    ("Bonko", (0.0, 1.9, 1.0)),
    ("Capuccio", (4.6, 3.2, 3.4)),
    ("Frigolino", (5.6, 6.6, 11.6)),
    ("Spaghetto", (-4.6, 9.6, 12.6)),
    ("Gattone", (-4.6, 12.9, 2.6)),
    ("Pizzarello", (0.2, 19.5, 13.8)),
    ("Cactusso", (4.8, 26.3, -1.0)),  # the surfaces band's east ledge
    ("Tostino", (6.3, 36.9, 13.0)),  # the hazards band's midway landing
]


def label(name, key, english, size, colour="#FFFFFFFF", box=((0, 0), (1, 1), (0, 0), (0, 0))):
    return {"name": name, "components": [
        rect(*box, keep_zero=True),
        text_component(english, size, colour, supportRichText=False),
        text_key(key)]}


def button(path, name, colour, y, children):
    return {"name": name, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (440, 78), (0, y), keep_zero=True),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": colour},
        {"type": "Button", "targetGraphic": f"{path}/{name}"}], "children": children}


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def pickup(brainrot_id, width, height):
    body = f"Materials/Brainrots/{brainrot_id}"
    belly = f"Materials/Brainrots/{brainrot_id}Belly"
    w, h = 0.5 * width / 0.7, 0.6 * height / 0.7
    parts = [
        ("Body", "Sphere", [0, 0, 0], [w, h, w * 0.9], body),
        ("Belly", "Sphere", [0, -h * 0.12, -w * 0.3], [w * 0.6, h * 0.55, w * 0.4], belly),
        ("EyeLeft", "Sphere", [-w * 0.2, h * 0.15, -w * 0.4], [0.11, 0.11, 0.06], "Materials/Brainrots/Eye"),
        ("EyeRight", "Sphere", [w * 0.2, h * 0.15, -w * 0.4], [0.11, 0.11, 0.06], "Materials/Brainrots/Eye"),
    ]
    figure = [box(n, [round(v, 3) for v in p], [round(v, 3) for v in s], m, collider=False, primitive=prim)
              for n, prim, p, s, m in parts]
    # The figure wobbles on its own; the trigger and the label on the root stay still.
    children = [{"name": "Figure", "children": figure, "components": [
                    {"type": "BrainrotAnimator", "animatedRoot": f"{brainrot_id}/Figure"}]},
                {"template": "Prefabs/Canvases/BrainrotCanvas", "name": "BrainrotCanvas"}]
    # A kinematic body: the figure holds still but its trigger is tested against moving bodies
    # every step, also against a character standing still in it.
    return {"objects": [{"name": brainrot_id, "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "SphereCollider", "isTrigger": True, "radius": round(max(w, h) * 0.6, 3)},
        {"type": "BrainrotBase", "brainrotCanvas": f"{brainrot_id}/BrainrotCanvas",
         "brainrotNameText": f"{brainrot_id}/BrainrotCanvas/Content/Label"}], "children": children}]}


def save_point(number, top, price):
    x, y, z = top
    root = f"SavePoints/SavePoint{number}"
    yaw = math.degrees(math.atan2(TOWER_CORE[0] - x, TOWER_CORE[1] - z))
    offer = f"{root}/Offer"
    frame = f"{offer}/Panel/Frame"
    price_button = f"{frame}/Price"
    return {"name": f"SavePoint{number}", "position": [x, y, z], "rotation": [0, round(yaw, 2), 0], "children": [
        {"name": "Spawn", "position": [0, 0.9, 0]},
        box("Pad", [0, 0.03, 0], [1.6, 0.03, 1.6], "Materials/Tower/SavePad", collider=False, primitive="Cylinder"),
        # A canvas's own rectangle pins it to its parent, so a plain object places the panel.
        {"name": "Offer", "position": [-1.3, 2.1, 0.6], "children": [{
            "name": "Panel", "scale": [0.004, 0.004, 0.004], "components": [
                rect((0.5, 0.5), (0.5, 0.5), (480, 330)),
                {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 6},
                {"type": "GraphicRaycaster"}], "children": [
            {"name": "Frame", "components": [
                rect((0, 0), (1, 1)),
                {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced", "color": "#141B2DE6"}],
             "children": [
                label("Title", "savepoint_title", "Save point", 40, "#FFE38AFF",
                      ((0, 1), (1, 1), (0, 60), (0, -36))),
                button(frame, "Free", "#3FA34DFF", 40, [label("Label", "savepoint_free", "Save for free", 34)]),
                button(frame, "Price", "#D08A1EFF", -45, [
                    label("Label", "savepoint_price", "Save for", 34, box=((0, 0), (0.6, 1), (0, 0), (0, 0))),
                    {"name": "Amount", "components": [
                        rect((0.6, 0), (0.85, 1)),
                        {"type": "Text", "text": str(price), "fontSize": 36, "fontStyle": "Bold",
                         "alignment": "MiddleRight", "color": "#FFFFFFFF", "raycastTarget": False}]},
                    {"name": "Coin", "components": [
                        rect((0.85, 0.5), (0.85, 0.5), (48, 48), (30, 0)),
                        {"type": "Image", "sprite": "ResourceIcons/Coins", "raycastTarget": False}]}]),
                button(frame, "Ad", "#3D6FD8FF", -130, [label("Label", "savepoint_ad", "Save: watch an ad", 34)]),
            ]}]}]},
    ], "components": [
        {"type": "ResourceBilling", "_resourceType": "Coins", "_price": price},
        {"type": "PriceTextSetter", "_resourceBilling": root, "_text": f"{price_button}/Amount"},
        {"type": "ActivateCheckpoint", "_id": number, "_spawnPosition": f"{root}/Spawn",
         "interactionAdsButton": f"{frame}/Ad", "interactionShopButton": price_button,
         "interactionButton": f"{frame}/Free", "resourceBilling": root}]}


def win_point():
    x, y, z = WIN_POINT
    root = "WinPoint"
    canvas = f"{root}/Button"
    return {"name": root, "position": [x, y, z], "children": [
        {"name": "Spawn", "position": [0, 1.4, 0]},
        box("Goal", [0, 0.6, 0], [0.5, 0.6, 0.5], "Materials/Tower/Accent", collider=False, primitive="Cylinder"),
        {"name": "Button", "scale": [0.006, 0.006, 0.006], "components": [
            rect((0.5, 0.5), (0.5, 0.5), (260, 84)),
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 6},
            {"type": "GraphicRaycaster"},
            {"type": "InteractionButton", "content": f"{canvas}/Content", "button": f"{canvas}/Content/Button",
             "offset": [0, 0.15, 0], "offsetAxis": "Y"}], "children": [
            {"name": "Content", "components": [rect((0.5, 0.5), (0.5, 0.5), (260, 84)), {"type": "CanvasGroup"}],
             "children": [{"name": "Button", "components": [
                 rect((0, 0), (1, 1)),
                 {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#E0A526FF"},
                 {"type": "Button", "targetGraphic": f"{canvas}/Content/Button"}],
                 "children": [label("Label", "winpoint_button", "Finish!", 40)]}]}]}],
        "components": [{"type": "WinPoint", "_spawnPosition": f"{root}/Spawn", "interactionButton": canvas}]}


def spawners():
    children = []
    for brainrot_id, (x, y, z) in PICKUPS:
        name = f"Spawner{brainrot_id}"
        children.append({"name": name, "position": [x, y, z], "components": [
            {"type": "BrainrotSpawner", "brainrotConfig": f"StaticData/Brainrots/{brainrot_id}",
             "spawnPoint": f"Brainrots/{name}"}]})
    return {"name": "Brainrots", "children": children}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    resources = os.path.join(args.root, "data", "resources")
    write_json(os.path.join(resources, "Materials", "Brainrots", "Eye.json"), colour_material((0.08, 0.08, 0.12)))
    write_json(os.path.join(resources, "Materials", "Tower", "SavePad.json"), colour_material((0.25, 0.75, 0.95)))
    for brainrot_id, body, belly, width, height, _ in make_brainrots.BRAINROTS:
        write_json(os.path.join(resources, "Materials", "Brainrots", brainrot_id + ".json"),
                   colour_material(hex_colour(body)))
        write_json(os.path.join(resources, "Materials", "Brainrots", brainrot_id + "Belly.json"),
                   colour_material(hex_colour(belly)))
        write_json(os.path.join(resources, "Prefabs", "Brainrots", brainrot_id + ".json"),
                   pickup(brainrot_id, width, height), indent=1)
    write_groups([{"name": "SavePoints", "children": [save_point(*s) for s in SAVE_POINTS]}, win_point(), spawners()],
                 args.root)


if __name__ == "__main__":
    main()
