#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets under fuzz/corpus/<target>/: a valid message of
every kind, a small scene and template, preference files, text tables and replay files, plus
a few edge cases of each. Run again after a change of the wire layout; inputs that the fuzzers
found are kept beside these under their own names."""
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_asset_bundles  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "corpus")
PROTOCOL_VERSION = 3


class Ext:
    def __init__(self, kind, data):
        self.kind, self.data = kind, data


class F32(float):
    """A float written as msgpack float 32, as the game writes poses and property floats."""


def pack(v):
    if v is None:
        return b"\xc0"
    if v is True:
        return b"\xc3"
    if v is False:
        return b"\xc2"
    if isinstance(v, int):
        if 0 <= v < 128:
            return bytes([v])
        if -32 <= v < 0:
            return struct.pack("b", v)
        if 0 <= v < 2**32:
            return b"\xce" + struct.pack(">I", v)
        if 0 <= v:
            return b"\xcf" + struct.pack(">Q", v)
        return b"\xd3" + struct.pack(">q", v)
    if isinstance(v, F32):
        return b"\xca" + struct.pack(">f", v)
    if isinstance(v, float):
        return b"\xcb" + struct.pack(">d", v)
    if isinstance(v, str):
        b = v.encode()
        return (bytes([0xA0 | len(b)]) if len(b) < 32 else b"\xd9" + bytes([len(b)])) + b
    if isinstance(v, (bytes, bytearray)):
        return b"\xc4" + bytes([len(v)]) + bytes(v)
    if isinstance(v, Ext):
        return b"\xd7" + struct.pack("b", v.kind) + v.data  # fixext 8
    if isinstance(v, list):
        head = bytes([0x90 | len(v)]) if len(v) < 16 else b"\xdc" + struct.pack(">H", len(v))
        return head + b"".join(pack(i) for i in v)
    if isinstance(v, dict):
        head = bytes([0x80 | len(v)]) if len(v) < 16 else b"\xde" + struct.pack(">H", len(v))
        return head + b"".join(pack(k) + pack(i) for k, i in v.items())
    raise TypeError(v)


def message(kind, *fields):
    return bytes([PROTOCOL_VERSION]) + pack([kind, *fields])


def long_value(n):
    return Ext(1, struct.pack(">q", n))


POSE = ([F32(1), F32(2), F32(3)], [F32(1), F32(0), F32(0), F32(0)])
PROPS = {"hp": 3, "name": "Ann", "speed": F32(1.5), "exact": 0.25, "big": long_value(1 << 40), "ok": True,
         "list": [1, "a", None], "nested": {"deep": {"deeper": [F32(0.5)]}}}
VIEW_BYTES = struct.pack("<fffffffBi", 1, 2, 3, 1, 0, 0, 0, 1, 7)

MESSAGES = {
    "hello": message(1, "Ann", "1.0", "0123456789abcdef0123"),
    "join-lobby": message(2),
    "create-room": message(3, "Tower", {"maxPlayers": 4, "isVisible": True, "props": PROPS}, "secret", PROPS),
    "join-room": message(4, "Tower", "secret", False, {"hp": 3}),
    "join-random": message(5, {}),
    "leave-room": message(6, True),
    "set-properties": message(7, 0, PROPS),
    "rpc": message(8, 1001, "Jump", 0, 0, True, [F32(2), "x", long_value(-5)]),
    "instantiate": message(9, 1001, "Prefabs/Player", *POSE, [1, "a"]),
    "destroy": message(10, 1001),
    "view-updates": message(11, [1001, VIEW_BYTES, 1002, VIEW_BYTES[:8]]),
    "set-master": message(12, 2),
    "welcome": message(64),
    "joined-lobby": message(65),
    "room-list": message(66, 1, 0, 1, [["Tower", 2, 4, True, {"map": "one"}], ["Locked", 1, 2, False, {"pass": "locked"}]]),
    "room-created": message(67),
    "joined-room": message(68, "Tower", PROPS, 4, True, True, 1, 2, 0, 60000, ["map"],
                           [[1, "Ann", {"hp": 3}, False], [2, "Bob", {}, True]],
                           [[1, 1001, "Prefabs/Player", *POSE, []]], [[1, 1001, "Jump", [1]]]),
    "operation-failed": message(69, 4, 32758, "Game does not exist"),
    "left-room": message(70),
    "player-joined": message(71, 2, "Bob", {"hp": 3}, False),
    "player-left": message(72, 2, True),
    "properties-changed": message(73, 0, {"hp": None, "round": 2}, 1),
    "rpc-event": message(74, 1, 1001, "Jump", [True, 0.5]),
    "instantiate-event": message(75, 1, 1001, "Prefabs/Player", *POSE, [{"k": "v"}]),
    "destroy-event": message(76, 1001),
    "view-update-events": message(77, 1, [1001, VIEW_BYTES]),
    "master-changed": message(78, 2),
    # edges: the limits of the reader, one step inside them
    "edge-deep": message(7, 0, {"a": {"b": {"c": {"d": {"e": [[1]]}}}}}),
    "edge-wide-ints": message(7, 0, {"max": 2**63 - 1, "min": -2**63, "u32": 2**32 - 1}),
    "edge-empty-string-key": message(7, 0, {"": 1}),
    "edge-unknown-type": message(13),
    "edge-trailing": message(2) + b"\x00",
}

SCENE = {"objects": [
    {"name": "Floor", "position": [0, -1, 0], "scale": [10, 1, 10], "layer": "Default", "tag": "Untagged",
     "components": [{"type": "Probe", "whole": 3, "speed": 1.5, "text": "hi", "shade": "Dark", "v3": {"x": 1, "y": 2},
                     "turn": [0, 90, 0], "tint": "#FF8000", "area": [0, 0, 2, 3], "codes": [1, 2], "weights": {"a": 0.5},
                     "limit": 4, "rungs": [{"height": 1, "label": "first"}], "target": "Floor/Step",
                     "anchor": "Floor", "partner": "Floor#Probe", "others": ["Floor"], "note": "Notes/Hello",
                     "asset": "Assets/Probe", "enabled": False}],
     "children": [{"name": "Step", "active": False, "rotation": [0, 0, 0, 1]}]},
    {"name": "Crate", "parent": "Floor", "components": [{"type": "SubProbe", "depth": 2, "whole": 1}]},
    {"template": "Prefabs/Box", "name": "Box 2", "position": [4, 0, 0],
     "overrides": {"": {"Probe": {"whole": 5}}, "Lid": {}}, "children": [{"name": "Extra"}]},
]}

PREFS = {
    "prefs": {"int": {"Level": 3, "Coins": -7}, "float": {"Volume": 0.75, "Sensitivity": 2}, "string": {"Nick": "Ann"}},
    "prefs-empty": {},
    "prefs-only-ints": {"int": {"a": 2147483647, "b": -2147483648}},
    "prefs-mixed-kinds": {"int": {"x": "no"}, "float": {"y": True}, "string": {"z": 1}},
}

FRESH_PROGRESS = {
    "GameData": {"SceneName": "MainMenu", "PlayerName": "", "Sound": True, "Music": True, "Vibro": True,
                 "RateGame": False, "RateGameStar": 0, "CountScene": 0, "PlayTime": 0},
    "InventoryData": {"Inventory": {}}, "TimeTrackData": {"TimeTracks": {}}, "DailyRewardData": {"CountDay": 0},
    "SettingData": {"CameraSensitivity": 0.5, "MusicVolume": 0.5, "EffectVolume": 0.5},
    "LevelUpData": {"Levels": {}}, "CheckpointData": {"CheckpointNumber": -1},
}
PROGRESS = {
    "progress-fresh": FRESH_PROGRESS,
    "progress-played": dict(FRESH_PROGRESS, InventoryData={"Inventory": {"coin_pack": 3}},
                            TimeTrackData={"TimeTracks": {"AdBreakTimer": 638700000000000000}},
                            LevelUpData={"Levels": {"tralalero": 2}}),
    "progress-older": {"GameData": {"PlayTime": 9}, "CheckpointData": None},
}

TEXT_TABLE = {"data": [{"key": "Play_btn", "text": "Играть"}, {"key": "Quit_btn", "text": "Quit & leave"}]}
EVERYTHING = {"flag": True, "tiny": -3, "port": 5056, "whole": 7, "wide": -(2**40), "huge": 2**64 - 1, "ratio": 0.1,
              "exact": 1e-300, "name": "n", "level": 1, "list": [1, 2], "byName": {"a": 1.5}, "byNumber": {"3": "c"},
              "ordered": {"z": 1, "a": 2}, "maybe": {"key": "k"}, "shared": TEXT_TABLE, "owned": [0.5],
              "raw": {"any": [None]}}
XML_TABLE = """<?xml version="1.0" encoding="utf-8"?>
<LocalizationText>
  <data>
    <String key="Play_btn" text="Играть" />
    <String key="Quit_btn" text="Quit &amp; leave" />
    <Other key="skipped" />
    <String key="no_text" />
  </data>
</LocalizationText>
"""


def replay(checkpoint, samples):
    """A replay in the game's layout: int32 N, int16 checkpoint, then 15-byte samples of
    uint16 time x100, uint8 state, int16 position x10 and Euler angles x10."""
    out = struct.pack("<ih", len(samples), checkpoint)
    for time, state, position, angles in samples:
        out += struct.pack("<HB", time, state)
        out += struct.pack("<hhh", *position)
        out += struct.pack("<hhh", *angles)
    return out


def replays(*items):
    return struct.pack("<i", len(items)) + b"".join(items)


WALK = [(10 * (k + 1), 1 if k % 3 else 2, (5 * k, 21, -12 * k), (0, 2700 + k, 0)) for k in range(4)]
REPLAYS = {
    "several.bytes": replays(replay(1, WALK), replay(-1, WALK[:2]), replay(3, [])),
    "one.bytes": replay(2, WALK),
    "empty-list.bytes": replays(),
    "negative-count.bytes": struct.pack("<i", -3),
    "no-samples.bytes": replay(0, []),
    "limits.bytes": replay(-32768, [(65535, 0, (-32768, 32767, 0), (3599, 3599, 3599))]),
    "cut-short.bytes": replays(replay(1, WALK), replay(2, WALK))[:-9],
    "bad-state.bytes": replay(1, [(10, 9, (0, 0, 0), (0, 0, 0))]),
    "time-backwards.bytes": replay(1, [(50, 0, (0, 0, 0), (0, 0, 0)), (40, 1, (1, 0, 0), (0, 0, 0))]),
    "huge-count.bytes": struct.pack("<ih", 0x7FFFFFFF, 1) + replay(1, WALK[:1])[6:],
}


def tiny_wav(frames=64):
    data = b"".join(struct.pack("<h", 4000 if i % 2 else -4000) for i in range(frames))
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, 8000, 16000, 2, 16) + b"data" + struct.pack("<I", len(data)) + data)


def tiny_png(width=2, height=2):
    rows = b"".join(b"\x00" + b"\xff\x80\x00\xff" * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def bundles():
    # Kept small: one sound of 64 frames.
    good = make_asset_bundles.pack([("hello", 2, tiny_wav()), ("notes", 1, b"text")], ["nonlanguage.locale"])
    manifest = "english.locale\t%s\nnonlanguage.locale\t%s\n" % ("0" * 32, "f" * 32)
    return {
        "bundle.bytes": good,
        "bundle-truncated.bytes": good[:-5],
        "bundle-huge-count.bytes": good[:8] + struct.pack("<I", 0xFFFFFFFF) + good[12:],
        "bundle-image.bytes": make_asset_bundles.pack([("flag", 3, tiny_png())]),
        "bundle-bad-offset.bytes": good[:50] + struct.pack("<Q", 1 << 40) + good[58:],
        "manifest-bundle.bytes": make_asset_bundles.pack([("AssetBundleManifest", 1, manifest.encode())]),
        "manifest.txt": manifest,
    }


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    for name, data in MESSAGES.items():
        write("NetMessageReader_fuzz", name, data)
    write("SceneFile_fuzz", "scene.json", json.dumps(SCENE, indent=1))
    write("SceneFile_fuzz", "template.json", json.dumps({"objects": SCENE["objects"][:2]}))
    write("SceneFile_fuzz", "empty.json", '{"objects": []}')
    write("SceneFile_fuzz", "not-a-list.json", '{"objects": {"name": "x"}}')
    for name, doc in PREFS.items():
        write("PlayerPrefs_fuzz", name + ".json", json.dumps(doc))
    write("PlayerPrefs_fuzz", "prefs-truncated.json", json.dumps(PREFS["prefs"])[:-3])
    for name, doc in PROGRESS.items():
        write("ProgressRecord_fuzz", name + ".json", json.dumps(doc, separators=(",", ":")))
    write("ProgressRecord_fuzz", "progress-truncated.json", json.dumps(FRESH_PROGRESS, separators=(",", ":"))[:-9])
    write("ProgressRecord_fuzz", "progress-null.json", "null")
    write("TextTable_fuzz", "table.json", json.dumps(TEXT_TABLE, ensure_ascii=False))
    write("TextTable_fuzz", "table-engine.json", json.dumps({"data": TEXT_TABLE["data"], "byName": {"keys": ["a"], "values": [2]}}))
    write("TextTable_fuzz", "everything.json", json.dumps(EVERYTHING))
    write("TextTable_fuzz", "table.xml", XML_TABLE)
    for name, data in REPLAYS.items():
        write("BotReplay_fuzz", name, data)
    for name, data in bundles().items():
        write("AssetBundle_fuzz", name, data)
    write("TextTable_fuzz", "other-root.xml", "<Other><data><String key='a' text='b'/></data></Other>")
    return 0


if __name__ == "__main__":
    sys.exit(main())
