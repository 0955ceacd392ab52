#!/usr/bin/python3
"""Writes the dressable mannequin, the whole looks the menu's mannequins are dressed in, the
scene-placed look catalogue of the tower and the LooksTest scene.

The mannequin (data/resources/Prefabs/Mannequin.json) is the character template's body, its
look slots and its animator, without movement, physics, network or panels: a character that
others dress (the menu character, the menu's mannequins, bots). It is derived from
data/resources/Prefabs/Character.json, so run this again after changing that.

LooksTest shows the menu's dressing on a small stage: the menu character in the saved look
and three mannequins dressed from two candidate looks (one keeps its own).

    tools/make_mannequins.py [data-folder]

The output is deterministic: running the script again rewrites identical files.
"""
import json
import sys
from pathlib import Path

from json_files import write_json, write_text
from template_paths import renamed

DATA = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
RES = DATA / "resources"
ITEMS = "StaticData/Looks/Items/"

KEPT_COMPONENTS = {"Animator", "CharacterEquipData"}
STAND_HEIGHT = 0.9  # m: the template's origin is at its middle, its feet this far below

# Whole looks for the menu's mannequins: item data assets of the catalogue.
LOOKS = {
    "Explorer": ["Headdress_0", "HairColor_3", "Glass_0", "Neck_0", "Spine_0", "Shoes_1", "Hands_0",
                 "TShirtColor_2", "PantsColor_1", "SkinColor_1"],
    "Royal": ["Headdress_3", "HairColor_5", "Neck_1", "Spine_2", "Belt_0", "Wrist_1", "Shoes_2",
              "TShirtColor_4", "PantsColor_3", "SkinColor_3"],
}
CANDIDATES = ["Explorer", "Royal"]

# What a bot of the tower may wear at random: kind, how many different items of it the scene
# pools (min, max), in this order.
BOT_LOOK = [("Hair", 2, 3), ("Headdress", 1, 2), ("Shoes", 1, 2), ("Hands", 1, 1), ("HairColor", 0, 0),
            ("SkinColor", 0, 0), ("TShirtColor", 0, 0), ("PantsColor", 0, 0), ("Accessories", 1, 1)]


def mannequin():
    character = json.loads((RES / "Prefabs/Character.json").read_text(encoding="utf-8"))
    root = character["objects"][0]
    body = {
        "name": "Mannequin",
        "components": [c for c in root["components"] if c["type"] in KEPT_COMPONENTS],
        "children": [c for c in root["children"] if c["name"] in ("Model", "Slots")],
    }
    return {"objects": [renamed(body, "Character", "Mannequin")]}


def look(items):
    return {"type": "FullCharacterSkinDataSO", "itemsDataSO": [ITEMS + item for item in items]}


def tower_catalogue():
    database = json.loads((RES / "StaticData/CustomizeCharacterDatabase.json").read_text(encoding="utf-8"))
    return {
        "name": "LevelLooks",
        "components": [
            {"type": "CustomizeItemObjectsData", "customizeItemObjects": database["customizeItemObjects"],
             "customizeMaterialItemDatasSo": database["customizeMaterialItemDatasSo"]},
            {"type": "RandomEquipCharacter", "customizeItemObjectsData": "LevelLooks",
             "canEquipTypes": [{"customizeItemType": kind, "rangeCount": {"Min": low, "Max": high}}
                               for kind, low, high in BOT_LOOK]},
        ],
    }


def figure(name, x, z, turn):
    return {"name": name, "template": "Prefabs/Mannequin", "position": [x, STAND_HEIGHT, z], "rotation": [0, turn, 0]}


def looks_test_scene():
    stands = [("MenuCharacter", 0, 0, 180), ("Mannequin1", -2.2, 1.2, 165), ("Mannequin2", 2.2, 1.2, 195),
              ("Mannequin3", 4.2, 2.6, 205)]
    return {"objects": [
        {"name": "Lighting", "components": [{"type": "SceneLighting", "environment": {
            "ambientLight": [0.42, 0.42, 0.48], "skybox": "Materials/Tower/Sky"}}]},
        {"name": "Sun", "rotation": [40, -150, 0], "components": [
            {"type": "Light", "lightType": "Directional", "color": [1, 0.96, 0.9], "intensity": 1.1}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0.9, 1.9, -6.2], "rotation": [6, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": "Skybox"}]},
        {"name": "Stage", "position": [0, -0.25, 1], "scale": [12, 0.5, 6], "components": [
            {"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer", "materials": ["Materials/Tower/Ground"]}]},
        *[figure(*stand) for stand in stands],
        {"name": "Looks", "components": [
            {"type": "CustomizeCharacterService", "characterEquipData": "MenuCharacter",
             "customizeItemObjectsData": "StaticData/CustomizeCharacterDatabase",
             "defaultSkin": "StaticData/Looks/DefaultSkin"},
            {"type": "StartCharactersBundle", "manekens": ["Mannequin1", "Mannequin2", "Mannequin3"],
             "fullCharacterSkinDataSos": ["StaticData/Looks/Mannequins/" + name for name in CANDIDATES],
             "customizeItemObjectsData": "StaticData/CustomizeCharacterDatabase"}]},
    ]}


def main():
    write_json(RES / "Prefabs/Mannequin.json", mannequin())
    for name, items in LOOKS.items():
        write_json(RES / "StaticData/Looks/Mannequins" / (name + ".json"), look(items))
    write_json(DATA / "scenes/LooksTest.json", looks_test_scene())
    scene_path = DATA / "scenes/GameSceneRozudKrelo.json"
    # The tower keeps one object a line; its catalogue goes in as the last line of the list.
    lines = [line for line in scene_path.read_text(encoding="utf-8").split("\n") if '"name": "LevelLooks"' not in line]
    end = max(i for i, line in enumerate(lines) if line.strip() == "]")
    lines[end - 1] = lines[end - 1].rstrip().rstrip(",") + ","
    lines.insert(end, "    " + json.dumps(tower_catalogue(), ensure_ascii=False))
    write_text(scene_path, "\n".join(lines))
    json.loads(scene_path.read_text(encoding="utf-8"))


if __name__ == "__main__":
    main()
