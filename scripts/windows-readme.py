#!/usr/bin/python3
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README.txt of the Windows zip, from its template: the version, the zip's name and the
files of the release that are its source filled in, named as scripts/release names them. A
placeholder alone on its line takes one line for each file, at its indent; a title's line of
"=" is made as long as the title.

Usage: windows-readme.py TEMPLATE QT-PREFIX VERSION OUT FONT...   (FONT: the fonts varnok.exe
       carries)
"""

import re
import sys

# The modules beside it are read, not compiled into the source tree: a build writes nothing
# outside its own.
sys.dont_write_bytecode = True
import release_sources  # noqa: E402


def one(value):
    (only,) = value
    return only


def main(template, qt, version, out, *fonts):
    values = {
        "VERSION": [version],
        "ZIP": [f"varnok-{version}-windows-x64.zip"],
        "PROGRAM_SOURCE": [release_sources.program(version)],
        "QT_SOURCE": release_sources.qt(qt),
        "FONT_SOURCE": [release_sources.font(fonts)],
    }
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"(?m)^( *)@(\w+)@$", lambda m: "\n".join(m[1] + line for line in values[m[2]]), text)
    text = re.sub(r"@(\w+)@", lambda m: one(values[m[1]]), text)
    text = re.sub(r"(?m)^(.+)\n=+$", lambda m: m[1] + "\n" + "=" * len(m[1]), text)
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
