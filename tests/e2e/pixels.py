# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a window's picture as xwd writes it (xwd -id WINDOW -silent) from standard input and
prints one line per rectangle given as X,Y,WIDTH,HEIGHT: the SHA-256 of its pixels. Two
pictures of the same window agree on a rectangle exactly when its pixels are the same."""
import hashlib
import sys

from xwd import Picture

picture = Picture(sys.stdin.buffer.read())
for rectangle in sys.argv[1:]:
    x, y, w, h = (int(v) for v in rectangle.split(","))
    if x < 0 or y < 0 or x + w > picture.width or y + h > picture.height:
        sys.exit(f"rectangle {rectangle} is outside the {picture.width}x{picture.height} picture")
    digest = hashlib.sha256()
    for row in range(y, y + h):
        digest.update(picture.row_bytes(row, x, w))
    print(digest.hexdigest())
