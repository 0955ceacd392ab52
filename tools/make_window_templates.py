#!/usr/bin/env python3
"""Writes the window templates of the game's window factory, data/resources/Prefabs/UI/<Window>.json,
from the short table below, and the developer scene WindowsTest (data/scenes/WindowsTest.json)
whose buttons open each window through the factory.

Every window is its own overlay canvas with a canvas group (the window fades it) and its window
component (id, group, analytics flag). The panels open over a dimmed screen in a skinned frame
with a title bar, a localized title and a close button bound to the window's Hide; they start
inactive, since their owners show them. The die window's counter and the name prompt's field
and button are filled in here, since their windows read them. The HUD pieces start shown: the
HUD is a full-screen layer and the two HUD buttons sit in its corners; the inventory button is always made inside
the HUD, so it draws on the HUD's canvas instead of its own. Content areas ("Frame/Content") stay empty
for the windows' own behaviour to fill.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_window_templates.py [--out DIR]   (DIR defaults to data/resources)

The titles' authored texts are the English table's (DIR/LanguageText/Textenglish.json).
"""
import argparse
import json
import os

REFERENCE_RESOLUTION = [1280, 720]

# name, group, sorting order, analytics on show, title key, frame size (None: a HUD piece)
PANELS = [
    ("RateMePanel", "Popup", 30, True, "window_rate_me", [620, 380]),
    ("DiePanel", "Popup", 30, True, "window_die", [560, 340]),
    ("WinPanel", "Popup", 30, True, "window_win", [620, 400]),
    ("ChooseNamePanel", "Popup", 40, True, "window_choose_name", [600, 340]),
    ("SettingPanel", "Popup", 30, True, "window_settings", [680, 460]),
    ("CoffeeBreakPanel", "Overlay", 50, True, "window_coffee_break", [560, 340]),
    ("InventoryPanel", "Popup", 30, True, "window_inventory", [900, 560]),
]

# name, group, sorting order (None: drawn by the HUD it is made inside), label key, anchor corner, size
HUD = [
    ("InventoryUi", "HUD", None, "window_inventory", [1, 1], [220, 64]),
    ("CheckpointButtonUI", "HUD", 11, "window_respawn", [1, 0], [220, 64]),
]

# HUD buttons that press an input id: the inventory button feeds the input service's toggle.
INPUT_BUTTONS = {"InventoryUi": "Inventory"}

TITLE_COLOR = [1, 1, 1, 1]
ENGLISH = "LanguageText/Textenglish.json"  # the authored texts, shown until a language is ready


def english_texts(resources):
    with open(os.path.join(resources, ENGLISH), encoding="utf-8") as f:
        return {entry["key"]: entry["text"] for entry in json.load(f)["data"]}


TEXTS = {}


def rect(anchor_min, anchor_max, size=(0, 0), position=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "sizeDelta": list(size)}
    if position != (0, 0):
        r["anchoredPosition"] = list(position)
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def window_root(name, group, order, analytics, alpha, active):
    """A window's root; with no sorting order it has no canvas of its own and shows inside the
    window it is made under (a root canvas would lay its rectangle out as the screen's)."""
    shown = alpha > 0
    canvas = [] if order is None else [
        {"type": "Canvas", "sortingOrder": order},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
         "referenceResolution": REFERENCE_RESOLUTION, "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"},
    ]
    root = {"name": name, "components": [rect([0, 0], [1, 1])] + canvas + [
        {"type": "CanvasGroup", "alpha": alpha, "interactable": shown, "blocksRaycasts": shown},
        {"type": name, "windowId": name, "groupId": group, "fadeDuration": 0.3, "SendAnalytics": analytics},
    ]}
    if not active:
        root["active"] = False
    return root


def label(text_key, size):
    return {"name": "Label", "components": [
        rect([0, 0], [1, 1]),
        {"type": "Text", "text": TEXTS[text_key], "fontSize": size, "fontStyle": "Bold", "alignment": "MiddleCenter",
         "color": TITLE_COLOR, "raycastTarget": False},
        {"type": "LanguageTextKey", "text_key": text_key},
    ]}


def panel(name, group, order, analytics, title_key, frame_size):
    root = window_root(name, group, order, analytics, alpha=0, active=False)
    frame = f"{name}/Frame"
    root["children"] = [
        {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.6]}]},
        {"name": "Frame", "components": [
            rect([0.5, 0.5], [0.5, 0.5], frame_size),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
        ], "children": [
            {"name": "TitleBar", "components": [
                rect([0, 1], [1, 1], (-6, 64), (0, -2), pivot=(0.5, 1)),
                {"type": "Image", "sprite": "UI/Skin/PanelTitle", "imageType": "Sliced", "raycastTarget": False},
            ], "children": [
                {"name": "Title", "components": [
                    rect([0, 0], [1, 1], (-150, 0)),
                    {"type": "Text", "text": TEXTS[title_key], "fontSize": 28, "fontStyle": "Bold", "alignment": "MiddleCenter",
                     "color": TITLE_COLOR, "raycastTarget": False},
                    {"type": "LanguageTextKey", "text_key": title_key},
                ]},
            ]},
            {"name": "Close", "components": [
                rect([1, 1], [1, 1], (48, 48), (-36, -34)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#D9534FFF"},
                {"type": "Button", "targetGraphic": f"{frame}/Close",
                 "onClick": [{"target": name, "component": name, "method": "Hide"}]},
            ], "children": [
                {"name": "Icon", "components": [
                    rect([0, 0], [1, 1], (-18, -18)),
                    {"type": "Image", "sprite": "UI/Skin/IconClose", "raycastTarget": False},
                ]},
            ]},
            {"name": "Content", "components": [rect([0, 0], [1, 1], (-48, -112), (0, -32))]},
        ]},
    ]
    if name in CONTENT:
        root["children"][1]["children"][-1]["children"] = CONTENT[name](f"{frame}/Content")
    window = next(c for c in root["components"] if c["type"] == name)
    window.update(WINDOW_FIELDS.get(name, lambda frame: {})(frame))
    return root


def die_content(content):
    # The countdown the window writes ("Respawn in: 3"); the authored text is its first line.
    return [{"name": "Counter", "components": [
        rect([0, 0], [1, 1]),
        {"type": "Text", "text": TEXTS["die_respawn_in"] + "3", "fontSize": 40, "fontStyle": "Bold",
         "alignment": "MiddleCenter", "color": TITLE_COLOR, "raycastTarget": False},
    ]}]


def name_content(content):
    return [
        {"name": "Name", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (420, 56), (0, 40)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#F2F4F8FF"},
            {"type": "InputField", "contentType": "Name", "characterLimit": 16,
             "textComponent": f"{content}/Name/Text", "placeholder": f"{content}/Name/Hint"},
        ], "children": [
            {"name": "Text", "components": [
                rect([0, 0], [1, 1], (-24, 0)),
                {"type": "Text", "fontSize": 26, "alignment": "MiddleLeft", "color": "#202020FF", "raycastTarget": False},
            ]},
            {"name": "Hint", "components": [
                rect([0, 0], [1, 1], (-24, 0)),
                {"type": "Text", "text": TEXTS["choose_name_hint"], "fontSize": 26, "alignment": "MiddleLeft",
                 "color": "#707070FF", "raycastTarget": False},
                {"type": "LanguageTextKey", "text_key": "choose_name_hint"},
            ]},
        ]},
        {"name": "Ok", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (220, 60), (0, -50)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#4F7FBFFF"},
            {"type": "Button", "targetGraphic": f"{content}/Ok",
             "onClick": [{"target": "ChooseNamePanel", "component": "ChooseNamePanel", "method": "Click"}]},
        ], "children": [label("choose_name_ok", 26)]},
    ]


CONTENT = {"DiePanel": die_content, "ChooseNamePanel": name_content}
# The window components' references into their content.
WINDOW_FIELDS = {
    "DiePanel": lambda frame: {"counterText": f"{frame}/Content/Counter"},
    "ChooseNamePanel": lambda frame: {"inputField": f"{frame}/Content/Name"},
}


def input_button(window):
    return [{"type": "UiButtonInput", "buttonId": INPUT_BUTTONS[window]}] if window in INPUT_BUTTONS else []


def hud_button(name, group, order, label_key, corner, size):
    root = window_root(name, group, order, False, alpha=1, active=True)
    x = -size[0] / 2 - 24 if corner[0] == 1 else size[0] / 2 + 24
    y = -size[1] / 2 - 24 if corner[1] == 1 else size[1] / 2 + 24
    root["children"] = [
        {"name": "Button", "components": [
            rect(corner, corner, size, (x, y)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#4F7FBFFF"},
            {"type": "Button", "targetGraphic": f"{name}/Button"},
        ] + input_button(name), "children": [label(label_key, 24)]},
    ]
    return root


def hud():
    # The level's HUD: a full-screen layer that the inventory button is made inside.
    return window_root("CharacterUi", "HUD", 10, False, alpha=1, active=True)


def showcase_scene():
    names = ["CharacterUi"] + [row[0] for row in PANELS] + [row[0] for row in HUD]
    buttons = []
    for name in names:
        buttons.append({"name": name, "components": [
            {"type": "RectTransform", "sizeDelta": [260, 56]},
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#5B8FE8FF"},
            {"type": "Button", "targetGraphic": f"Canvas/Menu/{name}",
             "onClick": [{"target": "Showcase", "component": "WindowShowcase", "method": "Open", "argument": name}]},
        ], "children": [{"name": "Label", "components": [
            rect([0, 0], [1, 1]),
            {"type": "Text", "text": name, "fontSize": 22, "fontStyle": "Bold", "alignment": "MiddleCenter",
             "color": TITLE_COLOR, "raycastTarget": False},
        ]}]})
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Showcase", "components": [{"type": "WindowShowcase"}]},
        {"name": "Canvas", "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "sortingOrder": 1},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
             "referenceResolution": REFERENCE_RESOLUTION, "matchWidthOrHeight": 0.5},
            {"type": "GraphicRaycaster"},
        ], "children": [
            {"name": "Background", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": "#141B2DFF"}]},
            {"name": "Heading", "components": [
                rect([0, 1], [1, 1], (0, 60), (0, -24), pivot=(0.5, 1)),
                {"type": "Text", "text": "Windows", "fontSize": 36, "fontStyle": "Bold", "alignment": "MiddleCenter",
                 "color": "#E8EEFFFF", "raycastTarget": False},
            ]},
            {"name": "Menu", "components": [
                rect([0.5, 0.5], [0.5, 0.5], (820, 420), (0, -30)),
                {"type": "GridLayoutGroup", "cellSize": [260, 56], "spacing": [20, 18],
                 "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"},
            ], "children": buttons},
        ]},
    ]}


def write_json(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write(out, root):
    write_json(os.path.join(out, "Prefabs", "UI", root["name"] + ".json"), {"objects": [root]})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    args = parser.parse_args()
    TEXTS.update(english_texts(args.out))
    write(args.out, hud())
    for row in PANELS:
        write(args.out, panel(*row))
    for row in HUD:
        write(args.out, hud_button(*row))
    write_json(os.path.join(args.out, "..", "scenes", "WindowsTest.json"), showcase_scene())


if __name__ == "__main__":
    main()
