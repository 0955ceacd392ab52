#!/usr/bin/env python3
"""Writes the developer overlay, data/resources/DevTools/DevToolsUI.json.

The overlay is a canvas above every window: a draggable handle near the top that slides a
panel of developer buttons, the time-scale slider and the bot recorder's switch open and shut to its right (the panel hangs on the handle, so it
moves with it), a frame-rate and a memory counter at the bottom-right corner, clear of the
test overlay at the left edge and of the console's buttons at the top, and the log console with
its panel, off until the panel's "Console" button turns it on. The buttons are large enough
for a finger on a phone (96 x 64 canvas units).

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_devtools_ui.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os
from ui_layout import rect, screen_canvas, text_component
from json_files import write_json

ROOT = "DevToolsUI"
LIGHT = "#E8EEFFFF"
PANEL = "#101830E6"
BUTTON = "#2B3A5CFF"
BUTTON_SIZE = (104, 64)
GAP = 10
COLUMNS = 5
PANEL_WIDTH = COLUMNS * (BUTTON_SIZE[0] + GAP) + GAP
HANDLE = f"{ROOT}/Handle"
PANEL_PATH = f"{HANDLE}/Panel"

# (object name, label, component, fields, onClick binding)
BUTTONS = [
    ("AddFive", "+5$", "DevChangeCoinsButton", {"_amount": 5}, None),
    ("SpendFive", "-5$", "DevChangeCoinsButton", {"_amount": -5}, None),
    ("AddHundred", "+100$", "DevChangeCoinsButton", {"_amount": 100}, None),
    ("Pause", "Pause", "DevPauseButton", {}, None),
    ("Restart", "Restart", "DevRestartSceneButton", {}, None),
    ("Back", "Back", "GoToPreviousSceneButton", {}, None),
    ("Menu", "Menu", "GoToDevSceneButton", {"_scene": "MainMenu"}, None),
    ("Tower", "Tower", "GoToDevSceneButton", {"_scene": "GameSceneRozudKrelo"}, None),
    ("Fps30", "30 FPS", "DevChangeFPSButton", {"fpsRate": 30}, None),
    ("Fps60", "60 FPS", "DevChangeFPSButton", {"fpsRate": 60}, None),
    ("Logs", "Logs", "DevOrbexDebugButton", {}, None),
    ("Console", "Console", "CustomConsoleButton", {"customConsole": f"{ROOT}/Console"}, None),
    ("Skip", "Skip", "DevSkipButton", {}, None),
    ("HiddenMenu", "Hidden menu", None, {}, "OpenHiddenMenu"),
    ("Bug", "Bug run", None, {}, "RecordedFileIsBug"),
]


def label(text, size=26, align="MiddleCenter"):
    return text_component(text, size, LIGHT, align)


def button(index, name, text, component, fields, binding):
    path = f"{PANEL_PATH}/{name}"
    column, row = index % COLUMNS, index // COLUMNS
    x = GAP + column * (BUTTON_SIZE[0] + GAP)
    y = -(GAP + row * (BUTTON_SIZE[1] + GAP))
    parts = [
        rect([0, 1], [0, 1], BUTTON_SIZE, (x, y), pivot=(0, 1)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": BUTTON},
        {"type": "Button", "targetGraphic": path},
    ]
    if binding:
        parts[2]["onClick"] = [{"target": PANEL_PATH, "component": "PanelFunctional", "method": binding}]
    if component:
        extra = dict(fields)
        if component == "DevChangeCoinsButton":
            extra["_text"] = f"{path}/Label"
        if component in ("DevOrbexDebugButton", "CustomConsoleButton"):
            extra["_image"] = path
        parts.append({"type": component, **extra})
    return {"name": name, "components": parts,
            "children": [{"name": "Label", "components": [rect([0, 0], [1, 1]), label(text, 24)]}]}


def time_scale_row(rows):
    path = f"{PANEL_PATH}/TimeScale"
    y = -(GAP + rows * (BUTTON_SIZE[1] + GAP))
    return {"name": "TimeScale", "components": [
        rect([0, 1], [0, 1], (PANEL_WIDTH - 2 * GAP, BUTTON_SIZE[1]), (GAP, y), pivot=(0, 1)),
        {"type": "DevTimeScaleSlider", "_slider": f"{path}/Slider", "_text": f"{path}/Value",
         "_blocker": f"{path}/Blocker"},
    ], "children": [
        {"name": "Title", "components": [rect([0, 0], [0.22, 1]), label("Time x", 24, "MiddleLeft")]},
        {"name": "Value", "components": [rect([0.22, 0], [0.34, 1]), label("1", 24, "MiddleLeft")]},
        {"name": "Slider", "components": [
            rect([0.34, 0.5], [1, 0.5], (0, 32)),
            {"type": "Image", "sprite": "UI/Skin/SliderTrack", "imageType": "Sliced", "color": "#1B2233FF"},
            {"type": "Slider", "minValue": 0, "maxValue": 12, "value": 4, "wholeNumbers": True,
             "fillRect": f"{path}/Slider/FillArea/Fill", "handleRect": f"{path}/Slider/HandleArea/Handle"},
        ], "children": [
            {"name": "FillArea", "components": [rect([0, 0], [1, 1], (-8, -8))], "children": [
                {"name": "Fill", "components": [rect([0, 0], [1, 1]), {
                    "type": "Image", "sprite": "UI/Skin/SliderFill", "imageType": "Sliced", "color": "#5B8FE8FF",
                    "raycastTarget": False}]},
            ]},
            {"name": "HandleArea", "components": [rect([0, 0], [1, 1], (-40, 0))], "children": [
                {"name": "Handle", "components": [rect([0, 0], [0, 1], (44, 16)), {
                    "type": "Image", "sprite": "UI/Skin/SliderHandle"}]},
            ]},
        ]},
        {"name": "Blocker", "active": False, "components": [
            rect([0.34, 0], [1, 1]),
            {"type": "Image", "color": "#000000A0"},
        ], "children": [{"name": "Paused", "components": [rect([0, 0], [1, 1]), label("Paused", 24)]}]},
    ]}


def record_bots_row(rows):
    """The bot recorder's switch: on, every climb between checkpoints is recorded as a ghost run."""
    path = f"{PANEL_PATH}/RecordBots"
    y = -(GAP + rows * (BUTTON_SIZE[1] + GAP))
    return {"name": "RecordBots", "components": [
        rect([0, 1], [0, 1], (PANEL_WIDTH - 2 * GAP, BUTTON_SIZE[1]), (GAP, y), pivot=(0, 1)),
        {"type": "Image", "color": "#00000000"},  # the whole row takes the press
        {"type": "Toggle", "isOn": False, "graphic": f"{path}/Box/Check", "targetGraphic": f"{path}/Box",
         "onValueChanged": [{"target": PANEL_PATH, "component": "PanelFunctional", "method": "RecordBotsToggle"}]},
    ], "children": [
        {"name": "Box", "components": [
            rect([0, 0.5], [0, 0.5], (48, 48), (28, 0)),
            {"type": "Image", "sprite": "UI/Skin/Toggle", "imageType": "Sliced"},
        ], "children": [
            {"name": "Check", "components": [
                rect([0, 0], [1, 1], (-10, -10)),
                {"type": "Image", "sprite": "UI/Skin/IconCheck", "color": "#6FD08CFF", "raycastTarget": False},
            ]},
        ]},
        {"name": "Label", "components": [rect([0, 0], [1, 1], (-72, 0), (36, 0)), label("Record bots", 24, "MiddleLeft")]},
    ]}


def overlay():
    rows = (len(BUTTONS) + COLUMNS - 1) // COLUMNS
    panel_height = GAP + (rows + 2) * (BUTTON_SIZE[1] + GAP)
    return {"name": ROOT, "components": [
        rect([0, 0], [1, 1])] + screen_canvas(30000), "children": [
        # The console's panel lies inside the console's object: turning the console off hides it.
        {"name": "Console", "active": False, "components": [
            rect([0, 0], [1, 1]),
            {"type": "CustomConsole", "_canvasContainer": f"{ROOT}/Console/ConsoleArea", "Show": True},
        ], "children": [{"name": "ConsoleArea", "components": [rect([0, 0], [1, 1])]}]},
        {"name": "Counters", "components": [
            rect([1, 0], [1, 0], (420, 36), (-8, 6), pivot=(1, 0)),
            {"type": "Image", "color": "#00000080", "raycastTarget": False},
        ], "children": [
            {"name": "Fps", "components": [
                rect([0, 0], [0.3, 1]), label("60", 26),
                {"type": "FPSCounter", "_counter": f"{ROOT}/Counters/Fps"},
            ]},
            {"name": "Memory", "components": [
                rect([0.3, 0], [1, 1]), label("", 22, "MiddleLeft"),
                {"type": "MemoryUsageCounter", "text": f"{ROOT}/Counters/Memory"},
            ]},
        ]},
        {"name": "Handle", "components": [
            rect([0, 1], [0, 1], (76, 76), (560, -64), pivot=(0, 1)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#E8A13AFF"},
            {"type": "ScreenSpaceDraggableUI"},
            {"type": "DevToolsPanel", "_panel": PANEL_PATH, "_showDuration": 0.3},
        ], "children": [
            # Turned to the indicator's hidden angle: it points at where the panel will open.
            {"name": "Arrow", "rotation": [0, 0, 270], "components": [
                rect([0.5, 0.5], [0.5, 0.5], (44, 44), pivot=(0.5, 0.5)),
                {"type": "Image", "sprite": "UI/Skin/IconArrow", "preserveAspect": True, "raycastTarget": False},
                {"type": "DevToolsPanelStateIndicator", "_panel": HANDLE},
            ]},
            {"name": "Panel", "components": [
                rect([1, 1], [1, 1], (PANEL_WIDTH, panel_height), (6, 0), pivot=(0, 1)),
                {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced", "color": PANEL},
                {"type": "RectMask2D"},
                {"type": "PanelFunctional"},
            ], "children": [button(i, *b) for i, b in enumerate(BUTTONS)] + [time_scale_row(rows),
                                                                              record_bots_row(rows + 1)]},
        ]},
    ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    out = parser.parse_args().out
    write_json(os.path.join(out, "DevTools", ROOT + ".json"), {"objects": [overlay()]})


if __name__ == "__main__":
    main()
