#!/usr/bin/env python3
"""Writes the window templates of the game's window factory, data/resources/Prefabs/UI/<Window>.json,
from the short table below, and the developer scene WindowsTest (data/scenes/WindowsTest.json)
whose buttons open each window through the factory.

Every window is its own overlay canvas with a canvas group (the window fades it) and its window
component (id, group, analytics flag). The panels open over a dimmed screen in a skinned frame
with a title bar, a localized title and a close button bound to the window's Hide; they start
inactive, since their owners show them. The contents the windows drive are filled in here: the
die window's growing banner with its counter, the win window's reward rows and collect button,
the coffee-break texts, the five rating stars, the settings sliders with the back-to-menu
button, the name prompt's field and button, and the inventory's collection wiki (its tabs,
cards and levels page, from tools/make_collection_wiki.py). The HUD pieces start shown: the HUD is a
full-screen layer with the coin and diamond counters, the health bar and the settings button;
the inventory button (with its new-item mark) and the respawn button are made inside it, so
they draw on the HUD's canvas instead of their own.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_window_templates.py [--out DIR]   (DIR defaults to data/resources)

The titles' authored texts are the English table's (DIR/LanguageText/Textenglish.json).
"""
import argparse
import os

import make_collection_wiki as wiki
from ui_layout import rect, screen_canvas, text_component, text_key, title_bar
from json_files import write_json
from text_tables import english_texts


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
    ("CheckpointButtonUI", "HUD", None, "window_respawn", [1, 0], [220, 64]),
]

# HUD buttons that press an input id: the inventory button feeds the input service's toggle.
INPUT_BUTTONS = {"InventoryUi": "Inventory"}
# HUD buttons whose click calls their window's own method.
CLICKS = {"InventoryUi": ("InventoryUi", "Show"), "CheckpointButtonUI": ("CheckpointRespawner", "RespawnToLastCheckPoint")}
# Components besides the window on a HUD piece's root.
HUD_COMPONENTS = {"CheckpointButtonUI": [{"type": "CheckpointRespawner"}]}

GOLD = "#FFC83DFF"
STAR_OFF = "#3A4460FF"
WIN_REWARDS = {"_coinFirstReward": 500, "_diamondFirstReward": 10, "_coinReward": 100, "_diamondReward": 1}
SPAWN_POINT = [0, 1, 0]  # the tower's start
DIE_BANNER_WIDTH = 440  # wide enough for the Russian "Respawn in: 3"

TITLE_COLOR = [1, 1, 1, 1]


TEXTS = {}


def window_root(name, group, order, analytics, alpha, active):
    """A window's root; with no sorting order it has no canvas of its own and shows inside the
    window it is made under (a root canvas would lay its rectangle out as the screen's)."""
    shown = alpha > 0
    canvas = [] if order is None else screen_canvas(order)
    root = {"name": name, "components": [rect([0, 0], [1, 1])] + canvas + [
        {"type": "CanvasGroup", "alpha": alpha, "interactable": shown, "blocksRaycasts": shown},
        {"type": name, "windowId": name, "groupId": group, "fadeDuration": 0.3, "SendAnalytics": analytics},
    ]}
    if not active:
        root["active"] = False
    return root


def label(key, size):
    return {"name": "Label", "components": [
        rect([0, 0], [1, 1]),
        text_component(TEXTS[key], size, TITLE_COLOR),
        text_key(key),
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
            title_bar([
                {"name": "Title", "components": [
                    rect([0, 0], [1, 1], (-150, 0)),
                    text_component(TEXTS[title_key], 28, TITLE_COLOR),
                    text_key(title_key),
                ]},
            ]),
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


def text(key_or_text, size, color=TITLE_COLOR, align="MiddleCenter", localized=True, bold=True):
    parts = [{"type": "Text", "text": TEXTS[key_or_text] if localized else key_or_text, "fontSize": size,
              "alignment": align, "color": color, "raycastTarget": False}]
    if bold:
        parts[0]["fontStyle"] = "Bold"
    if localized:
        parts.append(text_key(key_or_text))
    return parts


def die_content(content):
    # A banner that grows to its width as the window opens, under the countdown the window
    # writes ("Respawn in: 3"); the authored text is its first line.
    return [
        {"name": "Banner", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (DIE_BANNER_WIDTH, 110)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#C9473FFF",
             "raycastTarget": False},
        ]},
        {"name": "Counter", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (DIE_BANNER_WIDTH - 10, 100)),
            {"type": "Text", "text": TEXTS["die_respawn_in"] + "3", "fontSize": 34, "fontStyle": "Bold",
             "alignment": "MiddleCenter", "horizontalOverflow": "Overflow", "color": TITLE_COLOR,
             "raycastTarget": False},
        ]},
    ]


def reward_row(name, currency, y, amount):
    return {"name": name, "components": [
        rect([0.5, 0.5], [0.5, 0.5], (300, 64), (0, y)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#101830D9",
         "raycastTarget": False},
    ], "children": [
        {"name": "Amount", "components": [rect([0, 0], [0.62, 1])] +
            text("+" + str(amount), 36, GOLD, "MiddleRight", localized=False)},
        {"name": "Icon", "components": [
            rect([0.62, 0.5], [0.62, 0.5], (48, 48), (40, 0)),
            {"type": "Image", "preserveAspect": True, "raycastTarget": False},
            {"type": "ResourceIconView", "resourceType": currency, "image": f"WinPanel/Frame/Content/{name}/Icon"},
        ]},
    ]}


def win_content(content):
    return [
        {"name": "Heading", "components": [rect([0, 1], [1, 1], (0, 44), (0, -4), pivot=(0.5, 1))] +
            text("win_reward", 28)},
        reward_row("Coins", "Coins", 60, WIN_REWARDS["_coinFirstReward"]),
        reward_row("Diamonds", "Diamonds", -14, WIN_REWARDS["_diamondFirstReward"]),
        {"name": "Play", "components": [
            rect([0.5, 0], [0.5, 0], (260, 64), (0, 44)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#3FA760FF"},
            {"type": "Button", "targetGraphic": f"{content}/Play"},
        ], "children": [label("win_collect", 28)]},
        # Empty until the button is pressed; the countdown then takes the button's place.
        {"name": "Counter", "components": [rect([0.5, 0], [0.5, 0], (420, 64), (0, 44))] +
            text("", 32, TITLE_COLOR, localized=False)},
    ]


def coffee_content(content):
    return [
        {"name": "Ads", "components": [rect([0, 0.5], [1, 1], (0, 0))] + text("coffee_break_ad", 32)},
        {"name": "Counter", "components": [rect([0.5, 0.5], [0.5, 0.5], (160, 120), (0, -40))] +
            text("3", 80, GOLD, localized=False)},
    ]


def star(content, index):
    x = (index - 2) * 100
    path = f"{content}/Star{index + 1}"
    return {"name": f"Star{index + 1}", "components": [
        rect([0.5, 0.5], [0.5, 0.5], (88, 88), (x, -30)),
        {"type": "Image", "color": "#00000000"},
        {"type": "Button", "targetGraphic": path, "transition": "None"},
        {"type": "StarUi", "background": f"{path}/Off", "fill": f"{path}/On"},
    ], "children": [
        {"name": "Off", "components": [rect([0, 0], [1, 1]), {"type": "Image", "sprite": "UI/Skin/IconStar",
                                                            "preserveAspect": True, "color": STAR_OFF,
                                                            "raycastTarget": False}]},
        {"name": "On", "components": [rect([0, 0], [1, 1]), {"type": "Image", "sprite": "UI/Skin/IconStar",
                                                           "preserveAspect": True, "color": GOLD,
                                                           "raycastTarget": False, "enabled": False}]},
    ]}


def rate_content(content):
    return [{"name": "Prompt", "components": [rect([0, 1], [1, 1], (0, 60), (0, -10), pivot=(0.5, 1))] +
             text("rate_me_prompt", 30)}] + [star(content, i) for i in range(5)]


def slider_row(content, name, key, y):
    path = f"{content}/{name}"
    return {"name": name, "components": [rect([0.5, 0.5], [0.5, 0.5], (560, 56), (0, y))], "children": [
        {"name": "Label", "components": [rect([0, 0], [0.45, 1])] + text(key, 24, TITLE_COLOR, "MiddleLeft")},
        {"name": "Slider", "components": [
            rect([0.45, 0.5], [1, 0.5], (0, 28)),
            {"type": "Image", "sprite": "UI/Skin/SliderTrack", "imageType": "Sliced", "color": "#1B2233FF"},
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5,
             "fillRect": f"{path}/Slider/FillArea/Fill", "handleRect": f"{path}/Slider/HandleArea/Handle"},
        ], "children": [
            {"name": "FillArea", "components": [rect([0, 0], [1, 1], (-8, -8))], "children": [
                {"name": "Fill", "components": [rect([0, 0], [1, 1]), {
                    "type": "Image", "sprite": "UI/Skin/SliderFill", "imageType": "Sliced", "color": "#5B8FE8FF",
                    "raycastTarget": False}]},
            ]},
            {"name": "HandleArea", "components": [rect([0, 0], [1, 1], (-20, 0))], "children": [
                {"name": "Handle", "components": [rect([0, 0], [0, 1], (36, 12)), {
                    "type": "Image", "sprite": "UI/Skin/SliderHandle"}]},
            ]},
        ]},
    ]}


def setting_content(content):
    return [
        slider_row(content, "Sensitivity", "settings_sensitivity", 110),
        slider_row(content, "Music", "settings_music", 40),
        slider_row(content, "Effects", "settings_effects", -30),
        {"name": "BackToMenu", "components": [
            rect([0.5, 0], [0.5, 0], (300, 60), (0, 40)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#D9534FFF"},
            {"type": "Button", "targetGraphic": f"{content}/BackToMenu",
             "onClick": [{"target": f"{content}/BackToMenu", "component": "BackToMainMenu",
                          "method": "LeaveRoomAndGoToMenu"}]},
            {"type": "BackToMainMenu", "sceneName": "MainMenu"},
        ], "children": [label("settings_back_to_menu", 26)]},
    ]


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
                text_key("choose_name_hint"),
            ]},
        ]},
        {"name": "Ok", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (220, 60), (0, -50)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#4F7FBFFF"},
            {"type": "Button", "targetGraphic": f"{content}/Ok"},
        ], "children": [label("choose_name_ok", 26)]},
    ]


CONTENT = {"DiePanel": die_content, "WinPanel": win_content, "CoffeeBreakPanel": coffee_content,
           "RateMePanel": rate_content, "SettingPanel": setting_content, "ChooseNamePanel": name_content,
           "InventoryPanel": lambda content: wiki.content(TEXTS, content)}
# The window components' references into their content.
WINDOW_FIELDS = {
    "DiePanel": lambda frame: {"counterText": f"{frame}/Content/Counter", "content": f"{frame}/Content/Banner",
                               "targetWidth": DIE_BANNER_WIDTH, "duration": 0.4, "hideDelay": 3},
    "WinPanel": lambda frame: dict({"_playButton": f"{frame}/Content/Play", "counterText": f"{frame}/Content/Counter",
                                    "_coinText": f"{frame}/Content/Coins/Amount",
                                    "_diamondText": f"{frame}/Content/Diamonds/Amount",
                                    "spawnPoint": SPAWN_POINT}, **WIN_REWARDS),
    "CoffeeBreakPanel": lambda frame: {"panel": frame, "adsText": f"{frame}/Content/Ads",
                                       "counterText": f"{frame}/Content/Counter"},
    "RateMePanel": lambda frame: {"stars": [f"{frame}/Content/Star{i + 1}" for i in range(5)]},
    "SettingPanel": lambda frame: {"sensitivity": f"{frame}/Content/Sensitivity/Slider",
                                   "music": f"{frame}/Content/Music/Slider",
                                   "effect": f"{frame}/Content/Effects/Slider",
                                   "backToMainButton": f"{frame}/Content/BackToMenu"},
    "ChooseNamePanel": lambda frame: {"button": f"{frame}/Content/Ok", "inputField": f"{frame}/Content/Name"},
    "InventoryPanel": wiki.window_fields,
}


def input_button(window):
    return [{"type": "UiButtonInput", "buttonId": INPUT_BUTTONS[window]}] if window in INPUT_BUTTONS else []


def clicks(name):
    if name not in CLICKS:
        return {}
    component, method = CLICKS[name]
    return {"onClick": [{"target": name, "component": component, "method": method}]}


def new_item_mark(name):
    # The pulsing "!" badge on the inventory button's corner; off until a first copy arrives.
    return {"name": "NewItem", "active": False, "components": [
        rect([1, 1], [1, 1], (40, 40), (-6, -6)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#E8413CFF",
         "raycastTarget": False},
        {"type": "PulsingEffectObject", "playOnAwake": True, "delayToAwakePulse": 0,
         "pulsing": {"count": 1, "strength": 0.2, "duration": 0.8, "loop": True, "ignoreTimescale": True}},
    ], "children": [{"name": "Mark", "components": [rect([0, 0], [1, 1])] + text("!", 28, localized=False)}]}


def hud_button(name, group, order, label_key, corner, size):
    root = window_root(name, group, order, False, alpha=1, active=True)
    root["components"] += HUD_COMPONENTS.get(name, [])
    x = -size[0] / 2 - 24 if corner[0] == 1 else size[0] / 2 + 24
    y = -size[1] / 2 - 24 if corner[1] == 1 else size[1] / 2 + 24
    button = dict({"type": "Button", "targetGraphic": f"{name}/Button"}, **clicks(name))
    children = [label(label_key, 24)]
    if name == "InventoryUi":
        children.append(new_item_mark(name))
        window = next(c for c in root["components"] if c["type"] == name)
        window["_exclamationMark"] = f"{name}/Button/NewItem"
    root["children"] = [
        {"name": "Button", "components": [
            rect(corner, corner, size, (x, y)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#4F7FBFFF"},
            button,
        ] + input_button(name), "children": children},
    ]
    return root


def hud():
    # The level's HUD: a full-screen layer with the counters, the health bar and the settings
    # button; the inventory and respawn buttons are made inside it.
    root = window_root("CharacterUi", "HUD", 10, False, alpha=1, active=True)
    root["children"] = [
        {"template": "Prefabs/UI/CoinsView", "name": "Coins",
         "overrides": {"": {"RectTransform": {"anchoredPosition": [24, -24]}}}},
        {"template": "Prefabs/UI/DiamondsView", "name": "Diamonds",
         "overrides": {"": {"RectTransform": {"anchoredPosition": [264, -24]}}}},
        {"name": "Health", "components": [
            rect([0, 1], [0, 1], (460, 30), (24, -100), pivot=(0, 1)),
            {"type": "Image", "sprite": "UI/Skin/SliderTrack", "imageType": "Sliced", "color": "#1B2233E6",
             "raycastTarget": False},
            {"type": "HudHealthBar", "fill": "CharacterUi/Health/Fill"},
        ], "children": [{"name": "Fill", "components": [
            rect([0, 0], [1, 1], (-8, -8)),
            {"type": "Image", "color": "#5CD65CFF", "imageType": "Filled", "fillMethod": "Horizontal",
             "fillAmount": 1, "raycastTarget": False},
        ]}]},
        {"name": "Settings", "components": [
            rect([0, 0], [0, 0], (220, 64), (134, 56)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#4F7FBFFF"},
            {"type": "Button", "targetGraphic": "CharacterUi/Settings"},
            {"type": "UiButtonInput", "buttonId": "setting"},
        ], "children": [label("window_settings", 24)]},
        # The double jump comes with every character, so the offer hides itself at start.
        {"name": "DoubleJumpOffer", "components": [
            rect([0, 0], [0, 0], (220, 64), (134, 136)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#D08A1EFF"},
            {"type": "Button", "targetGraphic": "CharacterUi/DoubleJumpOffer"},
            {"type": "DoubleJumpAdsOffer", "button": "CharacterUi/DoubleJumpOffer"},
        ], "children": [label("hud_double_jump", 24)]},
    ]
    return root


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
            text_component(name, 22, TITLE_COLOR),
        ]}]})
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Showcase", "components": [{"type": "WindowShowcase"}]},
        {"name": "Canvas", "components": [
            {"type": "RectTransform"}] + screen_canvas(1), "children": [
            {"name": "Background", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": "#141B2DFF"}]},
            {"name": "Heading", "components": [
                rect([0, 1], [1, 1], (0, 60), (0, -24), pivot=(0.5, 1)),
                text_component("Windows", 36, "#E8EEFFFF"),
            ]},
            {"name": "Menu", "components": [
                rect([0.5, 0.5], [0.5, 0.5], (820, 420), (0, -30)),
                {"type": "GridLayoutGroup", "cellSize": [260, 56], "spacing": [20, 18],
                 "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"},
            ], "children": buttons},
        ]},
    ]}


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
