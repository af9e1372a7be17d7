# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A window's picture as xwd writes it (xwd -id WINDOW -silent), 32 bits a pixel, as rows of
(red, green, blue), and as PNG for a person to look at."""
import struct
import zlib


class Picture:
    def __init__(self, data):
        (header_size, _version, _format, depth, self.width, self.height, _xoffset, byte_order, _unit,
         _bit_order, _pad, bits_per_pixel, self.bytes_per_line, _visual, _red, _green, _blue, _bits,
         _entries, colours, *_rest) = struct.unpack(">25I", data[:100])
        if bits_per_pixel != 32 or byte_order != 0:
            raise ValueError(f"expected 32 bits per pixel, least significant byte first; got {bits_per_pixel}"
                             f" (depth {depth}), byte order {byte_order}")
        self.pixels = data[header_size + 12 * colours:]

    @classmethod
    def read(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def row_bytes(self, y, x, width):
        """The raw pixels of a run of one row, as xwd stores them."""
        start = y * self.bytes_per_line + 4 * x
        return self.pixels[start:start + 4 * width]

    def rgb(self, x, y):
        at = y * self.bytes_per_line + 4 * x
        return self.pixels[at + 2], self.pixels[at + 1], self.pixels[at]

    def rgb_row(self, y):
        """A whole row as PNG stores it: red, green, blue, a byte each."""
        stored = self.row_bytes(y, 0, self.width)
        row = bytearray(3 * self.width)
        row[0::3], row[1::3], row[2::3] = stored[2::4], stored[1::4], stored[0::4]
        return bytes(row)

    def png(self):
        rows = b"".join(b"\0" + self.rgb_row(y) for y in range(self.height))
        chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                    struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                chunk(b"IEND", b""))
