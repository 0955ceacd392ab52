"""What the generators of the tower's content share: the writer of data/scenes/GameSceneRozudKrelo.json,
which keeps one top-level object (a group) a line, and the small builders of the objects and
materials they write.

Each generator writes only its own groups, replaced in place, so the hand-kept rest of the scene
and the other generators' groups stay as they are, whatever order the generators run in."""
import json
import pathlib
from functools import partial

import json_files
from json_files import write_text

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENE = "data/scenes/GameSceneRozudKrelo.json"
CHARACTER_LAYER_MASK = 1 << 6
# Triggers on this layer stay out of rays: the character's ground check and the shadows never
# take them for a floor.
NO_RAYS_LAYER = "Ignore Raycast"


def write_groups(groups, root=ROOT):
    """Writes each group over the scene's line of the same name; a group the scene has no line
    for yet goes after the last object. The scene is left alone when it does not parse."""
    path = pathlib.Path(root) / SCENE
    lines = path.read_text(encoding="utf-8").split("\n")
    json.loads("\n".join(lines))
    start = lines.index('  "objects": [') + 1
    end = lines.index("  ]", start)
    fresh = {group["name"]: "    " + json.dumps(group, ensure_ascii=False) for group in groups}
    objects = []
    for line in lines[start:end]:
        kept = line.rstrip().rstrip(",")
        objects.append(fresh.pop(json.loads(kept).get("name"), kept))
    objects += fresh.values()
    body = [line + ("," if i < len(objects) - 1 else "") for i, line in enumerate(objects)]
    text = "\n".join(lines[:start] + body + lines[end:])
    json.loads(text)
    write_text(path, text)


# The tower's materials and templates are kept one line a file.
write_json = partial(json_files.write_json, indent=None)


def colour_material(colour, shader="lit"):
    return {"type": "Material", "shader": shader, "colors": {"_Color": [round(c, 3) for c in colour]}}


def box(name, position, scale, material, rotation=None, collider=True, trigger=False, extra=(), children=None,
        active=True, primitive="Cube"):
    """A shape of the given primitive (a cube unless told) with a box collider unless told; a trigger
    box lies on the layer rays skip."""
    obj = {"name": name, "position": position}
    if rotation:
        obj["rotation"] = rotation
    obj["scale"] = scale
    if not active:
        obj["active"] = False
    if trigger:
        obj["layer"] = NO_RAYS_LAYER
    comps = [{"type": "MeshFilter", "primitive": primitive}, {"type": "MeshRenderer", "materials": [material]}]
    if collider:
        comps.append({"type": "BoxCollider", "isTrigger": True} if trigger else {"type": "BoxCollider"})
    comps.extend(extra)
    obj["components"] = comps
    if children:
        obj["children"] = children
    return obj


def localize(obj, parent_world=(0.0, 0.0, 0.0), already_local=lambda obj: False):
    """Positions are written in world space for readability; the scene keeps them relative to the
    parent. Only the parent's move is taken off, so no parent may be turned or scaled unless its
    children are written as its own offsets already (already_local says which: their positions
    are kept as they are)."""
    world = tuple(obj.get("position", parent_world))
    if "position" in obj:
        obj["position"] = [round(w - p, 4) for w, p in zip(world, parent_world)]
    if not already_local(obj):
        for child in obj.get("children", []):
            localize(child, world, already_local)
    return obj
