#!/usr/bin/python3
"""Records the ghost bots' shipped runs of a level by playing it with scripted input.

Each level of numbered checkpoints has its own runs. The level's generator (for the spiral
tools/make_checkpoint_level.py, for the others tools/make_<level>_level.py) gives the scripted
climb from the start to the finish, checkpoint by checkpoint, with the move stick and jumps,
and its RUNS: the ways the climb varies (where on each floor it aims, when it jumps), so the
bots do not all take one line; the runs follow the level when it changes. Each run is played
headless by the game in recording mode on a fresh profile; the recorder saves one replay per
stretch between checkpoints as <profile>/persistent/<scene>/BotReplay_<n>.bytes. This script
joins every recorded file, run by run and then by number, into the one several-replay file the
game ships: data/resources/BotReplays/<scene>/BotReplay_Runs.bytes (an int32 count, then each
replay as recorded). Runs of fewer than two samples are left out: a bot could not move along
them.

    tools/make_bot_replays.py [--level checkpoint|ease|dynamic|portal] [build-folder] [data-folder]

Build the game first (cmake --build build). The game runs on its virtual clock, so the same
scenarios record the same runs again.
"""
import argparse
import importlib
import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import scene_level  # noqa: E402  (the scripted climbs' steps)

LEVELS = {"checkpoint": "make_checkpoint_level", "ease": "make_ease_level", "dynamic": "make_dynamic_level",
          "portal": "make_portal_level"}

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


def scenario(level, run):
    character = scene_level.CHARACTER
    lines = ["until log \"GameStateMachine: enter GameLoopState\" timeout 5", "until scene MainMenu timeout 5",
             "recording on", f"switch {level.SCENE_NAME}", f"until scene {level.SCENE_NAME} timeout 5",
             f"until object {character} timeout 3",
             # A fresh run opens with the camera flight over the level; its skip button cuts to the climb.
             "until object LevelUI/Gameplay/SkipPreview timeout 2", "until not object FadeScreen(Clone) timeout 6",
             "until not object FakeFadeScreen(Clone) timeout 6", "click LevelUI/Gameplay/SkipPreview",
             f"until grounded {character} timeout 2"]
    lines += level.climb(*run[1:])
    # The stretch from the last checkpoint to the finish has no checkpoint to end it.
    lines += ["press R", "frames 2", "expect recorder idle", "quit"]
    return "\n".join(lines) + "\n"


def record(game, data, scene, name, text, profile):
    scenario_file = profile.with_suffix(".scenario")
    scenario_file.write_text(text, encoding="utf-8")
    env = dict(os.environ, LC_ALL="en_US.UTF-8")
    result = subprocess.run([str(game), "--headless", "--data", str(data), "--profile", str(profile), "--script",
                             str(scenario_file)], env=env, capture_output=True, text=True, timeout=600)
    if result.returncode != 0 or "script passed" not in result.stdout:
        sys.exit(f"run {name} failed ({result.returncode}):\n{result.stdout[-3000:]}\n{result.stderr[-2000:]}")
    folder = profile / "persistent" / scene
    files = sorted(folder.glob("BotReplay_*.bytes"), key=lambda p: int(p.stem.split("_")[1]))
    return [read_replay(p) for p in files]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--level", choices=sorted(LEVELS), default="checkpoint")
    parser.add_argument("build", nargs="?", default=str(ROOT / "build"))
    parser.add_argument("data", nargs="?", default=str(ROOT / "data"))
    args = parser.parse_args()
    level = importlib.import_module(LEVELS[args.level])
    game = Path(args.build) / "app" / "towerclimb" / "towerclimb"
    output = Path(args.data) / "resources" / "BotReplays" / level.SCENE_NAME / "BotReplay_Runs.bytes"
    replays = []
    with tempfile.TemporaryDirectory() as scratch:
        for run in level.RUNS:
            recorded = record(game, args.data, level.SCENE_NAME, run[0], scenario(level, run), Path(scratch) / run[0])
            kept = [r for r in recorded if r[0] >= 2]
            print(f"{run[0]}: {len(kept)} runs from checkpoints {[r[1] for r in kept]}, "
                  f"{sum(r[0] for r in kept)} samples")
            replays += kept
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(struct.pack("<i", len(replays)) + b"".join(r[2] for r in replays))
    print(f"{output}: {len(replays)} replays, {output.stat().st_size} bytes")


if __name__ == "__main__":
    main()
