#!/usr/bin/env python3
"""Writes the tower's props and stages into data/scenes/GameSceneRozudKrelo.json: one line for
the group "LevelProps" and one for "Stages", replaced in place when they exist, so the rest of
the hand-kept scene stays as it is. Also writes the props' materials, the blob-shadow texture
and the sky's cloud panorama (the sky material turns it by its "_Rotation").

LevelProps: coins along the floors from the ground to the summit and a diamond on the turning
platform, each spinning over a blob shadow; two dressed mannequins by the spawn that dance
while the player is near, one waving a pennant that follows its hand; the slow turn of the
sky; the spawn markers; the crates by the tower kept as one bake group.

Stages: the tower's bands of floors, bottom first, each a trigger volume with the brainrot
spawners standing in it. A drop of two stages or more spawns the brainrots of the stages in
between again. A new band of floors gets a stage by adding an entry to STAGES.

    tools/make_tower_props.py

The output is deterministic: running the script again rewrites identical files."""
import math
import random
import struct
import zlib

from tower_scene import NO_RAYS_LAYER, ROOT, box, colour_material, localize, write_groups, write_json

RES = ROOT / "data/resources"
MAT = "Materials/Props/"
COIN_SOUND = "Sounds/NonLanguage/CollectedCoin"
SHADOW = MAT + "BlobShadow"

# Floating pickups (world positions), about a metre over the floor under them, clear of the
# gravity zones, the save points and the brainrots.
COINS = [
    ("Coin0", [1.2, 0.8, -0.8]),      # the ground, on the way to the second platform
    ("Coin1", [2.4, 0.8, 0.4]),
    ("Coin2", [3.4, 0.8, 1.8]),
    ("Coin3", [5.4, 3.6, 4.2]),       # Platform2
    ("Coin4", [3.6, 6.8, 13.4]),      # Platform4
    ("Coin5", [0.9, 8.4, 15.4]),      # Platform5
    ("Coin6", [-5.5, 10.0, 13.4]),    # Platform6
    ("Coin7", [1.0, 19.6, 15.8]),     # the summit
]
DIAMONDS = [("Diamond0", [0.0, 14.8, 1.5])]  # over the turning platform

# Stages, bottom first: (name, lowest y, highest y, brainrot spawners in the band). Every
# volume spans the whole ground; the bands meet without overlapping.
STAGES = [
    ("Stage0", -1.0, 7.0, ["SpawnerBonko", "SpawnerCapuccio", "SpawnerFrigolino"]),  # ground to Platform4
    ("Stage1", 7.0, 13.4, ["SpawnerSpaghetto", "SpawnerGattone"]),                   # Platform5 to Platform8
    ("Stage2", 13.4, 21.0, ["SpawnerPizzarello"]),                                  # the level objects to the summit
    ("Stage3", 21.0, 31.1, ["SpawnerCactusso"]),                                    # the surfaces band
    ("Stage4", 31.1, 46.0, ["SpawnerTostino"]),                                     # the hazards band
]
STAGE_FOOTPRINT = 40  # m: the ground's size


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) floats 0..1, y = 0 the top row."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(max(0, min(255, int(round(c * 255)))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def blob_shadow(x, y, size=64):
    r = math.hypot((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
    return (0.0, 0.0, 0.0, 0.6 * max(0.0, 1 - r * r) ** 1.5)


SKY = (0.25, 0.45, 0.85)
HORIZON = (0.85, 0.8, 0.75)
GROUND = (0.3, 0.32, 0.3)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def sky_panorama(width=512, height=256):
    """The sky material's own gradient with soft clouds above the horizon, wrapping round."""
    rng = random.Random(27)
    clouds = [(rng.random(), rng.uniform(0.06, 0.45), rng.uniform(0.03, 0.07), rng.uniform(0.02, 0.05))
              for _ in range(46)]

    def pixel(x, y):
        u = (x + 0.5) / width
        elevation = (0.5 - (y + 0.5) / height) * math.pi
        up = math.sin(elevation)
        colour = mix(HORIZON, SKY, up ** 0.6) if up >= 0 else mix(HORIZON, GROUND, (-up) ** 0.4)
        if up > 0:
            cover = 0.0
            for cu, ce, su, se in clouds:
                du = min(abs(u - cu), 1 - abs(u - cu))
                cover += math.exp(-(du / su) ** 2 - ((elevation - ce) / se) ** 2)
            colour = mix(colour, (0.97, 0.97, 0.98), min(1.0, cover) * 0.85)
        return colour + (1.0,)

    return pixel


def write_assets():
    write_png(RES / "Textures/Props/BlobShadow.png", 64, 64, blob_shadow)
    write_png(RES / "Textures/Tower/SkyPanorama.png", 512, 256, sky_panorama())
    write_json(RES / (SHADOW + ".json"), {"type": "Material", "shader": "transparent", "renderQueue": 3000,
                                          "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Radius": 0.5},
                                          "textures": {"_MainTex": "Textures/Props/BlobShadow"}})
    write_json(RES / (MAT + "Coin.json"), colour_material([1.0, 0.78, 0.15]))
    write_json(RES / (MAT + "Diamond.json"), colour_material([0.35, 0.9, 1.0]))
    write_json(RES / (MAT + "Pennant.json"), colour_material([0.9, 0.2, 0.3]))
    write_json(RES / (MAT + "Crate.json"), colour_material([0.62, 0.45, 0.27]))
    write_json(RES / "Materials/Tower/Sky.json", {
        "type": "Material", "shader": "sky",
        "colors": {"_SkyColor": list(SKY), "_HorizonColor": list(HORIZON), "_GroundColor": list(GROUND)},
        "floats": {"_Rotation": 0}, "textures": {"_MainTex": "Textures/Tower/SkyPanorama"}})


def shine(path, position):
    return {"name": "Shine", "position": position, "rotation": [-90, 0, 0], "components": [
        {"type": "ParticleSystem", "loop": True, "playOnAwake": False, "startLifetime": [0.5, 0.9],
         "startSpeed": [0.2, 0.5], "startSize": [0.05, 0.1], "startColor": [[1.0, 1.0, 1.0], [1.0, 0.9, 0.55]],
         "gravityModifier": 0, "rateOverTime": 6, "shapeAngle": 60},
        {"type": "ParticleSystemRenderer", "materials": ["Materials/LevelObjects/Lantern"]}]}


def pickup(group, name, position, kind):
    path = "LevelProps/%s/%s" % (group, name)
    if kind == "Coins":
        body = box("Face", position, [0.55, 0.05, 0.55], MAT + "Coin", rotation=[90, 0, 0], collider=False,
                   primitive="Cylinder")
        spin_speed, radius, amount = 120, 0.3, 1
    else:
        body = box("Gem", position, [0.35, 0.35, 0.35], MAT + "Diamond", rotation=[45, 0, 45], collider=False)
        spin_speed, radius, amount = 90, 0.35, 1
    spin = {"name": "Spin", "position": position, "components": [
        {"type": "AutoRotation", "rotationMovement": {"enabled": True, "startValue": [0, 0, 0],
                                                       "endValueOrStep": [0, spin_speed, 0], "duration": 1}}],
            "children": [body]}
    return {"name": name, "layer": NO_RAYS_LAYER, "position": position, "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.45},
        {"type": "PickableResource", "resourceType": kind, "amount": amount, "pickSound": COIN_SOUND,
         "shineParticle": path + "/Shine", "autoRotation": path + "/Spin"},
        {"type": "ShadowProjection", "shadowMaterial": SHADOW, "shadowRadius": radius}],
        "children": [spin, shine(path, position)]}


def mannequin(name, position, turn, look, pennant=False):
    path = "LevelProps/Mannequins/" + name
    figure = {"name": name, "template": "Prefabs/Mannequin", "position": position, "rotation": [0, turn, 0],
              "active": False, "components": [
                  {"type": "Maneken", "characterEquipData": path, "characterAnimator": path,
                   "characterSkinDataSo": "StaticData/Looks/Mannequins/" + look,
                   "customizeItemObjectsData": "StaticData/CustomizeCharacterDatabase"}]}
    if pennant:
        # Held in the right hand and following the shoulder the dance swings. Written as the
        # figure's own offsets (added here, taken off again by localize), since it turns.
        def at(x, y, z):
            return [position[0] + x, position[1] + y, position[2] + z]
        figure["children"] = [{"name": "Pennant", "position": at(0.3, -0.24, 0.08), "components": [
            {"type": "BoneFollower", "bone": path + "/Model/ShoulderRight"}], "children": [
            box("Stick", at(0.3, 0.06, 0.08), [0.04, 0.35, 0.04], "Materials/LevelObjects/Wood", collider=False,
                primitive="Cylinder"),
            box("Flag", at(0.5, 0.28, 0.08), [0.4, 0.24, 0.03], MAT + "Pennant", collider=False)]}]
    return figure


def crates():
    pieces = [box("Crate%d" % i, p, [s, s, s], MAT + "Crate", rotation=[0, r, 0])
              for i, (p, s, r) in enumerate([([-3.2, 0.35, 2.4], 0.7, 10), ([-3.9, 0.3, 3.1], 0.6, -25),
                                             ([-3.45, 0.95, 2.6], 0.5, 40)])]
    return {"name": "Crates", "components": [
        {"type": "MapBakeElementsAdapter", "_bakeObjects": ["LevelProps/Crates/" + p["name"] for p in pieces],
         "deleteAfterBake": False}], "children": pieces}


def spawn_markers():
    marks = [("PlayerStart", [0, 1, 0], "Player"), ("SummitLookout", [0, 19.6, 14.5], "None")]
    return {"name": "SpawnMarkers", "children": [
        {"name": name, "position": p, "components": [{"type": "SpawnMarker", "PointType": kind}]}
        for name, p, kind in marks]}


def level_props():
    coins = {"name": "Coins", "children": [pickup("Coins", n, p, "Coins") for n, p in COINS]}
    diamonds = {"name": "Diamonds", "children": [pickup("Diamonds", n, p, "Diamonds") for n, p in DIAMONDS]}
    figures = {"name": "Mannequins", "children": [mannequin("Dancer1", [-2.0, 0.9, -1.6], 170, "Explorer", pennant=True),
                                                  mannequin("Dancer2", [-3.4, 0.9, -2.6], 155, "Royal")]}
    return {"name": "LevelProps", "components": [{"type": "SkyboxRotation", "rotationSpeed": 2}],
            "children": [coins, diamonds, figures, crates(), spawn_markers()]}


def stages():
    children, data = [], []
    for name, low, high, spawners in STAGES:
        children.append({"name": name, "layer": NO_RAYS_LAYER, "position": [0, (low + high) / 2, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [STAGE_FOOTPRINT, high - low, STAGE_FOOTPRINT]},
            {"type": "TriggerObserver"}]})
        data.append({"PlayerChecker": "Stages/" + name, "BrainRots": ["Brainrots/" + s for s in spawners]})
    return {"name": "Stages", "components": [{"type": "StagesNavigator", "_stagesData": data}], "children": children}


def main():
    write_assets()
    # The one turned parent, a mannequin, has its children written as its own offsets (see mannequin()).
    write_groups([localize(level_props()), localize(stages())])


if __name__ == "__main__":
    main()
