# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The third-party notices of a statically linked Windows program, taken from its link.

The linker's map names every object the program took, and from which archive. Objects of
the program's own build are its own; those of the Qt built by scripts/qt-windows are Qt's,
and the ones that hold third-party code of Qt's say so in the index that script recorded;
everything else (the compiler's runtime, MinGW-w64's) belongs to a Debian package, whose
copyright file is its notice. A file that is none of these stops the notices: nothing is
linked that they do not name.

Usage:
  notices.py write MAP QT-PREFIX BUILD-DIR OUT [EMBEDDED...]
      writes the notices of what MAP says was linked, and of the EMBEDDED files (such as
      fonts compiled into the program's resources), to OUT
  notices.py check MAP QT-PREFIX BUILD-DIR NOTICES [EMBEDDED...]
      fails, naming them, if components linked are missing from NOTICES, or NOTICES names
      components that are not linked
"""

import json
import os
import re
import subprocess
import sys
from dataclasses import dataclass, field


@dataclass
class Component:
    ident: str
    name: str
    licence: str
    copyright: str = ""
    texts: list = field(default_factory=list)  # (title, text)
    note: str = ""


def linked_files(map_path):
    """(path, member) for every object the link took: member is None for an object file given
    on its own, else the archive member's name."""
    with open(map_path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    taken = []
    in_members = False
    for line in lines:
        if line.startswith("Archive member included"):
            in_members = True
            continue
        if line.startswith(("Discarded input sections", "Memory Configuration", "Allocating common")):
            in_members = False
        if in_members:
            found = re.match(r"^(\S.*\.a)\((.+)\)$", line)
            if found:
                taken.append((found.group(1), found.group(2)))
        elif line.startswith("LOAD "):
            path = line[5:].strip()
            if not path.endswith(".a"):
                taken.append((path, None))
    return taken


def under(path, folder):
    path, folder = os.path.realpath(path), os.path.realpath(folder)
    return path == folder or path.startswith(folder + os.sep)


def debian_packages(paths):
    """Path -> the Debian package that installed it, for those a package did."""
    real = {os.path.realpath(path): path for path in paths}
    if not real:
        return {}
    answer = subprocess.run(["dpkg-query", "-S", *sorted(real)], capture_output=True, text=True).stdout
    owners = {}
    for line in answer.splitlines():
        packages, _, path = line.partition(": ")
        if path in real:
            owners[real[path]] = packages.split(",")[0].split(":")[0].strip()
    return owners


def debian_component(package, files):
    # The source package is named: for an LGPL part, such as Wine's Tahoma, the release
    # publishes that source beside the program.
    source = subprocess.run(["dpkg-query", "-W", "-f=${source:Package}_${source:Version}", package],
                            capture_output=True, text=True).stdout
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True,
                             text=True).stdout
    with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8", errors="replace") as f:
        text = f.read()
    return Component(package, f"{package} {version}", "as its copyright file says",
                     texts=[(f"Debian's copyright file of {package}", text)],
                     note="From Debian's package of that name, built from the source package " + source +
                     ": " + ", ".join(sorted(files)) + ".")


def qt_components(qt, indexed):
    """Qt itself, and its third-party components among the ids given."""
    attribution = os.path.join(qt, "attribution")
    with open(os.path.join(qt, "built-by-varnok"), encoding="utf-8") as f:
        built = f.readline().split()[1]
    with open(os.path.join(attribution, "components.json"), encoding="utf-8") as f:
        known = json.load(f)
    licences = os.path.join(attribution, "licenses")

    def text(name):
        with open(os.path.join(licences, name), encoding="utf-8", errors="replace") as f:
            return f.read()

    found = [Component(
        "qt", f"Qt Base (qtbase) {built}", "LGPL-3.0-only",
        "Copyright (C) The Qt Company Ltd. and other contributors.",
        [("GNU Lesser General Public License, version 3", text("Qt-LGPL-3.0-only.txt")),
         ("GNU General Public License, version 3, which the LGPL adds to", text("Qt-GPL-3.0-only.txt"))],
        "varnok.exe links Qt statically. The LGPL lets you link it with a Qt of your own: the "
        "program's source, published beside it (varnok-VERSION.tar.gz), builds varnok.exe against "
        "any static Qt 6.4 for MinGW-w64 with `cmake --preset windows -DQT_WINDOWS_PREFIX=<that Qt>` "
        "and `cmake --build --preset windows --target varnok`; the source of the Qt inside it is "
        "the Debian source package qt6-base_* published with it.")]
    for ident in sorted(indexed):
        entry = known[ident]
        found.append(Component(
            ident, f"{entry['Name']} {entry['Version']}".strip() + " (in Qt)",
            entry["LicenseId"] or entry["License"], entry["Copyright"],
            [(entry["License"], text(name)) for name in entry["LicenseFiles"]]))
    return found


def components(map_path, qt, build, embedded):
    index = {}
    with open(os.path.join(qt, "attribution", "index.tsv"), encoding="utf-8") as f:
        for line in f:
            archive, member, ids = line.rstrip("\n").split("\t")
            index[(archive, member)] = ids.split(",")
    qt_ids, others = set(), set(embedded)
    qt_linked = False
    for path, member in linked_files(map_path):
        full = path if os.path.isabs(path) else os.path.join(build, path)
        if under(full, build):
            continue
        if under(full, qt):
            qt_linked = True
            key = (os.path.basename(path), member) if member else ("-", os.path.basename(path))
            qt_ids.update(index.get(key, []))
        else:
            others.add(full)
    owners = debian_packages(others)
    unknown = sorted(others - owners.keys())
    if unknown:
        sys.exit("linked, but of no known origin, so with no notice: " + ", ".join(unknown))
    found = qt_components(qt, qt_ids) if qt_linked else []
    for package in sorted(set(owners.values())):
        files = {os.path.basename(path) for path, owner in owners.items() if owner == package}
        found.append(debian_component(package, files))
    return found


def write(found, out):
    rule = "=" * 78
    with open(out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("Third-party software in varnok.exe\n\n"
                "varnok.exe is free software under the GNU General Public License, version 3 or\n"
                "later (LICENSE.txt). It holds the following third-party software, linked in or\n"
                "compiled into its resources, each under its own licence, whose text follows.\n\n")
        for c in found:
            f.write(f"- {c.name}: {c.licence}\n")
        written = {}
        for c in found:
            f.write(f"\n{rule}\n{c.name}\nComponent: {c.ident}\nLicence: {c.licence}\n")
            if c.copyright:
                f.write(f"{c.copyright.strip()}\n")
            if c.note:
                f.write(f"\n{c.note}\n")
            for title, text in c.texts:
                # A text given in full above already (Debian's compilers share one) is named.
                if text in written:
                    f.write(f"\n--- {title}: the same as that of {written[text]} above ---\n")
                    continue
                written[text] = c.name
                f.write(f"\n--- {title} ---\n\n{text.strip()}\n")


def named(notices):
    with open(notices, encoding="utf-8") as f:
        return set(re.findall(r"^Component: (\S+)\s*$", f.read(), re.M))


def main(mode, map_path, qt, build, target, *embedded):
    found = components(map_path, qt, build, embedded)
    if mode == "write":
        write(found, target)
        return
    linked = {c.ident for c in found}
    listed = named(target)
    problems = []
    if linked - listed:
        problems.append("linked but not named in the notices: " + ", ".join(sorted(linked - listed)))
    if listed - linked:
        problems.append("named in the notices but not linked: " + ", ".join(sorted(listed - linked)))
    if problems:
        sys.exit("\n".join(problems))
    print(f"the notices name all {len(linked)} third-party components linked: " + ", ".join(sorted(linked)))


if __name__ == "__main__":
    if len(sys.argv) < 6 or sys.argv[1] not in ("write", "check"):
        sys.exit(__doc__)
    main(*sys.argv[1:])
