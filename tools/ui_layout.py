"""The small builders of UI objects that the generators of windows, menus and HUDs share."""

# Every screen-space canvas scales from this size, halfway between matching width and height,
# so one layout fits phones and tablets alike.
REFERENCE_RESOLUTION = [1280, 720]


def screen_canvas(order):
    """The components that make an object a screen-space canvas drawn at `order`."""
    return [
        {"type": "Canvas", "sortingOrder": order},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
         "referenceResolution": list(REFERENCE_RESOLUTION), "matchWidthOrHeight": 0.5},
        {"type": "GraphicRaycaster"},
    ]


def rect(anchor_min, anchor_max, size=(0, 0), position=(0, 0), pivot=None, keep_zero=False):
    """A RectTransform. Its anchored position is left out at the anchor itself, the loader's
    default, unless keep_zero asks for it (a layout that names every position)."""
    made = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": list(size)}
    if keep_zero or tuple(position) != (0, 0):
        made["anchoredPosition"] = list(position)
    if pivot is not None:
        made["pivot"] = list(pivot)
    return made


def image(sprite=None, color=None, **extra):
    """An Image that lets clicks through, as pictures under a button's label are."""
    made = {"type": "Image", "raycastTarget": False}
    if sprite:
        made["sprite"] = sprite
    if color:
        made["color"] = color
    made.update(extra)
    return made


def text_component(shown, size, color, align="MiddleCenter", style="Bold", **extra):
    """A Text that lets clicks through to what lies under it; `extra` fields follow the usual ones."""
    return {"type": "Text", "text": shown, "fontSize": size, "fontStyle": style, "alignment": align, "color": color,
            "raycastTarget": False, **extra}


def text_key(key):
    """The component that swaps its object's text for the key's text in the player's language."""
    return {"type": "LanguageTextKey", "text_key": key}


def title_bar(children, height=64):
    """The title strip along the top of a skinned frame; `children` are its title (and any button on it)."""
    return {"name": "TitleBar", "components": [
        rect([0, 1], [1, 1], (-6, height), (0, -2), pivot=(0.5, 1)),
        {"type": "Image", "sprite": "UI/Skin/PanelTitle", "imageType": "Sliced", "raycastTarget": False},
    ], "children": children}
