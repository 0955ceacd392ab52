#!/usr/bin/env python3
"""Writes the tower's rate-me prompt: the root object "RateMePrompt" of
data/scenes/GameSceneRozudKrelo.json, an unseen trigger volume around the win point's landing
(make_tower_goals.py) that opens the rating panel when the player's own character first arrives
(OpenRateMeTrigger: once a scene load, twice over all runs, never once the store review was
shown). Only that line is replaced; every other object of the scene is kept as it is.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_tower_rate_prompt.py [--root DIR]   (DIR defaults to the repository)
"""
import argparse

from make_tower_goals import WIN_POINT
from tower_scene import NO_RAYS_LAYER, ROOT, write_groups

ZONE_SIZE = (3.0, 2.4, 3.0)  # m: the landing around the goal, up to above the character's head
ZONE_LIFT = 1.2  # m: the volume's middle above the landing


def prompt():
    x, y, z = WIN_POINT
    root = "RateMePrompt"
    return {"name": root, "position": [x, round(y + ZONE_LIFT, 4), z], "layer": NO_RAYS_LAYER,
            "scale": list(ZONE_SIZE), "components": [
                {"type": "BoxCollider", "isTrigger": True},
                {"type": "TriggerEventsHandler3D", "_collider": root},
                {"type": "Trigger", "_handler": root},
                {"type": "OpenRateMeTrigger", "trigger": root}]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    write_groups([prompt()], args.root)


if __name__ == "__main__":
    main()
