# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every library the link took leaves its mark in varnok.exe and is named in the notices.

Read from outside the code that writes the notices: which libraries are linked is taken from
the archives the linker's map names, by where each lies; each library's version and
copyright strings must then be in the program, and the library a component of the notices,
whose name holds the version the program holds. A font the program carries, found by its
mark, must be named in the notices, as a file of its component.

Usage: notices_strings.py VARNOK.EXE NOTICES MAP QT-PREFIX
"""

import os
import re
import sys

# What each library leaves in a program linked with it, a group holding its version where the
# string has one.
MARKS = {
    "qt": (rb"Qt (\d+\.\d+\.\d+) \([^)]* build; by GCC",),
    "zlib": (rb"\x00(\d+\.\d+\.\d+) \(Qt\)\x00",  # ZLIB_VERSION of Qt's own copy
             rb"unexpected zlib return code"),
    "libpng": (rb"libpng version (\d+\.\d+\.\d+)",),
    "freetype": (rb"FREETYPE_PROPERTIES",),  # the variable FreeType reads its settings from; it holds no version
    "pcre2": (rb"(?<![\d.])(\d+\.\d+) \d{4}-\d\d-\d\d\x00",  # PCRE2's version and date
              rb"this version of PCRE2"),
    "gcc-runtime": (rb"N9__gnu_cxx\d+__concurrence_lock_errorE",),  # libstdc++'s own types
    "mingw-w64-runtime": (rb"Mingw-w64 runtime failure:",
                          rb"mingw-w64-libraries/winpthreads/"),
}
# Each font the program may carry, by its file: the component of the notices that names it, and
# the font's own unique name (its name table's name 3), which only that font holds.
FONT_MARKS = {
    "tahoma.ttf": ("wine-fonts", rb"Wine Tahoma Regular"),
    "ms_sans_serif.ttf": ("wine-fonts", rb"FontForge 1\.0 : MS Sans Serif : 14-6-2004"),
}

# The third-party code Qt bundles, each in an archive of its own.
QT_BUNDLED = {"libQt6BundledLibpng.a": "libpng", "libQt6BundledPcre2.a": "pcre2",
              "libQt6BundledZLIB.a": "zlib", "libQt6BundledFreetype.a": "freetype"}


def linked_archives(map_path):
    """The archives the link took a member of, as the map names them."""
    with open(map_path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    members = text.split("Archive member included", 1)[-1].split("\nMemory Configuration", 1)[0]
    return sorted(set(re.findall(r"(?m)^(\S.*?\.a)\(", members)))


def component_of(archive, qt_prefix):
    """The library an archive belongs to, by where it lies; None for the program's own."""
    path, name = os.path.realpath(archive), os.path.basename(archive)
    if not os.path.isabs(archive):
        return None  # of the program's build tree, where the linker ran
    if path.startswith(os.path.realpath(qt_prefix) + os.sep):
        if name.startswith("libQt6Bundled"):
            return QT_BUNDLED.get(name, f"unknown code bundled with Qt ({name})")
        return "qt"
    if re.search(r"/gcc/x86_64-w64-mingw32/[^/]+/[^/]+\.a$", path):
        return "gcc-runtime"
    if path.startswith("/usr/x86_64-w64-mingw32/lib/"):
        return "mingw-w64-runtime"
    return f"a library from nowhere known ({archive})"


def found_mark(data, marks):
    for mark in marks:
        found = re.search(mark, data)
        if found:
            return found
    return None


def main(program, notices_path, map_path, qt_prefix):
    with open(program, "rb") as f:
        data = f.read()
    with open(notices_path, encoding="utf-8") as f:
        notices = f.read().replace("\r\n", "\n")
    # A name too long for a line goes on in the next.
    names = dict((ident, " ".join(name.split())) for name, ident in
                 re.findall(r"(?ms)^={78}\n(.*?)\nComponent: (\S+)$", notices))
    parts = dict((ident, text) for ident, text in
                 re.findall(r"(?ms)^Component: (\S+)$(.*?)(?=^={78}$|\Z)", notices))
    linked = {component_of(archive, qt_prefix) for archive in linked_archives(map_path)} - {None}
    if "qt" not in linked:
        sys.exit(f"FAIL: {map_path} names no archive of the Qt in {qt_prefix}: is it varnok.exe's map?")
    problems, seen, fonts = [], {}, []
    wanted = [(ident, MARKS.get(ident)) for ident in sorted(linked)]
    for ident, marks in wanted:
        if marks is None:
            problems.append(f"the link took {ident}, which has no mark to look for here")
            continue
        found = found_mark(data, marks)
        if not found:
            problems.append(f"the link took {ident}, but none of its marks is in varnok.exe")
            continue
        version = found.group(1).decode() if found.groups() else None
        seen[ident] = version
        if ident not in names:
            problems.append(f"varnok.exe holds {found.group(0)!r}, of {ident}, which the notices do not name")
        elif version and version not in names[ident]:
            problems.append(f"varnok.exe holds {ident} {version}, but the notices name {names[ident]}")
    # A font it carries, named as a file of its component.
    for font, (ident, mark) in FONT_MARKS.items():
        if not re.search(mark, data):
            continue
        seen.setdefault(ident, None)
        if ident not in names:
            problems.append(f"varnok.exe holds the font {font}, of {ident}, which the notices do not name")
        elif not re.search(rf"(?<![\w.]){re.escape(font)}(?![\w])", parts[ident]):
            problems.append(f"varnok.exe holds the font {font}, which the notices' {ident} does not name")
        else:
            fonts.append(font)
    if problems:
        sys.exit("FAIL:\n" + "\n".join(problems))
    print("linked, in varnok.exe and named in the notices: " +
          ", ".join(f"{i} {v}" if v else i for i, v in sorted(seen.items())) +
          (f"; the fonts it carries: {', '.join(fonts)}" if fonts else ""))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
