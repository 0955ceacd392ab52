"""The pieces every level built of numbered checkpoints placed in its scene shares.

A level script (tools/make_checkpoint_level.py, tools/make_ease_level.py, ...) lays out its own
platforms, adds the scene-placed flow's objects (tools/level_flow.py: the initializer, the
checkpoint system, the placed character, the windows and HUD) and calls these for the rest: the
infrastructure copied from the tower's scene (not its camera rig: the flow brings the level's own),
the checkpoints with their pads, pennants and coin holders, the finish arch, the recorder, starters and spawn point, the bots, the coin template,
the level's static data and its entry in the level catalogue, its text keys and its materials,
and the steps of its scripted climbs.

Standard library only; every writer puts out the same bytes for the same input.
"""
import json
import os

import text_tables
from json_files import write_json, write_text

TOWER_SCENE = "scenes/GameSceneRozudKrelo.json"
COPIED_FROM_TOWER = ["EventSystem", "Lighting", "Sun", "GameParticleVisuals", "LevelLooks"]
COIN_TEMPLATE = "Prefabs/Props/CheckpointCoin"
BAIT_FROM_ID = 10         # checkpoints from this ID on show look items
CHECKPOINT_AREA = (2.6, 2.0, 2.6)  # m: the trigger box over a checkpoint's pad
CHARACTER_LAYER_MASK = 1 << 6      # the physics layer "Character"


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


def checkpoint(index, top, turn):
    """Checkpoint `index` standing on the top centre `top`, turned `turn` degrees about the
    vertical: its pad, a pennant on a post at the back corner and the holder its coin is lent to."""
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
    return {"name": f"Checkpoint{index}", "layer": "Ignore Raycast", "position": [r(v) for v in top],
            "rotation": [0, r(turn), 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": list(CHECKPOINT_AREA)},
                {"type": "TriggerEventsHandler3D", "_collider": path},
                {"type": "Trigger", "_handler": path},
                fields], "children": children}


def finish(top, turn):
    """The goal: an arch over a trigger on the top centre `top`."""
    arch = [
        solid("PostLeft", "Cube", (-1.3, 1.3, 0), (0.25, 2.6, 0.25), "Materials/Tower/Accent", collider=False),
        solid("PostRight", "Cube", (1.3, 1.3, 0), (0.25, 2.6, 0.25), "Materials/Tower/Accent", collider=False),
        solid("Banner", "Cube", (0, 2.5, 0), (2.85, 0.45, 0.12), "Materials/Props/Pennant", collider=False),
    ]
    return {"name": "Finish", "layer": "Ignore Raycast", "position": [r(v) for v in top], "rotation": [0, r(turn), 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0],
                            "size": list(CHECKPOINT_AREA)},
                           {"type": "Finish"}], "children": arch}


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


def infrastructure(data):
    """The objects every level takes over from the tower's scene: event system, light, sky,
    particle player and the look catalogue."""
    with open(os.path.join(data, TOWER_SCENE), encoding="utf-8") as f:
        tower = json.load(f)["objects"]
    return [next(o for o in tower if o.get("name", o.get("template")) == name) for name in COPIED_FROM_TOWER]


def systems(scene_name, start, starter_radius=9):
    """The level's own running objects beside the flow's (tools/level_flow.py): the recorder,
    which files the runs under the level's name, and the starters round a point that starts at
    `start` and rides on the character."""
    return [
        {"name": "BotInstructionsRecorder", "components": [{"type": "BotInstructionsRecorder", "scene": scene_name}]},
        {"name": "Starters", "components": [{"type": "MainStarter", "starterPoint": "StarterPoint",
                                             "radius": starter_radius}]},
        {"name": "StarterPoint", "position": list(start),
         "components": [{"type": "StarterPoint", "radius": starter_radius}]},
        {"name": "CoinsStarter", "components": [{"type": "CoinsStarter", "starterPoint": "StarterPoint",
                                                 "updateInterval": {"Min": 0.1, "Max": 0.3},
                                                 "coinPrefab": COIN_TEMPLATE}]},
        {"name": "BateItemsStarter", "components": [{"type": "BateItemsStarter", "starterPoint": "StarterPoint",
                                                     "updateInterval": {"Min": 0.1, "Max": 0.3},
                                                     "customizeItemObjectsData": "LevelLooks", "maxCount": 6}]},
        {"name": "SpawnPoints", "children": [{"name": "PlayerStart", "position": list(start)}]},
    ]


def bot_system(scene_name):
    """Up to five ghost bots around the player's checkpoint, dressed from the level's looks,
    replaying the runs shipped and recorded for the level `scene_name`; the level's initializer
    starts them when the play begins (after the map preview)."""
    return {"name": "BotSystem", "components": [
        {"type": "BotSystem", "botPrefab": "Prefabs/Bot", "randomEquipCharacter": "LevelLooks",
         "checkpointsSystem": "Level", "nickNamesTextAsset": "BotSystem/Nicknames", "playOnStart": False,
         "scene": scene_name}]}


def write_objects(path, objects):
    """One root object a line, as the other scenes are kept."""
    write_text(path, '{"objects": [\n' + ",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects) +
               "\n]}\n")


def write_scene(data, scene_name, objects):
    write_objects(os.path.join(data, "scenes", scene_name + ".json"), objects)
    write_objects(os.path.join(data, "resources", COIN_TEMPLATE + ".json"), coin_template()["objects"])


def write_level(data, scene_name, objects, start, texts):
    """What every level script writes besides its materials: the scene (with the coin template),
    the level's static data and its place in the catalogue, and its text keys."""
    write_scene(data, scene_name, objects)
    write_level_data(data, scene_name, start)
    write_texts(data, texts)


def write_level_data(data, scene_name, start):
    """The level's spawn point, and its entry in the level catalogue (added once)."""
    write_json(os.path.join(data, "resources/StaticData/Levels", scene_name + ".json"), {
        "type": "LevelStaticData", "Scenes": scene_name,
        "SpawnPoints": [{"Id": "PlayerStart", "Type": "Player", "Position": list(start)}]}, indent=2)
    database = os.path.join(data, "resources/StaticData/LevelsDatabase.json")
    with open(database, encoding="utf-8") as f:
        listed = json.load(f)
    entry = "StaticData/Levels/" + scene_name
    if entry not in listed["LevelStaticData"]:
        listed["LevelStaticData"].append(entry)
    write_json(database, listed, indent=2)


def write_texts(data, texts):
    """Puts `texts` (key: (English, Russian)) into both text tables, each key in its place, so the
    levels' scripts may run in any order."""
    text_tables.update_texts(os.path.join(data, "resources"), texts)


def write_materials(data, folder, colours, transparent=()):
    """Lit materials of plain colours under Materials/<folder>; the names in `transparent` blend."""
    for name, colour in colours.items():
        shader = "transparent" if name in transparent else "lit"
        material = {"type": "Material", "shader": shader, "colors": {"_Color": list(colour)}}
        path = os.path.join(data, "resources/Materials", folder, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(material) + "\n")


# Scripted climbs: the scenario lines that walk the player's character with the move stick and
# jump, for the bots' recorded runs (tools/make_bot_replays.py) and the levels' scenarios.
CHARACTER = "Character"  # the character placed in the scene


def walk(point, timeout=4):
    """Walks to `point` without a jump."""
    x, y, z = point
    return [f"steer {CHARACTER} {r(x)} {r(y)} {r(z)}", f"until not steering {CHARACTER} timeout {timeout}"]


def hop(point, jump_after, timeout=4):
    """Walks towards `point`, jumps `jump_after` s into the walk and lands there."""
    x, y, z = point
    return [f"steer {CHARACTER} {r(x)} {r(y)} {r(z)}", f"wait {jump_after}", "key down Space", "frames 2",
            "key up Space", f"until not steering {CHARACTER} timeout {timeout}",
            f"until grounded {CHARACTER} timeout 3"]


def reached(checkpoint):
    return [f"until checkpoint-record {checkpoint} timeout 1"]


def over(top):
    """The point a metre over a floor's top centre: where a climb aims."""
    x, y, z = top
    return (x, y + 1.0, z)
