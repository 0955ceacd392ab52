#!/usr/bin/env python3
"""Writes the debug scene, data/scenes/DebugScene.json: a column of collapsible groups of
scene buttons for testers. Each group's header is a switch that opens and shuts its buttons;
the Levels group holds a nested group of the test levels, so opening one group moves the
groups below it. Each button switches to its scene through the game's scene facade.

Start the game in it with `./play.sh --scene DebugScene`, or `load DebugScene` in a script.
Group and button labels come from their names (the words split), as the components show them.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_debug_scene.py [--out DIR]   (DIR defaults to data/scenes)
"""
import argparse
import os
from ui_layout import rect, screen_canvas, text_component
from json_files import write_json

ROOT = "DebugCanvas"
COLUMN = f"{ROOT}/Scroll/Column"
LIGHT = "#E8EEFFFF"
HEADER = "#2B3A5CFF"
BUTTON = "#3D6FD8FF"
WIDTH = 560
ROW = 72

# (group name, open at start, scenes, nested groups)
GROUPS = [
    ("Menus", True, ["MainMenu"], []),
    ("Levels", True, ["GameSceneRozudKrelo"], [("TestLevels", False, ["GameScene"], [])]),
]


def label(size=28, align="MiddleCenter"):
    return text_component("", size, LIGHT, align, supportRichText=False)


def column_layout(spacing, left=0):
    return [{"type": "VerticalLayoutGroup", "padding": {"left": left, "right": 0, "top": 0, "bottom": 0},
             "spacing": spacing, "childControlWidth": True, "childControlHeight": True,
             "childForceExpandWidth": True, "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]


def scene_button(path, scene):
    # The object is named after its scene when it wakes; the file names it so already.
    me = f"{path}/{scene}"
    return {"name": scene, "components": [
        rect([0, 1], [1, 1], (0, ROW)),
        {"type": "LayoutElement", "preferredHeight": ROW},
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": BUTTON},
        {"type": "Button", "targetGraphic": me},
        {"type": "DebugSceneButton", "_scene": scene, "_label": f"{me}/Label"},
    ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1]), label(28)]}]}


def group(parent, name, is_open, scenes, nested):
    me = f"{parent}/{name}"
    content = f"{me}/Content"
    children = [scene_button(content, s) for s in scenes] + [group(content, *g) for g in nested]
    return {"name": name, "components": [rect([0, 1], [1, 1], (0, ROW))] + column_layout(8) + [
        {"type": "DebugDropDownGroup", "_name": name, "_label": f"{me}/Header/Label", "_content": content,
         "_rectTransform": me},
    ], "children": [
        {"name": "Header", "components": [
            rect([0, 1], [1, 1], (0, ROW)),
            {"type": "LayoutElement", "preferredHeight": ROW},
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced", "color": HEADER},
            {"type": "Toggle", "isOn": is_open, "graphic": f"{me}/Header/Arrow", "targetGraphic": f"{me}/Header",
             "onValueChanged": [{"target": me, "component": "DebugDropDownGroup", "method": "SetActive"}]},
        ], "children": [
            {"name": "Arrow", "rotation": [0, 0, 270], "components": [
                rect([0, 0.5], [0, 0.5], (40, 40), (36, 0)),
                {"type": "Image", "sprite": "UI/Skin/IconArrow", "preserveAspect": True, "raycastTarget": False},
            ]},
            {"name": "Label", "components": [rect([0, 0], [1, 1], (-80, 0), (20, 0)), label(30, "MiddleLeft")]},
        ]},
        {"name": "Content", "active": is_open,
         "components": [rect([0, 1], [1, 1], (0, 0))] + column_layout(8, 32), "children": children},
    ]}


def scene():
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#141B2DFF"}]},
        {"name": ROOT, "components": [
            rect([0, 0], [1, 1])] + screen_canvas(10) + [
            {"type": "DevSceneLayourRebuilder", "_content": COLUMN},
        ], "children": [
            {"name": "Title", "components": [rect([0, 1], [1, 1], (0, 80), (0, -50)),
                                             dict(label(40), text="Debug scenes")]},
            {"name": "Scroll", "components": [rect([0.5, 1], [0.5, 1], (WIDTH, 0), (0, -110), pivot=(0.5, 1))],
             "children": [{"name": "Column", "components": [rect([0, 1], [1, 1], (0, 0), pivot=(0.5, 1))] +
                           column_layout(14), "children": [group(COLUMN, *g) for g in GROUPS]}]},
        ]},
    ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "scenes"))
    out = parser.parse_args().out
    write_json(os.path.join(out, "DebugScene.json"), scene())


if __name__ == "__main__":
    main()
