# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The files of a release that are the source of varnok.exe, by the names scripts/release
gives them: the program's own source, Debian's source package of the Qt it links and the
source of the fonts it carries. What comes with the zip names them from here.
"""

import os
import re
import subprocess


def program(version):
    return f"varnok-{version}.tar.gz"


def qt(prefix):
    """The .dsc and the files it names of the source the Qt at prefix was built from, as
    scripts/qt-windows recorded them there, the .dsc first."""
    with open(os.path.join(prefix, "built-by-varnok"), encoding="utf-8") as f:
        names = re.findall(r"(?m)^[0-9a-f]{64}  (\S+)$", f.read())
    return sorted(names, key=lambda name: not name.endswith(".dsc"))


def font(fonts):
    """scripts/font-source's archive of the source of the fonts given: that of the Wine whose
    Debian package installed them."""
    def query(*arguments):
        return subprocess.run(["dpkg-query", *arguments], capture_output=True, text=True, check=True).stdout

    packages = {line.split(":")[0] for line in query("-S", *map(os.path.realpath, fonts)).splitlines()}
    if len(packages) != 1:
        raise SystemExit(f"the fonts {', '.join(fonts)} come from {len(packages)} packages, and their source from one")
    return f"wine-fonts_{query('-W', '-f=${source:Version}', packages.pop())}.tar.gz"
