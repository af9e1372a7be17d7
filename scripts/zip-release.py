# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs files into a zip archive that is the same, byte for byte, every time: entries in the
order given, each stamped with SOURCE_DATE_EPOCH (the commit's time) and the same mode, and
compressed at one level.

Usage: zip-release.py ARCHIVE FILE[=NAME]...   (NAME: the file's name in the archive)
"""

import os
import sys
import time
import zipfile


def main(archive, *files):
    stamp = time.gmtime(max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800))[:6]  # zip starts at 1980
    with zipfile.ZipFile(archive, "w") as out:
        for item in files:
            path, _, name = item.partition("=")
            entry = zipfile.ZipInfo(name or os.path.basename(path), date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0  # as Windows' own tools write them: no owner, no mode bits
            entry.external_attr = 0x20  # an ordinary file, as Windows marks it
            with open(path, "rb") as f:
                out.writestr(entry, f.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
