# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds to a Qt's record of its third-party code (qt-attribution.py's OUT) the licence texts
that Qt keeps apart from the code.

From Qt 6.8 on, a qt_attribution.json may name its code's licence by its SPDX identifier
alone, with no licence file beside the code: the text is in the source's LICENSES folder,
under that identifier. Each component that names one licence and no file gets that text, as
it is given to a Windows user with the program; a licence in no file of either kind is left
for the notices' check to find.

Usage: qt-licence-texts.py QT-SOURCE OUT
"""

import json
import os
import re
import shutil
import sys

ONE_LICENCE = re.compile(r"[A-Za-z0-9.+-]+")


def main(source, out):
    record = os.path.join(out, "components.json")
    with open(record, encoding="utf-8") as f:
        components = json.load(f)
    for ident, entry in sorted(components.items()):
        licence = entry["LicenseId"]
        text = os.path.join(source, "LICENSES", f"{licence}.txt")
        # Code in the public domain has what its authors wrote of it instead (notices.py).
        if entry["LicenseFiles"] or entry["License"] == "Public Domain" or not ONE_LICENCE.fullmatch(licence) \
                or not os.path.isfile(text):
            continue
        copy = f"{ident}-{licence}.txt"
        shutil.copyfile(text, os.path.join(out, "licenses", copy))
        entry["LicenseFiles"] = [copy]
        print(f"{ident}: {licence}, from LICENSES")
    with open(record, "w", encoding="utf-8") as f:
        json.dump(components, f, indent=1, sort_keys=True, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
