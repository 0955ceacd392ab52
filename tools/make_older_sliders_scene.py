#!/usr/bin/env python3
"""Writes the developer scene SlidersTest (data/scenes/SlidersTest.json): the older settings
sliders, each bound straight to its stored value: the camera sensitivity (the stored preference
the follow camera of the scene-placed levels listens to) and the volumes of the effects, voice
and music stream groups. The rows are the settings window's slider rows (tools/make_window_templates.py)
on a full-screen canvas.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_older_sliders_scene.py [--out FILE]
"""
import argparse
import os

import make_window_templates as windows
from json_files import write_json
from ui_layout import screen_canvas, text_component

CONTENT = "Canvas/Sliders"
SENSITIVITY_RANGE = (0.2, 2.0)  # the follow camera's useful span; 1 is the stored default
# row name, label key, stream group (None: the camera sensitivity), height on the panel
ROWS = [
    ("Sensitivity", "settings_sensitivity", None, 105),
    ("Effects", "settings_effects", "FX", 35),
    ("Voice", "settings_voice", "VOICE", -35),
    ("Music", "settings_music", "MUSIC", -105),
]


def row(name, key, group, y):
    item = windows.slider_row(CONTENT, name, key, y)
    slider_path = f"{CONTENT}/{name}/Slider"
    if group is None:
        item["components"].append({"type": "CameraSensetivitySettings", "slider": slider_path})
        for component in item["children"][1]["components"]:
            if component["type"] == "Slider":
                component["minValue"], component["maxValue"] = SENSITIVITY_RANGE
                component["value"] = 1
    else:
        item["components"].append({"type": "SoundVolumeSettings", "groupSettings": group, "slider": slider_path})
    return item


def scene():
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Canvas", "components": [
            {"type": "RectTransform"}] + screen_canvas(1), "children": [
            {"name": "Background", "components": [windows.rect([0, 0], [1, 1]),
                                                   {"type": "Image", "color": "#141B2DFF"}]},
            {"name": "Heading", "components": [
                windows.rect([0, 1], [1, 1], (0, 60), (0, -24), pivot=(0.5, 1)),
                text_component("Older sliders", 36, "#E8EEFFFF"),
            ]},
            {"name": "Sliders", "components": [
                windows.rect([0.5, 0.5], [0.5, 0.5], (680, 320), (0, -20)),
                {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
            ], "children": [row(*r) for r in ROWS]},
        ]},
    ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(__file__)
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "scenes", "SlidersTest.json"))
    args = parser.parse_args()
    windows.TEXTS.update(windows.english_texts(os.path.join(here, "..", "data", "resources")))
    write_json(args.out, scene())


if __name__ == "__main__":
    main()
