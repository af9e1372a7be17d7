# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices name every library that left its mark in varnok.exe, at the version it says.

Read from outside the code that writes the notices: the libraries linked into the program
leave their version and copyright strings in it, and each one found must be a component of the
notices, whose name holds the version the program holds.

Usage: notices_strings.py VARNOK.EXE NOTICES
"""

import re
import sys

# What each library leaves in a program linked with it, a group holding its version where the
# string has one.
MARKS = (
    ("qt", rb"Qt (\d+\.\d+\.\d+) \([^)]* build; by GCC"),
    ("zlib", rb"\x00(\d+\.\d+\.\d+) \(Qt\)\x00"),  # ZLIB_VERSION of Qt's own copy
    ("zlib", rb"unexpected zlib return code"),
    ("libpng", rb"libpng version (\d+\.\d+\.\d+)"),
    ("pcre2", rb"(?<![\d.])(\d+\.\d+) \d{4}-\d\d-\d\d\x00"),  # PCRE2's version and date
    ("pcre2", rb"this version of PCRE2"),
    ("gcc-runtime", rb"N9__gnu_cxx\d+__concurrence_lock_errorE"),  # libstdc++'s own types
    ("mingw-w64-runtime", rb"Mingw-w64 runtime failure:"),
    ("mingw-w64-runtime", rb"mingw-w64-libraries/winpthreads/"),
    ("wine-tahoma", rb"Wine Tahoma Regular"),
)


def main(program, notices_path):
    with open(program, "rb") as f:
        data = f.read()
    with open(notices_path, encoding="utf-8") as f:
        notices = f.read().replace("\r\n", "\n")
    names = dict((ident, name) for name, ident in
                 re.findall(r"(?m)^={78}\n(.*)\nComponent: (\S+)$", notices))
    problems, seen = [], {}
    for ident, mark in MARKS:
        found = re.search(mark, data)
        if not found:
            continue
        version = found.group(1).decode() if found.groups() else None
        seen.setdefault(ident, version)
        if ident not in names:
            problems.append(f"varnok.exe holds {found.group(0)!r}, of {ident}, which the notices do not name")
        elif version and version not in names[ident]:
            problems.append(f"varnok.exe holds {ident} {version}, but the notices name {names[ident]}")
    if not seen:
        sys.exit(f"FAIL: none of the marks is in {program}: is it varnok.exe?")
    if problems:
        sys.exit("FAIL:\n" + "\n".join(problems))
    print("in varnok.exe, and named in the notices: " +
          ", ".join(f"{i} {v}" if v else i for i, v in sorted(seen.items())))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
