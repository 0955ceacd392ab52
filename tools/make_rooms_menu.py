#!/usr/bin/env python3
"""Writes the main menu's rooms menu, data/resources/Prefabs/UI/RoomsSelectionMenu.json (one root
object the main menu scene places; its RoomsSelectionMenuConstructor holds every widget), and
the padlock icon of locked rooms, data/resources/UI/Skin/IconLock.png.

The menu has its own overlay canvas above the main menu's: the room list (search, rows made
from an inactive row template, random join, create), the creation form (name, player limit
picker, private toggle, password), the password prompt of a locked room and the connection
fade. Panels, buttons, fields and icons use the UI skin of tools/make_ui_skin.py; every text is
keyed into the text tables, and its authored text is the English table's.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_rooms_menu.py [--out DIR]   (DIR defaults to data/resources)
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ui_skin as skin  # noqa: E402  (the skin's drawing helpers)
from ui_layout import rect, screen_canvas, text_component, text_key, title_bar
from json_files import write_json
from text_tables import english_texts

ROOT = "RoomsSelectionMenu"
MENU = f"{ROOT}/Menu"
LIST = f"{MENU}/RoomsList"
ROWS = f"{LIST}/Scroll/Viewport/Content"
FORM = f"{MENU}/Creation"
PROMPT = f"{MENU}/PasswordWindow"
PLAYER_LIMITS = [2, 3, 4, 5, 6, 8]

WHITE = [1, 1, 1, 1]
TYPED_TEXT = "#FFFFFFFF"
HINT_TEXT = "#8A96B0FF"
ERROR_TEXT = "#FF7A70FF"
BLUE = "#4F7FBFFF"
GREEN = "#4FA36AFF"
RED = "#D9534FFF"
GREY = "#5A6780FF"

TEXTS = {}


def centred(size, position=(0, 0)):
    return rect([0.5, 0.5], [0.5, 0.5], size, position)


def text(key, size, alignment="MiddleCenter", color=WHITE, bold=True):
    """A keyed text filling its object."""
    t = {"type": "Text", "text": TEXTS[key], "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    return [t, text_key(key)]


def caption(name, key, size, position, box=(260, 36), alignment="MiddleLeft"):
    return {"name": name, "components": [centred(box, position)] + text(key, size, alignment)}


def button(name, path, key, size, position, color=BLUE, font=24, icon=None):
    children = []
    if key:
        children.append({"name": "Label", "components": [rect([0, 0], [1, 1])] + text(key, font)})
    if icon:
        children.append({"name": "Icon", "components": [
            rect([0, 0], [1, 1], (-16, -16)),
            {"type": "Image", "sprite": f"UI/Skin/{icon}", "raycastTarget": False},
        ]})
    return {"name": name, "components": [
        centred(size, position),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": color},
        {"type": "Button", "targetGraphic": f"{path}/{name}"},
    ], "children": children}


def field(name, path, hint_key, size, position, content="Standard", limit=24, active=True):
    own = f"{path}/{name}"
    entry = {"name": name, "components": [
        centred(size, position),
        {"type": "Image", "sprite": "UI/Skin/InputField", "imageType": "Sliced"},
        {"type": "InputField", "contentType": content, "characterLimit": limit,
         "textComponent": f"{own}/Text", "placeholder": f"{own}/Hint", "targetGraphic": own},
    ], "children": [
        {"name": "Text", "components": [
            rect([0, 0], [1, 1], (-28, 0)),
            {"type": "Text", "fontSize": 24, "alignment": "MiddleLeft", "color": TYPED_TEXT, "raycastTarget": False},
        ]},
        {"name": "Hint", "components": [rect([0, 0], [1, 1], (-28, 0))] +
         text(hint_key, 24, "MiddleLeft", HINT_TEXT, bold=False)},
    ]}
    if not active:
        entry["active"] = False
    return entry


def error_label(name, position, width):
    """Filled by the form's checks; hidden until a check fails."""
    return {"name": name, "active": False, "components": [
        centred((width, 28), position),
        {"type": "Text", "text": "", "fontSize": 18, "alignment": "MiddleLeft", "color": ERROR_TEXT,
         "raycastTarget": False},
    ]}


def frame(name, size, title_key, children, active=False):
    entry = {"name": name, "components": [
        centred(size),
        {"type": "Image", "sprite": "UI/Skin/Panel", "imageType": "Sliced"},
    ], "children": [
        title_bar([
            {"name": "Title", "components": [rect([0, 0], [1, 1], (-150, 0))] + text(title_key, 28)},
        ]),
    ] + children}
    if not active:
        entry["active"] = False
    return entry


def row_template():
    own = f"{ROWS}/RoomItem"
    return {"name": "RoomItem", "active": False, "components": [
        rect([0, 1], [1, 1], (0, 60), pivot=(0.5, 1)),
        {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": "#2A3550FF"},
        {"type": "LayoutElement", "minHeight": 60, "preferredHeight": 60},
        {"type": "RoomItem", "joinButton": f"{own}/Join", "nameLabel": f"{own}/Name",
         "playersLabel": f"{own}/Players", "lockMark": f"{own}/Lock"},
    ], "children": [
        {"name": "Name", "components": [
            rect([0, 0], [1, 1], (-360, 0), (-150, 0)),
            text_component("Room", 24, WHITE, "MiddleLeft"),
        ]},
        {"name": "Lock", "components": [
            rect([1, 0.5], [1, 0.5], (36, 36), (-300, 0)),
            {"type": "Image", "sprite": "UI/Skin/IconLock", "color": "#FFC940FF", "raycastTarget": False},
        ]},
        {"name": "Players", "components": [
            rect([1, 0.5], [1, 0.5], (100, 40), (-215, 0)),
            {"type": "Text", "text": "0/0", "fontSize": 24, "alignment": "MiddleCenter", "color": WHITE,
             "raycastTarget": False},
        ]},
        {"name": "Join", "components": [
            rect([1, 0.5], [1, 0.5], (130, 46), (-80, 0)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": GREEN},
            {"type": "Button", "targetGraphic": f"{own}/Join"},
        ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1])] + text("rooms_join", 22)}]},
    ]}


def rooms_list():
    scroll = f"{LIST}/Scroll"
    return frame("RoomsList", (960, 600), "rooms_title", [
        field("Search", LIST, "rooms_search_hint", (540, 56), (-180, 190), limit=24),
        button("SearchButton", LIST, "rooms_search", (170, 56), (190, 190)),
        {"name": "Refresh", "components": [
            centred((160, 56), (370, 190)),
            {"type": "Image", "sprite": "UI/Skin/Button", "imageType": "Sliced", "color": GREY},
            {"type": "Button", "targetGraphic": f"{LIST}/Refresh"},
            {"type": "RoomListUpdateButton", "button": f"{LIST}/Refresh"},
        ], "children": [{"name": "Label", "components": [rect([0, 0], [1, 1])] + text("rooms_refresh", 22)}]},
        {"name": "Scroll", "components": [
            centred((900, 330), (0, -10)),
            {"type": "Image", "color": [0.03, 0.05, 0.1, 0.55]},
            {"type": "ScrollRect", "content": ROWS, "viewport": f"{scroll}/Viewport", "horizontal": False,
             "vertical": True, "movementType": "Clamped"},
        ], "children": [
            {"name": "Viewport", "components": [
                rect([0, 0], [1, 1], (-16, -16)),
                {"type": "RectMask2D"},
            ], "children": [
                {"name": "Content", "components": [
                    rect([0, 1], [1, 1], (0, 0), pivot=(0.5, 1)),
                    {"type": "VerticalLayoutGroup", "spacing": 8, "childForceExpandWidth": True,
                     "childForceExpandHeight": False, "childControlWidth": True, "childControlHeight": True},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                ], "children": [row_template()]},
            ]},
        ]},
        button("RandomRoom", LIST, "rooms_random", (300, 64), (-170, -238), GREY),
        button("CreateRoom", LIST, "rooms_create_room", (300, 64), (170, -238), GREEN),
    ])


def creation_form():
    players = f"{FORM}/Players"
    toggle = f"{FORM}/Private"
    return frame("Creation", (700, 600), "rooms_create_title", [
        caption("NameCaption", "rooms_name_caption", 22, (-150, 200)),
        field("RoomName", FORM, "rooms_name_hint", (560, 56), (0, 160), limit=24),
        error_label("WrongName", (0, 118), 560),
        caption("PlayersCaption", "rooms_players_caption", 22, (-150, 78)),
        {"name": "Players", "components": [
            centred((260, 56), (150, 78)),
            {"type": "ArrowsField", "_values": PLAYER_LIMITS, "valueLabel": f"{players}/Value",
             "nextButton": f"{players}/Next", "previousButton": f"{players}/Previous"},
        ], "children": [
            button("Previous", players, None, (56, 56), (-100, 0), BLUE, icon="IconArrowBack"),
            {"name": "Value", "components": [
                centred((120, 56)),
                {"type": "Text", "text": str(PLAYER_LIMITS[0]), "fontSize": 30, "fontStyle": "Bold",
                 "alignment": "MiddleCenter", "color": WHITE, "raycastTarget": False},
            ]},
            button("Next", players, None, (56, 56), (100, 0), BLUE, icon="IconArrow"),
        ]},
        {"name": "Private", "components": [
            centred((560, 48), (0, 16)),
            {"type": "Image", "color": [1, 1, 1, 0]},  # the whole row takes the press
            {"type": "Toggle", "isOn": False, "graphic": f"{toggle}/Box/Check", "targetGraphic": f"{toggle}/Box"},
        ], "children": [
            {"name": "Box", "components": [
                rect([0, 0.5], [0, 0.5], (44, 44), (22, 0)),
                {"type": "Image", "sprite": "UI/Skin/Toggle", "imageType": "Sliced"},
            ], "children": [
                {"name": "Check", "components": [
                    rect([0, 0], [1, 1], (-10, -10)),
                    {"type": "Image", "sprite": "UI/Skin/IconCheck", "color": "#6FD08CFF", "raycastTarget": False},
                ]},
            ]},
            {"name": "Label", "components": [rect([0, 0], [1, 1], (-64, 0), (32, 0))] +
             text("rooms_private", 22, "MiddleLeft")},
        ]},
        field("Password", FORM, "rooms_password_hint", (560, 56), (0, -46), content="Password", limit=24,
              active=False),
        error_label("WrongPassword", (0, -88), 560),
        button("Cancel", FORM, "rooms_cancel", (240, 64), (-140, -228), GREY),
        button("Create", FORM, "rooms_create", (240, 64), (140, -228), GREEN),
    ])


def password_window():
    panel = f"{PROMPT}/Panel"
    box = f"{panel}/Frame"
    return {"name": "PasswordWindow", "components": [
        rect([0, 0], [1, 1]),
        {"type": "RoomPasswordWindow", "panel": panel, "applyButton": f"{box}/Apply",
         "closeButton": f"{box}/Close", "passwordField": f"{box}/Password",
         "wrongPasswordMessage": f"{box}/Wrong"},
    ], "children": [
        {"name": "Panel", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
            {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.6]}]},
            frame("Frame", (560, 320), "rooms_password_title", [
                button("Close", box, None, (48, 48), (244, 126), RED, icon="IconClose"),
                field("Password", box, "rooms_password_hint", (460, 56), (0, 30), content="Password", limit=24),
                error_label("Wrong", (0, -14), 460),
                button("Apply", box, "rooms_join", (220, 60), (0, -96), GREEN),
            ], active=True),
        ]},
    ]}


def connection_fade():
    return {"name": "ConnectionFade", "components": [
        rect([0, 0], [1, 1]),
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        {"type": "Image", "color": [0.02, 0.03, 0.08, 0.85]},
    ], "children": [
        {"name": "Message", "components": [
            centred((900, 80)),
            {"type": "Text", "text": TEXTS["rooms_wait"] + TEXTS["rooms_connection"], "fontSize": 36,
             "fontStyle": "Bold", "alignment": "MiddleCenter", "color": WHITE, "raycastTarget": False},
        ]},
    ]}


def menu():
    constructor = {
        "type": "RoomsSelectionMenuConstructor",
        "menuHolder": MENU, "roomsListPanel": LIST, "searchField": f"{LIST}/Search",
        "randomRoomButton": f"{LIST}/RandomRoom", "createRoomButton": f"{LIST}/CreateRoom",
        "searchButton": f"{LIST}/SearchButton", "backButton": f"{MENU}/Back",
        "roomsScroller": f"{LIST}/Scroll", "roomsHolder": ROWS, "roomItemTemplate": f"{ROWS}/RoomItem",
        "creationPanel": FORM, "roomNameField": f"{FORM}/RoomName", "passwordField": f"{FORM}/Password",
        "playersLimit": f"{FORM}/Players", "createButton": f"{FORM}/Create", "cancelButton": f"{FORM}/Cancel",
        "privateToggle": f"{FORM}/Private", "wrongNameLabel": f"{FORM}/WrongName",
        "wrongPasswordLabel": f"{FORM}/WrongPassword", "passwordWindow": PROMPT,
        "connectionFade": f"{ROOT}/ConnectionFade", "connectionMessage": f"{ROOT}/ConnectionFade/Message",
    }
    return {"objects": [{"name": ROOT, "components": [
        rect([0, 0], [1, 1])] + screen_canvas(20) + [
        constructor,
    ], "children": [
        {"name": "Menu", "active": False, "components": [rect([0, 0], [1, 1])], "children": [
            {"name": "Dim", "components": [rect([0, 0], [1, 1]), {"type": "Image", "color": [0.02, 0.03, 0.08, 0.55]}]},
            # Back serves the list (leave the menu) and the form (back to the list).
            button("Back", MENU, None, (64, 56), (-560, 300), GREY, icon="IconArrowBack"),
            rooms_list(),
            creation_form(),
            password_window(),
        ]},
        connection_fade(),
    ]}]}


def make_icons(out):
    s = 64
    white = skin.solid(skin.hexc("#FFFFFF"))
    # A padlock: a shackle ring over a rounded body with a key hole cut out.
    skin.save(out, "IconLock", (s, s), [
        (lambda x, y: max(abs(skin.circle(x, y, 32, 26, 13)) - 4, y - 30), white),
        (lambda x, y: skin.rounded_box(x, y, 12, 28, 52, 58, 6), white),
        (lambda x, y: min(skin.circle(x, y, 32, 40, 4.5), skin.segment(x, y, 32, 40, 32, 50, 2.5)),
         skin.solid((0.11, 0.15, 0.25, 1.0))),
    ])
    # The arrow of tools/make_ui_skin.py, pointing the other way.
    skin.save(out, "IconArrowBack", (s, s), [
        (lambda x, y: min(skin.segment(x, y, 50, 32, 16, 32, 5), skin.segment(x, y, 30, 18, 16, 32, 5),
                          skin.segment(x, y, 30, 46, 16, 32, 5)), white),
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "resources"))
    args = parser.parse_args()
    TEXTS.update(english_texts(args.out))
    path = os.path.join(args.out, "Prefabs", "UI", f"{ROOT}.json")
    write_json(path, menu())
    make_icons(args.out)


if __name__ == "__main__":
    main()
