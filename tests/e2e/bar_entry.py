# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads off the screen which entry of the main window's menu bar the keyboard is on, against
a picture of the window taken before the keys reached the bar.

Usage: bar_entry.py BEFORE.xwd NOW.xwd MENU-HEIGHT [ENTRY]
  With ENTRY (0 for the bar's first, "Меню"): the bar shows that entry as the one the keyboard
  is on, and no other: the columns of the bar that are not as before cover the whole of that
  entry's text and none of another's. Without: the bar is as before, pixel for pixel.
  Says what it found and exits 1 where it is not so.
The entries' texts are found in BEFORE: the runs of ink on the bar, apart by more than 6
pixels (the letters of a word are at most 3 apart, the entries 16)."""
import sys
from collections import Counter

from xwd import Picture


def entries(picture, height):
    ground = Counter(picture.rgb(x, y) for y in range(height) for x in range(picture.width)).most_common(1)[0][0]
    dark = sum(ground) / 3 - 40
    columns = [x for x in range(picture.width) if any(sum(picture.rgb(x, y)) / 3 < dark for y in range(height))]
    runs = []
    for x in columns:
        if runs and x - runs[-1][1] <= 6:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return runs


def main(before_path, now_path, height, entry=None):
    before, now = Picture.read(before_path), Picture.read(now_path)
    height = int(height)
    if (before.width, before.height) != (now.width, now.height):
        return f"the window is {now.width}x{now.height}, before {before.width}x{before.height}"
    changed = [x for x in range(now.width) if any(before.rgb(x, y) != now.rgb(x, y) for y in range(height))]
    if entry is None:
        return f"the bar is not as before: {len(changed)} columns changed, from {changed[0]} to {changed[-1]}" \
            if changed else None
    texts = entries(before, height)
    entry = int(entry)
    if entry >= len(texts):
        return f"the bar shows {len(texts)} texts, no entry {entry}"
    left, right = texts[entry]
    shown = set(changed)
    if not all(x in shown for x in range(left, right + 1)):
        return (f"entry {entry}'s text (columns {left} to {right}) is not shown as the keyboard's: "
                + (f"the bar changed from column {changed[0]} to {changed[-1]}" if changed else "the bar is as before"))
    others = [i for i, (l, r) in enumerate(texts) if i != entry and any(x in shown for x in range(l, r + 1))]
    if others:
        return f"entry {others[0]} is shown too, beside entry {entry}"
    return None


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    problem = main(*sys.argv[1:])
    print(problem or "as expected")
    sys.exit(1 if problem else 0)
