#!/usr/bin/env python3
"""Writes the currency counters, data/resources/Prefabs/UI/CoinsView.json and DiamondsView.json,
and the developer scene CurrencyTest (data/scenes/CurrencyTest.json) that shows them beside two
offers priced in each currency.

A counter is a dark pill with one label that shows the amount followed by the currency's
inline sprite ("150 <coin>"); it follows every change of the amount, so any window can place
one (the level's HUD, the shop). An offer is a button with a price component: its label shows
the price beside the currency's icon, and a click buys.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_currency_templates.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os
from ui_layout import rect, screen_canvas
from json_files import write_json

COUNTERS = [("CoinsView", "Coins"), ("DiamondsView", "Diamonds")]
LIGHT = "#E8EEFFFF"


def counter(name, currency):
    """Anchored at its parent's top-left corner; an instance places it with its position."""
    return {"name": name, "components": [
        rect([0, 1], [0, 1], (220, 60), (0, 0), pivot=(0, 1)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#101830D9",
         "raycastTarget": False},
    ], "children": [
        {"name": "Amount", "components": [
            rect([0, 0], [1, 1], (-24, 0)),
            {"type": "Text", "text": "0", "fontSize": 32, "fontStyle": "Bold", "alignment": "MiddleRight",
             "horizontalOverflow": "Overflow", "color": LIGHT, "raycastTarget": False},
            {"type": "ResourceView", "_resourceType": currency, "_text": f"{name}/Amount", "_withSprite": True,
             "_isUpdateOnAwake": True},
        ]},
    ]}


def offer(name, currency, price, y):
    path = f"Canvas/{name}"
    return {"name": name, "components": [
        rect([0.5, 0.5], [0.5, 0.5], (260, 72), (0, y)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#3FA760FF"},
        {"type": "Button", "targetGraphic": path,
         "onClick": [{"target": path, "component": "ResourceBilling", "method": "Buy"}]},
        {"type": "ResourceBilling", "_resourceType": currency, "_price": price},
    ], "children": [
        {"name": "Price", "components": [
            rect([0, 0], [0.62, 1]),
            {"type": "Text", "text": str(price), "fontSize": 34, "fontStyle": "Bold", "alignment": "MiddleRight",
             "color": LIGHT, "raycastTarget": False},
            {"type": "PriceTextSetter", "_resourceBilling": path, "_text": f"{path}/Price"},
        ]},
        {"name": "Icon", "components": [
            rect([0.62, 0.5], [0.62, 0.5], (44, 44), (34, 0)),
            {"type": "Image", "preserveAspect": True, "raycastTarget": False},
            {"type": "ResourceIconView", "resourceType": currency, "image": f"{path}/Icon"},
        ]},
    ]}


def showcase_scene():
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Canvas", "components": [
            {"type": "RectTransform"}] + screen_canvas(1), "children": [
            {"name": "Background", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": "#24406BFF"}]},
            {"template": "Prefabs/UI/CoinsView", "name": "Coins", "overrides": {"": {"RectTransform": {
                "anchoredPosition": [24, -24]}}}},
            {"template": "Prefabs/UI/DiamondsView", "name": "Diamonds", "overrides": {"": {"RectTransform": {
                "anchoredPosition": [264, -24]}}}},
            offer("CoinOffer", "Coins", 30, 50),
            offer("DiamondOffer", "Diamonds", 5, -50),
        ]},
    ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources"))
    out = parser.parse_args().out
    for name, currency in COUNTERS:
        write_json(os.path.join(out, "Prefabs", "UI", name + ".json"), {"objects": [counter(name, currency)]})
    write_json(os.path.join(out, "..", "scenes", "CurrencyTest.json"), showcase_scene())


if __name__ == "__main__":
    main()
