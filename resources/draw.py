#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures: the icon, the two button glyphs and the logo.

Plain standard library on purpose: the pictures are small raster drawings, and
writing BMP and ICO by hand keeps their exact pixel formats under our control
(a one-bit glyph, a 256-colour glyph, a 24-bit logo, an icon holding both
256-colour and 32-bit images). Run it from anywhere; it rewrites the files
beside itself.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


# --- canvas ---------------------------------------------------------------
class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r_in, r_out, c):
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r_in <= d <= r_out:
                    self.put(x, y, c)


# --- file formats ---------------------------------------------------------
def _rows_bottom_up(c):
    return list(reversed(c.px))


def _pad4(b):
    return b + b"\0" * (-len(b) % 4)


def _info_header(w, h, bits, colours, image_size):
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, image_size, 3780, 3780, colours, 0)


def _bmp(info_and_data):
    return struct.pack("<2sIHHI", b"BM", 14 + len(info_and_data), 0, 0, 14 + _palette_end(info_and_data)) + info_and_data


def _palette_end(info_and_data):
    bits = struct.unpack_from("<H", info_and_data, 14)[0]
    colours = struct.unpack_from("<I", info_and_data, 32)[0]
    if bits <= 8 and colours == 0:
        colours = 1 << bits
    return 40 + 4 * colours if bits <= 8 else 40


def _palette(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)


def _indexed_data(c, palette, bits):
    index = {col: i for i, col in enumerate(palette)}
    out = b""
    for row in _rows_bottom_up(c):
        if bits == 8:
            out += _pad4(bytes(index[p] for p in row))
        else:
            out += _one_bit_row([index[p] for p in row])
    return out


def _one_bit_row(bits):
    """A row of 0/1 values packed eight to a byte, leftmost in the high bit, padded to 4 bytes."""
    line = bytearray((len(bits) + 7) // 8)
    for x, bit in enumerate(bits):
        line[x // 8] |= bit << (7 - x % 8)
    return _pad4(bytes(line))


def _true_colour_data(c, bits):
    out = b""
    for row in _rows_bottom_up(c):
        if bits == 24:
            out += _pad4(b"".join(struct.pack("<BBB", b, g, r) for (r, g, b, *_) in row))
        else:
            out += b"".join(struct.pack("<BBBB", b, g, r, a) for (r, g, b, a) in row)
    return out


def _and_mask(c, transparent):
    return b"".join(_one_bit_row([1 if transparent(p) else 0 for p in row]) for row in _rows_bottom_up(c))


def palette_of(c, size):
    colours = sorted({p for row in c.px for p in row})
    assert len(colours) <= size, f"{len(colours)} colours do not fit a palette of {size}"
    return colours + [(0, 0, 0)] * (size - len(colours))


def write_indexed_bmp(path, c, bits):
    pal = palette_of(c, 1 << bits)
    data = _indexed_data(c, pal, bits)
    body = _info_header(c.w, c.h, bits, 1 << bits, len(data)) + _palette(pal) + data
    with open(path, "wb") as f:
        f.write(_bmp(body))


def write_24bit_bmp(path, c):
    data = _true_colour_data(c, 24)
    body = _info_header(c.w, c.h, 24, 0, len(data)) + data
    with open(path, "wb") as f:
        f.write(_bmp(body))


def write_ico(path, images):
    """images: list of (canvas of RGBA, bits) with bits 8 or 32."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for c, bits in images:
        mask = _and_mask(c, lambda p: p[3] < 128)
        if bits == 8:
            opaque = Canvas(c.w, c.h, (0, 0, 0))
            opaque.px = [[p[:3] if p[3] >= 128 else (0, 0, 0) for p in row] for row in c.px]
            pal = palette_of(opaque, 256)
            xor = _indexed_data(opaque, pal, 8)
            blob = _info_header(c.w, 2 * c.h, 8, 256, len(xor) + len(mask)) + _palette(pal) + xor + mask
        else:
            xor = _true_colour_data(c, 32)
            blob = _info_header(c.w, 2 * c.h, 32, 0, len(xor) + len(mask)) + xor + mask
        entries.append(struct.pack("<BBBBHHII", c.w % 256, c.h % 256, 0, 0, 1, bits, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs))


def write_png(path, c):
    """RGBA canvas to PNG, for desktops that take no ICO."""
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in c.px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", c.w, c.h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# --- the pictures ---------------------------------------------------------
WHITE, BLACK = (255, 255, 255), (0, 0, 0)

# 5 x 7 digits, '#' is ink
DIGITS = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "#####"],
}


def code_glyph():
    """24 x 9, one bit: the digits 0101 in black on white."""
    c = Canvas(24, 9, WHITE)
    for i, d in enumerate("0101"):
        for y, line in enumerate(DIGITS[d]):
            for x, ch in enumerate(line):
                if ch == "#":
                    c.put(1 + i * 6 + x, 1 + y, BLACK)
    return c


def clipboard_glyph():
    """17 x 19, 256 colours: a clipboard on a bright green ground."""
    green, board, board_dark = (0, 255, 0), (176, 112, 48), (112, 64, 24)
    paper, ink, clip, clip_dark = WHITE, (64, 64, 64), (192, 192, 200), (96, 96, 110)
    c = Canvas(17, 19, green)
    c.rect(1, 2, 15, 18, board)
    c.frame(1, 2, 15, 18, board_dark)
    c.rect(3, 4, 13, 16, paper)
    for y in (7, 9, 11, 13):
        c.rect(5, y, 11 if y != 13 else 9, y, ink)
    c.rect(5, 0, 11, 3, clip)
    c.frame(5, 0, 11, 3, clip_dark)
    c.rect(7, 1, 9, 1, clip_dark)
    return c


def sight(c, cx, cy, r, ring, cross, dot):
    c.ring(cx, cy, r * 0.72, r, ring)
    w = max(1, round(r / 8))
    x0, y0 = math.floor(cx - w / 2), math.floor(cy - w / 2)
    for d in range(-math.ceil(r * 1.15), math.ceil(r * 1.15)):
        if abs(d + 0.5) > r * 0.35:
            c.rect(math.floor(cx + d), y0, math.floor(cx + d), y0 + w - 1, cross)
            c.rect(x0, math.floor(cy + d), x0 + w - 1, math.floor(cy + d), cross)
    c.disc(cx, cy, max(1.2, r * 0.16), dot)


def icon(size):
    """The program icon: a gun sight over a bit, on a rounded dark tile."""
    clear = (0, 0, 0, 0)
    tile, edge = (28, 44, 84, 255), (12, 20, 44, 255)
    c = Canvas(size, size, clear)
    k = size / 32
    c.disc(size / 2, size / 2, 15.5 * k, edge)
    c.disc(size / 2, size / 2, 14.5 * k, tile)
    sight(c, size / 2, size / 2, 11 * k, (250, 250, 250, 255), (250, 200, 40, 255), (230, 40, 30, 255))
    return c


def logo():
    """64 x 64, 24-bit: the sight over a field of ones and zeros."""
    c = Canvas(64, 64, (20, 30, 60))
    for y in range(64):
        for x in range(64):
            t = (x + y) / 126
            c.put(x, y, (int(20 + 30 * t), int(30 + 50 * t), int(60 + 90 * t)))
    faint = (60, 100, 150)
    for row, bits in enumerate(["0101", "1001", "0110", "1010", "0011", "1100", "0101"]):
        for i, d in enumerate(bits):
            for y, line in enumerate(DIGITS[d]):
                for x, ch in enumerate(line):
                    if ch == "#":
                        c.put(3 + i * 16 + x, 1 + row * 9 + y, faint)
    sight(c, 32, 32, 24, (245, 245, 245), (250, 200, 40), (230, 40, 30))
    c.frame(0, 0, 63, 63, (10, 15, 30))
    return c


def main():
    write_indexed_bmp(os.path.join(HERE, "code.bmp"), code_glyph(), 1)
    write_indexed_bmp(os.path.join(HERE, "clipboard.bmp"), clipboard_glyph(), 8)
    write_24bit_bmp(os.path.join(HERE, "logo.bmp"), logo())
    big, small = icon(32), icon(16)
    write_ico(os.path.join(HERE, "varnok.ico"), [(big, 8), (small, 8), (big, 32), (small, 32)])
    for image in (big, small):
        write_png(os.path.join(HERE, f"icon-{image.w}.png"), image)


if __name__ == "__main__":
    main()
