#!/usr/bin/python3
# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The third-party notices of a statically linked Windows program, taken from its link.

The linker's map names every object the program took, and from which archive. Objects of
the program's own build are its own; those of the Qt built by scripts/qt-windows are Qt's,
and the ones that hold third-party code of Qt's say so in the index that script recorded;
everything else comes from a Debian package: the compiler's runtime or MinGW-w64's, each with
a notice of its own below. A file that is none of these stops the notices: nothing is linked
that they do not name.

Every licence a component is under is given in full, in the notices themselves: a Windows
user has no other copy of it.

Usage:
  notices.py write MAP QT-PREFIX BUILD-DIR VERSION OUT [EMBEDDED...]
      writes the notices of what MAP says was linked, and of the EMBEDDED files (such as
      fonts compiled into the program's resources), to OUT; VERSION is the program's
  notices.py check MAP QT-PREFIX BUILD-DIR VERSION NOTICES [EMBEDDED...]
      fails, naming them, if components linked are missing from NOTICES, or NOTICES names
      components that are not linked
"""

import json
import os
import re
import struct
import subprocess
import sys
from dataclasses import dataclass, field

from debian.copyright import Copyright

# The modules beside it are read, not compiled into the source tree: a build writes nothing
# outside its own.
sys.dont_write_bytecode = True
import release_sources  # noqa: E402
from windows_text import fill, fold, heading, reflow  # noqa: E402


@dataclass
class Component:
    ident: str
    name: str
    licence: str
    copyright: str = ""
    texts: list = field(default_factory=list)  # (heading: "ID: title", text)
    note: str = ""


def linked_files(map_path):
    """(path, member) for every object the link took: member is None for an object file given
    on its own, else the archive member's name."""
    with open(map_path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    taken = []
    in_members = archives = False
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
            else:
                archives = True
    if archives and not any(member for _, member in taken):
        sys.exit(f"notices: {map_path} names archives but no member taken from them: "
                 "is it not in English (the linker run under another locale than C)?")
    return taken


def under(path, folder):
    path, folder = os.path.realpath(path), os.path.realpath(folder)
    return path == folder or path.startswith(folder + os.sep)


def dpkg(package, fields):
    return subprocess.run(["dpkg-query", "-W", "-f=" + fields, package], capture_output=True, text=True,
                          check=True).stdout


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


def read(path):
    """A file's text, without the byte-order mark it may begin with: copied into the notices, it
    would be a stray character in the middle of them."""
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        return f.read()


def common_licence(name):
    """A licence's text as Debian keeps it for every package (base-files)."""
    return read(f"/usr/share/common-licenses/{name}")


GPL_3 = ("GPL-3.0-or-later: GNU General Public License, version 3", "GPL-3")
LGPL_21 = ("LGPL-2.1-or-later: GNU Lesser General Public License, version 2.1", "LGPL-2.1")
# Debian's short names of the licences that it keeps in /usr/share/common-licenses and that a
# copyright file only points to: the text is taken from there.
COMMON = {"GPL-2": "GPL-2", "GPL-2+": "GPL-2", "GPL-3": "GPL-3", "GPL-3+": "GPL-3", "LGPL-2": "LGPL-2",
          "LGPL-2+": "LGPL-2", "LGPL-2.1": "LGPL-2.1", "LGPL-2.1+": "LGPL-2.1", "LGPL-3": "LGPL-3",
          "LGPL-3+": "LGPL-3", "Apache-2.0": "Apache-2.0", "MPL-2.0": "MPL-2.0"}
# What the licences that Debian's copyright file of MinGW-w64 names by short names of its own
# are, in words: the headings of their texts.
MINGW_LICENCES = {
    "ZPL-2.1": "Zope Public License, version 2.1",
    "public-domain": "in the public domain, as its authors say",
    "Lucent": "the permission notice of Lucent Technologies",
    "David-Gay": "the permission notice of David M. Gay",
    "Permissive-Sun": "the permission notice of Sun Microsystems",
    "Keith-Marshall": "the permission notice of Keith Marshall",
    "BSD-2-clause-NetBSD": "BSD 2-clause licence of The NetBSD Foundation",
    "ISC": "ISC License",
    "Cygwin": "GNU General Public License, version 2 or later, with Red Hat's exception for libcygwin.a",
    "BSD-3-clause": "BSD 3-clause licence, of the University of California",
    "expat": "MIT License, as the Expat library words it",
    "BSD-3-clause-Lockless": "BSD 3-clause licence, of Lockless Inc.",
}


def gcc_runtime(packages, files):
    """libgcc and libstdc++: GPL-3 with the GCC Runtime Library Exception, which Debian's
    copyright file of the compiler holds amid that of all GCC."""
    package = sorted(packages)[0]
    whole = read(f"/usr/share/doc/{package}/copyright")
    found = re.search(r"^GCC RUNTIME LIBRARY EXCEPTION\n.*?^2\. No Weakening of GCC Copyleft\.\n\n.*?\n\n", whole,
                      re.M | re.S)
    if not found:
        sys.exit(f"notices: the GCC Runtime Library Exception is not in {package}'s copyright file")
    version = dpkg(package, "${Version}").split("-")[0]
    return Component(
        "gcc-runtime", f"GCC runtime libraries (libgcc, libstdc++) {version}",
        "GPL-3.0-or-later WITH GCC-exception-3.1", "Copyright (C) Free Software Foundation, Inc.",
        [(GPL_3[0], common_licence(GPL_3[1])),
         ("GCC-exception-3.1: GCC Runtime Library Exception, version 3.1", found.group(0))],
        "The compiler's own libraries, linked in by GCC (MinGW-w64's, as Debian builds it): " +
        ", ".join(sorted(files)) + ". The exception lets a program that GCC compiled carry them "
        "under the program's own licence.")


def debian_copyright(package):
    """The machine-readable copyright file of an installed Debian package, as python3-debian
    reads it."""
    with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as f:
        return Copyright(f, strict=False)


def licence_text(licence):
    """A licence paragraph's text, as text: empty when it only names the licence."""
    return licence.text.strip() + "\n" if licence.text.strip() else ""


def mingw_runtime(packages, files):
    """MinGW-w64's C runtime and winpthreads: its copyright holders and licences, as Debian's
    copyright file records them for those parts of its source."""
    package = sorted(packages)[0]
    record = debian_copyright(package)
    texts = {p.license.synopsis: licence_text(p.license) for p in record.all_license_paragraphs()}
    holders, licences = [], []
    for p in record.all_files_paragraphs():
        runtime = [f for f in p.files if f == "*" or (
            f.startswith(("mingw-w64-crt/", "mingw-w64-libraries/winpthreads/")) and "/test" not in f)]
        if not runtime:
            continue
        for line in (line.strip() for line in (p.copyright or "").split("\n")):
            if line and line not in holders:
                holders.append(line)
        name = p.license.synopsis
        if licence_text(p.license):
            texts.setdefault(name, licence_text(p.license))
        for part in re.split(r"\s+(?:and|or)\s+", name):
            if part not in licences:
                licences.append(part)
    headings = []
    for name in licences:
        if name not in MINGW_LICENCES:
            sys.exit(f"notices: {package}'s copyright file names the licence {name}, which MINGW_LICENCES in "
                     "scripts/notices.py gives no title: add one, in words a reader knows it by")
        text = common_licence(COMMON[name]) if name in COMMON else texts.get(name)
        if not text:
            sys.exit(f"notices: {package}'s copyright file names the licence {name} without its text")
        headings.append((f"{name}: {MINGW_LICENCES[name]}", text))
    version = dpkg(package, "${Version}").split("-")[0]
    return Component(
        "mingw-w64-runtime", f"MinGW-w64 runtime {version}", " AND ".join(licences),
        "Its parts' copyright, as Debian's copyright file records it:\n" + "\n".join("  " + h for h in holders), headings,
        "The C runtime and threads of MinGW-w64, linked in by the compiler: " + ", ".join(sorted(files)) +
        ". Each part of it is under one of the licences below.")


def font_copyright(path):
    """The copyright notice a TrueType font holds in its name table (name 0, English)."""
    with open(path, "rb") as f:
        data = f.read()
    tables = struct.unpack(">H", data[4:6])[0]
    for i in range(tables):
        tag, _, offset, _ = struct.unpack(">4sLLL", data[12 + 16 * i:28 + 16 * i])
        if tag != b"name":
            continue
        count, strings = struct.unpack(">HH", data[offset + 2:offset + 6])
        for j in range(count):
            platform, encoding, language, name, length, start = struct.unpack(
                ">HHHHHH", data[offset + 6 + 12 * j:offset + 18 + 12 * j])
            if name == 0 and platform == 3 and language == 0x409:
                at = offset + strings + start
                return data[at:at + length].decode("utf-16-be")
    return ""


# Each of Wine's fonts the program may carry: the face it is Wine's look-alike of, and what for.
WINE_FONTS = {
    "tahoma.ttf": ("Tahoma", "for a Windows without a Tahoma of its own"),
    "ms_sans_serif.ttf": ("MS Sans Serif", "for drawing the captions under Wine"),
}


def wine_font(packages, files):
    """Wine's fonts compiled into the program's resources."""
    package = sorted(packages)[0]
    source = dpkg(package, "${source:Version}")
    fonts = sorted(files)
    unknown = [os.path.basename(f) for f in fonts if os.path.basename(f) not in WINE_FONTS]
    if unknown:
        sys.exit(f"notices: the program carries Wine's {', '.join(unknown)}, which WINE_FONTS does not say what "
                 "it is for; add it to scripts/notices.py")
    faces = [WINE_FONTS[os.path.basename(f)] for f in fonts]
    wine = [p.copyright or "" for p in debian_copyright(package).all_files_paragraphs() if p.files == ("*",)]
    copyright = "\n".join(filter(None, [font_copyright(f) for f in fonts] + [line.strip() for line in wine]))
    carried = [f'{os.path.basename(f)}, Wine\'s look-alike of "{face}", {use}' for f, (face, use) in zip(fonts, faces)]
    return Component(
        "wine-fonts", f"Wine's fonts {' and '.join(face for face, _ in faces)}, from Wine {source}",
        "LGPL-2.1-or-later", copyright, [(LGPL_21[0], common_licence(LGPL_21[1]))],
        f"varnok.exe carries, compiled into its resources, font files of Debian's package {package}: "
        f"{'; '.join(carried)}. Their source, the fonts' FontForge source and how they are built, is "
        f"published beside this program as {release_sources.font(fonts)}.")


# Debian's source package of what was linked or embedded -> its notice.
DEBIAN = {"gcc-mingw-w64": gcc_runtime, "mingw-w64": mingw_runtime}


# What the name of each of Qt's third-party components ends in, kept whole on a line.
IN_QT = "(in Qt)"


def qt_components(qt, indexed, version):
    """Qt itself, and its third-party components among the ids given."""
    qt_source = release_sources.qt(qt)
    attribution = os.path.join(qt, "attribution")
    with open(os.path.join(qt, "built-by-varnok"), encoding="utf-8") as f:
        built = f.readline().split()[1]
    with open(os.path.join(attribution, "components.json"), encoding="utf-8") as f:
        known = json.load(f)

    def text(name):
        return read(os.path.join(attribution, "licenses", name))

    found = [Component(
        "qt", f"Qt Base (qtbase) {built}", "LGPL-3.0-only",
        "Copyright (C) The Qt Company Ltd. and other contributors.",
        [("LGPL-3.0-only: GNU Lesser General Public License, version 3", text("Qt-LGPL-3.0-only.txt")),
         ("GPL-3.0-only: GNU General Public License, version 3, which the LGPL adds to",
          text("Qt-GPL-3.0-only.txt"))],
        "varnok.exe links Qt statically. The LGPL lets you link it with a Qt of your own: the "
        f"program's source, published beside it as {release_sources.program(version)}, builds varnok.exe against "
        "any static Qt 6.4 for MinGW-w64 with\n"
        "    cmake --preset windows -DQT_WINDOWS_PREFIX=<that Qt>\n"
        "    cmake --build --preset windows --target varnok\n"
        "The source of the Qt inside it is "
        f"Debian's source package {qt_source[0]}, published with it, with the files it names: "
        f"{', '.join(qt_source[1:])}.")]
    for ident in sorted(indexed):
        entry = known[ident]
        licence = entry["LicenseId"] or entry["License"]
        texts = [(f"{licence}: {entry['License']}", text(name)) for name in entry["LicenseFiles"]]
        if not texts and entry["License"] == "Public Domain":
            # Code its authors gave away has no licence text: what they wrote of it stands for one.
            licence = "public-domain"
            texts = [("public-domain: in the public domain, as its authors say", entry["Copyright"])]
        found.append(Component(
            ident, f"{entry['Name']} {entry['Version']}".strip() + f" {IN_QT}", licence, entry["Copyright"], texts))
    return found


def components(map_path, qt, build, version, embedded):
    index = {}
    with open(os.path.join(qt, "attribution", "index.tsv"), encoding="utf-8") as f:
        for line in f:
            archive, member, ids = line.rstrip("\n").split("\t")
            index[(archive, member)] = ids.split(",")
    qt_ids, others = set(), set()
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
    owners = debian_packages(others | set(embedded))
    unknown = sorted((others | set(embedded)) - owners.keys())
    if unknown:
        sys.exit("linked, but of no known origin, so with no notice: " + ", ".join(unknown))
    found = qt_components(qt, qt_ids, version) if qt_linked else []
    by_source = {}
    for path, package in owners.items():
        source = dpkg(package, "${source:Package}")
        packages, files = by_source.setdefault(source, (set(), set()))
        packages.add(package)
        files.add(path if path in embedded else os.path.basename(path))
    for source, (packages, files) in sorted(by_source.items()):
        if source == "wine" and files <= set(embedded):
            found.append(wine_font(packages, files))
        elif source in DEBIAN:
            found.append(DEBIAN[source](packages, files))
        else:
            sys.exit(f"notices: {', '.join(sorted(files))} came from Debian's source package {source}, "
                     "which the notices have no entry for; add one to scripts/notices.py")
    return found


def write(found, out):
    """The notices, laid out for a plain editor: what is ours filled at windows_text.WIDTH (a
    heading or a licence expression too long for a line going on in the next, indented), the
    licence texts as they are but for the paragraphs too wide to show (windows_text.reflow)."""
    rule = "=" * 78
    with open(out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("Third-party software in varnok.exe\n\n"
                "varnok.exe is free software under the GNU General Public License, version 3 or\n"
                "later (LICENSE.txt). It holds the following third-party software, linked in or\n"
                "compiled into its resources, each under its own licence, whose text follows.\n\n")
        for c in found:
            f.write(fill(f"- {c.name}: {c.licence}", hanging="  ", whole=[IN_QT]) + "\n")
        written = {}
        for c in found:
            f.write(f"\n{rule}\n{fill(c.name, whole=[IN_QT])}\nComponent: {c.ident}\n"
                    f"{fill(f'Licence: {c.licence}', hanging=' ' * 4)}\n")
            if c.copyright:
                f.write("\n".join(fold(line) for line in c.copyright.strip().split("\n")) + "\n")
            if c.note:
                # A command, on a line of its own indented, is copied as it is.
                note = (line if line.startswith("    ") else fill(line) for line in c.note.split("\n"))
                f.write("\n" + "\n".join(note) + "\n")
            for title, text in c.texts:
                # A text given in full above already is named, not repeated.
                if text in written:
                    name, ident = written[text]
                    same = f'{title}: the same text as under "{name}", {ident}'
                    f.write(f"\n{heading(same, [IN_QT])}\n")
                    continue
                written[text] = (c.name, title.partition(": ")[0])
                f.write(f"\n{heading(title)}\n\n{reflow(text.strip())}\n")


def named(notices):
    return set(re.findall(r"^Component: (\S+)\s*$", read(notices), re.M))


def main(mode, map_path, qt, build, version, target, *embedded):
    found = components(map_path, qt, build, version, embedded)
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
    if len(sys.argv) < 7 or sys.argv[1] not in ("write", "check"):
        sys.exit(__doc__)
    main(*sys.argv[1:])
