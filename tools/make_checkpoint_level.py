#!/usr/bin/env python3
"""Writes the checkpoint level, a level built of numbered checkpoints placed in its scene.

The player starts on the ground; the climb winds once round a stone pillar: thirteen platforms rise a metre apart along a
circle, each a checkpoint (0, the start, at the bottom), and a fourteenth carries the finish
arch. Every checkpoint has its pad, a pennant on a post, a coin holder over its middle (the
coins starter lends it a coin while the player is near) and, from checkpoint 10 on, three
pedestals where the bait starter shows look items of the level's catalogue. The level records
the player's runs between checkpoints when recording mode is on.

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

SCENE_NAME = "GameScene"
TOWER_SCENE = "scenes/GameSceneRozudKrelo.json"
COPIED_FROM_TOWER = ["EventSystem", "Lighting", "Sun", "Prefabs/[Cameras]", "GameParticleVisuals", "LevelLooks"]
COIN_TEMPLATE = "Prefabs/Props/CheckpointCoin"

CHECKPOINTS = 13          # IDs 0..12; bait items show from 10
RADIUS = 7.0              # m: the platforms' centres from the pillar's axis
STEP_DEGREES = 28.0       # round the pillar from one platform to the next: 3.4 m centre to centre
RISE = 1.0                # m from one platform top to the next: one jump
FIRST_TOP = 0.4           # m: the top of the start platform
PLATFORM = (3.0, 0.4, 3.0)
BAIT_FROM_ID = 10
TEXTS = {"map_checkpoints": ("Checkpoint Spiral", "Спираль чекпоинтов")}


def r(value):
    return round(value, 3)


def solid(name, primitive, position, scale, material, rotation=None, collider=True):
    made = {"name": name, "position": [r(v) for v in position], "scale": list(scale), "components": [
        {"type": "MeshFilter", "primitive": primitive},
        {"type": "MeshRenderer", "materials": [material]}]}
    if rotation is not None:
        made["rotation"] = [r(v) for v in rotation]
    if collider:
        made["components"].append({"type": "BoxCollider"})
    return made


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


def bait_places(path):
    places, pedestals = [], []
    for n, x in enumerate((-0.9, 0.0, 0.9)):
        place = f"{path}/BaitPlaces/Place{n}"
        pedestals.append(solid(f"Pedestal{n}", "Cylinder", (x, 0.15, 1.05), (0.5, 0.15, 0.5),
                               "Materials/Tower/Stone", collider=False))
        places.append({"name": f"Place{n}", "active": False, "layer": "Ignore Raycast", "position": [x, 0.85, 1.05],
                       "components": [
                           {"type": "SphereCollider", "isTrigger": True, "radius": 0.45},
                           {"type": "BateItemPlace", "itemContainer": f"{place}/Holder",
                            "mainParticleSystem": f"{place}/Sparkle", "particleSystems": [f"{place}/Sparkle"],
                            "gradientParticleColor": {"colorKeys": [[0, "#FFD54A"], [0.5, "#6FE3FF"],
                                                                    [1, "#FF7AD9"]]},
                            "setItemSettings": [
                                {"customizeItemType": "Hair", "offset": [0, -0.35, 0], "scale": 1.5},
                                {"customizeItemType": "Headdress", "offset": [0, -0.3, 0], "scale": 1.5},
                                {"customizeItemType": "Shoes", "offset": [0, 0, 0], "scale": 1.6},
                                {"customizeItemType": "Hands", "offset": [0, 0, 0], "scale": 1.6}]}],
                       "children": [
                           {"name": "Holder", "components": [{"type": "AutoRotation", "rotationMovement": {
                               "enabled": True, "startValue": [0, 0, 0], "endValueOrStep": [0, 90, 0],
                               "duration": 1}}]},
                           {"name": "Sparkle", "rotation": [-90, 0, 0], "components": [
                               {"type": "ParticleSystem", "loop": True, "playOnAwake": False,
                                "startLifetime": [0.6, 1.0], "startSpeed": [0.3, 0.6], "startSize": [0.06, 0.12],
                                "gravityModifier": 0, "rateOverTime": 10, "shapeAngle": 40},
                               {"type": "ParticleSystemRenderer", "materials": ["Materials/LevelObjects/Lantern"]}]}]})
    return {"name": "BaitPlaces", "components": [
        {"type": "BateItemPlaces", "places": [f"{path}/BaitPlaces/Place{n}" for n in range(3)],
         "countItems": {"Min": 1, "Max": 3}}], "children": pedestals + places}


def checkpoint(index):
    (x, top, z), turn = spot(index)
    path = f"Checkpoints/Checkpoint{index}"
    fields = {"type": "Checkpoint", "ID": index, "characterTrigger": path, "coinContainer": f"{path}/CoinHolder"}
    children = [
        solid("Pad", "Cylinder", (0, 0.03, 0), (1.6, 0.03, 1.6), "Materials/Tower/SavePad", collider=False),
        solid("Post", "Cylinder", (1.25, 0.9, 1.25), (0.08, 0.9, 0.08), "Materials/Tower/Stone", collider=False),
        solid("Pennant", "Cube", (1.25, 1.55, 0.95), (0.04, 0.35, 0.55), "Materials/Props/Pennant", collider=False),
        {"name": "CoinHolder", "position": [0, 1.0, 0]},
    ]
    if index >= BAIT_FROM_ID:
        fields["bateItemPlaces"] = f"{path}/BaitPlaces"
        children.append(bait_places(path))
    return {"name": f"Checkpoint{index}", "layer": "Ignore Raycast", "position": [r(x), r(top), r(z)],
            "rotation": [0, r(turn), 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.6, 2.0, 2.6]},
                {"type": "TriggerEventsHandler3D", "_collider": path},
                {"type": "Trigger", "_handler": path},
                fields], "children": children}


def finish():
    (x, top, z), turn = spot(CHECKPOINTS)
    arch = [
        solid("PostLeft", "Cube", (-1.3, 1.3, 0), (0.25, 2.6, 0.25), "Materials/Tower/Accent", collider=False),
        solid("PostRight", "Cube", (1.3, 1.3, 0), (0.25, 2.6, 0.25), "Materials/Tower/Accent", collider=False),
        solid("Banner", "Cube", (0, 2.5, 0), (2.85, 0.45, 0.12), "Materials/Props/Pennant", collider=False),
    ]
    return {"name": "Finish", "layer": "Ignore Raycast", "position": [r(x), r(top), r(z)], "rotation": [0, r(turn), 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.6, 2.0, 2.6]},
                           {"type": "Finish"}], "children": arch}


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


def coin_template():
    root = "CheckpointCoin"
    return {"objects": [{"name": root, "layer": "Ignore Raycast", "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.45},
        {"type": "PickableResource", "resourceType": "Coins", "amount": 1,
         "pickSound": "Sounds/NonLanguage/CollectedCoin", "shineParticle": f"{root}/Shine",
         "autoRotation": f"{root}/Spin"}], "children": [
        {"name": "Spin", "components": [{"type": "AutoRotation", "rotationMovement": {
            "enabled": True, "startValue": [0, 0, 0], "endValueOrStep": [0, 120, 0], "duration": 1}}], "children": [
            {"name": "Face", "rotation": [90, 0, 0], "scale": [0.55, 0.05, 0.55], "components": [
                {"type": "MeshFilter", "primitive": "Cylinder"},
                {"type": "MeshRenderer", "materials": ["Materials/Props/Coin"]}]}]},
        {"name": "Shine", "rotation": [-90, 0, 0], "components": [
            {"type": "ParticleSystem", "loop": True, "playOnAwake": False, "startLifetime": [0.5, 0.9],
             "startSpeed": [0.2, 0.5], "startSize": [0.05, 0.1], "startColor": [[1.0, 1.0, 1.0], [1.0, 0.9, 0.55]],
             "gravityModifier": 0, "rateOverTime": 6, "shapeAngle": 60},
            {"type": "ParticleSystemRenderer", "materials": ["Materials/LevelObjects/Lantern"]}]}]}]}


def scene(data):
    with open(os.path.join(data, TOWER_SCENE), encoding="utf-8") as f:
        tower = json.load(f)["objects"]
    copied = []
    for name in COPIED_FROM_TOWER:
        found = next(o for o in tower if o.get("name", o.get("template")) == name)
        copied.append(found)
    objects = copied + [
        solid("Ground", "Cube", (0, -0.5, 0), (40, 1, 40), "Materials/Tower/Ground"),
        solid("Pillar", "Cylinder", (0, 7.5, 0), (9, 7.5, 9), "Materials/Tower/Stone"),
        {"name": "Platforms", "children": [platform(i) for i in range(CHECKPOINTS + 1)]},
        {"name": "Checkpoints", "children": [checkpoint(i) for i in range(CHECKPOINTS)]},
        finish(),
        bait_pickup(),
        {"name": "Level", "components": [
            {"type": "CheckpointsSystem", "_checkpoints": [f"Checkpoints/Checkpoint{i}" for i in range(CHECKPOINTS)]},
            {"type": "LevelContext", "CheckpointSystem": "Level"}]},
        {"name": "BotInstructionsRecorder", "components": [{"type": "BotInstructionsRecorder"}]},
        {"name": "Starters", "components": [{"type": "MainStarter", "starterPoint": "StarterPoint", "radius": 9}]},
        {"name": "StarterPoint", "position": list(start()),
         "components": [{"type": "StarterPoint", "radius": 9}]},
        {"name": "CoinsStarter", "components": [{"type": "CoinsStarter", "starterPoint": "StarterPoint",
                                                 "updateInterval": {"Min": 0.1, "Max": 0.3},
                                                 "coinPrefab": COIN_TEMPLATE}]},
        {"name": "BateItemsStarter", "components": [{"type": "BateItemsStarter", "starterPoint": "StarterPoint",
                                                     "updateInterval": {"Min": 0.1, "Max": 0.3},
                                                     "customizeItemObjectsData": "LevelLooks", "maxCount": 6}]},
        {"name": "SpawnPoints", "children": [{"name": "PlayerStart", "position": list(start())}]},
    ]
    return {"objects": objects}


def write_json(path, value, lines=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if lines:  # one root object a line, as the other scenes are kept
            f.write('{"objects": [\n')
            f.write(",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in value["objects"]))
            f.write("\n]}\n")
        else:
            json.dump(value, f, ensure_ascii=False, indent=2)
            f.write("\n")


def write_level_data(data):
    write_json(os.path.join(data, "resources/StaticData/Levels", SCENE_NAME + ".json"), {
        "type": "LevelStaticData", "Scenes": SCENE_NAME,
        "SpawnPoints": [{"Id": "PlayerStart", "Type": "Player", "Position": list(start())}]}, lines=False)
    database = os.path.join(data, "resources/StaticData/LevelsDatabase.json")
    with open(database, encoding="utf-8") as f:
        listed = json.load(f)
    entry = "StaticData/Levels/" + SCENE_NAME
    if entry not in listed["LevelStaticData"]:
        listed["LevelStaticData"].append(entry)
    write_json(database, listed, lines=False)


def write_texts(data):
    """Puts this level's keys into both text tables, replacing what it wrote before."""
    for file, column in (("Textenglish", 0), ("Textrussian", 1)):
        path = os.path.join(data, "resources/LanguageText", file + ".json")
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        rows = [row for row in table["data"] if row["key"] not in TEXTS]
        rows += [{"key": key, "text": names[column]} for key, names in TEXTS.items()]
        lines = [json.dumps(row, ensure_ascii=False) for row in rows]
        with open(path, "w", encoding="utf-8") as f:
            f.write('{"data": [\n  ' + ",\n  ".join(lines) + "\n]}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default="data")
    data = parser.parse_args().data
    CROWN_PARTS.extend(crown_parts(data))
    write_json(os.path.join(data, "scenes", SCENE_NAME + ".json"), scene(data))
    write_json(os.path.join(data, "resources", COIN_TEMPLATE + ".json"), coin_template())
    write_level_data(data)
    write_texts(data)


if __name__ == "__main__":
    main()
