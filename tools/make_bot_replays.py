#!/usr/bin/python3
"""Records the ghost bots' shipped runs by playing the checkpoint level with scripted input.

The runs climb the level's spiral from the ground to the finish, checkpoint by checkpoint,
with the move stick and a jump per platform; they differ in where on each platform they aim
and when they jump, so the bots do not all take one line. The platforms' places come from the
level's own generator (tools/make_checkpoint_level.py), so the runs follow the level when it
changes. Each run is played headless by the game in recording mode on a fresh profile; the
recorder saves one replay per stretch between checkpoints as
<profile>/persistent/GameScene/BotReplay_<n>.bytes. This script joins every recorded file, run
by run and then by number, into the one several-replay file the game ships:
data/resources/BotReplays/GameScene/BotReplay_Runs.bytes (an int32 count, then each replay as
recorded). Runs of fewer than two samples are left out: a bot could not move along them.

    tools/make_bot_replays.py [build-folder] [data-folder]

Build the game first (cmake --build build). The game runs on its virtual clock, so the same
scenarios record the same runs again.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import make_checkpoint_level as level  # noqa: E402  (the level's geometry)

BUILD = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build"
DATA = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "data"

# Per run: metres off each platform's centre towards the outside (negative: towards the
# pillar) and seconds of walking before the jump.
RUNS = [("middle", 0.0, 0.25), ("outer", 0.7, 0.2), ("inner", -0.6, 0.3), ("late", 0.35, 0.35)]
OUTPUT = DATA / "resources" / "BotReplays" / "GameScene" / "BotReplay_Runs.bytes"

HEADER = 6   # int32 sample count, int16 checkpoint
SAMPLE = 15  # bytes per sample


def read_replay(path):
    data = path.read_bytes()
    if len(data) < HEADER:
        raise ValueError(f"{path}: {len(data)} bytes, shorter than a replay's header")
    count, checkpoint = struct.unpack_from("<ih", data)
    if count < 0 or len(data) != HEADER + SAMPLE * count:
        raise ValueError(f"{path}: {len(data)} bytes for {count} samples")
    return count, checkpoint, data


def aim(index, outwards):
    """A point over platform `index`, a metre above its top, `outwards` m off its centre."""
    (x, top, z), _ = level.spot(index)
    radial = math.hypot(x, z)
    return (round(x + x / radial * outwards, 2), round(top + 1, 2), round(z + z / radial * outwards, 2))


def scenario(outwards, jump_after):
    lines = ["until log \"GameStateMachine: enter GameLoopState\" timeout 5", "until scene MainMenu timeout 5",
             "recording on", f"switch {level.SCENE_NAME}", f"until scene {level.SCENE_NAME} timeout 5",
             "until object Character(Clone) timeout 3", "until grounded Character(Clone) timeout 2"]
    # The start platform, each checkpoint above it, then the finish's platform.
    for index in range(level.CHECKPOINTS + 1):
        x, y, z = aim(index, outwards)
        lines += [f"steer Character(Clone) {x} {y} {z}", f"wait {jump_after}", "key down Space", "frames 2",
                  "key up Space", "until not steering Character(Clone) timeout 4",
                  "until grounded Character(Clone) timeout 3"]
        if index < level.CHECKPOINTS:
            lines.append(f"until checkpoint-record {index} timeout 1")
    # The stretch from the last checkpoint to the finish has no checkpoint to end it.
    lines += ["press R", "frames 2", "expect recorder idle", "quit"]
    return "\n".join(lines) + "\n"


def record(name, text, profile):
    scenario_file = profile.with_suffix(".scenario")
    scenario_file.write_text(text, encoding="utf-8")
    env = dict(os.environ, LC_ALL="en_US.UTF-8")
    result = subprocess.run([str(BUILD / "app" / "towerclimb" / "towerclimb"), "--headless", "--data", str(DATA), "--profile",
                             str(profile), "--script", str(scenario_file)], env=env, capture_output=True, text=True,
                            timeout=600)
    if result.returncode != 0 or "script passed" not in result.stdout:
        sys.exit(f"run {name} failed ({result.returncode}):\n{result.stdout[-3000:]}\n{result.stderr[-2000:]}")
    folder = profile / "persistent" / "GameScene"
    files = sorted(folder.glob("BotReplay_*.bytes"), key=lambda p: int(p.stem.split("_")[1]))
    return [read_replay(p) for p in files]


def main():
    replays = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, outwards, jump_after in RUNS:
            recorded = record(name, scenario(outwards, jump_after), Path(scratch) / name)
            kept = [r for r in recorded if r[0] >= 2]
            print(f"{name}: {len(kept)} runs from checkpoints {[r[1] for r in kept]}, "
                  f"{sum(r[0] for r in kept)} samples")
            replays += kept
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_bytes(struct.pack("<i", len(replays)) + b"".join(r[2] for r in replays))
    print(f"{OUTPUT.relative_to(ROOT)}: {len(replays)} replays, {OUTPUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()
