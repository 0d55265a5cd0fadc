#!/usr/bin/env python3
"""Draws demo-files/atlas.png, the more-games atlas the demo publisher serves:
eight 256 x 256 cells, four to a row, each a coloured tile reading GAME n,
in the order demo.json lists the links. Run it again after changing either."""
import os
import struct
import zlib

CELL, PER_ROW, COUNT = 256, 4, 8
COLOURS = [(0xE5, 0x73, 0x73), (0x64, 0xB5, 0xF6), (0x81, 0xC7, 0x84), (0xFF, 0xB7, 0x4D),
           (0xBA, 0x68, 0xC8), (0x4D, 0xB6, 0xAC), (0xF0, 0x62, 0x92), (0xA1, 0x88, 0x7F)]
# 5 x 7 glyphs, one text row per pixel row.
GLYPHS = {
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
}


def draw_text(pixels, width, text, left, top, scale):
    for i, ch in enumerate(text):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                for y in range(scale):
                    for x in range(scale):
                        px = left + (i * 6 + gx) * scale + x
                        py = top + gy * scale + y
                        pixels[py * width + px] = (0xFF, 0xFF, 0xFF)


def main():
    rows = (COUNT + PER_ROW - 1) // PER_ROW
    width, height = CELL * PER_ROW, CELL * rows
    pixels = [(0x33, 0x33, 0x33)] * (width * height)
    for k in range(COUNT):
        cx, cy = (k % PER_ROW) * CELL, (k // PER_ROW) * CELL
        for y in range(8, CELL - 8):
            for x in range(8, CELL - 8):
                pixels[(cy + y) * width + cx + x] = COLOURS[k]
        draw_text(pixels, width, "GAME", cx + 44, cy + 70, 7)
        draw_text(pixels, width, str(k), cx + 100, cy + 140, 9)
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in pixels[y * width:(y + 1) * width])
                   for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-files", "atlas.png")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
