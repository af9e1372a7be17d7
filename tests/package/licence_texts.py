# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What comes with varnok.exe holds the text of every licence it names, and points to no file
of a Debian machine, which a Windows user does not have.

Each component of the notices names its licences; for each, the component's part holds a text
under that licence's name (or says which part above holds the same text), and the text of a
licence this test knows by its words is that licence's. The program's own LICENSE.txt is the
GPL, version 3.

Usage: licence_texts.py ZIP | NOTICES | RELEASE-FOLDER
"""

import glob
import os
import re
import sys
import zipfile

# How the texts of the licences that a copyright file only points to begin.
KNOWN = {
    "GPL-2": r"GNU GENERAL PUBLIC LICENSE\s+Version 2,",
    "GPL-3": r"GNU GENERAL PUBLIC LICENSE\s+Version 3,",
    "LGPL-2": r"GNU LIBRARY GENERAL PUBLIC LICENSE\s+Version 2,",
    "LGPL-2.1": r"GNU LESSER GENERAL PUBLIC LICENSE\s+Version 2\.1,",
    "LGPL-3": r"GNU LESSER GENERAL PUBLIC LICENSE\s+Version 3,",
    "GCC-exception-3.1": r"GCC RUNTIME LIBRARY EXCEPTION\s+Version 3\.1",
}
DEBIAN_PATHS = re.compile(r"/usr/(?:share|lib)/|common-licenses|on Debian (?:GNU/Linux )?systems", re.I)


def known_as(licence):
    """GPL-3.0-or-later, GPL-3.0-only and Debian's GPL-3+ are all GPL-3."""
    bare = re.sub(r"(?:\.0)?(?:-only|-or-later|\+)$", "", licence)
    return bare if bare in KNOWN else None


# A licence's heading, "--- ID: title ---", which goes on in the lines after, indented, where it
# is too long for one.
HEADING = r"[^\n]+?: (?:[^\n]|\n {4})+?"


def one_line(text):
    return " ".join(text.split())


def parts(notices):
    """Component name -> (its licence expression, {heading id: text or ("same", name, id)}). A
    name, a licence expression or a heading too long for a line goes on in the next."""
    found = {}
    for part in re.split(r"(?m)^={78}\n", notices)[1:]:
        name = one_line(part.split("\nComponent: ", 1)[0])
        licence = one_line(re.search(r"(?m)^Licence: (.*(?:\n {4}.*)*)$", part).group(1))
        texts = {}
        for heading, body in re.findall(rf"(?ms)^--- ({HEADING}) ---\n(.*?)(?=^--- {HEADING} ---$|\Z)", part):
            ident, _, rest = one_line(heading).partition(": ")
            same = re.search(r'the same text as under "(.+)", (.+)$', rest)
            texts[ident] = ("same", same.group(1), same.group(2)) if same else body
        found[name] = (licence, texts)
    return found


def text_of(found, name, ident):
    text = found[name][1].get(ident)
    if isinstance(text, tuple):
        return text_of(found, text[1], text[2]) if text[1] in found else None
    return text


def held(found, name, licence):
    """Whether the part of the component named holds this licence's text: under a heading that
    names it, among others or alone, and in that licence's words where this test knows them."""
    texts = found[name][1]
    for ident in (i for i in texts if licence in re.findall(r"[^\s()]+", i)):
        text = text_of(found, name, ident)
        if text and len(text.strip()) >= 20:
            return not known_as(licence) or re.search(KNOWN[known_as(licence)], text) is not None
    return False


def problems_of(notices):
    """A component is under every licence its expression joins with AND, any one of those it
    joins with OR, and a licence and its exception (WITH) together."""
    found = parts(notices)
    if not found:
        return ["the notices name no component"]
    problems = []
    for name, (licence, texts) in found.items():
        for group in re.split(r"\s+(?:AND|and)\s+", licence.strip("() ")):
            choices = re.split(r"\s+(?:OR|or)\s+", group.strip("() "))
            if not any(all(held(found, name, part) for part in re.split(r"\s+WITH\s+", choice)) for choice in choices):
                problems.append(f"{name} is under {group}, but that licence's text is not there")
    return problems


def main(path):
    # package.release leaves no folder where it was skipped, without a Qt for Windows.
    if os.path.isdir(path) or not os.path.exists(path):
        zips = glob.glob(os.path.join(path, "varnok-*-windows-x64.zip"))
        if not zips:
            print("skipped: no release was made (package.release)")
            sys.exit(77)
        path = zips[0]
    if zipfile.is_zipfile(path):
        with zipfile.ZipFile(path) as z:
            files = {n: z.read(n).decode("utf-8", "replace") for n in z.namelist() if n.endswith(".txt")}
        notices = files.get("THIRD-PARTY-NOTICES.txt", "")
        if not re.search(KNOWN["GPL-3"], files.get("LICENSE.txt", "")):
            sys.exit("FAIL: the zip's LICENSE.txt is not the GPL, version 3")
    else:
        with open(path, encoding="utf-8") as f:
            files = {path: f.read()}
        notices = files[path]
    notices = notices.replace("\r\n", "\n")
    problems = [f"{n} points to a Debian machine's files: {m.group(0)!r}" for n, t in files.items()
                for m in [DEBIAN_PATHS.search(t)] if m]
    problems += problems_of(notices)
    if problems:
        sys.exit("FAIL:\n" + "\n".join(problems))
    print(f"every licence the notices name is there in full, for all {len(parts(notices))} components, "
          "and nothing points to a Debian machine's files")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
