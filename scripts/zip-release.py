# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs files into a zip archive that is the same, byte for byte, every time: entries in the
order given, each stamped with SOURCE_DATE_EPOCH (the commit's time; outside a release, where
it is not set, zip's first day, 1980-01-01) and the same mode, and compressed at one level. A
text (a name ending in .txt) goes in with Windows' line ends, whichever it was written with:
Notepad, until Windows 10 of 2018, showed a text of Unix line ends as one long line.

Usage: zip-release.py ARCHIVE FILE[=NAME]...   (NAME: the file's name in the archive)
"""

import os
import sys
import time
import zipfile


def main(archive, *files):
    stamp = time.gmtime(max(int(os.environ.get("SOURCE_DATE_EPOCH", 0)), 315532800))[:6]  # zip starts at 1980
    with zipfile.ZipFile(archive, "w") as out:
        for item in files:
            path, _, name = item.partition("=")
            entry = zipfile.ZipInfo(name or os.path.basename(path), date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0  # as Windows' own tools write them: no owner, no mode bits
            entry.external_attr = 0x20  # an ordinary file, as Windows marks it
            with open(path, "rb") as f:
                data = f.read()
            if entry.filename.endswith(".txt"):
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            out.writestr(entry, data, compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
