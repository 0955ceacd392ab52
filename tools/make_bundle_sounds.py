#!/usr/bin/env python3
"""Writes the sounds that the sound bundles carry into data/bundles/sources/: a short voice
greeting per language (English and Russian sound different: other pitch contour and vowel
colour) and one language-independent chime. tools/make_asset_bundles.py packs them."""
import math
import os
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "bundles", "sources")
RATE = 22050


def voice(pitches, formant, seconds):
    """A buzzy voiced tone that glides through `pitches`, shaped by one resonance."""
    frames = int(RATE * seconds)
    samples, phase = [], 0.0
    for i in range(frames):
        t = i / frames
        seg = min(int(t * (len(pitches) - 1)), len(pitches) - 2)
        local = t * (len(pitches) - 1) - seg
        f0 = pitches[seg] + (pitches[seg + 1] - pitches[seg]) * local
        phase += 2 * math.pi * f0 / RATE
        tone = sum(math.sin(k * phase) / k * math.exp(-((k * f0 - formant) / 600.0) ** 2) for k in range(1, 12))
        envelope = min(1.0, i / 400.0) * min(1.0, (frames - i) / 1200.0)
        samples.append(0.5 * tone * envelope)
    return samples


def chime(freq, seconds):
    frames = int(RATE * seconds)
    return [0.4 * math.sin(2 * math.pi * freq * i / RATE) * math.exp(-4.0 * i / frames) for i in range(frames)]


def write(folder, name, samples):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    peak = max(1e-6, max(abs(s) for s in samples))
    with wave.open(os.path.join(OUT, folder, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(32000 * 0.8 * s / peak)) for s in samples))


def main():
    write("English", "voice_welcome", voice([140, 190, 120], 700, 0.45))
    write("English", "voice_good_climb", voice([180, 150, 200, 130], 900, 0.5))
    write("Russian", "voice_welcome", voice([120, 110, 170], 500, 0.45))
    write("Russian", "voice_good_climb", voice([160, 210, 140, 120], 650, 0.5))
    write("NonLanguage", "bundle_chime", chime(880, 0.35))


if __name__ == "__main__":
    main()
