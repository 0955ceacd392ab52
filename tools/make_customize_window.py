#!/usr/bin/env python3
"""Writes the main menu's customization window, data/resources/Prefabs/UI/CustomizeCharacterPanel.json,
from the look catalogue (tools/make_look_catalogue.py), and its texts in both text tables.

The window is its own canvas, shown beside the menu character on the right of the screen: the
coin counter, a skinned frame with its title and close button, a column of category buttons
(one per slot kind) and, for each category, an area of item buttons. Each item button shows the
item's icon (UI/Looks/<Item>.png, tools/make_look_icons.py), a lock while the item is not bought,
a price tag for a paid item and a tick on the worn item; its content item ("content-look-" +
slot + "-" + id, shared with every other place that sells the item) is free or paid with coins
at the catalogue's price. The Accessories area holds one row per accessory slot, each with its
empty item first. Under the areas the selected item's name, and the buy button that offers the
locked item being tried on.

The scene sets the window's menu character and the menu page it covers (overrides of the
template's CustomizeCharacterPanel); the window starts hidden.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_customize_window.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import json
import os
import text_tables
from ui_layout import rect, screen_canvas, text_component, text_key, title_bar
from json_files import write_json

NAME = "CustomizeCharacterPanel"
ITEMS = "StaticData/Looks/Items"
EQUIP_SOUND = "Sounds/NonLanguage/SFX_Pop_Bubble_Single_2"
WHITE = [1, 1, 1, 1]
GOLD = "#FFC83DFF"
BUTTON_IDLE = "#33456EFF"
CATEGORY_IDLE = "#2A3A60FF"

FRAME_SIZE = (630, 660)
CATEGORY_SIZE = (172, 46)
CATEGORY_STEP = 50
AREA_LEFT = 212            # the areas' left edge inside the frame
AREA_TOP = -84
ITEM_SIZE, ITEM_STEP, ITEM_COLUMNS = 74, 80, 5
ACCESSORY_SIZE, ACCESSORY_STEP, ACCESSORY_LABEL = 48, 54, 118

# Slot kind, text key, English, Russian, in the window's order.
CATEGORIES = [
    ("Hair", "customize_hair", "Hair", "Причёска"),
    ("HairColor", "customize_hair_color", "Hair colour", "Цвет волос"),
    ("Headdress", "customize_headdress", "Hats", "Шапки"),
    ("Face", "customize_face", "Eyes", "Глаза"),
    ("SkinColor", "customize_skin", "Skin", "Кожа"),
    ("TShirtColor", "customize_shirt", "Shirt", "Футболка"),
    ("PantsColor", "customize_pants", "Trousers", "Брюки"),
    ("Shoes", "customize_shoes", "Shoes", "Обувь"),
    ("Hands", "customize_hands", "Gloves", "Перчатки"),
    ("Accessories", "customize_accessories", "Accessories", "Аксессуары"),
]
# Accessory slots, text key, English, Russian, in the area's order.
ACCESSORY_SLOTS = [
    ("Neck", "customize_slot_neck", "Neck", "Шея"),
    ("Glass", "customize_slot_glass", "Glasses", "Очки"),
    ("Ear", "customize_slot_ear", "Ears", "Уши"),
    ("Head", "customize_slot_head", "Above head", "Над головой"),
    ("Belt", "customize_slot_belt", "Belt", "Пояс"),
    ("Wrist", "customize_slot_wrist", "Wrist", "Запястье"),
    ("Spine", "customize_slot_spine", "Back", "Спина"),
    ("Tail", "customize_slot_tail", "Tail", "Хвост"),
]
TEXTS = {
    "customize_title": ("Customize", "Внешность"),
    "customize_open": ("Customize", "Внешность"),
    "customize_buy": ("Buy", "Купить"),
}
for _, key, english, russian in CATEGORIES + ACCESSORY_SLOTS:
    TEXTS[key] = (english, russian)


def text(key, size, r, color=WHITE, align="MiddleCenter", style="Bold"):
    return {"name": "Label", "components": [
        r,
        text_component(TEXTS[key][0], size, color, align, style=style),
        text_key(key),
    ]}


def read_items(resources):
    """The catalogue's item assets by name, each with its data."""
    folder = os.path.join(resources, ITEMS)
    items = {}
    for file in sorted(os.listdir(folder)):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            items[file[:-len(".json")]] = json.load(f)
    return items


def ordered(items, prefix):
    """The items named prefix + "_" + id: the empty item first, then by id."""
    names = [name for name in items if name.rsplit("_", 1)[0] == prefix]
    return sorted(names, key=lambda name: items[name]["id"])


def item_button(path, name, data, size):
    paid = data["price"] > 0
    slot = data.get("accessoryType", data["characterCustomizeItemType"]).lower()
    unique = f"content-look-{slot}-{'empty' if data['id'] < 0 else data['id']}"
    button_type = "CustomizeItemMaterialButton" if "color" in data else "CustomizeItemObjectButton"
    mark = max(18, size // 3)
    components = [
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": BUTTON_IDLE},
        {"type": "ButtonClickSound"},
        {"type": "Button", "targetGraphic": path},
        {"type": "SelectedHighlight", "_highlightImage": path, "_selectedColor": GOLD,
         "_notSelectedColor": BUTTON_IDLE},
        {"type": "UniqueID", "_id": unique},
    ]
    if paid:
        components.append({"type": "ResourceBilling", "_resourceType": "Coins", "_price": data["price"]})
    content = {"type": "ContentItem", "_type": "Paid" if paid else "Free", "_uniqueID": path}
    if paid:
        content.update({"_pricePanel": f"{path}/Price", "_resourceBilling": path})
    components.append(content)
    components.append({"type": button_type, "contentItem": path, "lockObject": f"{path}/Lock",
                       "equipedObject": f"{path}/Worn", "customizeItemData": f"{ITEMS}/{name}"})
    children = [
        {"name": "Icon", "components": [
            rect([0, 0], [1, 1], (-10, -10)),
            {"type": "Image", "sprite": f"UI/Looks/{name}", "preserveAspect": True, "raycastTarget": False},
        ]},
        {"name": "Lock", "components": [
            rect([1, 1], [1, 1], (mark, mark), (-mark // 2 + 2, -mark // 2 + 2)),
            {"type": "Image", "sprite": "UI/Skin/IconLock", "preserveAspect": True, "raycastTarget": False},
        ]},
        {"name": "Worn", "active": False, "components": [
            rect([1, 0], [1, 0], (mark, mark), (-mark // 2 + 2, mark // 2 - 2)),
            {"type": "Image", "sprite": "UI/Skin/IconCheck", "preserveAspect": True, "color": "#6FE07AFF",
             "raycastTarget": False},
        ]},
    ]
    if paid:
        children.append({"name": "Price", "components": [
            rect([0, 0], [1, 0], (0, max(16, size // 4)), (0, max(16, size // 4) / 2)),
            {"type": "Image", "color": "#0B1226C0", "raycastTarget": False},
        ], "children": [
            {"name": "Amount", "components": [
                rect([0, 0], [1, 1]),
                {"type": "Text", "text": f"{data['price']} <sprite name=\"Coins\">", "fontSize": max(12, size // 5),
                 "fontStyle": "Bold", "alignment": "MiddleCenter", "horizontalOverflow": "Overflow", "color": GOLD,
                 "raycastTarget": False},
            ]},
        ]})
    return {"name": name, "components": [rect([0, 1], [0, 1], (size, size), pivot=(0, 1))] + components,
            "children": children}


def placed(button, x, y):
    button["components"][0]["anchoredPosition"] = [x, y]
    return button


def area(frame, kind, items):
    path = f"{frame}/Areas/{kind}"
    entry = {"name": kind, "active": False, "components": [
        rect([0, 0], [1, 1]),
        {"type": "SelectCustomizeItemsArea", "characterCustomizeItemType": kind},
    ], "children": []}
    if kind == "Accessories":
        for row, (slot, key, _, _) in enumerate(ACCESSORY_SLOTS):
            y = -row * ACCESSORY_STEP
            entry["children"].append({"name": slot, "components": [
                rect([0, 1], [0, 1], (ACCESSORY_LABEL, ACCESSORY_SIZE), (0, y), pivot=(0, 1))],
                "children": [text(key, 17, rect([0, 0], [1, 1]), align="MiddleLeft")]})
            for column, name in enumerate(ordered(items, slot)):
                entry["children"].append(placed(item_button(f"{path}/{name}", name, items[name], ACCESSORY_SIZE),
                                                ACCESSORY_LABEL + column * ACCESSORY_STEP, y))
        return entry
    for index, name in enumerate(ordered(items, kind)):
        entry["children"].append(placed(item_button(f"{path}/{name}", name, items[name], ITEM_SIZE),
                                        (index % ITEM_COLUMNS) * ITEM_STEP, -(index // ITEM_COLUMNS) * ITEM_STEP))
    return entry


def category_button(frame, index, kind, key):
    path = f"{frame}/Categories/{kind}"
    return {"name": kind, "components": [
        rect([0, 1], [0, 1], CATEGORY_SIZE, (0, -index * CATEGORY_STEP), pivot=(0, 1)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": CATEGORY_IDLE},
        {"type": "ButtonClickSound"},
        {"type": "Button", "targetGraphic": path},
        {"type": "SelectedHighlight", "_highlightImage": path, "_selectedColor": "#3E8EDEFF",
         "_notSelectedColor": CATEGORY_IDLE},
        {"type": "SelectCategoryButton", "characterCustomizeItemType": kind},
    ], "children": [text(key, 19, rect([0, 0], [1, 1], (-12, 0)))]}


def window(items):
    frame = f"{NAME}/Frame"
    area_width = ITEM_COLUMNS * ITEM_STEP
    first_name = items[ordered(items, CATEGORIES[0][0])[0]]["nameKey"]
    return {"name": NAME, "active": False, "components": [
        rect([0, 0], [1, 1])] + screen_canvas(20) + [
        {"type": NAME,
         "customizeCategoryButtons": [f"{frame}/Categories/{kind}" for kind, *_ in CATEGORIES],
         "selectCustomizeItemsAreas": [f"{frame}/Areas/{kind}" for kind, *_ in CATEGORIES],
         "buyItemButton": f"{frame}/Buy", "equipSound": EQUIP_SOUND, "itemName": f"{frame}/ItemName"},
    ], "children": [
        {"template": "Prefabs/UI/CoinsView", "name": "Coins",
         "overrides": {"": {"RectTransform": {"anchoredPosition": [24, -24]}}}},
        {"name": "Frame", "components": [
            rect([1, 0.5], [1, 0.5], FRAME_SIZE, (-FRAME_SIZE[0] / 2 - 18, 0)),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
        ], "children": [
            title_bar([text("customize_title", 28, rect([0, 0], [1, 1], (-150, 0)))]),
            {"name": "Close", "components": [
                rect([1, 1], [1, 1], (48, 48), (-36, -34)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#D9534FFF"},
                {"type": "ButtonClickSound"},
                {"type": "Button", "targetGraphic": f"{frame}/Close",
                 "onClick": [{"target": NAME, "component": NAME, "method": "Close"}]},
            ], "children": [{"name": "Icon", "components": [
                rect([0, 0], [1, 1], (-18, -18)),
                {"type": "Image", "sprite": "UI/Skin/IconClose", "raycastTarget": False},
            ]}]},
            {"name": "Categories", "components": [
                rect([0, 1], [0, 1], (CATEGORY_SIZE[0], CATEGORY_STEP * len(CATEGORIES)), (22, AREA_TOP), pivot=(0, 1)),
            ], "children": [category_button(frame, i, kind, key) for i, (kind, key, *_) in enumerate(CATEGORIES)]},
            {"name": "Areas", "components": [
                rect([0, 1], [0, 1], (area_width, 440), (AREA_LEFT, AREA_TOP), pivot=(0, 1)),
            ], "children": [area(frame, kind, items) for kind, *_ in CATEGORIES]},
            # The selected item's name: the window sets its text key (the catalogue's "look_" names);
            # authored with the name of the first category's first item.
            {"name": "ItemName", "active": False, "components": [
                rect([0, 0], [0, 0], (area_width, 34), (AREA_LEFT + area_width / 2, 114)),
                text_component("", 24, "#E8EEFFFF"),
                text_key(first_name),
            ]},
            {"name": "Buy", "active": False, "components": [
                rect([0, 0], [0, 0], (300, 64), (AREA_LEFT + area_width / 2, 58)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#43A047FF"},
                {"type": "Button", "targetGraphic": f"{frame}/Buy"},
                {"type": "BuyItemButton", "priceText": f"{frame}/Buy/Price", "button": f"{frame}/Buy"},
            ], "children": [
                text("customize_buy", 28, rect([0, 0], [0.5, 1], (-16, 0), (8, 0)), align="MiddleRight"),
                {"name": "Price", "components": [
                    rect([0.5, 0], [1, 1], (-16, 0), (8, 0)),
                    {"type": "Text", "text": "0", "fontSize": 28, "fontStyle": "Bold", "alignment": "MiddleLeft",
                     "horizontalOverflow": "Overflow", "color": GOLD, "raycastTarget": False},
                ]},
            ]},
        ]},
    ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    args = parser.parse_args()
    # Replacing every customize_ key drops the texts of items the window no longer has.
    text_tables.replace_texts(args.out, TEXTS, owned=lambda key: key.startswith("customize_"))
    write_json(os.path.join(args.out, "Prefabs", "UI", NAME + ".json"), {"objects": [window(read_items(args.out))]})


if __name__ == "__main__":
    main()
