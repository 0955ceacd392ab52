#!/usr/bin/env python3
"""Synthesises the game's sound effects and music tracks as small WAV files.

Every sound is a few tones, sweeps and noise bursts, written mono 16-bit at 22050 Hz into
data/resources/Sounds/NonLanguage/ (or the folder given as the first argument). The output
is deterministic: running the script again rewrites byte-identical files.

    tools/make_sounds.py [output-folder]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(f0, f1, seconds, shape="sine", volume=0.6, attack=0.005, release=0.05):
    """A tone sweeping from f0 to f1 Hz with a linear attack and release."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        out.append(v * volume * envelope(i, n, attack, release))
    return out


def noise(seconds, volume=0.5, seed=1, attack=0.002, release=0.1, smooth=0.0):
    """White noise, optionally low-passed (smooth 0..1), with an envelope."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * volume * envelope(i, n, attack, release))
    return out


def envelope(i, n, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if a and i < a:
        return i / a
    if r and i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def notes(freqs, each, shape="triangle", volume=0.5):
    return seq(*[tone(f, f, each, shape, volume) for f in freqs])


def track(root, seconds=3.0):
    """A short looping tune: a bass line under an arpeggio over four chords."""
    bar = seconds / 4
    chords = [(0, 4, 7), (5, 9, 12), (7, 11, 14), (0, 4, 7)]
    melody, bass = [], []
    for chord in chords:
        freqs = [root * 2 ** (s / 12) for s in chord]
        melody += notes([freqs[0] * 2, freqs[1] * 2, freqs[2] * 2, freqs[1] * 2], bar / 4, volume=0.25)
        bass += tone(freqs[0] / 2, freqs[0] / 2, bar, "sine", 0.35, 0.01, 0.02)
    return mix(melody, bass)


def click(freq, seconds=0.05):
    return mix(tone(freq, freq * 0.7, seconds, "square", 0.4, 0.001, 0.03), noise(0.01, 0.2, seed=int(freq)))


SOUNDS = {
    "Button - Click": lambda: click(1800),
    "close_button_click": lambda: click(1200),
    "all_pets_button_click": lambda: click(1500),
    "best_pets_button_click": lambda: click(1650),
    "SFX_gravity_change": lambda: mix(tone(200, 900, 0.5, "sine", 0.5), tone(203, 905, 0.5, "triangle", 0.2)),
    "SFX_teleport_short_in": lambda: tone(300, 1500, 0.3, "triangle", 0.5),
    "SFX_teleport_short_out": lambda: tone(1500, 300, 0.3, "triangle", 0.5),
    "SFX_drop": lambda: mix(tone(600, 80, 0.5, "sine", 0.6), noise(0.2, 0.2, seed=3, smooth=0.6)),
    "SFX_second_jump": lambda: tone(500, 1100, 0.18, "square", 0.3),
    "SFX_run_loop": lambda: seq(noise(0.08, 0.3, seed=4, smooth=0.7), silence(0.12),
                                noise(0.08, 0.3, seed=5, smooth=0.7), silence(0.12)),
    "SFX_landing_01": lambda: noise(0.12, 0.5, seed=6, smooth=0.8),
    "SFX_landing_02": lambda: noise(0.14, 0.5, seed=7, smooth=0.85),
    "SFX_landing_03": lambda: noise(0.16, 0.5, seed=8, smooth=0.9),
    "SFX_huge_landing": lambda: mix(noise(0.4, 0.6, seed=9, smooth=0.93), tone(90, 40, 0.4, "sine", 0.5)),
    "SFX_jump_01": lambda: tone(350, 700, 0.15, "square", 0.3),
    "SFX_jump_02": lambda: tone(380, 760, 0.15, "square", 0.3),
    "SFX_jump_03": lambda: tone(410, 820, 0.15, "square", 0.3),
    "pet_from_egg": lambda: notes([523, 659, 784, 1046], 0.1),
    "level_up": lambda: notes([392, 523, 659, 784, 1046], 0.09, "square", 0.3),
    "enemy_hit_01": lambda: mix(noise(0.1, 0.5, seed=10), tone(220, 110, 0.1, "square", 0.3)),
    "enemy_hit_02": lambda: mix(noise(0.1, 0.5, seed=11), tone(240, 120, 0.1, "square", 0.3)),
    "enemy_hit_03": lambda: mix(noise(0.1, 0.5, seed=12), tone(260, 130, 0.1, "square", 0.3)),
    "boss_hit_01": lambda: mix(noise(0.2, 0.6, seed=13, smooth=0.5), tone(110, 55, 0.2, "square", 0.4)),
    "boss_hit_02": lambda: mix(noise(0.2, 0.6, seed=14, smooth=0.5), tone(120, 60, 0.2, "square", 0.4)),
    "boss_hit_03": lambda: mix(noise(0.2, 0.6, seed=15, smooth=0.5), tone(130, 65, 0.2, "square", 0.4)),
    "test_hit": lambda: noise(0.08, 0.5, seed=16),
    "egg_in": lambda: tone(700, 400, 0.15, "sine", 0.5),
    "egg_cracking_loop": lambda: seq(*[seq(noise(0.03, 0.4, seed=20 + k), silence(0.07)) for k in range(4)]),
    "coin_reward": lambda: notes([988, 1319], 0.08, "square", 0.3),
    "buy": lambda: notes([784, 988, 1175], 0.07, "square", 0.3),
    "reward": lambda: notes([523, 659, 784, 1046, 1319], 0.08),
    "BGMusic": lambda: track(220.0),
    "CollectedCoin": lambda: notes([1319, 1760], 0.06, "square", 0.3),
    "SpawnCoin": lambda: tone(800, 1600, 0.12, "sine", 0.4),
    "SFX_Pop_Bubble_Single_2": lambda: tone(400, 1200, 0.06, "sine", 0.5, 0.001, 0.02),
    "WrongSticker": lambda: notes([311, 233], 0.12, "square", 0.3),
    "SFX_UI_Bonus_Happy_1": lambda: notes([659, 784, 1046], 0.07),
    "STGR_Success_Energetic_Happy": lambda: seq(notes([523, 659, 784], 0.1, "square", 0.3),
                                                tone(1046, 1046, 0.4, "triangle", 0.4)),
    "SFX_UI_Countdown_Cute_Loop_1": lambda: seq(tone(880, 880, 0.1, "sine", 0.4), silence(0.4)),
    "SFX_Firework_Explosion_1": lambda: mix(tone(300, 1200, 0.25, "sine", 0.2),
                                            seq(silence(0.25), noise(0.5, 0.6, seed=30, smooth=0.4, release=0.4))),
    "track1": lambda: track(261.63),
    "track2": lambda: track(196.0),
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else here / "data" / "resources" / "Sounds" / "NonLanguage"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(folder / (name + ".wav"), make())
    print(f"wrote {len(SOUNDS)} sounds to {folder}")


if __name__ == "__main__":
    main()
