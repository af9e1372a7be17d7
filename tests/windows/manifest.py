# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the application manifest back from a Windows program, as Windows reads it before
the program starts: it must run as the user who started it (asInvoker), asking for nothing
more, and name Windows 10 and 11 among the systems it supports.

Usage: manifest.py PROGRAM.exe
"""

import codecs
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def manifest_of(program):
    """The text of resource 1 of type RT_MANIFEST, from the resources the compiler reads back."""
    resources = subprocess.run(["x86_64-w64-mingw32-windres", "-J", "coff", "-i", program, "-O", "rc"],
                               capture_output=True, text=True, encoding="latin-1").stdout
    block = re.search(r"^1 24 .*?\nBEGIN\n(.*?)\nEND", resources, re.M | re.S)
    if not block:
        sys.exit(f"FAIL: {program} has no application manifest")
    text = ""
    for line in block.group(1).splitlines():
        quoted = line.strip()
        if quoted.startswith('"') and quoted.endswith('"'):
            text += codecs.decode(quoted[1:-1].replace('""', '"'), "unicode_escape")
    return text


def main(program):
    root = ElementTree.fromstring(manifest_of(program).encode("utf-8"))
    asm3 = "{urn:schemas-microsoft-com:asm.v3}"
    compat = "{urn:schemas-microsoft-com:compatibility.v1}"
    levels = [e.get("level") for e in root.iter(asm3 + "requestedExecutionLevel")]
    systems = [e.get("Id") for e in root.iter(compat + "supportedOS")]
    problems = []
    if levels != ["asInvoker"]:
        problems.append(f"execution level {levels}, expected asInvoker")
    if WINDOWS_10_AND_11 not in systems:
        problems.append(f"supported systems {systems} lack Windows 10 and 11")
    if any(e.get("uiAccess") not in (None, "false") for e in root.iter(asm3 + "requestedExecutionLevel")):
        problems.append("it asks for uiAccess")
    if problems:
        sys.exit("FAIL: " + "; ".join(problems))
    print(f"PASS: {program} runs asInvoker and supports Windows 10 and 11")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
