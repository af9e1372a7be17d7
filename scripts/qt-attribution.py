# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records, from a finished Qt build, which third-party code each of its objects holds.

Qt keeps a qt_attribution.json beside every piece of third-party code in its source. The
compiler told the build which files went into each object; an object holds a piece of
third-party code when one of those files is that code. This writes into OUT:

- index.tsv: "ARCHIVE<TAB>MEMBER<TAB>ID[,ID...]" for every object with third-party code in it,
  ARCHIVE being the file name of the static library it is a member of, or "-" for an object
  installed on its own; a program's link map names the same pairs.
- components.json: for each ID, the component's name, licence, copyright and licence files.
- licenses/: those licence files, and Qt's own.

Usage: qt-attribution.py QT-SOURCE QT-BUILD OUT
"""

import json
import os
import shutil
import subprocess
import sys


def attributions(source):
    """Every attribution in the source: (folder, entry), most specific folder first."""
    found = []
    for folder, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if d not in ("tests", "examples", "doc", ".pc", "debian")]
        if "qt_attribution.json" not in files:
            continue
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
            entries = json.load(f, strict=False)  # some hold tabs in their strings
        for entry in entries if isinstance(entries, list) else [entries]:
            found.append((folder, entry))
    found.sort(key=lambda item: (not (item[1].get("Files") or item[1].get("Path")), -len(item[0])))
    return found


def covers(folder, entry, path):
    """Whether the entry's code includes the file at path. An entry names its files, or one
    file or folder as its path, or else stands for its whole folder."""
    if not path.startswith(folder + os.sep):
        return False
    relative = os.path.relpath(path, folder)
    if entry.get("Files"):
        files = entry["Files"]
        return relative in (files.replace(",", " ").split() if isinstance(files, str) else files)
    if entry.get("Path"):
        return relative == entry["Path"] or relative.startswith(entry["Path"].rstrip("/") + "/")
    return True


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", build, "-t", *args], check=True, capture_output=True,
                          text=True).stdout


def object_deps(build):
    """Each object's files, as the compiler reported them to the build."""
    deps, current = {}, None
    for line in ninja(build, "deps").splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
            deps[current] = []
        elif line.strip() and current:
            deps[current].append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


def archive_members(build):
    """Object path -> file name of the static library that holds it."""
    members = {}
    for line in ninja(build, "targets", "all").splitlines():
        target = line.rsplit(":", 1)[0]
        if not target.endswith(".a"):
            continue
        explicit = ninja(build, "query", target).split("  input:", 1)[-1].split("  outputs:")[0]
        for line in explicit.splitlines()[1:]:
            obj = line.strip()
            if obj.endswith(".obj") and not obj.startswith("|"):
                members[obj] = os.path.basename(target)
    return members


def main(source, build, out):
    source, build = os.path.abspath(source), os.path.abspath(build)
    known = attributions(source)
    members = archive_members(build)
    used, rows, owner = {}, set(), {}
    for obj, files in object_deps(build).items():
        ids = set()
        for path in files:
            if path not in owner:
                owner[path] = next(((f, e) for f, e in known if covers(f, e, path)), None)
            if owner[path]:
                folder, entry = owner[path]
                ids.add(entry["Id"])
                used[entry["Id"]] = owner[path]
        if ids:
            rows.add((members.get(obj, "-"), os.path.basename(obj), ",".join(sorted(ids))))

    os.makedirs(os.path.join(out, "licenses"), exist_ok=True)
    components = {}
    for ident, (folder, entry) in sorted(used.items()):
        licence_files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
        copies = []
        for name in filter(None, licence_files):
            copy = f"{ident}-{os.path.basename(name)}"
            shutil.copyfile(os.path.join(folder, name), os.path.join(out, "licenses", copy))
            copies.append(copy)
        copyright = entry.get("Copyright", "")
        components[ident] = {
            "Name": entry.get("Name", ident),
            "Version": entry.get("Version", ""),
            "License": entry.get("License", ""),
            "LicenseId": entry.get("LicenseId", ""),
            "Copyright": "\n".join(copyright) if isinstance(copyright, list) else copyright,
            "LicenseFiles": copies,
            "Path": os.path.relpath(folder, source),
        }
    # Qt's own: the LGPL it is used under here, and the GPL that the LGPL adds to.
    for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
        shutil.copyfile(os.path.join(source, "LICENSES", name), os.path.join(out, "licenses", "Qt-" + name))
    with open(os.path.join(out, "components.json"), "w", encoding="utf-8") as f:
        json.dump(components, f, indent=1, sort_keys=True, ensure_ascii=False)
        f.write("\n")
    with open(os.path.join(out, "index.tsv"), "w", encoding="utf-8") as f:
        for row in sorted(rows):
            f.write("\t".join(row) + "\n")
    print(f"{len(rows)} objects hold code of {len(components)} third-party components")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
