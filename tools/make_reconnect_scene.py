#!/usr/bin/env python3
"""Writes ReconnectTest (data/scenes/ReconnectTest.json), the developer scene of the stand-alone
reconnect manager: no level carries one, since the scene-placed levels are played without a
room, so its button and overlay are tried here.

The scene holds the manager (NetReconnectManager) and one canvas on the UI skin: a title, a
line on what the button does, and the ManualReconnect button. While a reconnect runs the
overlay covers the screen: a dimmed backdrop, a frame with the progress ring, the status line
the manager writes ("Reconnecting... Attempt 1/3") and a Cancel button bound to
CancelReconnect. The texts of the scene and the manager's status line are keys of both text
tables; this tool puts them there.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_reconnect_scene.py [--data DIR]   (DIR defaults to data)
"""
import argparse
import os
from functools import partial

import text_tables
import ui_layout
from ui_layout import screen_canvas, text_component, text_key
from json_files import write_json

# These panels name every rectangle's position, the anchor's own too.
rect = partial(ui_layout.rect, keep_zero=True)

SCENE = "ReconnectTest"
MANAGER = "NetReconnectManager"
CANVAS = "ReconnectCanvas"
OVERLAY = f"{CANVAS}/Overlay"
TITLE_COLOR = [1, 1, 1, 1]
TEXTS = {
    "net_reconnecting": ("Reconnecting...", "Переподключение..."),
    "net_reconnect_attempt": ("Reconnecting... Attempt {0}/{1}", "Переподключение... Попытка {0}/{1}"),
    "net_reconnect_title": ("Connection", "Соединение"),
    "net_reconnect_hint": ("Tries again after 2, 3 and 4.5 s, 10 s each",
                           "Повтор через 2, 3 и 4,5 с, по 10 с на попытку"),
    "net_reconnect_button": ("Reconnect", "Переподключиться"),
    "net_reconnect_cancel": ("Cancel", "Отмена"),
}


def text(key, size, localized=True):
    parts = [text_component(TEXTS[key][0], size, TITLE_COLOR)]
    if localized:
        parts.append(text_key(key))
    return parts


def button(parent, name, key, method, size, position, colour):
    path = f"{parent}/{name}"
    return {"name": name, "components": [
        rect([0.5, 0.5], [0.5, 0.5], size, position),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": colour},
        {"type": "Button", "targetGraphic": path,
         "onClick": [{"target": MANAGER, "component": "NetReconnectManager", "method": method}]},
    ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1])] + text(key, 30)}]}


def overlay():
    """Shown by the manager while it reconnects; its status line is the manager's to write."""
    frame = f"{OVERLAY}/Frame"
    return {"name": "Overlay", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
        {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.75]}]},
        {"name": "Frame", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (620, 300)),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
        ], "children": [
            {"name": "Ring", "components": [
                rect([0.5, 1], [0.5, 1], (72, 72), (0, -62)),
                {"type": "Image", "sprite": "UI/Skin/ProgressRing", "raycastTarget": False},
            ]},
            {"name": "Status", "components": [rect([0, 0.5], [1, 0.5], (-60, 60), (0, 0))] +
                text("net_reconnecting", 32, localized=False)},
            button(frame, "Cancel", "net_reconnect_cancel", "CancelReconnect", (240, 60), (0, -95), "#D9534FFF"),
        ]},
    ]}


def scene():
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": MANAGER, "components": [
            {"type": "NetReconnectManager", "maxReconnectAttempts": 3, "reconnectDelay": 2,
             "reconnectDelayMultiplier": 1.5, "reconnectingUI": OVERLAY, "statusText": f"{OVERLAY}/Frame/Status",
             "showDebugLogs": True},
        ]},
        {"name": CANVAS, "components": [
            {"type": "RectTransform"}] + screen_canvas(1), "children": [
            {"name": "Background", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": "#24406BFF"}]},
            {"name": "Title", "components": [rect([0.5, 1], [0.5, 1], (800, 80), (0, -90))] +
                text("net_reconnect_title", 48)},
            {"name": "Hint", "components": [rect([0.5, 0.5], [0.5, 0.5], (900, 50), (0, 70))] +
                text("net_reconnect_hint", 26)},
            button(CANVAS, "ManualReconnect", "net_reconnect_button", "ManualReconnect", (360, 80), (0, -40),
                   "#3FA760FF"),
            overlay(),
        ]},
    ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    data = parser.parse_args().data
    path = os.path.join(data, "scenes", SCENE + ".json")
    write_json(path, scene())
    # After the keeper's messages, so the connection texts stay together.
    text_tables.replace_texts(os.path.join(data, "resources"), TEXTS, after="net_connection_lost")


if __name__ == "__main__":
    main()
