#!/usr/bin/python3
"""Writes the character's animator controller: the Idle, Run, Jump and Dance clips of its limbs.

The humanoid of Prefabs/Character is rigid meshes hung on pivots (Model/HipLeft, ...), so a
clip is a few Euler-angle and position curves on those pivots, sampled here from simple
shapes (a sine swing for the run, a slow sway for idle, a held pose for the jump, arms
waving overhead and a bounce for the dance of the level's mannequins). Each state
is entered from any state by the trigger of its own name, with a short cross-fade, which is
how the character's animation module drives it.

    tools/make_character_animator.py [output-file]

The default output is data/resources/Animations/Character.json. The output is deterministic.
"""
import math
import sys
from pathlib import Path

from json_files import write_json

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_OUT = ROOT / "data" / "resources" / "Animations" / "Character.json"

# The pivots' rest angles (degrees): the arms hang a little away from the body.
REST = {
    "Model/HipLeft": (0, 0, 0),
    "Model/HipRight": (0, 0, 0),
    "Model/ShoulderLeft": (0, 0, -8),
    "Model/ShoulderRight": (0, 0, 8),
}
FADE = 0.1  # s of cross-fade between states
SAMPLES = 16  # keys per loop of a periodic curve


def rounded(value):
    return round(value, 4)


def periodic(length, shape):
    """Polyline keys of shape(phase in 0..1) over one loop, ending where it starts."""
    keys = []
    for i in range(SAMPLES + 1):
        phase = i / SAMPLES
        keys.append([rounded(length * phase), rounded(shape(phase))])
    return keys


def held(length, value):
    return [[0, rounded(value)], [length, rounded(value)]]


def rotation(path, length, x=None, y=None, z=None):
    """Curves for all three Euler axes of a pivot (a lone axis could flip between forms).
    Each of x, y, z is a shape of the phase or None for the rest angle."""
    rest = REST[path]
    curves = []
    for axis, shape, base in zip("xyz", (x, y, z), rest):
        keys = periodic(length, lambda p, s=shape, b=base: b + s(p)) if shape else held(length, base)
        curves.append({"path": path, "property": f"localEulerAngles.{axis}", "keys": keys})
    return curves


def swing(amplitude, offset=0.0):
    return lambda p: amplitude * math.sin(2 * math.pi * (p + offset))


def idle_clip():
    length = 2.0
    curves = []
    curves += rotation("Model/ShoulderLeft", length, x=swing(3), z=swing(2))
    curves += rotation("Model/ShoulderRight", length, x=swing(3, 0.5), z=swing(-2))
    curves += rotation("Model/HipLeft", length)
    curves += rotation("Model/HipRight", length)
    curves.append({"path": "Model", "property": "localPosition.y",
                   "keys": periodic(length, lambda p: 0.012 * math.sin(2 * math.pi * p))})
    return {"name": "Idle", "length": length, "loop": True, "curves": curves}


def run_clip():
    length = 0.6  # one stride of both legs
    curves = []
    curves += rotation("Model/HipLeft", length, x=swing(38))
    curves += rotation("Model/HipRight", length, x=swing(38, 0.5))
    curves += rotation("Model/ShoulderLeft", length, x=swing(40, 0.5))
    curves += rotation("Model/ShoulderRight", length, x=swing(40))
    # The body bobs twice a stride, lowest as the feet pass each other.
    curves.append({"path": "Model", "property": "localPosition.y",
                   "keys": periodic(length, lambda p: 0.04 * abs(math.sin(2 * math.pi * p)) - 0.02)})
    return {"name": "Run", "length": length, "loop": True, "curves": curves}


def jump_clip():
    length = 0.25  # reaches the pose, then holds it while in the air
    curves = []

    def pose(path, target):
        rest = REST[path]
        for axis, start, end in zip("xyz", rest, target):
            curves.append({"path": path, "property": f"localEulerAngles.{axis}",
                           "keys": [[0, start], [length, end]]})

    pose("Model/HipLeft", (-35, 0, 0))
    pose("Model/HipRight", (15, 0, 0))
    pose("Model/ShoulderLeft", (-20, 0, -70))
    pose("Model/ShoulderRight", (-20, 0, 70))
    curves.append({"path": "Model", "property": "localPosition.y", "keys": [[0, 0], [length, 0]]})
    return {"name": "Jump", "length": length, "loop": False, "curves": curves}


def dance_clip():
    length = 1.0  # one sway to each side
    curves = []
    curves += rotation("Model/ShoulderLeft", length, x=swing(20), z=lambda p: -150 + 25 * math.sin(2 * math.pi * p))
    curves += rotation("Model/ShoulderRight", length, x=swing(20, 0.5),
                       z=lambda p: 150 + 25 * math.sin(2 * math.pi * p))
    curves += rotation("Model/HipLeft", length, x=swing(15))
    curves += rotation("Model/HipRight", length, x=swing(15, 0.5))
    # Two bounces a sway, lowest between the sides.
    curves.append({"path": "Model", "property": "localPosition.y",
                   "keys": periodic(length, lambda p: 0.06 * abs(math.sin(2 * math.pi * p)))})
    return {"name": "Dance", "length": length, "loop": True, "curves": curves}


def controller():
    states = ["Idle", "Run", "Jump", "Dance"]
    return {
        "name": "Character",
        "parameters": [{"name": name, "type": "Trigger"} for name in states],
        "clips": [idle_clip(), run_clip(), jump_clip(), dance_clip()],
        "defaultState": "Idle",
        "states": [{"name": name, "clip": name} for name in states],
        "anyStateTransitions": [
            {"to": name, "canTransitionToSelf": False, "hasExitTime": False, "duration": FADE,
             "conditions": [{"parameter": name, "mode": "If"}]}
            for name in states
        ],
    }


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUT
    write_json(out, controller())
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
