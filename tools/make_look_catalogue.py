#!/usr/bin/python3
"""Writes the character's look catalogue: item meshes, materials, item templates, item data
assets, the default look, the catalogue itself and the item names in both text tables.

Every object item is a few primitives or generated meshes (cones, rings) placed around the
anchor of its slot on the character template (data/resources/Prefabs/Character.json, object
"Slots"). Hair items draw with the character's hair material, so the hair colour reaches them.
Material items are colours for the material slots. A price of 0 is a free item.

    tools/make_look_catalogue.py [data-folder]

The output is deterministic: running the script again rewrites identical files.
"""
import math
import sys
from pathlib import Path

import json_files
import text_tables

DATA = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data"
RES = DATA / "resources"

MESHES = "Meshes/Looks"
MATERIALS = "Materials/Looks"
TEMPLATES = "Prefabs/Looks"
ITEMS = "StaticData/Looks/Items"
HAIR_MATERIAL = "Materials/Character/Hair"


def write_asset(relative, value, compact=False):
    """A resource by its path under the resources folder; compact keeps it on one line."""
    json_files.write_json(RES / (relative + ".json"), value, indent=None if compact else 1,
                          separators=(",", ": ") if compact else None)


# --- meshes: written with both windings, so they look right from either side ---

def write_obj(name, vertices, triangles):
    """vertices: (position, normal) pairs; triangles: index triples, front wound clockwise."""
    lines = [f"# {name}: made by tools/make_look_catalogue.py"]
    for (p, _) in vertices:
        lines.append("v %.4f %.4f %.4f" % p)
    for (_, n) in vertices:
        lines.append("vn %.4f %.4f %.4f" % n)
    for (_, n) in vertices:
        lines.append("vn %.4f %.4f %.4f" % (-n[0], -n[1], -n[2]))
    count = len(vertices)
    for a, b, c in triangles:
        lines.append(f"f {a + 1}//{a + 1} {b + 1}//{b + 1} {c + 1}//{c + 1}")
        lines.append(f"f {a + 1}//{a + 1 + count} {c + 1}//{c + 1 + count} {b + 1}//{b + 1 + count}")
    path = RES / MESHES / (name + ".obj")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def normalized(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / length for c in v)


def make_cone(segments=16):
    """A cone of height 1 and base radius 0.5, base centred on the origin, tip up."""
    vertices, triangles = [], []
    slope = 0.5  # radius over height
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        x, z = math.cos(a), math.sin(a)
        n = normalized((x, slope, z))
        vertices.append(((0.5 * x, 0.0, 0.5 * z), n))
        vertices.append(((0.0, 1.0, 0.0), n))
    for i in range(segments):
        b0, t0, b1 = 2 * i, 2 * i + 1, 2 * i + 2
        triangles.append((b0, t0, b1))
    centre = len(vertices)
    vertices.append(((0.0, 0.0, 0.0), (0.0, -1.0, 0.0)))
    rim = len(vertices)
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        vertices.append(((0.5 * math.cos(a), 0.0, 0.5 * math.sin(a)), (0.0, -1.0, 0.0)))
    for i in range(segments):
        triangles.append((centre, rim + i + 1, rim + i))
    write_obj("Cone", vertices, triangles)


def make_ring(segments=24, sides=8, radius=0.5, tube=0.08):
    """A ring (torus) lying flat, of the given outer radius to the tube's centre."""
    vertices, triangles = [], []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        ca, sa = math.cos(a), math.sin(a)
        for j in range(sides + 1):
            b = 2 * math.pi * j / sides
            cb, sb = math.cos(b), math.sin(b)
            n = (ca * cb, sb, sa * cb)
            p = ((radius + tube * cb) * ca, tube * sb, (radius + tube * cb) * sa)
            vertices.append((p, n))
    row = sides + 1
    for i in range(segments):
        for j in range(sides):
            a, b, c, d = i * row + j, (i + 1) * row + j, (i + 1) * row + j + 1, i * row + j + 1
            triangles.append((a, b, c))
            triangles.append((a, c, d))
    write_obj("Ring", vertices, triangles)


# --- materials ---

def material(name, color, shader="lit"):
    write_asset(f"{MATERIALS}/{name}", {"type": "Material", "shader": shader, "colors": {"_Color": list(color)}},
               compact=True)
    return f"{MATERIALS}/{name}"


# --- templates ---

def part(name, shape, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), mat=None):
    filt = {"type": "MeshFilter"}
    if shape in ("Cube", "Sphere", "Capsule", "Cylinder", "Quad", "Plane"):
        filt["primitive"] = shape
    else:
        filt["mesh"] = f"{MESHES}/{shape}"
    entry = {"name": name, "position": list(position), "scale": list(scale)}
    if rotation != (0, 0, 0):
        entry["rotation"] = list(rotation)
    entry["components"] = [filt, {"type": "MeshRenderer", "materials": [mat]}]
    return entry


def template(name, component, children, conflicts=None):
    comp = dict(component)
    if conflicts:
        comp["conflictItemsData"] = {"removeItems": conflicts}
    write_asset(f"{TEMPLATES}/{name}", {"objects": [{"name": name, "components": [comp], "children": children}]})
    return f"{TEMPLATES}/{name}"


# --- the catalogue ---

KIND_NAMES = {}  # text keys and names, in catalogue order
catalogue_templates = []
catalogue_materials = []
default_look = []


def item_asset(kind, item_id, type_name, english, russian, price=0, extra=None, slot=None):
    label = slot or kind
    asset_name = f"{label}_{'Empty' if item_id < 0 else item_id}"
    key = f"look_{label.lower()}_{'empty' if item_id < 0 else item_id}"
    value = {"type": type_name, "id": item_id, "characterCustomizeItemType": kind, "nameKey": key, "price": price}
    if slot:
        value["accessoryType"] = slot
    value.update(extra or {})
    write_asset(f"{ITEMS}/{asset_name}", value, compact=True)
    KIND_NAMES[key] = (english, russian)
    return f"{ITEMS}/{asset_name}"


def object_item(kind, item_id, english, russian, price, name, children, conflicts=None):
    data = item_asset(kind, item_id, "CustomizeObjectDataSO", english, russian, price,
                      {"removeEars": bool(conflicts and "Hair" in conflicts)})
    catalogue_templates.append(template(name, {"type": "CustomizeItemObject", "itemDataSo": data}, children, conflicts))
    return data


def pair_item(kind, item_id, english, russian, price, name, side):
    """side(x_sign) gives the parts of one side; the left side mirrors the right."""
    data = item_asset(kind, item_id, "CustomizeObjectDataSO", english, russian, price)
    children = [{"name": "Left", "children": side(-1)}, {"name": "Right", "children": side(1)}]
    catalogue_templates.append(
        template(name, {"type": "DoubleCustomizeItemObject", "itemDataSo": data, "leftSideObject": f"{name}/Left",
                        "rightSideObject": f"{name}/Right"}, children))
    return data


def accessory_item(slot, item_id, english, russian, price, name, children):
    data = item_asset("Accessories", item_id, "CustomizeAccessoryObjectDataSO", english, russian, price, slot=slot)
    catalogue_templates.append(template(name, {"type": "CustomizeItemObjectAccessory", "itemDataSo": data}, children))
    return data


def empty_item(kind, type_name, english, russian, slot=None):
    return item_asset(kind, -1, type_name, english, russian, slot=slot)


def colour_item(kind, item_id, english, russian, price, color):
    data = item_asset(kind, item_id, "CustomizeMaterialItemDataSO", english, russian, price, {"color": list(color)})
    catalogue_materials.append(data)
    return data


def build():
    make_cone()
    make_ring()

    red = material("LookRed", (0.85, 0.15, 0.15))
    black = material("LookBlack", (0.08, 0.08, 0.09))
    gold = material("LookGold", (0.95, 0.75, 0.2))
    white = material("LookWhite", (0.95, 0.95, 0.95))
    brown = material("LookLeather", (0.42, 0.25, 0.12))
    green = material("LookGreen", (0.2, 0.7, 0.3))
    blue = material("LookBlue", (0.2, 0.45, 0.9))
    orange = material("LookOrange", (0.95, 0.5, 0.15))
    purple = material("LookPurple", (0.55, 0.25, 0.75))
    glass = material("LookGlassTint", (0.15, 0.2, 0.3))
    feather = material("LookFeather", (0.97, 0.97, 1.0))

    # Hair: parts around the hair anchor (0, 0.8, -0.03), drawn with the hair material.
    default_look.append(object_item("Hair", 0, "Short hair", "Короткая стрижка", 0, "HairShort",
                                    [part("Cap", "Sphere", (0, 0, 0), (0.45, 0.25, 0.45), mat=HAIR_MATERIAL)]))
    object_item("Hair", 1, "Spiky hair", "Ёжик", 0, "HairSpiky",
                [part("Cap", "Sphere", (0, 0, 0), (0.45, 0.24, 0.45), mat=HAIR_MATERIAL)] +
                [part(f"Spike{i}", "Cone", (0.11 * math.cos(a), 0.06, 0.11 * math.sin(a) - 0.02), (0.1, 0.16, 0.1),
                      (math.degrees(math.sin(a)) * 0.5, 0, -math.degrees(math.cos(a)) * 0.5), HAIR_MATERIAL)
                 for i, a in enumerate([k * 2 * math.pi / 6 for k in range(6)])] +
                [part("SpikeTop", "Cone", (0, 0.09, 0), (0.11, 0.16, 0.11), mat=HAIR_MATERIAL)])
    object_item("Hair", 2, "Ponytail", "Хвостик", 150, "HairPonytail",
                [part("Cap", "Sphere", (0, 0, 0), (0.45, 0.25, 0.45), mat=HAIR_MATERIAL),
                 part("Band", "Sphere", (0, -0.04, -0.2), (0.08, 0.08, 0.08), mat=HAIR_MATERIAL),
                 part("Tail", "Capsule", (0, -0.16, -0.25), (0.1, 0.13, 0.1), (15, 0, 0), HAIR_MATERIAL)])
    object_item("Hair", 3, "Mohawk", "Ирокез", 250, "HairMohawk",
                [part("Cap", "Sphere", (0, -0.02, 0), (0.44, 0.2, 0.44), mat=HAIR_MATERIAL),
                 part("Ridge", "Cube", (0, 0.08, -0.02), (0.05, 0.09, 0.36), mat=HAIR_MATERIAL)])

    # Headdress: around the hat anchor (0, 0.9, 0).
    default_look.append(empty_item("Headdress", "CustomizeObjectDataSO", "No headdress", "Без головного убора"))
    object_item("Headdress", 0, "Baseball cap", "Бейсболка", 0, "HeaddressCap",
                [part("Crown", "Sphere", (0, -0.04, 0), (0.46, 0.26, 0.46), mat=red),
                 part("Visor", "Cube", (0, -0.07, 0.22), (0.3, 0.02, 0.16), mat=red)], ["Hair"])
    object_item("Headdress", 1, "Top hat", "Цилиндр", 300, "HeaddressTopHat",
                [part("Brim", "Cylinder", (0, -0.03, 0), (0.5, 0.01, 0.5), mat=black),
                 part("Crown", "Cylinder", (0, 0.13, 0), (0.32, 0.16, 0.32), mat=black),
                 part("Band", "Cylinder", (0, 0.01, 0), (0.33, 0.025, 0.33), mat=red)], ["Hair"])
    object_item("Headdress", 2, "Party hat", "Колпак", 120, "HeaddressPartyHat",
                [part("Cone", "Cone", (0, -0.02, 0), (0.26, 0.36, 0.26), mat=purple),
                 part("Pompom", "Sphere", (0, 0.35, 0), (0.07, 0.07, 0.07), mat=gold)])
    object_item("Headdress", 3, "Crown", "Корона", 500, "HeaddressCrown",
                [part("Ring", "Ring", (0, 0.0, 0), (0.42, 0.6, 0.42), mat=gold)] +
                [part(f"Point{i}", "Cone", (0.2 * math.cos(a), 0.02, 0.2 * math.sin(a)), (0.08, 0.14, 0.08), mat=gold)
                 for i, a in enumerate([k * 2 * math.pi / 5 + math.pi / 2 for k in range(5)])])

    # Material slots.
    for item_id, (en, ru, price, color) in enumerate([
            ("Brown hair", "Каштановые волосы", 0, (0.3, 0.18, 0.08)),
            ("Black hair", "Чёрные волосы", 0, (0.07, 0.06, 0.06)),
            ("Blond hair", "Светлые волосы", 0, (0.93, 0.78, 0.38)),
            ("Red hair", "Рыжие волосы", 100, (0.75, 0.25, 0.08)),
            ("Blue hair", "Синие волосы", 200, (0.2, 0.4, 0.95)),
            ("Pink hair", "Розовые волосы", 200, (0.95, 0.45, 0.7))]):
        data = colour_item("HairColor", item_id, en, ru, price, color)
        if item_id == 0:
            default_look.append(data)
    for item_id, (en, ru, price, color) in enumerate([
            ("Dark eyes", "Тёмные глаза", 0, (0.05, 0.05, 0.08)),
            ("Blue eyes", "Голубые глаза", 0, (0.15, 0.35, 0.85)),
            ("Green eyes", "Зелёные глаза", 0, (0.1, 0.6, 0.25)),
            ("Glowing eyes", "Светящиеся глаза", 250, (1.0, 0.15, 0.1))]):
        data = colour_item("Face", item_id, en, ru, price, color)
        if item_id == 0:
            default_look.append(data)
    for item_id, (en, ru, price, color) in enumerate([
            ("Light skin", "Светлая кожа", 0, (0.96, 0.78, 0.62)),
            ("Tanned skin", "Загорелая кожа", 0, (0.82, 0.6, 0.42)),
            ("Brown skin", "Смуглая кожа", 0, (0.55, 0.36, 0.22)),
            ("Dark skin", "Тёмная кожа", 0, (0.36, 0.22, 0.14)),
            ("Alien green", "Зелёный пришелец", 300, (0.45, 0.8, 0.35))]):
        data = colour_item("SkinColor", item_id, en, ru, price, color)
        if item_id == 0:
            default_look.append(data)
    for item_id, (en, ru, price, color) in enumerate([
            ("Red shirt", "Красная футболка", 0, (0.85, 0.22, 0.2)),
            ("Green shirt", "Зелёная футболка", 0, (0.2, 0.65, 0.3)),
            ("White shirt", "Белая футболка", 0, (0.93, 0.93, 0.93)),
            ("Yellow shirt", "Жёлтая футболка", 100, (0.98, 0.82, 0.2)),
            ("Purple shirt", "Фиолетовая футболка", 150, (0.55, 0.25, 0.75))]):
        data = colour_item("TShirtColor", item_id, en, ru, price, color)
        if item_id == 0:
            default_look.append(data)
    for item_id, (en, ru, price, color) in enumerate([
            ("Blue jeans", "Синие джинсы", 0, (0.2, 0.3, 0.6)),
            ("Black trousers", "Чёрные брюки", 0, (0.1, 0.1, 0.12)),
            ("Khaki trousers", "Брюки хаки", 0, (0.6, 0.55, 0.35)),
            ("White trousers", "Белые брюки", 120, (0.92, 0.92, 0.9))]):
        data = colour_item("PantsColor", item_id, en, ru, price, color)
        if item_id == 0:
            default_look.append(data)

    # Shoes: each side on a foot anchor (the default shoe's centre).
    default_look.append(pair_item("Shoes", 0, "Sneakers", "Кроссовки", 0, "ShoesSneakers", lambda s: [
        part("Upper", "Cube", (0, 0.01, 0), (0.21, 0.1, 0.31), mat=white),
        part("Sole", "Cube", (0, -0.045, 0), (0.22, 0.03, 0.32), mat=red)]))
    pair_item("Shoes", 1, "Boots", "Ботинки", 150, "ShoesBoots", lambda s: [
        part("Foot", "Cube", (0, 0.0, 0.01), (0.22, 0.11, 0.32), mat=brown),
        part("Shaft", "Cube", (0, 0.1, -0.04), (0.2, 0.16, 0.2), mat=brown)])
    pair_item("Shoes", 2, "Flippers", "Ласты", 250, "ShoesFlippers", lambda s: [
        part("Foot", "Cube", (0, -0.01, 0.02), (0.21, 0.09, 0.3), mat=green),
        part("Fin", "Cube", (0, -0.04, 0.24), (0.22, 0.02, 0.3), mat=green)])

    # Hands: each side on a hand anchor.
    default_look.append(empty_item("Hands", "CustomizeObjectDataSO", "Bare hands", "Без перчаток"))
    pair_item("Hands", 0, "Gloves", "Перчатки", 0, "HandsGloves", lambda s: [
        part("Glove", "Sphere", (0, 0, 0), (0.15, 0.15, 0.15), mat=white),
        part("Cuff", "Cylinder", (0, 0.07, 0), (0.14, 0.03, 0.14), mat=white)])
    pair_item("Hands", 1, "Boxing gloves", "Боксёрские перчатки", 200, "HandsBoxing", lambda s: [
        part("Glove", "Sphere", (0, -0.01, 0.01), (0.22, 0.22, 0.22), mat=red),
        part("Cuff", "Cylinder", (0, 0.1, 0), (0.15, 0.05, 0.15), mat=white)])

    # Accessories, each slot with its empty item first.
    accessory_names = {
        "Neck": ("Nothing on the neck", "Ничего на шее"), "Glass": ("No glasses", "Без очков"),
        "Belt": ("No belt", "Без пояса"), "Wrist": ("Nothing on the wrist", "Ничего на запястье"),
        "Ear": ("Nothing on the ears", "Ничего на ушах"), "Spine": ("Nothing on the back", "Ничего на спине"),
        "Tail": ("No tail", "Без хвоста"), "Head": ("Nothing above the head", "Ничего над головой")}
    for slot, (en, ru) in accessory_names.items():
        default_look.append(empty_item("Accessories", "CustomizeAccessoryObjectDataSO", en, ru, slot=slot))

    # Neck anchor (0, 0.47, 0).
    accessory_item("Neck", 0, "Scarf", "Шарф", 0, "NeckScarf",
                   [part("Wrap", "Ring", (0, 0, 0), (0.36, 0.9, 0.36), mat=red),
                    part("End", "Cube", (0.08, -0.1, 0.14), (0.07, 0.16, 0.03), (0, 0, 10), red)])
    accessory_item("Neck", 1, "Gold chain", "Золотая цепь", 300, "NeckChain",
                   [part("Chain", "Ring", (0, -0.04, 0.02), (0.4, 0.3, 0.4), (-20, 0, 0), gold),
                    part("Pendant", "Sphere", (0, -0.12, 0.17), (0.06, 0.06, 0.03), mat=gold)])
    accessory_item("Neck", 2, "Bow tie", "Бабочка", 100, "NeckBowTie",
                   [part("Left", "Cube", (-0.04, -0.03, 0.16), (0.07, 0.06, 0.02), (0, 0, 15), black),
                    part("Right", "Cube", (0.04, -0.03, 0.16), (0.07, 0.06, 0.02), (0, 0, -15), black),
                    part("Knot", "Cube", (0, -0.03, 0.17), (0.03, 0.03, 0.02), mat=black)])
    # Glasses on the face anchor (0, 0.7, 0.2).
    accessory_item("Glass", 0, "Round glasses", "Круглые очки", 0, "GlassRound",
                   [part("LensLeft", "Ring", (-0.08, 0.01, 0.0), (0.12, 0.3, 0.12), (90, 0, 0), black),
                    part("LensRight", "Ring", (0.08, 0.01, 0.0), (0.12, 0.3, 0.12), (90, 0, 0), black),
                    part("Bridge", "Cube", (0, 0.02, 0.0), (0.05, 0.01, 0.01), mat=black)])
    accessory_item("Glass", 1, "Sunglasses", "Солнечные очки", 150, "GlassSun",
                   [part("Lenses", "Cube", (0, 0.01, 0.0), (0.3, 0.06, 0.02), mat=glass),
                    part("ArmLeft", "Cube", (-0.16, 0.02, -0.1), (0.01, 0.02, 0.2), mat=black),
                    part("ArmRight", "Cube", (0.16, 0.02, -0.1), (0.01, 0.02, 0.2), mat=black)])
    # Belt anchor (0, -0.17, 0): the torso's lower edge.
    accessory_item("Belt", 0, "Leather belt", "Кожаный ремень", 0, "BeltLeather",
                   [part("Strap", "Cube", (0, 0, 0), (0.52, 0.06, 0.32), mat=brown),
                    part("Buckle", "Cube", (0, 0, 0.165), (0.08, 0.06, 0.01), mat=gold)])
    accessory_item("Belt", 1, "Champion belt", "Пояс чемпиона", 400, "BeltChampion",
                   [part("Strap", "Cube", (0, 0, 0), (0.53, 0.09, 0.33), mat=black),
                    part("Plate", "Cylinder", (0, 0, 0.17), (0.16, 0.01, 0.12), (90, 0, 0), gold)])
    # Wrist anchor on the left forearm.
    accessory_item("Wrist", 0, "Watch", "Часы", 0, "WristWatch",
                   [part("Strap", "Ring", (0, 0, 0), (0.16, 0.5, 0.16), mat=black),
                    part("Face", "Cylinder", (-0.07, 0, 0), (0.06, 0.01, 0.06), (0, 0, 90), white)])
    accessory_item("Wrist", 1, "Bracelet", "Браслет", 120, "WristBracelet",
                   [part("Band", "Ring", (0, 0, 0), (0.17, 0.6, 0.17), mat=gold)])
    # Ear anchor at the head's centre (0, 0.68, 0).
    accessory_item("Ear", 0, "Earrings", "Серьги", 80, "EarRings",
                   [part("Left", "Sphere", (-0.22, -0.05, 0), (0.04, 0.04, 0.04), mat=gold),
                    part("Right", "Sphere", (0.22, -0.05, 0), (0.04, 0.04, 0.04), mat=gold)])
    accessory_item("Ear", 1, "Headphones", "Наушники", 250, "EarHeadphones",
                   [part("Band", "Ring", (0, 0.02, 0), (0.5, 0.6, 0.5), (0, 0, 90), black),
                    part("Left", "Cylinder", (-0.22, 0, 0), (0.12, 0.03, 0.12), (0, 0, 90), blue),
                    part("Right", "Cylinder", (0.22, 0, 0), (0.12, 0.03, 0.12), (0, 0, 90), blue)])
    # Spine: the back anchor (0, 0.15, -0.16).
    accessory_item("Spine", 0, "Backpack", "Рюкзак", 0, "SpineBackpack",
                   [part("Bag", "Cube", (0, 0, -0.08), (0.34, 0.4, 0.16), mat=orange),
                    part("Pocket", "Cube", (0, -0.08, -0.17), (0.24, 0.14, 0.04), mat=orange)])
    accessory_item("Spine", 1, "Wings", "Крылья", 500, "SpineWings",
                   [part("Left", "Cube", (-0.22, 0.14, -0.12), (0.42, 0.24, 0.02), (0, 35, 20), feather),
                    part("Right", "Cube", (0.22, 0.14, -0.12), (0.42, 0.24, 0.02), (0, -35, -20), feather)])
    accessory_item("Spine", 2, "Cape", "Плащ", 200, "SpineCape",
                   [part("Cloth", "Cube", (0, -0.22, -0.03), (0.5, 0.8, 0.02), (-6, 0, 0), purple)])
    # Tail anchor (0, -0.2, -0.15).
    accessory_item("Tail", 0, "Cat tail", "Кошачий хвост", 0, "TailCat",
                   [part("Tail", "Capsule", (0, 0.11, -0.13), (0.06, 0.17, 0.06), (-50, 0, 0), black)])
    accessory_item("Tail", 1, "Fox tail", "Лисий хвост", 300, "TailFox",
                   [part("Tail", "Capsule", (0, 0.1, -0.17), (0.13, 0.2, 0.13), (-60, 0, 0), orange),
                    part("Tip", "Sphere", (0, 0.2, -0.35), (0.12, 0.12, 0.12), mat=white)])
    # Head: above the head (0, 1.02, 0).
    accessory_item("Head", 0, "Antenna", "Антенна", 0, "HeadAntenna",
                   [part("Rod", "Cylinder", (0, 0, 0), (0.015, 0.1, 0.015), mat=black),
                    part("Ball", "Sphere", (0, 0.11, 0), (0.06, 0.06, 0.06), mat=red)])
    accessory_item("Head", 1, "Halo", "Нимб", 400, "HeadHalo",
                   [part("Ring", "Ring", (0, 0.06, 0), (0.34, 0.5, 0.34), mat=gold)])

    write_asset("StaticData/Looks/DefaultSkin", {"type": "FullCharacterSkinDataSO", "itemsDataSO": default_look})
    write_asset("StaticData/CustomizeCharacterDatabase", {
        "type": "CustomizeCharacterDatabase", "customizeItemObjects": catalogue_templates,
        "customizeMaterialItemDatasSo": catalogue_materials, "defaultSkin": "StaticData/Looks/DefaultSkin"})
    # The item names, replacing every look_ name written before (so a removed item's goes too).
    text_tables.replace_texts(RES, KIND_NAMES, owned=lambda key: key.startswith("look_"))


if __name__ == "__main__":
    build()
