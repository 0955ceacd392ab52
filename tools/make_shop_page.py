#!/usr/bin/env python3
"""Writes the main menu's shop page, data/resources/Prefabs/UI/ShopPage.json, and draws the
backgrounds of its trade buttons (data/resources/UI/Shop/CoinBack, DiamondBack).

The page is its own overlay canvas over the menu, hidden until the menu's shop button opens it
(ShopManager.Open). In a skinned frame: the two currency counters, a row of reward items (an
amount of one currency for a rewarded ad) and a row of trade items (an amount of one currency
for an amount of the other), both from the tables below, and the trade panel that confirms a
trade, with its not-enough panel. Every text is a key of the text tables.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_shop_page.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os

import make_ui_skin as skin
from text_tables import english_texts
from ui_layout import image, rect, screen_canvas, text_key
from json_files import write_json

WHITE = [1, 1, 1, 1]
GOLD = "#FFC83DFF"
DARK = "#101830D9"
ROOT = "ShopPage"
PAGE = f"{ROOT}/Page"
FRAME = f"{PAGE}/Frame"
TRADE = f"{PAGE}/Trade"

# name, currency, amount paid after a watched rewarded ad
REWARDS = [("CoinsSmall", "Coins", 100), ("CoinsBig", "Coins", 250), ("Diamonds", "Diamonds", 5)]
# name, paying currency, amount paid, bought currency, amount bought
TRADES = [("CoinsToDiamonds", "Coins", 500, "Diamonds", 5), ("CoinsToManyDiamonds", "Coins", 1000, "Diamonds", 12),
          ("DiamondsToCoins", "Diamonds", 10, "Coins", 800)]
BACKS = {"Coins": "UI/Shop/CoinBack", "Diamonds": "UI/Shop/DiamondBack"}
ICONS = {"Coins": "ResourceIcons/Coins", "Diamonds": "ResourceIcons/Diamonds"}
TEXTS = {}


def text(key, size, color=WHITE, align="MiddleCenter", localized=True):
    parts = [{"type": "Text", "text": TEXTS[key] if localized else key, "fontSize": size, "fontStyle": "Bold",
              "alignment": align, "horizontalOverflow": "Overflow", "color": color, "raycastTarget": False}]
    if localized:
        parts.append(text_key(key))
    return parts


def button(name, path, r, color, label_key, size=24):
    return {"name": name, "components": [
        r,
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": color},
        {"type": "ButtonClickSound"},
        {"type": "Button", "targetGraphic": path},
    ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1])] + text(label_key, size)}]}


def icon(name, path, currency, r):
    return {"name": name, "components": [
        r, image(preserveAspect=True),
        {"type": "ResourceIconView", "resourceType": currency, "image": path},
    ]}


def currency_side(name, path, currency, amount, x):
    """A currency's amount on its coloured background: one side of a trade."""
    return {"name": name, "components": [
        rect([0.5, 0.5], [0.5, 0.5], (120, 96), (x, 0)),
        image(BACKS[currency], imageType="Sliced"),
    ], "children": [
        {"name": "Icon", "components": [rect([0.5, 1], [0.5, 1], (48, 48), (0, -30)),
                                        image(ICONS[currency], preserveAspect=True)]},
        {"name": "Count", "components": [rect([0, 0], [1, 0], (0, 34), (0, 22))] +
            text(str(amount), 26, localized=False)},
    ]}


def arrow(x):
    return {"name": "Arrow", "components": [rect([0.5, 0.5], [0.5, 0.5], (40, 40), (x, 0)),
                                            image("UI/Skin/IconArrow", GOLD)]}


def reward_item(name, currency, amount, x):
    path = f"{FRAME}/Content/Rewards/{name}"
    return {"name": name, "components": [
        rect([0.5, 1], [0.5, 1], (240, 170), (x, -40), pivot=(0.5, 1)),
        image("UI/Skin/Button", DARK, imageType="Sliced"),
        {"type": "ShopItemRewardResource", "button": f"{path}/Watch", "resourceIconView": f"{path}/Icon",
         "resourceCountText": f"{path}/Count", "resourceType": currency, "resourceCount": amount},
    ], "children": [
        icon("Icon", f"{path}/Icon", currency, rect([0.5, 1], [0.5, 1], (56, 56), (-44, -40))),
        {"name": "Count", "components": [rect([0.5, 1], [0.5, 1], (90, 56), (30, -40))] +
            text(str(amount), 32, GOLD, "MiddleLeft", localized=False)},
        button("Watch", f"{path}/Watch", rect([0.5, 0], [0.5, 0], (190, 56), (0, 40)), "#43A047FF", "shop_watch"),
    ]}


def trade_item(name, paid_currency, paid, bought_currency, bought, x):
    path = f"{FRAME}/Content/Trades/{name}"
    return {"name": name, "components": [
        rect([0.5, 1], [0.5, 1], (240, 170), (x, -40), pivot=(0.5, 1)),
        image("UI/Skin/Button", DARK, imageType="Sliced"),
        {"type": "ShopItemTradeResources", "button": f"{path}/Trade",
         "tradeResourcesInfo": {"fromResources": paid_currency, "fromCount": paid, "toResources": bought_currency,
                                "toCount": bought},
         "textCountFrom": f"{path}/From/Count", "textCountTo": f"{path}/To/Count"},
    ], "children": [
        {"name": "From", "components": [rect([0.5, 1], [0.5, 1], (96, 56), (-70, -40))], "children": [
            {"name": "Icon", "components": [rect([0, 0.5], [0, 0.5], (34, 34), (17, 0)),
                                            image(ICONS[paid_currency], preserveAspect=True)]},
            {"name": "Count", "components": [rect([0, 0], [1, 1], (-38, 0), (19, 0))] +
                text(str(paid), 22, GOLD, "MiddleLeft", localized=False)},
        ]},
        {"name": "Arrow", "components": [rect([0.5, 1], [0.5, 1], (24, 24), (-10, -40)),
                                         image("UI/Skin/IconArrow", WHITE)]},
        {"name": "To", "components": [rect([0.5, 1], [0.5, 1], (96, 56), (70, -40))], "children": [
            {"name": "Icon", "components": [rect([0, 0.5], [0, 0.5], (34, 34), (17, 0)),
                                            image(ICONS[bought_currency], preserveAspect=True)]},
            {"name": "Count", "components": [rect([0, 0], [1, 1], (-38, 0), (19, 0))] +
                text(str(bought), 22, GOLD, "MiddleLeft", localized=False)},
        ]},
        button("Trade", f"{path}/Trade", rect([0.5, 0], [0.5, 0], (190, 56), (0, 40)), "#4F7FBFFF", "shop_trade"),
    ]}


def row(name, title_key, y, items):
    return {"name": name, "components": [rect([0, 1], [1, 1], (0, 220), (0, y), pivot=(0.5, 1))], "children": [
        {"name": "Heading", "components": [rect([0, 1], [1, 1], (0, 32), pivot=(0.5, 1))] +
            text(title_key, 24, "#9FB6E8FF", "MiddleLeft")},
    ] + items}


def trade_panel():
    box = f"{TRADE}/Box"
    first, second = TRADES[0][1], TRADES[0][3]
    return {"name": "Trade", "active": False, "components": [
        rect([0, 0], [1, 1]),
        {"type": "TradeResourcesPanel", "apply": f"{box}/Apply", "cancel": f"{box}/Cancel",
         "notHaveResourcesPanel": f"{TRADE}/NotEnough", "notHaveResourcesButton": f"{TRADE}/NotEnough/Box/Ok",
         "leftButtonBack": f"{box}/Left", "leftButtonIcon": f"{box}/Left/Icon",
         "rightButtonBack": f"{box}/Right", "rightButtonIcon": f"{box}/Right/Icon",
         "coinBack": BACKS["Coins"], "coinIcon": ICONS["Coins"], "diamondBack": BACKS["Diamonds"],
         "diamondIcon": ICONS["Diamonds"], "textCountFrom": f"{box}/Left/Count", "textCountTo": f"{box}/Right/Count"},
    ], "children": [
        {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.6]}]},
        {"name": "Box", "components": [
            rect([0.5, 0.5], [0.5, 0.5], (520, 340)),
            {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
        ], "children": [
            {"name": "Title", "components": [rect([0, 1], [1, 1], (0, 56), (0, -14), pivot=(0.5, 1))] +
                text("shop_trade_title", 28)},
            currency_side("Left", f"{box}/Left", first, TRADES[0][2], -110),
            arrow(0),
            currency_side("Right", f"{box}/Right", second, TRADES[0][4], 110),
            button("Apply", f"{box}/Apply", rect([0.5, 0], [0.5, 0], (200, 58), (-110, 50)), "#43A047FF", "shop_apply"),
            button("Cancel", f"{box}/Cancel", rect([0.5, 0], [0.5, 0], (200, 58), (110, 50)), "#D9534FFF",
                   "shop_cancel"),
        ]},
        {"name": "NotEnough", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
            {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.5]}]},
            {"name": "Box", "components": [
                rect([0.5, 0.5], [0.5, 0.5], (460, 220)),
                {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
            ], "children": [
                {"name": "Warning", "components": [rect([0.5, 1], [0.5, 1], (56, 56), (0, -50)),
                                                   image("UI/Skin/IconWarning", preserveAspect=True)]},
                {"name": "Text", "components": [rect([0, 0.5], [1, 0.5], (-40, 44), (0, 4))] +
                    text("shop_not_enough", 26)},
                button("Ok", f"{TRADE}/NotEnough/Box/Ok", rect([0.5, 0], [0.5, 0], (180, 56), (0, 46)), "#4F7FBFFF",
                       "shop_ok"),
            ]},
        ]},
    ]}


def page():
    content = f"{FRAME}/Content"
    rewards = [reward_item(name, currency, amount, (i - 1) * 260) for i, (name, currency, amount) in enumerate(REWARDS)]
    trades = [trade_item(*t, x=(i - 1) * 260) for i, t in enumerate(TRADES)]
    return {"name": ROOT, "components": [
        rect([0, 0], [1, 1])] + screen_canvas(20) + [
        {"type": "ShopManager", "shopItemTradeResourcesPanel": TRADE, "_page": PAGE, "_closeButton": f"{FRAME}/Close",
         "shopItemTradeResources": [f"{content}/Trades/{t[0]}" for t in TRADES]},
    ], "children": [
        {"name": "Page", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
            {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.6]}]},
            {"name": "Frame", "components": [
                rect([0.5, 0.5], [0.5, 0.5], (880, 600)),
                {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
            ], "children": [
                {"name": "TitleBar", "components": [
                    rect([0, 1], [1, 1], (-6, 64), (0, -2), pivot=(0.5, 1)),
                    image("UI/Skin/PanelTitle", imageType="Sliced"),
                ], "children": [{"name": "Title", "components": [rect([0, 0], [1, 1], (-150, 0))] +
                                 text("shop_title", 28)}]},
                {"name": "Close", "components": [
                    rect([1, 1], [1, 1], (48, 48), (-36, -34)),
                    {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#D9534FFF"},
                    {"type": "ButtonClickSound"},
                    {"type": "Button", "targetGraphic": f"{FRAME}/Close"},
                ], "children": [{"name": "Icon", "components": [rect([0, 0], [1, 1], (-18, -18)),
                                                                image("UI/Skin/IconClose")]}]},
                {"template": "Prefabs/UI/CoinsView", "name": "Coins",
                 "overrides": {"": {"RectTransform": {"anchoredPosition": [24, -80]}}}},
                {"template": "Prefabs/UI/DiamondsView", "name": "Diamonds",
                 "overrides": {"": {"RectTransform": {"anchoredPosition": [264, -80]}}}},
                {"name": "Content", "components": [rect([0, 0], [1, 1], (-48, -160), (0, -60))], "children": [
                    row("Rewards", "shop_rewards", 0, rewards),
                    row("Trades", "shop_trades", -220, trades),
                ]},
            ]},
            trade_panel(),
        ]},
    ]}


def make_art(out):
    def back(colour):
        s, r = 64, 16
        base = skin.hexc(colour)
        return [
            (lambda x, y: skin.rounded_box(x, y, 1, 1, s - 1, s - 1, r), skin.solid(skin.lerp(base, (1, 1, 1, 1), 0.5))),
            (lambda x, y: skin.rounded_box(x, y, 4, 4, s - 4, s - 4, r - 3),
             skin.vertical(skin.lerp(base, (1, 1, 1, 1), 0.15), skin.lerp(base, (0, 0, 0, 1), 0.3), s)),
        ]
    folder = os.path.join("UI", "Shop")
    skin.save(out, "CoinBack", (64, 64), back("#C98A1B"), border=(20, 20, 20, 20), folder=folder)
    skin.save(out, "DiamondBack", (64, 64), back("#2F6FC9"), border=(20, 20, 20, 20), folder=folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    args = parser.parse_args()
    TEXTS.update(english_texts(args.out))
    make_art(args.out)
    write_json(os.path.join(args.out, "Prefabs", "UI", ROOT + ".json"), {"objects": [page()]})


if __name__ == "__main__":
    main()
