# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The texts in the Windows zip read right in a plain editor such as Notepad: each with
Windows' line ends only, no byte-order mark past its very start (one copied in with a licence
shows as a stray character), and no line wider than the editor's window, 80 columns, but one
of a single word too long to break, such as a web address. README.txt names each file of the
release that is its source, and SHA256SUMS to check them by.

Each check is made on the zip's texts, and on copies of them broken in the way it looks for,
which it must find.

Usage: zip_texts.py RELEASE-FOLDER
       zip_texts.py ZIP QT-PREFIX   for a zip built outside a release: its source is that of
                                    the Qt at QT-PREFIX and of the fonts fonts-wine installs
"""

import glob
import os
import re
import subprocess
import sys
import zipfile

COLUMNS = 80
BOM = "\ufeff"

# The zip's texts, each with what it must name besides the files that are its source.
TEXTS = {
    "README.txt": ["SHA256SUMS"],
    "LICENSE.txt": None,
    "THIRD-PARTY-NOTICES.txt": None,
}


def problems_of(name, data, names):
    """What is wrong with a text of the zip, its bytes given; names: the files it must name,
    or None."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return [f"{name} is not UTF-8: {error}"]
    found = []
    if BOM in text[1:]:
        line = text[:text.index(BOM, 1)].count("\n") + 1
        found.append(f"{name}, line {line}: a byte-order mark inside the text")
    for number, line in enumerate(text.split("\r\n"), 1):
        if "\n" in line or "\r" in line:
            found.append(f"{name}, line {number}: a line end that is not Windows' (CR LF)")
            break
    for number, line in enumerate(re.split(r"\r\n|\n|\r", text), 1):
        width = len(line.lstrip(BOM).expandtabs(8))
        if width > COLUMNS and len(line.split()) > 1:
            found.append(f"{name}, line {number}: {width} columns wide, over {COLUMNS}")
    for file in names or []:
        if not re.search(rf"(?<![\w.~+-]){re.escape(file)}(?![\w~+-]|\.\w)", text):
            found.append(f"{name} does not name {file}")
    return found


# Each fault the checks look for, made in a good text at its first line end: (what it is, what
# takes that line end's place, what the check must say).
FAULTS = [
    ("a Unix line end", b"\n", "a line end that is not Windows'"),
    ("a byte-order mark inside", b"\r\n\xef\xbb\xbf", "a byte-order mark inside"),
    ("a line too wide", b" " + b"word " * 17 + b"\r\n", "columns wide, over"),
]


def sources_of_release(folder):
    """The files of a release that are its source: all but SHA256SUMS and what is built from
    them (the zip, the Debian package and its build record)."""
    return sorted(f for f in os.listdir(folder)
                  if f != "SHA256SUMS" and not f.endswith((".zip", ".deb", ".buildinfo")))


def sources_of_build(zip_path, qt):
    """The files a release of this zip holds as its source, as scripts/release gathers them:
    the program's source archive, the Qt source the Qt at qt records it was built from, and the
    fonts' source archive of the Wine that fonts-wine comes from."""
    version = re.fullmatch(r"varnok-(.+)-windows-x64\.zip", os.path.basename(zip_path)).group(1)
    with open(os.path.join(qt, "built-by-varnok"), encoding="utf-8") as f:
        qt_files = re.findall(r"(?m)^[0-9a-f]{64}  (\S+)$", f.read())
    wine = subprocess.run(["dpkg-query", "-W", "-f=${source:Version}", "fonts-wine"], capture_output=True, text=True,
                          check=True).stdout
    return [f"varnok-{version}.tar.gz", *qt_files, f"wine-fonts_{wine}.tar.gz"]


def main(path, qt=None):
    # package.release leaves no folder where it was skipped, without a Qt for Windows.
    if os.path.isdir(path) or not os.path.exists(path):
        zips = glob.glob(os.path.join(path, "varnok-*-windows-x64.zip"))
        if not zips:
            print("skipped: no release was made (package.release)")
            sys.exit(77)
        zip_path, sources = zips[0], sources_of_release(path)
    else:
        zip_path, sources = path, sources_of_build(path, qt)
    with zipfile.ZipFile(zip_path) as z:
        texts = {n: z.read(n) for n in z.namelist() if n.endswith(".txt")}
    problems = [f"the zip holds no {name}" for name in TEXTS if name not in texts]
    names = {name: None if TEXTS.get(name) is None else TEXTS[name] + sources for name in texts}
    for name, data in texts.items():
        problems += problems_of(name, data, names[name])
    if problems:
        sys.exit("FAIL:\n" + "\n".join(problems))

    # Each check finds its fault in every text, and the README's finds each file left out.
    missed = []
    for name, data in texts.items():
        for fault, line_end, says in FAULTS:
            if not any(says in p for p in problems_of(name, data.replace(b"\r\n", line_end, 1), names[name])):
                missed.append(f"{fault} in {name}")
    for file in names["README.txt"]:
        left_out = texts["README.txt"].replace(file.encode(), b"")
        if f"README.txt does not name {file}" not in problems_of("README.txt", left_out, names["README.txt"]):
            missed.append(f"README.txt without {file}")
    if missed:
        sys.exit("FAIL: the checks did not find:\n" + "\n".join(missed))
    print(f"{', '.join(texts)}: Windows' line ends, no byte-order mark inside, no line over {COLUMNS} columns; "
          f"README.txt names {', '.join(names['README.txt'])}; each fault made in a copy was found")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
