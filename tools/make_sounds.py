#!/usr/bin/python3
"""Synthesises the game's sound effects as small WAV files and its music as OGG loops.

Every effect is a few tones, sweeps and noise bursts, written mono 16-bit at 22050 Hz into
data/resources/Sounds/NonLanguage/ (or the folder given as the first argument). The music
tracks are loops of about a minute (chords, a bass line, a melody and soft drums) rendered
with numpy and written as mono OGG/Vorbis through soundfile, so they stay small. The output
is deterministic: running the script again rewrites identical files.

    tools/make_sounds.py [output-folder]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

import numpy as np
import soundfile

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
}


# --- music: loops of about a minute ---

# One row per track: key root in Hz, beats per minute, the chord progression in scale steps
# (one chord a bar), the melody's seed and its instrument.
MUSIC = {
    "track1": dict(root=261.63, bpm=112, chords=[0, 4, 5, 3, 0, 4, 3, 4], seed=11, lead="triangle"),
    "track2": dict(root=196.00, bpm=96, chords=[0, 5, 3, 4, 0, 5, 1, 4], seed=23, lead="sine"),
    "BGMusic": dict(root=220.00, bpm=104, chords=[0, 3, 4, 0, 5, 3, 1, 4], seed=37, lead="triangle"),
}
MUSIC_BARS = 28          # about a minute at these tempos
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def wave_of(shape, phase):
    if shape == "triangle":
        return 2 / np.pi * np.arcsin(np.sin(phase))
    if shape == "square":
        return 0.5 * np.sign(np.sin(phase))
    return np.sin(phase)


def note(freq, seconds, shape, volume, attack=0.01, decay=0.6):
    """A plucked note: fast attack, exponential decay to the end of its length."""
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    env = np.minimum(1.0, t / attack) * np.exp(-t / (decay * seconds + 1e-6))
    env[-min(n, 64):] *= np.linspace(1, 0, min(n, 64))
    return volume * env * wave_of(shape, 2 * np.pi * freq * t)


def degree(root, step, octave=0):
    semis = MAJOR[step % 7] + 12 * (step // 7 + octave)
    return root * 2 ** (semis / 12)


def render_track(root, bpm, chords, seed, lead):
    rng = np.random.default_rng(seed)
    beat = 60.0 / bpm
    bar = 4 * beat
    out = np.zeros(int(MUSIC_BARS * bar * RATE) + RATE)

    def put(start, samples):
        i = int(start * RATE)
        out[i:i + len(samples)] += samples[:len(out) - i]

    phrase = [int(rng.choice([0, 2, 4, 7, 9])) for _ in range(16)]  # a motif of pentatonic steps
    for b in range(MUSIC_BARS):
        chord = chords[b % len(chords)]
        t0 = b * bar
        for k in range(3):  # the chord, held softly
            put(t0, note(degree(root, chord + 2 * k), bar, "sine", 0.08, 0.05, 1.2))
        for k in range(4):  # the bass on every beat, root and fifth
            put(t0 + k * beat, note(degree(root, chord + (4 if k % 2 else 0), -2), beat, "triangle", 0.22))
        for k in range(8):  # the melody in eighths: the motif, varied each bar, resting now and then
            if rng.random() < 0.2:
                continue
            step = chord + phrase[(b * 8 + k) % len(phrase)] // 2 + int(rng.integers(-1, 2))
            put(t0 + k * beat / 2, note(degree(root, step, 1), beat / 2, lead, 0.16))
        for k in range(4):  # soft drums: a low thump on 1 and 3, a hiss on 2 and 4
            if k % 2 == 0:
                put(t0 + k * beat, note(55.0, 0.18, "sine", 0.3, 0.002, 0.3))
            else:
                hiss = rng.uniform(-1, 1, int(0.05 * RATE)) * np.exp(-np.arange(int(0.05 * RATE)) / (0.01 * RATE))
                put(t0 + k * beat, 0.06 * hiss)
    loop = int(MUSIC_BARS * bar * RATE)
    tail = out[loop:]
    out = out[:loop]
    out[:len(tail)] += tail  # what rings past the end sounds at the start: a seamless loop
    return out / max(1.0, np.max(np.abs(out)) / 0.9)


OGG_SERIAL = 0x746F7765  # fixed stream serial: the encoder picks a random one each run


def ogg_crc(page):
    crc = 0
    for byte in page:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7 if crc & 0x80000000 else crc << 1) & 0xFFFFFFFF
    return crc


def with_fixed_serial(data):
    """The Ogg pages with the stream serial replaced and each page's checksum redone."""
    out, at = bytearray(data), 0
    while at < len(out):
        assert out[at:at + 4] == b"OggS", "not an Ogg page"
        segments = out[at + 26]
        size = 27 + segments + sum(out[at + 27:at + 27 + segments])
        out[at + 14:at + 18] = struct.pack("<I", OGG_SERIAL)
        out[at + 22:at + 26] = b"\0\0\0\0"
        out[at + 22:at + 26] = struct.pack("<I", ogg_crc(out[at:at + size]))
        at += size
    return bytes(out)


def write_ogg(path, samples):
    soundfile.write(str(path), samples.astype(np.float32), RATE, format="OGG", subtype="VORBIS")
    path.write_bytes(with_fixed_serial(path.read_bytes()))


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
    for name, row in MUSIC.items():
        write_ogg(folder / (name + ".ogg"), render_track(**row))
    print(f"wrote {len(SOUNDS)} sounds and {len(MUSIC)} music tracks to {folder}")


if __name__ == "__main__":
    main()
