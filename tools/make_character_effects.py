#!/usr/bin/env python3
"""Puts the character's input effects on its template, data/resources/Prefabs/Character.json:

  Character/JumpDust      a puff of the level's smoke at the feet: every jump, air jump and
                          landing plays it (the same look as the pickup smoke of the level's
                          particle player, smaller and quicker)
  Character/SprintTrail   a pale ribbon behind the waist while sprint is held

and the CharacterInputEffects component that the Character component plays them through. The
rest of the template is left as it is; running it again gives the same file byte for byte.
Run tools/make_bot.py and tools/make_mannequins.py after it: they copy the template (bots and
mannequins keep neither effect).

Standard library only:
    python3 tools/make_character_effects.py [--res DIR]   (DIR defaults to data/resources)
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_level_effects import EFFECTS, effect  # noqa: E402  the level's particle look
from json_files import write_json

FEET = -0.9  # the capsule is 1.8 m high about the object's origin
DUST = dict(EFFECTS["CharacterSmokeExplosion"], count=10, lifetime=[0.35, 0.55], speed=[0.8, 1.6],
            size=[0.18, 0.3], angle=80, gravity=0.1)
EFFECT_NAMES = ("JumpDust", "SprintTrail")


def jump_dust():
    dust = effect("JumpDust", DUST)["objects"][0]
    dust["position"] = [0, FEET + 0.05, 0]
    return dust


def sprint_trail():
    return {"name": "SprintTrail", "position": [0, -0.35, -0.3], "components": [
        {"type": "TrailRenderer", "emitting": False, "time": 0.45, "minVertexDistance": 0.08,
         "startWidth": 0.32, "endWidth": 0.0,
         "colorGradient": {"colorKeys": [[0, "#BFE3FFB3"], [1, "#7FB8FF00"]]}},
    ]}


def with_effects(document):
    root = document["objects"][0]
    root["children"] = [c for c in root["children"] if c["name"] not in EFFECT_NAMES] + [jump_dust(), sprint_trail()]
    components = [c for c in root["components"] if c["type"] != "CharacterInputEffects"]
    at = next(i for i, c in enumerate(components) if c["type"] == "Character")
    components.insert(at, {"type": "CharacterInputEffects", "_jumpParticles": "Character/JumpDust",
                           "_sprintTrail": "Character/SprintTrail"})
    components[at + 1]["_characterInputEffects"] = "Character"
    root["components"] = components
    return document


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--res", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    path = os.path.join(parser.parse_args().res, "Prefabs", "Character.json")
    with open(path, encoding="utf-8") as f:
        document = with_effects(json.load(f))
    write_json(path, document)


if __name__ == "__main__":
    main()
