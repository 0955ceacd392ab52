#!/usr/bin/env python3
"""Places the connection keeper and the connection watchdog, with their panels on the UI skin,
into the scenes that carry them:

  InitScene            the keeper (NetCallbackReserver): it survives every later scene load,
                       and InitScene loads once per run, so one keeper serves the whole run
  GameSceneRozudKrelo  the watchdog (GameInternetConnection) of online play in the tower

Each object is written as one line and replaces an object of the same name, so running the
tool again changes nothing. Texts are the English table's; LanguageTextKey swaps them.

    python3 tools/make_connection_panels.py [DATA_DIR]
"""
import json
import os
import sys
from functools import partial

import ui_layout
from ui_layout import screen_canvas, text_component, text_key
from text_tables import english_texts

# These panels name every rectangle's position, the anchor's own too.
rect = partial(ui_layout.rect, keep_zero=True)

DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
TEXTS = english_texts(os.path.join(DATA, "resources"))
TEXT_COLOR = [1, 1, 1, 1]  # white on the skin's dark blue frame, as the windows' titles


def message_panel(name, order, key, fades):
    """A full-screen dimmed panel with a skinned frame, a warning icon and one message. A panel
    that fades starts transparent and lets taps through until its owner fades it in."""
    return {"name": name, "active": False, "components": [
        rect([0, 0], [1, 1])] + screen_canvas(order) + [
        {"type": "CanvasGroup", "alpha": 0 if fades else 1, "interactable": False, "blocksRaycasts": not fades},
    ], "children": [
        {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.7]}]},
        {"name": "Frame", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (560, 260)),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
        ], "children": [
            {"name": "Icon", "components": [
                rect([0.5, 1], [0.5, 1], (84, 84), (0, -70)),
                {"type": "Image", "sprite": "UI/Skin/IconWarning", "raycastTarget": False},
            ]},
            {"name": "Message", "components": [
                rect([0, 0], [1, 0], (-60, 110), (0, 80)),
                text_component(TEXTS[key], 34, TEXT_COLOR),
                text_key(key),
            ]},
        ]},
    ]}


def keeper():
    root = "NetCallbackReserver"
    # The keeper writes the message of each loss into the label, over the authored text.
    return {"name": root, "components": [
        {"type": "NetCallbackReserver", "normalDisconnectTimeout": 120000, "normalKeepAlive": 80,
         "adDisconnectTimeout": 90000, "adKeepAlive": 90, "maxReconnectAttempts": 3, "reconnectDelay": 2,
         "displayDuration": 2, "fadeDuration": 0.3,
         "connectionLostPanel": f"{root}/ConnectionLostPanel",
         "messageText": f"{root}/ConnectionLostPanel/Frame/Message"},
    ], "children": [message_panel("ConnectionLostPanel", 950, "net_connection_lost", fades=True)]}


def watchdog():
    root = "InternetWatchdog"
    return {"name": root, "components": [
        {"type": "GameInternetConnection", "checkInterval": {"Min": 2, "Max": 4}, "pauseDelay": 2,
         "resumeDelay": 1, "noInternetPanel": f"{root}/NoInternetPanel"},
    ], "children": [message_panel("NoInternetPanel", 940, "no_connection", fades=False)]}


def place(scene, obj):
    path = os.path.join(DATA, "scenes", scene + ".json")
    objects = json.load(open(path, encoding="utf-8"))["objects"]
    objects = [o for o in objects if o.get("name") != obj["name"]] + [obj]
    lines = ",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n  "objects": [\n' + lines + "\n  ]\n}\n")


place("InitScene", keeper())
place("GameSceneRozudKrelo", watchdog())
