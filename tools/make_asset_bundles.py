#!/usr/bin/env python3
"""Packs the asset bundles of the sound store from data/bundles/sources/: one bundle per
language folder (<language>/ -> <language in lower case>.locale) and the language-independent
bundle (NonLanguage/ -> nonlanguage.locale, which also carries every built-in sound of
data/resources/Sounds/NonLanguage/, since with the store on the game's named sounds and music
come from it), plus the main manifest bundle named after the
platform folder, into data/streaming/<Platform>Bundles/. The archive layout is the engine's
(engine/bundle/AssetBundle.h); pack() is also used by tools/make_fuzz_corpus.py.

Usage: tools/make_asset_bundles.py [platform ...]   (default: Android)"""
import hashlib
import os
import struct
import sys

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCES = os.path.join(TOP, "data", "bundles", "sources")
BUILT_IN_NON_LANGUAGE = os.path.join(TOP, "data", "resources", "Sounds", "NonLanguage")
STREAMING = os.path.join(TOP, "data", "streaming")

KIND_BYTES, KIND_TEXT, KIND_AUDIO, KIND_IMAGE = 0, 1, 2, 3
KINDS = {".wav": KIND_AUDIO, ".ogg": KIND_AUDIO, ".png": KIND_IMAGE, ".txt": KIND_TEXT}
LOCALIZED_POSTFIX = ".locale"
NON_LANGUAGE = "nonlanguage.locale"
MANIFEST_ASSET = "AssetBundleManifest"


def pack(assets, dependencies=()):
    """assets: (name, kind, bytes) in order; returns the archive bytes."""
    data = b"".join(content for _, _, content in assets)
    out = b"TCAB" + struct.pack("<HHIIQ", 1, 0, len(assets), len(dependencies), len(data))
    for dependency in dependencies:
        raw = dependency.encode("ascii")
        out += struct.pack("<B", len(raw)) + raw
    offset = 0
    for name, kind, content in assets:
        raw = name.encode("ascii")
        out += struct.pack("<B", len(raw)) + raw + struct.pack("<BQQ", kind, offset, len(content))
        out += hashlib.md5(content).digest()
        offset += len(content)
    return out + data


def folder_assets(folder):
    assets = []
    for file in sorted(os.listdir(folder)):
        stem, ext = os.path.splitext(file)
        if ext.lower() in KINDS:
            with open(os.path.join(folder, file), "rb") as f:
                assets.append((stem, KINDS[ext.lower()], f.read()))
    return assets


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(content)


def main(platforms):
    bundles = []
    for entry in sorted(os.listdir(SOURCES)):
        folder = os.path.join(SOURCES, entry)
        if not os.path.isdir(folder):
            continue
        if entry == "NonLanguage":
            bundles.append((NON_LANGUAGE, pack(folder_assets(BUILT_IN_NON_LANGUAGE) + folder_assets(folder))))
        else:
            bundles.append((entry.lower() + LOCALIZED_POSTFIX, pack(folder_assets(folder), [NON_LANGUAGE])))
    manifest = "".join("%s\t%s\n" % (name, hashlib.md5(content).hexdigest()) for name, content in bundles)
    for platform in platforms:
        out = os.path.join(STREAMING, platform + "Bundles")
        for name, content in bundles:
            write(os.path.join(out, name), content)
        write(os.path.join(out, platform + "Bundles"), pack([(MANIFEST_ASSET, KIND_TEXT, manifest.encode())]))
        print("packed %d bundles and the manifest into %s" % (len(bundles), os.path.relpath(out, TOP)))


if __name__ == "__main__":
    main(sys.argv[1:] or ["Android"])
