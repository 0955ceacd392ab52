#!/usr/bin/env python3
"""Writes the main menu scene, data/scenes/MainMenu.json.

The player's character stands on a lit stage in front of stone pillars under the tower's sky;
dragging turns it (MenuViewCharacter). Over it the menu canvas: the title, the play button that
opens the game-mode menu (single play, multiplayer, back), and the map-selection panel on the
right with the tower's card and a card for each level of numbered checkpoints (written by
tools/make_checkpoint_level.py, make_ease_level.py, make_dynamic_level.py and
make_portal_level.py), each showing the player's record of its level (the share of the
checkpoints reached on its picture and Continue beside Play, or its completed mark), and the shop button; the rooms menu's template, which the mode menu opens for multiplayer, and
the shop page's template (tools/make_shop_page.py), which the shop button opens. Every text is a key of the text tables.

The character is the dressable mannequin (data/resources/Prefabs/Mannequin.json, the level
character's body and look slots), dressed in the saved look by the menu's CustomizeCharacterService;
it is turned to face the camera inside the turntable, whose own rotation is what MenuViewCharacter
eases back along the camera's forward. The customize button opens the customization window
(tools/make_customize_window.py), which dresses this character and covers the menu's front page.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_main_menu_scene.py [--data DIR]   (DIR defaults to data)
"""
import argparse
import json
import os

import make_reward_chests
from text_tables import english_texts
from ui_layout import rect, screen_canvas, text_component, text_key, title_bar
from json_files import write_json

WHITE = [1, 1, 1, 1]
TEXTS = {}

ROOMS_MENU = "RoomsSelectionMenu"  # the rooms menu's template (tools/make_rooms_menu.py), on its own canvas
CUSTOMIZE = "CustomizeCharacterPanel"  # the customization window's template, on its own canvas
SHOP_PAGE = "ShopPage"  # the shop page's template (tools/make_shop_page.py), on its own canvas
IDLE_SECONDS_BEFORE_AUTOPLAY = 120  # a player who only looks at the menu for a while stays there
CHARACTER_AT = [-0.2, 0.9, 0]      # the capsule's centre; its feet on the stage
# The map cards: the tower first, then the levels of numbered checkpoints in the order of the
# build's scene list (each level's own tools/make_*_level.py writes its name key).
MAP_CARDS = [("Tower", "GameSceneRozudKrelo", "map_tower", "#7FB2E5FF"),
             ("NextMap", "GameScene", "map_checkpoints", "#9AD18BFF"),
             ("Ease", "GameSceneEase", "map_ease", "#B8E08AFF"),
             ("Dynamic", "GameSceneDynamic", "map_dynamic", "#F2B36BFF"),
             ("Portal", "GameScenePortal", "map_portal", "#B99AF0FF")]
MAPS_PANEL = (340, 580)
CARD_SIZE = (316, 92)
CARD_STEP = 100


def text(name, key, size, r, color=WHITE, style="Bold", align="MiddleCenter"):
    return {"name": name, "components": [
        r,
        text_component(TEXTS[key], size, color, align, style=style),
        text_key(key),
    ]}


def button(name, path, r, color, label_key, label_size, extra=(), interactable=True, children=(), on_click=None):
    b = {"type": "Button", "targetGraphic": path}
    if not interactable:
        b["interactable"] = False
    if on_click:
        b["onClick"] = [on_click]
    return {"name": name, "components": [
        r,
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": color},
        # Before the button: a click that hides the button's page still sounds.
        {"type": "ButtonClickSound"},
        b,
    ] + list(extra), "children": [text("Label", label_key, label_size, rect([0, 0], [1, 1]))] + list(children)}


def world():
    def solid(name, primitive, position, scale, material, rotation=None):
        o = {"name": name, "position": position, "scale": scale, "components": [
            {"type": "MeshFilter", "primitive": primitive},
            {"type": "MeshRenderer", "materials": [material]},
        ]}
        if rotation:
            o["rotation"] = rotation
        return o

    pillars = [solid(f"Pillar{i}", "Cube", [x, h / 2 - 0.2, z], [1.2, h, 1.2], "Materials/Tower/Stone")
               for i, (x, z, h) in enumerate([(-6.5, 9, 7), (-3.5, 12, 10), (4.5, 11, 8.5), (8, 8, 6), (0.5, 18, 16)])]
    ledges = [solid(f"Ledge{i}", "Cube", [x, y, z], [2.4, 0.25, 1.6], "Materials/Tower/Platform")
              for i, (x, y, z) in enumerate([(-5.2, 2.2, 9.2), (3.4, 3.6, 10.6), (-1.6, 5.4, 11.6), (6.7, 1.6, 7.6)])]
    return [
        {"name": "Lighting", "components": [{"type": "SceneLighting", "environment": {
            "ambientLight": [0.42, 0.42, 0.5], "skybox": "Materials/Tower/Sky", "fog": True, "fogMode": "Linear",
            "fogColor": [0.8, 0.82, 0.85], "fogStartDistance": 12, "fogEndDistance": 45}}]},
        {"name": "Sun", "rotation": [40, -35, 0], "components": [
            {"type": "Light", "lightType": "Directional", "color": [1, 0.95, 0.88], "intensity": 1.15}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0.45, 1.15, -5.4], "components": [
            {"type": "Camera", "fieldOfView": 45, "clearFlags": "Skybox"}]},
        solid("Ground", "Cube", [0, -0.7, 6], [40, 1, 30], "Materials/Tower/Ground"),
        solid("Stage", "Cylinder", [CHARACTER_AT[0], -0.1, 0], [2.0, 0.1, 2.0], "Materials/Tower/Platform"),
        solid("StageRim", "Cylinder", [CHARACTER_AT[0], -0.16, 0], [2.3, 0.06, 2.3], "Materials/Tower/Accent"),
    ] + pillars + ledges


def menu_character(data):
    with open(os.path.join(data, "resources/Prefabs/Character.json"), encoding="utf-8") as f:
        prefab = json.load(f)["objects"][0]
    capsule = next(c for c in prefab["components"] if c["type"] == "CapsuleCollider")
    return {"name": "MenuCharacter", "position": CHARACTER_AT, "components": [
        {"type": "CapsuleCollider", "radius": 0.45, "height": capsule["height"], "direction": 1},
        {"type": "MenuViewCharacter", "rotationSpeed": 5, "returnDelay": 3, "camera": "Main Camera",
         "characterCollider": "MenuCharacter"},
        {"type": "CustomizeCharacterService", "characterEquipData": "MenuCharacter/Facing",
         "customizeItemObjectsData": "StaticData/CustomizeCharacterDatabase",
         "defaultSkin": "StaticData/Looks/DefaultSkin"},
    ], "children": [
        # The model looks along its +z; the turntable faces along the camera's forward.
        {"name": "Facing", "template": "Prefabs/Mannequin", "rotation": [0, 180, 0]},
    ]}


def map_card(name, path, scene, title_key, image_color, position):
    """A card of CARD_SIZE: the map's picture on the left with the record's progress along its
    foot, its name and its buttons beside: Play, and Continue (or the completed mark) after it."""
    content = f"{path}/{name}"
    width, height = CARD_SIZE
    picture = height - 16
    buttons_width = width - picture - 24
    slot = ((buttons_width - 8) / 2, 42)  # two buttons side by side, 8 apart
    header = text("Header", title_key, 24, rect([0, 1], [1, 1], (-picture - 24, 36), (picture / 2 + 8, -24)),
                  color="#1E2A44FF")
    # A long name (in Russian) shrinks to the card's width instead of wrapping out of sight.
    header["components"][1].update({"resizeTextForBestFit": True, "resizeTextMinSize": 14, "resizeTextMaxSize": 24})
    return {"name": name, "components": [
        rect([0.5, 1], [0.5, 1], CARD_SIZE, position, pivot=(0.5, 1)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#E9EEF7FF"},
        {"type": "SelectPlayMapItem", "scene": scene, "comingSoonObject": f"{content}/ComingSoon",
         "mapImage": f"{content}/Image", "mapHeader": f"{content}/Header", "playButtonsObject": f"{content}/Buttons",
         "playGameButton": f"{content}/Buttons/NewGame", "continueButton": f"{content}/Buttons/Continue",
         "progressObject": f"{content}/Image/Progress", "progressText": f"{content}/Image/Progress/Text",
         "completedObject": f"{content}/Buttons/Completed"},
    ], "children": [
        {"name": "Image", "components": [
            rect([0, 0], [0, 1], (picture, -16), (8 + picture / 2, 0)),
            {"type": "Image", "color": image_color, "raycastTarget": False},
        ], "children": [
            {"name": "Tower", "components": [rect([0.5, 0], [0.5, 0], (22, 52), (0, 32)),
                                             {"type": "Image", "color": "#8A8579FF", "raycastTarget": False}]},
            {"name": "Top", "components": [rect([0.5, 0], [0.5, 0], (36, 8), (0, 61)),
                                           {"type": "Image", "color": "#E0B64AFF", "raycastTarget": False}]},
            # The share of the checkpoints reached, set by the card from the record ("42%").
            {"name": "Progress", "active": False, "components": [
                rect([0, 0], [1, 0], (0, 24), (0, 12)),
                {"type": "Image", "color": [0.08, 0.1, 0.16, 0.75], "raycastTarget": False},
            ], "children": [
                {"name": "Text", "components": [rect([0, 0], [1, 1]),
                                                text_component("0%", 18, WHITE)]},
            ]},
        ]},
        header,
        text("ComingSoon", "map_coming_soon", 24, rect([0, 0], [1, 1], (-picture - 24, 0), (picture / 2 + 8, 0)),
             color="#5A5F6AFF"),
        {"name": "Buttons", "components": [rect([0, 0], [1, 0], (-picture - 24, 44), (picture / 2 + 8, 30))],
         "children": [
             button("NewGame", f"{content}/Buttons/NewGame", rect([0, 0.5], [0, 0.5], slot, (slot[0] / 2, 0)),
                    "#4CAF50FF", "map_new_game", 22),
             fitted(button("Continue", f"{content}/Buttons/Continue",
                           rect([1, 0.5], [1, 0.5], slot, (-slot[0] / 2, 0)), "#3D7CC9FF", "map_continue", 22),
                    active=False),
             fitted(text("Completed", "map_completed", 20, rect([1, 0.5], [1, 0.5], slot, (-slot[0] / 2, 0)),
                         color="#2E7D32FF"), active=False),
         ]},
    ]}


def fitted(entry, active=True):
    """The entry with its text (its own or its label's) shrunk to fit, as a Russian word needs
    on a half-width button; hidden until its card shows it when not active."""
    holder = entry if any(c["type"] == "Text" for c in entry["components"]) else entry["children"][0]
    label = next(c for c in holder["components"] if c["type"] == "Text")
    # One line: best fit then shrinks the word to the width instead of breaking it.
    label.update({"horizontalOverflow": "Overflow", "resizeTextForBestFit": True, "resizeTextMinSize": 12,
                  "resizeTextMaxSize": label["fontSize"]})
    if not active:
        entry["active"] = False
    return entry


def customize_button(path):
    entry = button("Customize", path, rect([0, 0], [0, 0], (260, 72), (170, 120)), "#8E5BC2FF", "customize_open", 30)
    clicks = next(c for c in entry["components"] if c["type"] == "Button")
    clicks["onClick"] = [{"target": CUSTOMIZE, "component": CUSTOMIZE, "method": "Open"}]
    return entry


def menu_canvas():
    holder = "Canvas/MainMenu/Holder"
    maps = f"{holder}/Maps"
    modes = "Canvas/ModeSelection/Panel"
    frame = f"{modes}/Frame"

    def mode_entry(name, title_key, hint_key, color, x):
        path = f"{frame}/Content/{name}"
        return {"name": name, "components": [
            rect([0.5, 0.5], [0.5, 0.5], (300, 220), (x, 10)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": color},
            {"type": "ButtonClickSound"},
            {"type": "Button", "targetGraphic": path, "interactable": False},
            {"type": "SelectableGameMode", "_holder": f"{path}/Holder"},
        ], "children": [
            {"name": "Holder", "components": [rect([0, 0], [1, 1])], "children": [
                text("Title", title_key, 34, rect([0, 1], [1, 1], (-20, 60), (0, -60))),
                text("Hint", hint_key, 20, rect([0, 0], [1, 1], (-40, -120), (0, -30)), style="Normal"),
            ]},
        ]}

    return {"name": "Canvas", "components": [
        {"type": "RectTransform"}] + screen_canvas(1), "children": [
        {"name": "MainMenu", "components": [
            rect([0, 0], [1, 1]),
            {"type": "MenuManager", "_playButton": f"{holder}/Play", "_holder": holder,
             "_gameModeSelectionMenu": "Canvas/ModeSelection"},
        ], "children": [
            {"name": "Holder", "components": [rect([0, 0], [1, 1])], "children": [
                text("Title", "menu_title", 64, rect([0, 1], [0, 1], (620, 84), (350, -70)), color="#FFFFFFFF"),
                # Testers tap the title to reach the hidden diagnostics menu; players see nothing.
                {"name": "HiddenInformation", "components": [
                    rect([0, 1], [0, 1], (620, 84), (350, -70)), {"type": "Image", "color": [0, 0, 0, 0]},
                    {"type": "HiddenInformation"}]},
                text("Subtitle", "menu_subtitle", 28, rect([0, 1], [0, 1], (620, 40), (350, -130)),
                     color="#FFE9A8FF", style="Normal"),
                text("DragHint", "menu_drag_hint", 20, rect([0, 0], [0, 0], (420, 30), (230, 30)),
                     color=[1, 1, 1, 0.8], style="Normal"),
                button("Shop", f"{holder}/Shop", rect([1, 1], [1, 1], (200, 64), (-130, -50)), "#E0A526FF",
                       "menu_shop", 30, on_click={"target": SHOP_PAGE, "component": "ShopManager", "method": "Open"}),
                button("Play", f"{holder}/Play", rect([0.5, 0], [0.5, 0], (340, 96), (-40, 80)), "#43A047FF",
                       "play_btn", 46, extra=[{"type": "PlayButton", "_playButton": f"{holder}/Play"}]),
                customize_button(f"{holder}/Customize"),
                {"name": "Maps", "components": [
                    rect([1, 0.5], [1, 0.5], MAPS_PANEL, (-200, -30)),
                    {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
                    {"type": "TouchActivity", "timeForNonActivity": IDLE_SECONDS_BEFORE_AUTOPLAY},
                    {"type": "SelectPlayMapPanel", "touchActivity": maps,
                     "selectPlayMapItems": [f"{maps}/{card}" for card, _, _, _ in MAP_CARDS]},
                ], "children": [
                    title_bar([text("Title", "menu_maps_title", 28, rect([0, 0], [1, 1]))], height=60),
                ] + [map_card(card, maps, scene, key, colour, (0, -68 - CARD_STEP * n))
                     for n, (card, scene, key, colour) in enumerate(MAP_CARDS)]},
            ]},
        ]},
        {"name": "ModeSelection", "components": [
            rect([0, 0], [1, 1]),
            {"type": "GameModeSelectionMenu", "_menuPanel": modes, "_singlePlayer": f"{frame}/Content/Single",
             "_multiPlayer": f"{frame}/Content/Multi", "_backButton": f"{frame}/Back",
             "_previousMenu": "Canvas/MainMenu", "_roomsSelection": ROOMS_MENU},
        ], "children": [
            {"name": "Panel", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
                {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.55]}]},
                {"name": "Frame", "components": [
                    rect([0.5, 0.5], [0.5, 0.5], (760, 460)),
                    {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
                ], "children": [
                    title_bar([text("Title", "menu_mode_title", 30, rect([0, 0], [1, 1]))]),
                    {"name": "Content", "components": [rect([0, 0], [1, 1], (-48, -150), (0, 0))], "children": [
                        mode_entry("Single", "menu_single", "menu_single_hint", "#4F7FBFFF", -165),
                        mode_entry("Multi", "menu_multi", "menu_multi_hint", "#8E5BC2FF", 165),
                    ]},
                    button("Back", f"{frame}/Back", rect([0.5, 0], [0.5, 0], (200, 56), (0, 50)), "#D9534FFF",
                           "menu_back", 26, interactable=False),
                ]},
            ]},
        ]},
    ]}


def scene(data):
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "FirstLaunch", "components": [{"type": "FirstLaunchInitialize"}]},
    ] + world() + [menu_character(data), menu_canvas(), {"template": "Prefabs/UI/" + ROOMS_MENU},
                   {"template": "Prefabs/UI/" + CUSTOMIZE, "overrides": {"": {CUSTOMIZE: {
                       "customizeCharacterService": "MenuCharacter", "coveredMenu": "Canvas/MainMenu/Holder"}}}},
                   {"template": "Prefabs/UI/" + SHOP_PAGE}] +
        make_reward_chests.menu_objects()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    args = parser.parse_args()
    TEXTS.update(english_texts(os.path.join(args.data, "resources")))
    write_json(os.path.join(args.data, "scenes", "MainMenu.json"), scene(args.data))


if __name__ == "__main__":
    main()
