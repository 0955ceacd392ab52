#!/usr/bin/env python3
"""Writes the unlit star of the rating panel, data/resources/RateMeModuleRes/StarOff.png, from the
lit one beside it (Star.png): the same shape and edges in the slate of the unlit window stars, so
a lit star and an unlit one differ only in colour.

Standard library only; the output is the same byte for byte on every run:
    python3 tools/make_rateme_stars.py [--folder DIR]   (DIR defaults to data/resources/RateMeModuleRes)
"""
import argparse
import os
import struct
import zlib

UNLIT = (0x5A, 0x64, 0x80)  # slate: readable on the dark panel, clearly not gold


def chunks(data):
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_rgba(path):
    """The rows of an 8-bit RGBA, non-interlaced PNG."""
    data = open(path, "rb").read()
    idat = b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise SystemExit(f"{path}: only 8-bit RGBA, non-interlaced images are read")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            row[x] = (row[x] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(row)
        previous = row
    return width, height, rows


def write_rgba(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--folder", default=os.path.join(os.path.dirname(__file__), "..", "data", "resources",
                                                         "RateMeModuleRes"))
    args = parser.parse_args()
    width, height, rows = read_rgba(os.path.join(args.folder, "Star.png"))
    for row in rows:
        for x in range(0, len(row), 4):
            row[x:x + 3] = bytes(UNLIT)
    write_rgba(os.path.join(args.folder, "StarOff.png"), width, height, rows)


if __name__ == "__main__":
    main()
