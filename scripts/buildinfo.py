# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The buildinfo of a release: what it was made of and with, as Debian's own .buildinfo says it.

It names the commit and its time, the Qt for Windows, the checksums of the files made, the
environment the builds ran in, and every Debian package installed that the release needed:
those the release's set of scripts/deps names, the essential and build-essential ones, and
everything they depend on, each with its architecture and version. Whoever makes the release
again installs those and gets the same files.

Usage:
  buildinfo.py write OUT --source S --version V --commit C --epoch E --qt Q --files DIR -- PACKAGE...
  buildinfo.py compare PUBLISHED MADE   says how the two differ; fails unless only in packages
"""

import argparse
import hashlib
import os
import re
import subprocess
import sys

FIELDS = "${binary:Package}\t${Package}\t${Architecture}\t${Version}\t${Essential}\t${Status}\t${Provides}\t${Pre-Depends}\t${Depends}\n"


def installed(admindir):
    """(name, architecture) -> (version, depends); provided name -> those that provide it; the
    essential packages. A package of two architectures (libc6 of amd64 and of i386, where i386
    is enabled for Wine) is two packages."""
    answer = subprocess.run(["dpkg-query", "--admindir=" + admindir, "-W", "-f=" + FIELDS],
                            capture_output=True, text=True, check=True).stdout
    packages, provided, essential = {}, {}, []
    for line in answer.splitlines():
        _, name, arch, version, is_essential, status, provides, pre, depends = line.split("\t")
        if not status.endswith(" installed"):
            continue
        packages[(name, arch)] = (version, ", ".join(d for d in (pre, depends) if d))
        for virtual in (p.split()[0].split(":")[0] for p in provides.split(",") if p.strip()):
            provided.setdefault(virtual, []).append((name, arch))
        if is_essential == "yes":
            essential.append((name, arch))
    return packages, provided, essential


def candidates(dep, arch, packages, provided):
    """The installed packages that a dependency of a package of arch names: of that
    architecture or of all, as dpkg takes them; with ":any", or by what provides it, of any."""
    name, _, qualifier = dep.partition(":")
    own = [(name, a) for a in (arch, "all") if (name, a) in packages]
    if own and qualifier != "any":
        return own
    return [key for key in packages if key[0] == name] + provided.get(name, [])


def needed(wanted, packages, provided):
    """The packages wanted and everything they depend on, as installed here."""
    found, todo = set(), list(wanted)
    while todo:
        key = todo.pop()
        if key in found:
            continue
        found.add(key)
        for clause in filter(None, (c.strip() for c in packages[key][1].split(","))):
            # Of alternatives, those installed; a virtual package by what provides it.
            for alternative in clause.split("|"):
                dep = re.sub(r"[\s(\[<].*", "", alternative.strip())
                todo.extend(c for c in candidates(dep, key[1], packages, provided) if c not in found)
    return found


def by_name(names, packages, arch):
    """The installed packages of these names: of the machine's architecture or of all, else any."""
    keys = []
    for name in names:
        own = [(name, a) for a in (arch, "all") if (name, a) in packages]
        keys += own or [key for key in packages if key[0] == name]
    return keys


def write(args):
    packages, provided, essential = installed(args.admindir)
    arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True, check=True).stdout.strip()
    missing = [p for p in args.packages if not by_name([p], packages, arch)]
    if missing:
        sys.exit("buildinfo: not installed: " + " ".join(missing))
    build_essential = ("build-essential", "dpkg-dev", "g++", "gcc", "libc6-dev", "make")
    names = needed(by_name(args.packages + list(build_essential), packages, arch) + essential, packages, provided)
    files = sorted(f for f in os.listdir(args.files) if f not in ("SHA256SUMS", os.path.basename(args.out)))
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(f"Format: 1.0\nSource: {args.source}\nVersion: {args.version}\nCommit: {args.commit}\n"
                  f"Build-Origin: Debian\nBuild-Architecture: {arch}\nQt-For-Windows: {args.qt}\n")
        out.write("Checksums-Sha256:\n")
        for name in files:
            with open(os.path.join(args.files, name), "rb") as f:
                data = f.read()
            out.write(f" {hashlib.sha256(data).hexdigest()} {len(data)} {name}\n")
        entries = sorted(f"{n}:{a} (= {packages[(n, a)][0]})" for n, a in names)
        out.write("Installed-Build-Depends:\n" + ",\n".join(" " + e for e in entries) + "\n")
        out.write(f'Environment:\n LC_ALL="C.UTF-8"\n SOURCE_DATE_EPOCH="{args.epoch}"\n TZ="UTC"\n')


def read(path):
    """(the packages it names, name -> version; its other lines)"""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"^Installed-Build-Depends:\n((?: .*\n)*)", text, re.M)
    found = dict(re.findall(r"^ (\S+) \(= ([^)]+)\)", block.group(1) if block else "", re.M))
    return found, text.replace(block.group(0), "") if block else text


def compare(published, made):
    """Prints how the two differ. A package installed in another version is a fact to know;
    any other line that differs (the files made, the commit, the environment) fails."""
    (old, old_rest), (new, new_rest) = read(published), read(made)
    lines = [f"the release says: {line}" for line in old_rest.splitlines() if line not in new_rest.splitlines()]
    lines += [f"made here: {line}" for line in new_rest.splitlines() if line not in old_rest.splitlines()]
    for name in sorted(old.keys() | new.keys()):
        if name not in new:
            lines.append(f"{name} {old[name]}: not installed here")
        elif name not in old:
            lines.append(f"{name} {new[name]}: installed here, not named by the release")
        elif old[name] != new[name]:
            lines.append(f"{name}: {new[name]} here, {old[name]} in the release")
    print("\n".join(lines) if lines else "nothing: the two are the same")
    return 1 if old_rest != new_rest else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="mode", required=True)
    w = sub.add_parser("write")
    w.add_argument("out")
    for option in ("source", "version", "commit", "epoch", "qt", "files"):
        w.add_argument("--" + option, required=True)
    w.add_argument("--admindir", default="/var/lib/dpkg", help="dpkg's database of what is installed")
    w.add_argument("packages", nargs="+")
    c = sub.add_parser("compare")
    c.add_argument("published")
    c.add_argument("made")
    args = parser.parse_args()
    if args.mode == "write":
        write(args)
    else:
        sys.exit(compare(args.published, args.made))


if __name__ == "__main__":
    main()
