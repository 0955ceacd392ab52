#!/usr/bin/python3
"""Writes the ghost bot template and the bots' nickname list.

The bot (data/resources/Prefabs/Bot.json) is the character template's body, look slots,
animator and sounder, without movement, physics, network or health panel, plus a name label
over its head and the Bot component that plays recorded runs back. It is derived from
data/resources/Prefabs/Character.json, so run this again after changing that.

The checkpoint level (data/scenes/GameScene.json) gets its bot system as its last object: up to
five bots around the player's checkpoint, dressed from the level's look catalogue, started by
the level's initializer when the play begins (after the map preview). Run this again after tools/make_checkpoint_level.py, which writes
the scene afresh.

The nicknames (data/resources/BotSystem/Nicknames.txt) are one a line: the names the level's
bots wear, made-up player tags that read the same in every language.

    tools/make_bot.py [data-folder]

The output is deterministic: running the script again rewrites identical files.
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from json_files import write_json, write_text  # noqa: E402
from scene_level import bot_system  # noqa: E402  (the levels' shared pieces)
from template_paths import renamed  # noqa: E402
from ui_layout import text_component  # noqa: E402

DATA = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
RES = DATA / "resources"

KEPT_COMPONENTS = ["Animator", "AudioSource", "CharacterAnimator", "CharacterSounder", "CharacterEquipData"]
LABEL_HEIGHT = 1.35  # m above the template's origin (its middle): just over the head
LABEL_SCALE = 0.006  # m per canvas unit, as the character's own panel

NICKNAMES = ["Ace", "Blaze", "Comet", "Dash", "Echo", "Flick", "Gizmo", "Hopper", "Ivy", "Jinx", "Kiwi", "Lumo",
             "Mango", "Nova", "Orbit", "Pixel", "Quake", "Rocket", "Sky", "Turbo", "Vortex", "Whiz", "Yeti", "Zip",
             "CloudKid", "StairMaster", "TopRunner", "JumpyJo", "NinjaCat", "SpeedyPie"]


def name_label():
    return {
        "name": "NameLabel",
        "scale": [LABEL_SCALE, LABEL_SCALE, LABEL_SCALE],
        "components": [
            # A canvas's rect places it: its anchored position is its place on the bot.
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [320, 56],
             "anchoredPosition": [0, LABEL_HEIGHT]},
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5},
        ],
        "children": [{
            "name": "Name",
            "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                text_component("", 36, "#E8F4FFFF", supportRichText=False, horizontalOverflow="Overflow"),
            ],
        }],
    }


def bot():
    character = json.loads((RES / "Prefabs/Character.json").read_text(encoding="utf-8"))
    root = character["objects"][0]
    by_type = {c["type"]: c for c in root["components"]}
    components = [by_type[kind] for kind in KEPT_COMPONENTS]
    components.append({"type": "Bot", "characterAnimator": "Character", "characterEquipData": "Character",
                       "characterSounder": "Character", "nickName": "Character/NameLabel/Name"})
    body = {
        "name": "Character",
        "components": components,
        "children": [c for c in root["children"] if c["name"] in ("Model", "Slots")] + [name_label()],
    }
    return {"objects": [renamed(body, "Character", "Bot")]}


def add_to_level():
    path = DATA / "scenes/GameScene.json"
    # The level keeps one object a line; the bot system goes in as the last line of the list.
    lines = [line for line in path.read_text(encoding="utf-8").split("\n") if '"name": "BotSystem"' not in line]
    end = max(i for i, line in enumerate(lines) if line.strip() == "]}")
    lines[end - 1] = lines[end - 1].rstrip().rstrip(",") + ","
    lines.insert(end, "    " + json.dumps(bot_system("GameScene"), ensure_ascii=False))
    write_text(path, "\n".join(lines))
    json.loads(path.read_text(encoding="utf-8"))


def main():
    write_json(RES / "Prefabs/Bot.json", bot())
    # No line feed after the last: every piece between line feeds is a name, an empty one too.
    write_text(RES / "BotSystem/Nicknames.txt", "\n".join(NICKNAMES))
    add_to_level()


if __name__ == "__main__":
    main()
