#!/usr/bin/env python3
"""Writes the level's particle effect templates and its world-space panel templates:

  data/resources/Prefabs/Particles/<Effect>.json   one burst per effect of the level's particle
                                                   player (coins bursting, the smoke of a pickup,
                                                   a coin's shine)
  data/resources/Prefabs/Canvases/HpCanvas.json    the panel over a character: its name and a
                                                   health bar with a counter
  data/resources/Prefabs/Canvases/BrainrotCanvas.json   the label over a pickup, shown while the
                                                   player is near
  data/resources/Prefabs/Canvases/InteractionButton.json   the in-world button of a chest or the
                                                   win point, its label from the text tables

Effects never start by themselves and never loop: the particle player positions and plays
them, and an effect whose burst has ended is free for the next play. Panels are world-space
canvases at 1 canvas unit = 6 mm; they start above their owner's head, where the panel keeps
them once its owner points it at the character.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_level_effects.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os
from ui_layout import rect, text_component, text_key
from json_files import write_json
from text_tables import english_texts

# The in-world button's label: chests and the win point open or take what they hold.
BUTTON_LABEL = "world_button_open"

# name: (burst count, lifetime range s, speed range m/s, size range m, shape angle, gravity,
#        start colours, colour over life, size over life)
EFFECTS = {
    # Gold sparks thrown up and out, falling back as they fade.
    "CoinExplousion": dict(count=28, lifetime=[0.45, 0.8], speed=[2.5, 5.0], size=[0.08, 0.16], angle=70,
                           gravity=1.2, colors=["#FFD447FF", "#FFF2A6FF"],
                           over_life={"colorKeys": [[0, "#FFFFFFFF"], [0.6, "#FFE08AFF"], [1, "#FF9A2E00"]]},
                           size_life=[[0, 1], [1, 0.3]]),
    # Soft grey puffs that swell and thin out where a pickup was taken.
    "CharacterSmokeExplosion": dict(count=18, lifetime=[0.7, 1.1], speed=[0.6, 1.6], size=[0.35, 0.6], angle=90,
                                    gravity=-0.05, colors=["#DADDE3FF", "#A7ADB8FF"],
                                    over_life={"colorKeys": [[0, "#FFFFFFE6"], [0.5, "#FFFFFF99"], [1, "#FFFFFF00"]]},
                                    size_life=[[0, 0.6], [1, 1.6]]),
    # A short twinkle of white-gold points around a coin.
    "CoinShine": dict(count=10, lifetime=[0.3, 0.5], speed=[0.3, 0.9], size=[0.06, 0.12], angle=90,
                      gravity=0, colors=["#FFFFFFFF", "#FFE38AFF"],
                      over_life={"colorKeys": [[0, "#FFFFFF00"], [0.3, "#FFFFFFFF"], [1, "#FFFFFF00"]]},
                      size_life=[[0, 0.4], [0.3, 1], [1, 0.2]]),
}


def effect(name, e):
    return {"objects": [{
        "name": name,
        # The cone opens upwards: the object's forward turned to world up.
        "rotation": [-90, 0, 0],
        "components": [
            {"type": "ParticleSystem", "duration": 0.2, "loop": False, "playOnAwake": False,
             "startLifetime": {"min": e["lifetime"][0], "max": e["lifetime"][1]},
             "startSpeed": {"min": e["speed"][0], "max": e["speed"][1]},
             "startSize": {"min": e["size"][0], "max": e["size"][1]},
             "startColor": e["colors"], "maxParticles": 64, "gravityModifier": e["gravity"],
             "simulationSpace": "World", "rateOverTime": 0, "bursts": [{"time": 0, "count": e["count"]}],
             "shapeAngle": e["angle"], "colorOverLifetime": e["over_life"], "sizeOverLifetime": e["size_life"]},
            {"type": "ParticleSystemRenderer"},
        ],
    }]}


def text(size, color, style="Bold"):
    return text_component("", size, color, style=style, supportRichText=False)


def hp_canvas():
    root = "HpCanvas"
    content = f"{root}/Content"
    bar = f"{content}/Bar"
    return {"objects": [{
        "name": root,
        "scale": [0.006, 0.006, 0.006],
        "components": [
            # Under an owner without a rectangle, the anchored position is the local one.
            rect([0.5, 0.5], [0.5, 0.5], (260, 110), (0, 1.25)),
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5},
            {"type": "HpCanvas", "content": content, "offset": [0, 0.12, 0], "offsetAxis": "Y",
             "name": f"{content}/Name", "slider": bar, "fillImage": f"{bar}/FillArea/Fill",
             "counter": f"{bar}/Counter", "sliderGroup": bar, "hideWhenFull": False},
        ],
        "children": [{
            "name": "Content",
            "components": [rect([0.5, 0.5], [0.5, 0.5], (260, 110)), {"type": "CanvasGroup"}],
            "children": [
                {"name": "Name", "components": [
                    rect([0, 1], [1, 1], (0, 52), (0, 0), pivot=(0.5, 1)),
                    text(40, "#FFFFFFFF"),
                ]},
                {"name": "Bar", "components": [
                    rect([0.5, 0], [0.5, 0], (220, 34), (0, 22), pivot=(0.5, 0)),
                    {"type": "Image", "sprite": "UI/Skin/SliderTrack", "imageType": "Sliced",
                     "color": "#1B2233E6", "raycastTarget": False},
                    {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False},
                    {"type": "Slider", "interactable": False, "transition": "None", "minValue": 0, "maxValue": 100,
                     "wholeNumbers": True, "value": 100, "fillRect": f"{bar}/FillArea/Fill"},
                ], "children": [
                    {"name": "FillArea", "components": [rect([0, 0], [1, 1], (-8, -8))], "children": [
                        {"name": "Fill", "components": [
                            rect([0, 0], [1, 1]),
                            {"type": "Image", "sprite": "UI/Skin/SliderFill", "imageType": "Sliced",
                             "color": "#5CD65CFF", "raycastTarget": False},
                        ]},
                    ]},
                    {"name": "Counter", "components": [rect([0, 0], [1, 1]), text(24, "#FFFFFFFF")]},
                ]},
            ],
        }],
    }]}


def brainrot_canvas():
    root = "BrainrotCanvas"
    content = f"{root}/Content"
    return {"objects": [{
        "name": root,
        "scale": [0.006, 0.006, 0.006],
        "components": [
            rect([0.5, 0.5], [0.5, 0.5], (300, 70)),
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 5},
            {"type": "BrainrotCanvas", "content": content, "offset": [0, 0.1, 0], "offsetAxis": "Y",
             "useDistanceFade": True, "visibleDistance": 6, "fadeDuration": 0.3},
        ],
        "children": [{
            "name": "Content",
            "components": [
                rect([0.5, 0.5], [0.5, 0.5], (300, 70)),
                {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False},
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#141B2DCC",
                 "raycastTarget": False},
            ],
            # The pickup writes the brainrot's name here.
            "children": [{"name": "Label", "components": [
                rect([0, 0], [1, 1], (-24, 0)), dict(text(38, "#FFE38AFF"), supportRichText=True)]}],
        }],
    }]}


def interaction_button(texts):
    root = "InteractionButton"
    button = f"{root}/Content/Button"
    return {"objects": [{
        "name": root,
        "scale": [0.006, 0.006, 0.006],
        "components": [
            rect([0.5, 0.5], [0.5, 0.5], (240, 84)),
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 6},
            {"type": "GraphicRaycaster"},
            {"type": "InteractionButton", "content": f"{root}/Content", "button": button, "offset": [0, 0.15, 0],
             "offsetAxis": "Y"},
        ],
        "children": [{
            "name": "Content",
            "components": [rect([0.5, 0.5], [0.5, 0.5], (240, 84)), {"type": "CanvasGroup"}],
            "children": [{
                "name": "Button",
                "components": [
                    rect([0, 0], [1, 1]),
                    {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#3FA34DFF"},
                    {"type": "Button", "targetGraphic": button},
                ],
                "children": [{"name": "Label", "components": [
                    rect([0, 0], [1, 1]),
                    dict(text(40, "#FFFFFFFF"), text=texts[BUTTON_LABEL]),
                    text_key(BUTTON_LABEL),
                ]}],
            }],
        }],
    }]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    out = parser.parse_args().out
    for name, e in EFFECTS.items():
        write_json(os.path.join(out, "Prefabs", "Particles", name + ".json"), effect(name, e))
    write_json(os.path.join(out, "Prefabs", "Canvases", "HpCanvas.json"), hp_canvas())
    write_json(os.path.join(out, "Prefabs", "Canvases", "BrainrotCanvas.json"), brainrot_canvas())
    write_json(os.path.join(out, "Prefabs", "Canvases", "InteractionButton.json"), interaction_button(english_texts(out)))


if __name__ == "__main__":
    main()
