#!/usr/bin/env python3
"""Draws the collection wiki's art and writes its card template: the card backgrounds of the
seven brainrot levels (data/resources/UI/Wiki/Card0..6, nine-sliced, one colour per rarity),
the question mark over a card not yet owned, the selected and unselected tab sprites, and the
card template data/resources/Prefabs/UI/BrainrotWikiIcon.json.

The inventory window's wiki content (tabs, the card grid with its counter, the levels page)
and the window's fields are made here too; tools/make_window_templates.py places them in the
inventory window's frame, so the level table (LEVELS) is written once and the window and its
levels page always agree.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_collection_wiki.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os

import make_ui_skin as skin
from ui_layout import image, rect, text_key
from json_files import write_json
from text_tables import english_texts

WHITE = [1, 1, 1, 1]
GOLD = "#FFC83DFF"
DARK = "#101830D9"
CARD = "BrainrotWikiIcon"
CARD_SIZE = (196, 180)
COLUMNS = 4

# level, rarity (member name), card colour, copies shown as the target, coins paid by its claim.
# Copies needed to claim from a level are fixed in the code: 1, 3, 5, 10, 20, 50 (none at 6).
LEVELS = [
    (0, "basic", "#7D8799", 1, 25),
    (1, "Common", "#4FA85B", 3, 50),
    (2, "UnCommon", "#2E9C9C", 5, 100),
    (3, "Rare", "#3F73D6", 10, 200),
    (4, "Epic", "#8E4FD6", 20, 400),
    (5, "Legendary", "#E08A1E", 50, 800),
    (6, "Mythical", "#D63F6A", 50, 0),
]
COPIES_TO_CLAIM = ["1", "3", "5", "10", "20", "50", "-"]


def text(texts, key, size, color=WHITE, align="MiddleCenter", localized=True, bold=True, fit=False):
    """A text component, with its table key when localized (the English text is authored). A
    fitted text shrinks to its rectangle (long names, Russian rarities) instead of overflowing."""
    parts = [{"type": "Text", "text": texts[key] if localized else key, "fontSize": size, "alignment": align,
              "horizontalOverflow": "Overflow", "color": color, "raycastTarget": False}]
    if fit:
        del parts[0]["horizontalOverflow"]
        parts[0].update({"resizeTextForBestFit": True, "resizeTextMinSize": 10, "resizeTextMaxSize": size})
    if bold:
        parts[0]["fontStyle"] = "Bold"
    if localized:
        parts.append(text_key(key))
    return parts


# --- art ---

def card_back(colour):
    s, r = 64, 16
    base = skin.hexc(colour)
    top = skin.lerp(base, (1, 1, 1, 1), 0.25)
    bottom = skin.lerp(base, (0.05, 0.05, 0.1, 1), 0.35)
    rim = skin.lerp(base, (1, 1, 1, 1), 0.55)
    return [
        (lambda x, y: skin.rounded_box(x, y, 1, 3, s - 1, s - 1, r), skin.solid(skin.hexc("#000000", 0.35))),
        (lambda x, y: skin.rounded_box(x, y, 1, 1, s - 1, s - 3, r), skin.solid(rim)),
        (lambda x, y: skin.rounded_box(x, y, 4, 4, s - 4, s - 6, r - 3), skin.vertical(top, bottom, s)),
    ]


def question_mark():
    s = 64
    white = skin.solid(skin.hexc("#FFFFFF"))

    def hook(x, y):
        # A ring open in its lower-left quarter, with a round end on the left; the stem hangs
        # from its lower right.
        if x < 32 and y > 22:
            return skin.circle(x, y, 21, 22, 4.5)
        return abs(skin.circle(x, y, 32, 22, 11)) - 4.5

    return [
        (lambda x, y: skin.circle(x, y, 32, 32, 29), skin.solid(skin.hexc("#000000", 0.35))),
        (lambda x, y: min(hook(x, y), skin.segment(x, y, 38, 30, 32, 38, 4.5), skin.segment(x, y, 32, 38, 32, 42, 4.5),
                          skin.circle(x, y, 32, 52, 4.5)), white),
    ]


def tab(selected):
    w, h, r = 64, 44, 14
    fill = skin.vertical(skin.hexc("#5B8FE8"), skin.hexc("#3562B8"), h) if selected else \
        skin.vertical(skin.hexc("#2A3655"), skin.hexc("#1E2842"), h)
    return [
        (lambda x, y: max(skin.rounded_box(x, y, 1, 1, w - 1, h + r, r), y - h), skin.solid(skin.hexc("#9FB6E8"))),
        (lambda x, y: max(skin.rounded_box(x, y, 3, 3, w - 3, h + r, r - 2), y - h), fill),
    ]


def make_art(out):
    folder = os.path.join("UI", "Wiki")
    for level, _, colour, _, _ in LEVELS:
        skin.save(out, f"Card{level}", (64, 64), card_back(colour), border=(20, 20, 20, 20), folder=folder)
    skin.save(out, "Question", (64, 64), question_mark(), folder=folder)
    skin.save(out, "TabSelected", (64, 44), tab(True), border=(16, 4, 16, 16), folder=folder)
    skin.save(out, "TabUnselected", (64, 44), tab(False), border=(16, 4, 16, 16), folder=folder)


# --- the card ---

def card(texts):
    root = CARD
    w, h = CARD_SIZE
    default, claim = f"{root}/Default", f"{root}/LevelUp"
    return {"name": root, "components": [
        rect([0, 1], [0, 1], (w, h), pivot=(0, 1)),
        image("UI/Wiki/Card0", imageType="Sliced"),
        {"type": "BrainrotWikiIcon", "icon": f"{root}/Icon", "questionIcon": f"{default}/Question",
         "back": root, "quantitySlider": f"{default}/Quantity/Fill", "defaultUI": default,
         "quantityUI": f"{default}/Quantity", "headerUI": f"{default}/Header", "levelUpUI": claim,
         "headerPart": f"{root}/HeaderPart", "nameText": f"{default}/Name", "rarityText": f"{default}/Header/Rarity",
         "quantity": f"{default}/Quantity/Count", "coinsText": f"{claim}/Claim/Coins",
         "levelUpText": f"{claim}/Text", "headerText": f"{root}/HeaderPart/Text", "levelUpButton": f"{claim}/Claim"},
    ], "children": [
        {"name": "Icon", "components": [rect([0.5, 0.5], [0.5, 0.5], (80, 80), (0, 20)),
                                        image(color=[0, 0, 0, 0.9], preserveAspect=True)]},
        {"name": "Default", "components": [rect([0, 0], [1, 1])], "children": [
            {"name": "Question", "components": [rect([0.5, 0.5], [0.5, 0.5], (48, 48), (0, 20)),
                                                image("UI/Wiki/Question")]},
            {"name": "Header", "active": False, "components": [
                rect([0, 1], [1, 1], (-16, 28), (0, -10), pivot=(0.5, 1)),
                image("UI/Skin/Button", DARK, imageType="Sliced"),
            ], "children": [{"name": "Rarity", "components": [rect([0, 0], [1, 1])] +
                             text(texts, "", 17, localized=False, fit=True)}]},
            {"name": "Name", "components": [rect([0, 0], [1, 0], (-12, 26), (0, 46))] +
                text(texts, "???", 18, localized=False, fit=True)},
            {"name": "Quantity", "active": False, "components": [
                rect([0, 0], [1, 0], (-28, 24), (0, 18)),
                image("UI/Skin/SliderTrack", "#0E1424FF", imageType="Sliced"),
            ], "children": [
                {"name": "Fill", "components": [rect([0, 0], [1, 1], (-6, -6)), image(
                    color="#5CD65CFF", imageType="Filled", fillMethod="Horizontal", fillAmount=0)]},
                {"name": "Count", "components": [rect([0, 0], [1, 1])] + text(texts, "0/0", 16, localized=False)},
            ]},
        ]},
        {"name": "HeaderPart", "active": False, "components": [
            rect([0, 1], [1, 1], (-16, 30), (0, -8), pivot=(0.5, 1)),
            image("UI/Skin/Button", "#E8413CFF", imageType="Sliced"),
        ], "children": [{"name": "Text", "components": [rect([0, 0], [1, 1])] +
                         text(texts, "", 18, localized=False, fit=True)}]},
        {"name": "LevelUp", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
            {"name": "Text", "components": [rect([0, 0], [1, 0], (-12, 24), (0, 62))] +
                text(texts, "", 16, GOLD, localized=False, fit=True)},
            {"name": "Claim", "components": [
                rect([0.5, 0], [0.5, 0], (150, 42), (0, 28)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#43A047FF"},
                {"type": "Button", "targetGraphic": f"{claim}/Claim"},
            ], "children": [
                {"name": "Coins", "components": [rect([0, 0], [0.66, 1])] +
                    text(texts, "+0", 22, align="MiddleRight", localized=False)},
                {"name": "Coin", "components": [
                    rect([0.66, 0.5], [0.66, 0.5], (28, 28), (22, 0)),
                    image(preserveAspect=True),
                    {"type": "ResourceIconView", "resourceType": "Coins", "image": f"{claim}/Claim/Coin"},
                ]},
            ]},
        ]},
    ]}


# --- the window's content (under the frame's Content, 852 x 448) ---

def tab_button(texts, content, name, key, x):
    return {"name": name, "components": [
        rect([0, 1], [0, 1], (200, 44), (x, 0), pivot=(0, 1)),
        {"type": "Image", "sprite": "UI/Wiki/TabUnselected", "imageType": "Sliced"},
        {"type": "Button", "targetGraphic": f"{content}/Tabs/{name}"},
    ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1])] + text(texts, key, 22)}]}


def levels_page(texts):
    columns = [("wiki_column_level", -300), ("wiki_column_rarity", -110), ("wiki_column_copies", 110),
               ("wiki_column_reward", 300)]
    rows = [{"name": "Heading", "components": [rect([0.5, 1], [0.5, 1], (800, 40), (0, -6), pivot=(0.5, 1))],
             "children": [{"name": f"Column{i}", "components": [rect([0.5, 0.5], [0.5, 0.5], (200, 40), (x, 0))] +
                           text(texts, key, 20, "#9FB6E8FF")} for i, (key, x) in enumerate(columns)]}]
    for level, rarity, colour, _, reward in LEVELS:
        cells = [
            text(texts, str(level), 20, localized=False),
            text(texts, "rarity_" + rarity, 20, colour + "FF"),
            text(texts, COPIES_TO_CLAIM[level], 20, localized=False),
            text(texts, f"+{reward}" if reward else "-", 20, GOLD, localized=False),
        ]
        rows.append({"name": f"Level{level}", "components": [
            rect([0.5, 1], [0.5, 1], (800, 42), (0, -50 - level * 46), pivot=(0.5, 1)),
            image("UI/Skin/Button", "#101830A6", imageType="Sliced"),
        ], "children": [{"name": f"Column{i}", "components": [rect([0.5, 0.5], [0.5, 0.5], (200, 42), (x, 0))] + cell}
                        for i, ((_, x), cell) in enumerate(zip(columns, cells))]})
    return rows


def content(texts, path):
    """The wiki's part of the inventory window, under the frame's Content at `path`."""
    w, h = CARD_SIZE
    return [
        {"name": "Tabs", "components": [rect([0, 1], [1, 1], (0, 44), pivot=(0.5, 1))], "children": [
            tab_button(texts, path, "Brainrots", "wiki_tab_brainrots", 0),
            tab_button(texts, path, "Levels", "wiki_tab_levels", 210),
            {"name": "Counter", "components": [
                rect([1, 1], [1, 1], (160, 44), pivot=(1, 1)),
                image("UI/Skin/Button", DARK, imageType="Sliced"),
            ], "children": [{"name": "Text", "components": [rect([0, 0], [1, 1])] + text(texts, "0/0", 24, GOLD,
                                                                                          localized=False)}]},
        ]},
        # The wiki tab's component; the brainrot page it drives is its child.
        {"name": "Wiki", "components": [
            rect([0, 0], [1, 1]),
            {"type": "InventoryWiki", "inventoryWikiBrainrot": f"{path}/Wiki/BrainrotsPage"},
        ], "children": [
            {"name": "BrainrotsPage", "components": [
                rect([0, 0], [1, 1], (0, -56), (0, -28)),
                {"type": "InventoryWikiBrainrot", "prefab": f"Prefabs/UI/{CARD}",
                 "content": f"{path}/Wiki/BrainrotsPage/Cards", "counterText": f"{path}/Tabs/Counter/Text",
                 "brainrotsIcons": [{"back": f"UI/Wiki/Card{level}", "rarity": rarity, "needBrainrots": need,
                                     "reward": reward} for level, rarity, _, need, reward in LEVELS]},
            ], "children": [
                {"name": "Cards", "components": [
                    rect([0, 0], [1, 1]),
                    {"type": "GridLayoutGroup", "cellSize": [w, h], "spacing": [16, 16],
                     "constraint": "FixedColumnCount", "constraintCount": COLUMNS, "childAlignment": "UpperCenter"},
                ]},
            ]},
        ]},
        {"name": "LevelsPage", "active": False, "components": [rect([0, 0], [1, 1], (0, -56), (0, -28))],
         "children": levels_page(texts)},
    ]


def window_fields(frame):
    path = f"{frame}/Content"
    return {"InventoryWiki": f"{path}/Wiki", "selected": "UI/Wiki/TabSelected", "unSelected": "UI/Wiki/TabUnselected",
            "panels": [{"Button": f"{path}/Tabs/Brainrots", "Panel": f"{path}/Wiki/BrainrotsPage"},
                       {"Button": f"{path}/Tabs/Levels", "Panel": f"{path}/LevelsPage"}]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    args = parser.parse_args()
    make_art(args.out)
    path = os.path.join(args.out, "Prefabs", "UI", CARD + ".json")
    write_json(path, {"objects": [card(english_texts(args.out))]})


if __name__ == "__main__":
    main()
