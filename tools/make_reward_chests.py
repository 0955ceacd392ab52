#!/usr/bin/env python3
"""Writes the chests and the daily-reward calendar:

- data/resources/UI/Rewards/<Name>.png: the chest and reward icons (a wooden and a golden chest,
  a pouch of coins, a heap of diamonds), drawn with the skin's helpers.
- data/resources/StaticData/ChestItems/<Item>.json: the items chests drop (ItemConfig), and
  data/resources/StaticData/Chests/<Chest>.json: the chests (ChestConfig) with their cooldowns and
  weighted drops.
- data/resources/Prefabs/Chests/<Chest>.json: a chest of primitives with its in-world panel (name,
  cooldown and open button, facing the camera) and its drop popup, an overlay window in the skin.
- data/resources/StaticData/DailyReward/Day<N>.json: what each day of the calendar pays, and
  data/resources/Prefabs/UI/DailyRewardPanel.json: the calendar window in the skin.
- data/scenes/GameSceneRozudKrelo.json: the root object "RewardChests" (a spawner per chest on the
  tower's lower floors), its one line replaced in place; every other object of the scene is kept
  as it is.

menu_objects() gives the main menu's chest and calendar (tools/make_main_menu_scene.py adds them).

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_reward_chests.py [--root DIR]   (DIR defaults to the repository)
"""
import argparse
import os

from make_ui_skin import circle, hexc, render, rounded_box, segment, solid, write_png
from text_tables import english_texts
from tower_scene import ROOT, box, colour_material, write_groups, write_json
from ui_layout import rect, screen_canvas, text_component, text_key, title_bar

WHITE = "#FFFFFFFF"
GOLD = "#FFC83DFF"

# look (template), name key, asks for a rewarded ad first, body and trim colours
LOOKS = [
    ("ChestWooden", "chest_wooden", False, (0.55, 0.34, 0.16), (0.85, 0.65, 0.2)),
    ("ChestGolden", "chest_golden", True, (0.9, 0.68, 0.12), (0.55, 0.2, 0.6)),
]
WOODEN_DROPS = [("CoinPouch", "Coins", 25, 6), ("CoinPouch", "Coins", 60, 3), ("DiamondHeap", "Diamonds", 2, 1)]
GOLDEN_DROPS = [("CoinPouch", "Coins", 150, 5), ("DiamondHeap", "Diamonds", 5, 3), ("DiamondHeap", "Diamonds", 12, 1)]
# Each placed chest has a timer of its own, named by its id: id, look, cooldown minutes, drops
# (item, currency, count, weight)
CHESTS = [
    ("ChestStart", "ChestWooden", 5, WOODEN_DROPS),
    ("ChestMiddle", "ChestWooden", 15, WOODEN_DROPS),
    ("ChestHigh", "ChestGolden", 90, GOLDEN_DROPS),
    ("ChestMenu", "ChestWooden", 30, WOODEN_DROPS),
]
ITEMS = [("CoinPouch", "UI/Rewards/CoinPouch"), ("DiamondHeap", "UI/Rewards/DiamondHeap")]
# chest, where it stands in the tower (on the ground or a platform's top), yaw
TOWER_CHESTS = [
    ("ChestStart", (3.2, 0.0, -1.0), 25),
    ("ChestMiddle", (6.5, 4.4, 8.9), -90),
    ("ChestHigh", (-6.5, 10.8, 8.9), 90),
]
MENU_CHEST = ("ChestMenu", (-2.5, -0.15, 1.0), -25)
# currency, amount: one day each
DAYS = [("Coins", 100), ("Coins", 150), ("Coins", 200), ("Diamonds", 3), ("Coins", 300), ("Coins", 400),
        ("Diamonds", 10)]
ICON = 96


def chest_icon(body, trim):
    s = ICON
    return [
        (lambda x, y: rounded_box(x, y, 10, 38, s - 10, s - 12, 8), solid(hexc("#2A1606", 0.5))),
        (lambda x, y: rounded_box(x, y, 8, 36, s - 8, s - 14, 8), solid(hexc(body))),
        (lambda x, y: rounded_box(x, y, 8, 18, s - 8, 42, 12), solid(hexc(body))),
        (lambda x, y: rounded_box(x, y, 8, 38, s - 8, 46, 2), solid(hexc(trim))),
        (lambda x, y: rounded_box(x, y, 20, 18, 28, s - 14, 2), solid(hexc(trim))),
        (lambda x, y: rounded_box(x, y, s - 28, 18, s - 20, s - 14, 2), solid(hexc(trim))),
        (lambda x, y: rounded_box(x, y, s / 2 - 8, 38, s / 2 + 8, 58, 3), solid(hexc("#F4D35E"))),
        (lambda x, y: circle(x, y, s / 2, 50, 3), solid(hexc("#3A2208"))),
    ]


def coin_pouch():
    s = ICON
    return [
        (lambda x, y: circle(x, y, s / 2, 60, 30), solid(hexc("#6B3F16"))),
        (lambda x, y: circle(x, y, s / 2, 58, 26), solid(hexc("#9A6330"))),
        (lambda x, y: rounded_box(x, y, s / 2 - 12, 20, s / 2 + 12, 34, 5), solid(hexc("#9A6330"))),
        (lambda x, y: segment(x, y, s / 2 - 14, 32, s / 2 + 14, 32, 2.5), solid(hexc("#E0B040"))),
        (lambda x, y: circle(x, y, 28, 80, 12), solid(hexc("#C98A0B"))),
        (lambda x, y: circle(x, y, 28, 80, 9), solid(hexc("#FFD84A"))),
        (lambda x, y: circle(x, y, 68, 82, 12), solid(hexc("#C98A0B"))),
        (lambda x, y: circle(x, y, 68, 82, 9), solid(hexc("#FFD84A"))),
        (lambda x, y: circle(x, y, s / 2, 62, 10), solid(hexc("#FFE27A"))),
        (lambda x, y: segment(x, y, s / 2, 56, s / 2, 68, 2), solid(hexc("#C98A0B"))),
    ]


def diamond_heap():
    def gem(cx, cy, r, light, dark):
        return [
            (lambda x, y: abs(x - cx) + abs(y - cy) - r, solid(hexc(dark))),
            (lambda x, y: max(abs(x - cx) + abs(y - cy) - r * 0.8, y - cy), solid(hexc(light))),
        ]
    return gem(30, 62, 22, "#9BE9FF", "#1C6FC4") + gem(66, 62, 22, "#9BE9FF", "#1C6FC4") + \
        gem(48, 40, 26, "#C8F5FF", "#2C9BEA")


def draw_icons(resources):
    folder = os.path.join(resources, "UI", "Rewards")
    pictures = [("ChestWooden", chest_icon("#8A5628", "#D9A533")), ("ChestGolden", chest_icon("#E6AD1F", "#8C3399")),
                ("CoinPouch", coin_pouch()), ("DiamondHeap", diamond_heap())]
    for name, layers in pictures:
        write_png(os.path.join(folder, name + ".png"), ICON, ICON, render(ICON, ICON, layers))


def text(name, r, content, size, key=None, colour=WHITE, align="MiddleCenter"):
    parts = [r, text_component(content, size, colour, align, horizontalOverflow="Overflow")]
    if key:
        parts.append(text_key(key))
    return {"name": name, "components": parts}


def overlay_root(name, order, components, children, active=True):
    root = {"name": name, "components": [
        rect((0, 0), (1, 1))] + screen_canvas(order) + components, "children": children}
    if not active:
        root["active"] = False
    return root


def chest_template(chest_id, name_key, texts, ads_first, body, trim):
    root = chest_id
    canvas = f"{root}/Above/Panel"
    content = f"{canvas}/Content"
    popup = f"{root}/DropPopup/Popup"
    wood = f"Materials/Chests/{chest_id}"
    metal = f"Materials/Chests/{chest_id}Trim"
    parts = [
        ("Body", [0, 0.28, 0], [1.0, 0.56, 0.66], wood),
        ("Lid", [0, 0.66, 0], [1.04, 0.24, 0.7], wood),
        ("BandLeft", [-0.32, 0.4, 0], [0.1, 0.82, 0.72], metal),
        ("BandRight", [0.32, 0.4, 0], [0.1, 0.82, 0.72], metal),
        ("Lock", [0, 0.5, -0.35], [0.18, 0.22, 0.06], metal),
    ]
    model = [box(n, p, s, m, collider=False) for n, p, s, m in parts]
    panel = {"name": "Panel", "scale": [0.006, 0.006, 0.006], "components": [
        rect((0.5, 0.5), (0.5, 0.5), (320, 210)),
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 6},
        {"type": "GraphicRaycaster"},
        {"type": "InteractionButton", "content": content, "button": f"{content}/Open", "offset": [0, 0.7, 0],
         "offsetAxis": "Y"}], "children": [
        {"name": "Content", "components": [rect((0.5, 0.5), (0.5, 0.5), (320, 210)), {"type": "CanvasGroup"}],
         "children": [
            {"name": "Plate", "components": [
                rect((0, 1), (1, 1), (0, 120), (0, -60)),
                {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced", "color": "#141B2DD9",
                 "raycastTarget": False}]},
            text("Name", rect((0, 1), (1, 1), (-20, 50), (0, -32)), texts[name_key], 30, name_key, "#FFE38AFF"),
            text("Timer", rect((0, 1), (1, 1), (-20, 56), (0, -88)), texts["chest_ready"], 40),
            {"name": "Open", "components": [
                rect((0.5, 0), (0.5, 0), (240, 74), (0, 40)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced",
                 "color": "#3D6FD8FF" if ads_first else "#3FA34DFF"},
                {"type": "Button", "targetGraphic": f"{content}/Open"}],
             "children": [text("Label", rect((0, 0), (1, 1)), texts["chest_open"], 34, "chest_open")]},
        ]}]}
    drop_popup = overlay_root("DropPopup", 45, [], [
        {"name": "Popup", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (360, 300), (0, 40)),
            {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False},
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced", "raycastTarget": False},
            {"type": "ChestDropShower", "icon": f"{popup}/Icon", "countText": f"{popup}/Count",
             "canvasGroup": f"{popup}"}], "children": [
            title_bar([text("Title", rect((0, 0), (1, 1)), texts["chest_popup_title"], 28, "chest_popup_title")], height=60),
            {"name": "Icon", "components": [
                rect((0.5, 0.5), (0.5, 0.5), (128, 128), (0, -8)),
                {"type": "Image", "sprite": "UI/Rewards/CoinPouch", "preserveAspect": True, "raycastTarget": False}]},
            text("Count", rect((0.5, 0), (0.5, 0), (300, 60), (0, 44)), "0", 44, colour=GOLD),
        ]}])
    return {"objects": [{"name": root, "components": [
        {"type": "BaseChest", "chestNameText": f"{content}/Name", "chestTimerText": f"{content}/Timer",
         "chest": f"{root}/Body", "interactionButton": canvas, "button": f"{content}/Open",
         "chestDropShower": popup, "AdsBefoeOpen": ads_first}],
        # A canvas's own rectangle pins it to its parent, so a plain object holds the panel above
        # the chest for scenes without a level camera to place it (the menu).
        "children": model + [{"name": "Above", "position": [0, 1.45, 0], "children": [panel]}, drop_popup]}]}


def chest_config(chest_id, look, minutes, drops):
    name_key = next(key for name, key, *_ in LOOKS if name == look)
    return {"type": "ChestConfig", "Id": chest_id, "Name": name_key, "RefreshTime": minutes,
            "Icon": f"UI/Rewards/{look}", "Prefab": f"Prefabs/Chests/{look}",
            "ChestDrops": [{"ItemConfig": f"StaticData/ChestItems/{item}", "ResourceType": currency, "Count": count,
                            "Chance": weight} for item, currency, count, weight in drops]}


def spawner(name, chest_id, position, yaw, parent):
    return {"name": name, "position": list(position), "rotation": [0, yaw, 0], "components": [
        {"type": "ChestSpawner", "chestConfig": f"StaticData/Chests/{chest_id}", "parent": f"{parent}/{name}"}]}


def day_item(panel, index, currency, amount, texts):
    name = f"Day{index + 1}"
    path = f"{panel}/Frame/Days/{name}"
    x = (index - (len(DAYS) - 1) / 2) * 118
    return {"name": name, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (108, 160), (x, 0)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#22305AFF",
         "raycastTarget": False},
        {"type": "DailyRewardItem", "dayText": f"{path}/Day", "dayTextKey": "daily_day",
         "rewardResourcesCountText": f"{path}/Count", "lockObject": f"{path}/Lock", "applyObject": f"{path}/Claimed",
         "lightObject": f"{path}/Light", "compositeTweenObject": path},
        # The claimable day's attention pulse, played (looping) by the day itself.
        {"type": "PulsingEffectObject", "stopPulseOnClick": False,
         "pulsing": {"count": 1, "strength": 0.08, "duration": 0.9, "ignoreTimescale": True}},
        {"type": "CompositeTweenObject"}], "children": [
        {"name": "Light", "active": False, "components": [
            rect((0, 0), (1, 1), (10, 10)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#FFD54F66",
             "raycastTarget": False}]},
        text("Day", rect((0, 1), (1, 1), (0, 34), (0, -22)), f"{texts['daily_day']} {index + 1}", 22),
        {"name": "Icon", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (56, 56), (0, 6)),
            {"type": "Image", "sprite": f"ResourceIcons/{currency}", "preserveAspect": True, "raycastTarget": False}]},
        text("Count", rect((0, 0), (1, 0), (0, 34), (0, 24)), str(amount), 26, colour=GOLD),
        {"name": "Lock", "components": [
            rect((1, 1), (1, 1), (30, 30), (-18, -48)),
            {"type": "Image", "sprite": "UI/Skin/IconLock", "raycastTarget": False}]},
        {"name": "Claimed", "active": False, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (70, 70), (0, 6)),
            {"type": "Image", "sprite": "UI/Skin/IconCheck", "color": "#6FE07AFF", "raycastTarget": False}]},
    ]}


def daily_panel(texts):
    name = "DailyRewardPanel"
    frame = f"{name}/Frame"
    return {"objects": [overlay_root(name, 35, [
        {"type": "DailyRewardPanel", "dailyRewardItems": [f"{frame}/Days/Day{i + 1}" for i in range(len(DAYS))],
         "dailyRewardItemDatas": [f"StaticData/DailyReward/Day{i + 1}" for i in range(len(DAYS))],
         "nextRewardTimeText": f"{frame}/NextTime/Text", "nextRewardTimeTextKey": "daily_next_in",
         "nextRewardTimeObject": f"{frame}/NextTime", "getRewardButton": f"{frame}/Claim"}], [
        {"name": "Dim", "components": [rect((0, 0), (1, 1)), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.6]}]},
        {"name": "Frame", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (900, 400)),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"}], "children": [
            title_bar([text("Title", rect((0, 0), (1, 1), (-150, 0)), texts["daily_title"], 30, "daily_title")]),
            {"name": "Close", "components": [
                rect((1, 1), (1, 1), (48, 48), (-36, -34)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#D9534FFF"},
                {"type": "Button", "targetGraphic": f"{frame}/Close",
                 "onClick": [{"target": name, "component": "DailyRewardPanel", "method": "Close"}]}],
             "children": [{"name": "Icon", "components": [
                 rect((0, 0), (1, 1), (-18, -18)), {"type": "Image", "sprite": "UI/Skin/IconClose", "raycastTarget": False}]}]},
            {"name": "Days", "components": [rect((0.5, 0.5), (0.5, 0.5), (860, 170), (0, 10))],
             "children": [day_item(name, i, c, a, texts) for i, (c, a) in enumerate(DAYS)]},
            {"name": "NextTime", "active": False, "components": [rect((0.5, 0), (0.5, 0), (640, 60), (0, 56))],
             "children": [text("Text", rect((0, 0), (1, 1)), texts["daily_next_in"] + ": 23:59:59", 28)]},
            {"name": "Claim", "active": False, "components": [
                rect((0.5, 0), (0.5, 0), (260, 70), (0, 56)),
                {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#43A047FF"},
                {"type": "Button", "targetGraphic": f"{frame}/Claim"}],
             "children": [text("Label", rect((0, 0), (1, 1)), texts["daily_claim"], 32, "daily_claim")]},
        ]}], active=False)]}


def menu_objects():
    chest_id, position, yaw = MENU_CHEST
    return [
        {"name": "MenuChests", "children": [spawner("Chest", chest_id, position, yaw, "MenuChests")]},
        {"name": "DailyReward", "components": [
            {"type": "DailyRewardManager", "dailyRewardPanel": "DailyReward/DailyRewardPanel"}],
         "children": [{"template": "Prefabs/UI/DailyRewardPanel", "name": "DailyRewardPanel"}]},
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    resources = os.path.join(args.root, "data", "resources")
    texts = english_texts(resources)
    draw_icons(resources)
    for item, icon in ITEMS:
        write_json(os.path.join(resources, "StaticData", "ChestItems", item + ".json"),
                   {"type": "ItemConfig", "Id": item, "ItemType": "Weapon", "ShowInInventory": False, "Icon": icon},
                   indent=1)
    for look, name_key, ads_first, body, trim in LOOKS:
        write_json(os.path.join(resources, "Materials", "Chests", look + ".json"), colour_material(body))
        write_json(os.path.join(resources, "Materials", "Chests", look + "Trim.json"), colour_material(trim))
        write_json(os.path.join(resources, "Prefabs", "Chests", look + ".json"),
                   chest_template(look, name_key, texts, ads_first, body, trim), indent=1)
    for chest_id, look, minutes, drops in CHESTS:
        write_json(os.path.join(resources, "StaticData", "Chests", chest_id + ".json"),
                   chest_config(chest_id, look, minutes, drops), indent=1)
    for i, (currency, amount) in enumerate(DAYS):
        write_json(os.path.join(resources, "StaticData", "DailyReward", f"Day{i + 1}.json"),
                   {"type": "DailyRewardItemDataSO", "resourceType": currency, "resourceCount": amount}, indent=1)
    write_json(os.path.join(resources, "Prefabs", "UI", "DailyRewardPanel.json"), daily_panel(texts), indent=1)
    chests = [spawner(f"Chest{i + 1}", c, p, yaw, "RewardChests") for i, (c, p, yaw) in enumerate(TOWER_CHESTS)]
    write_groups([{"name": "RewardChests", "children": chests}], args.root)


if __name__ == "__main__":
    main()
