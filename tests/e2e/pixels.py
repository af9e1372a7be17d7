# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a window's picture as xwd writes it (xwd -id WINDOW -silent) from standard input and
prints one line per rectangle given as X,Y,WIDTH,HEIGHT: the SHA-256 of its pixels. Two
pictures of the same window agree on a rectangle exactly when its pixels are the same."""
import hashlib
import struct
import sys

data = sys.stdin.buffer.read()
(header_size, _version, _format, depth, width, height, _xoffset, byte_order, _unit, _bit_order, _pad,
 bits_per_pixel, bytes_per_line, *_rest) = struct.unpack(">25I", data[:100])
colours = struct.unpack(">25I", data[:100])[19]
pixels = data[header_size + 12 * colours:]
if bits_per_pixel != 32:
    sys.exit(f"expected 32 bits per pixel, got {bits_per_pixel} (depth {depth})")
for rectangle in sys.argv[1:]:
    x, y, w, h = (int(v) for v in rectangle.split(","))
    if x < 0 or y < 0 or x + w > width or y + h > height:
        sys.exit(f"rectangle {rectangle} is outside the {width}x{height} picture")
    digest = hashlib.sha256()
    for row in range(y, y + h):
        start = row * bytes_per_line + 4 * x
        digest.update(pixels[start:start + 4 * w])
    print(digest.hexdigest())
