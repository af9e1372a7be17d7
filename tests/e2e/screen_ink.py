# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Looks at what the screen shows of both windows at each scale, as a user's eyes would.

For every text the user reads (the weapon captions, "Код", "Буфер", the code box with a
computed and with a typed code, the clock, the authors window's labels) it finds the ink in
the text's place: the pixels that stand out from the ground there. At every scale that ink
must be as wide and as tall as at 100 % times the scale, within a tolerance that glyphs drawn
unscaled (80 % or less at 125 %) or piled on one spot fail; its strokes must be at least as
long, which glyphs with an edge cut off are not; and it must not run into the end of its
control, or of the window for a label, which would be text cut off. Each window must have
its laid-out size times the scale. The menu bar and an open menu must be drawn in a sans
face, as the windows are: their letters' stems stand on no feet, as a serif face's do; and
their letters where their font puts them, not each a pixel or two off its place. A
disabled box's tick must be there, whole, and grey: lighter than an enabled box's; where the
program runs as on Windows itself under Wine (VARNOK_TEST_AS_WINDOWS=1), the tick is the
theme's, whatever it draws, and must only be there. A selected
code must be drawn whole on its highlight: its first column where the same code unselected has it
("8716", whose "8" without its first column reads "3"). The line under the menu bar, where the
style draws one, must be whole: every column of it, from the window's left edge to its right,
in the line's colour. The focus frame the window starts with, on the first box, must be clear
of its caption's ink: none of the frame's pixels within the box that holds the ink.

Usage: screen_ink.py measure FOLDER REFERENCE SCALE-NAME=FACTOR...
         FOLDER holds NAME-main-start.xwd (the window as it starts, active, its first box
         focused), NAME-main-code.xwd, NAME-main-typed.xwd, NAME-main-selected.xwd (the
         typed code selected), NAME-authors.xwd, NAME-menu.xwd (the menu "Меню" open) and
         NAME-design (what design-widths says there) for every scale name; REFERENCE is the
         name of the 100 % captures ("dpi-96" for a Windows program, its scales set as
         Windows' dpi). With SCREENSHOTS set to a folder, the captures are also written there
         as PNG.
       screen_ink.py fingerprint FILE main|selected|authors|menu FACTOR
         prints a fingerprint of what a capture shows, the clock's place left out: it ticks;
         with "selected" (the main window, its code selected) the place of the cursor too.
"""
import hashlib
import os
import sys
from collections import Counter
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layout  # noqa: E402
from xwd import Picture  # noqa: E402

MAIN, AUTHORS = layout.MAIN, layout.AUTHORS
MAIN_CLIENT = (MAIN.client_width, MAIN.client_height)
AUTHORS_CLIENT = (AUTHORS.client_width, AUTHORS.client_height)
TOLERANCE = (0.85, 1.2)
STROKES = 0.85
# A sans face's stems stand on no feet: at most this share of them may seem to, where a
# stroke ends at the baseline beside a stem. A serif face's stand on feet by half or more.
FEET = 0.25
# Letters where their font puts them: at a scale, the ink of the menus' texts, taken together,
# is as wide as the font's design lays them out (design-widths), within this share. Drawn well
# it is -0.4 to +1.0 % of that (the edges' shading counts as ink), under Wine, on Windows' own
# path and on Linux alike. Letters hinted across at a scale stand each on a whole pixel of 100 %,
# as the menus once did ("Ctrl+ A"), and spread the texts by up to half a pixel of 100 % a
# letter: +5.3 to +5.5 % with FreeType, +3.7 to +4.4 % with GDI. The limit is 1.9 times the
# worst figure drawn well, and the mildest fault's 1.9 times the limit. At 100 % the letters
# are hinted across by design.
PLACEMENT = 0.019
CAPTURES = ("main-start", "main-code", "main-selected", "main-typed", "authors", "menu")
# Boxes ticked and disabled ("Нож", "Кольт") beside boxes ticked and enabled, as the computed
# code leaves them: the box under each. By where their indicator is: x, y in the client area at
# 100 %.
BOXES = [control for control in MAIN.controls.values() if control.kind == "TCheckBox"]
DISABLED_TICKS = tuple((box.text, (box.x, box.y), under.text, (under.x, under.y))
                       for box in BOXES if not box.enabled
                       for under in [min((b for b in BOXES if b.x == box.x and b.y > box.y), key=lambda b: b.y)])
GREY = 60  # how much lighter a disabled tick's darkest pixel is than an enabled one's, at least
TICK = 0.75  # how many pixels a disabled tick has at least, of an enabled one's: not a piece of one
# The style's own tick, where no mend of ours draws it: Wine's theme draws it grey and thinner
# at 96 and 144 dpi (10 of 21 and 23 of 33 pixels), as black as an enabled one at 120; never
# whole and grey, as the program's own is. Should Wine's theme ever draw that, the program's
# tick under Wine is not needed any more.
THEME_TICK = 0.3
THEMES_TICK = os.environ.get("VARNOK_TEST_AS_WINDOWS") == "1"


@dataclass(frozen=True)
class Text:
    name: str
    capture: str  # main-code, main-typed or authors
    place: tuple  # x, y, width, height in the client area at 100 %
    ink: str = "dark"  # how its glyphs stand out from the ground: darker, or aqua
    steady: bool = True  # the same text at every scale; the time is not


@dataclass(frozen=True)
class Ink:
    left: int  # from the start of the text's place
    width: int
    height: int
    pixels: int
    room: int  # the width of the text's place


def weapon(box):
    # The caption starts right of the box's indicator, 16 pixels in.
    return Text(box.text, "main-code", (box.x + 16, box.y, box.width - 16, box.height))


def framed(control):
    """Inside a button's or the code box's frame, 3 pixels wide."""
    return control.x + 3, control.y + 3, control.width - 6, control.height - 6


def label(window, control):
    """Labels grow to the right: their place runs to the window's edge, which cuts them off, and
    two rows below them, short of the next line's label 16 pixels down."""
    return control.x, control.y, window.client_width - control.x, control.height + 2


TEXTS = [weapon(box) for box in BOXES] + [
    # A button's picture and caption together: where the picture is scaled smoothly, its edge
    # cannot be told from the caption's. A caption piled or missing leaves its button short
    # of ink; HighDpiTest measures the captions alone, as they are drawn.
    Text(MAIN.control("BitBtn1").text, "main-code", framed(MAIN.control("BitBtn1"))),
    Text(MAIN.control("BitBtn2").text, "main-code", framed(MAIN.control("BitBtn2"))),
    Text("the computed code 16380", "main-code", framed(MAIN.control("Edit1"))),
    Text("the typed code 8716", "main-typed", framed(MAIN.control("Edit1"))),
    Text("the time", "main-code", label(MAIN, MAIN.control("Label1")), steady=False),
    Text("the date", "main-code", label(MAIN, MAIN.control("Label2"))),
] + [Text(control.text, "authors", label(AUTHORS, control), ink="aqua" if control.font_colour == "clAqua" else "dark")
     for control in AUTHORS.controls.values() if control.kind == "TLabel"]


def client_of(picture, capture, scale):
    """Where the client area starts in a window's picture: under the main window's menu bar."""
    if capture == "authors":
        return 0, 0
    return 0, picture.height - round(MAIN_CLIENT[1] * scale)


def screen_box(picture, origin, place, scale):
    """A place laid out in the client area at 100 %, as x0, y0, x1, y1 of the picture at a scale."""
    return (origin[0] + int(place[0] * scale), origin[1] + int(place[1] * scale),
            min(origin[0] + int((place[0] + place[2]) * scale), picture.width),
            min(origin[1] + int((place[1] + place[3]) * scale), picture.height))


def ground_grey(picture, box):
    """The grey level of the colour most of a box has: the ground its text stands on."""
    x0, y0, x1, y1 = box
    return sum(Counter(picture.rgb(x, y) for y in range(y0, y1) for x in range(x0, x1)).most_common(1)[0][0]) / 3


def ink_box(picture, origin, place, scale, kind):
    """The smallest box that holds every pixel of the text's ink in its place, and how many
    pixels that ink has."""
    x0, y0, x1, y1 = screen_box(picture, origin, place, scale)
    if x1 <= x0 or y1 <= y0:
        return None
    if kind == "aqua":
        stands_out = lambda r, g, b: r < 120 and g > 180 and b > 180
    else:
        ground = ground_grey(picture, (x0, y0, x1, y1))
        stands_out = lambda r, g, b: (r + g + b) / 3 < ground - 40
    ink = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if stands_out(*picture.rgb(x, y))]
    if not ink:
        return None
    pixels = len(ink)
    found = (min(x for x, _ in ink), min(y for _, y in ink), max(x for x, _ in ink), max(y for _, y in ink))
    return Ink(found[0] - x0, found[2] - found[0] + 1, found[3] - found[1] + 1, pixels, x1 - x0)


def text_lines(picture, box):
    """The lines of text in a box, as (top, bottom) rows: runs of rows that hold something
    other than the box's ground, between rows that hold nothing else."""
    x0, y0, x1, y1 = box
    ground = Counter(picture.rgb(x, y) for y in range(y0, y1) for x in range(x0, x1)).most_common(1)[0][0]
    lines, top = [], None
    for y in range(y0, y1 + 1):
        blank = y == y1 or all(picture.rgb(x, y) == ground for x in range(x0, x1))
        if not blank and top is None:
            top = y
        elif blank and top is not None:
            lines.append((top, y))
            top = None
    return lines


def feet(picture, box):
    """Of the letters' stems in a box of text, how many stand on feet, and how many there are.
    A stem is a column of ink that rises from the baseline over most of the letters' height;
    it stands on feet when the baseline's ink runs out past it on both sides, where two rows
    higher there is none. Each line is read against its own ground, so that the text of a
    highlighted item, lighter than its ground, is left out."""
    x0, x1 = box[0], box[2]
    stems = footed = 0
    for top, bottom in text_lines(picture, box):
        ground = ground_grey(picture, (x0, top, x1, bottom))
        ink = lambda x, y: x0 <= x < x1 and top <= y < bottom and sum(picture.rgb(x, y)) / 3 < ground - 40
        per_row = [sum(ink(x, y) for x in range(x0, x1)) for y in range(top, bottom)]
        if not any(per_row):
            continue
        first = next(top + i for i, n in enumerate(per_row) if n)
        base = max(top + i for i, n in enumerate(per_row) if n >= max(per_row) / 2)
        height = base - first + 1

        def stem(x):
            y = base
            while y >= first and ink(x, y):
                y -= 1
            return base - y >= 0.6 * height

        x = x0
        while x < x1:
            if stem(x):
                left = x
                while x + 1 < x1 and stem(x + 1):
                    x += 1
                stems += 1
                footed += (ink(left - 1, base) and ink(x + 1, base) and not ink(left - 1, base - 2)
                           and not ink(x + 1, base - 2))
            x += 1
    return footed, stems


def text_runs(picture, box, scale):
    """The lines of text in a box, as (top, bottom, widths): the width of each run of its ink,
    whose columns are no further apart than 8 pixels times the scale (a menu's entry apart from
    its shortcut). Each line is read against its own ground, as by feet()."""
    x0, x1 = box[0], box[2]
    found = []
    for top, bottom in text_lines(picture, box):
        ground = ground_grey(picture, (x0, top, x1, bottom))
        columns = [x for x in range(x0, x1)
                   if any(sum(picture.rgb(x, y)) / 3 < ground - 40 for y in range(top, bottom))]
        runs = [[]]
        for x in columns:
            if runs[-1] and x - runs[-1][-1] > 8 * scale:
                runs.append([])
            runs[-1].append(x)
        if columns:
            found.append((top, bottom, [run[-1] - run[0] + 1 for run in runs]))
    return found


def design(path):
    """What design-widths said: the ink widths of the menu bar's titles, and for each item of the
    menu its rows and the ink widths of its text and shortcut (None for none)."""
    bar, items = [], []
    with open(path, encoding="utf-8") as said:
        for words in map(str.split, said):
            if words[:1] == ["bar"]:
                bar.append(float(words[1]))
            elif words[:1] == ["menu"]:
                top, bottom, text = map(float, words[1:4])
                items.append((top, bottom, text, None if words[4] == "-" else float(words[4])))
    return bar, items


def placed(bar, menu, scale, said):
    """The menus' texts on the screen beside their font's design: (ink width, design width) of
    each that is found, an item's text by the rows it takes (a highlighted one, lighter than its
    ground, is left out); or a string saying what does not match."""
    titles, items = said
    lines = text_runs(*bar, scale)
    if not lines or len(lines[0][2]) != len(titles):
        return f"the menu bar shows {len(lines[0][2]) if lines else 0} texts, its titles are {len(titles)}"
    pairs = list(zip(lines[0][2], titles))
    for top, bottom, runs in text_runs(*menu, scale):
        item = next((item for item in items if item[0] <= (top + bottom) / 2 < item[1]), None)
        if item is None or (item[3] is not None and len(runs) < 2):
            return f"the menu's line at rows {top} to {bottom} is no item's text and shortcut"
        pairs.append((runs[0], item[2]))
        if item[3] is not None:
            pairs.append((runs[-1], item[3]))
    return pairs if len(pairs) > len(titles) else "the menu shows none of its items' texts"


def indicator(picture, origin, place, scale):
    """Of a box's indicator, 13 pixels square at 100 % and as high as its 17-pixel control, left
    of the caption: the grey level of its darkest pixel, and how many pixels of its inside,
    its frame left out, stand out darker from the inside's ground: a tick's."""
    x0, y0 = origin[0] + round(place[0] * scale), origin[1] + round((place[1] + 2) * scale)
    darkest = min(sum(picture.rgb(x, y)) // 3 for y in range(y0, y0 + round(13 * scale))
                  for x in range(x0, x0 + round(14 * scale)))
    inside = [picture.rgb(x, y) for y in range(y0 + round(3 * scale), y0 + round(11 * scale))
              for x in range(x0 + round(3 * scale), x0 + round(11 * scale))]
    ground = sum(Counter(inside).most_common(1)[0][0]) / 3
    return darkest, sum(1 for rgb in inside if sum(rgb) / 3 < ground - 40)


def first_column(picture, origin, place, scale, selected):
    """Where a text's glyphs start, from the start of its place: the first column with a pixel
    of a glyph's own colour, more than halfway from the ground to it; a glyph's edge drawn
    faint or not at all is not its start. On a selected text that is a pixel lighter than its
    highlight, within the highlight. None where there is no such pixel, or no highlight."""
    x0, y0, x1, y1 = screen_box(picture, origin, place, scale)
    start = x0
    grey = lambda rgb: sum(rgb) / 3
    colours = Counter(picture.rgb(x, y) for y in range(y0, y1) for x in range(x0, x1)).most_common()
    if selected:
        highlight = next((colour for colour, _ in colours if grey(colour) < 200), None)
        if highlight is None:
            return None
        lit = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if picture.rgb(x, y) == highlight]
        x0, x1 = min(x for x, _ in lit), max(x for x, _ in lit) + 1
        y0, y1 = min(y for _, y in lit), max(y for _, y in lit) + 1
        ground = grey(highlight)
        glyph = lambda rgb: grey(rgb) > (ground + 255) / 2
    else:
        ground = grey(colours[0][0])
        glyph = lambda rgb: grey(rgb) < ground / 2
    columns = [x for x in range(x0, x1) if any(glyph(picture.rgb(x, y)) for y in range(y0, y1))]
    return columns[0] - start if columns else None


def bar_line(picture, scale):
    """The line under the menu bar: its row and the columns of it not in its colour, or None
    where the bar's lowest rows (two pixels at 100 %) hold none: a row most of whose pixels are
    of one colour, neither the bar's ground nor the client area's (where the client area
    starts a row higher than laid out, as under Wine at 120 dpi, or the bar is of another
    colour than the window, as in Windows' theme)."""
    top = client_of(picture, "main", scale)[1]
    common = lambda rows: Counter(picture.rgb(x, y) for y in rows for x in range(picture.width)).most_common(1)[0][0]
    grounds = (common(range(top)), common(range(top, picture.height)))
    for y in range(top - 1, max(-1, top - 1 - round(2 * scale)), -1):
        colour, count = Counter(picture.rgb(x, y) for x in range(picture.width)).most_common(1)[0]
        if colour not in grounds and count > picture.width / 2:
            return y, [x for x in range(picture.width) if picture.rgb(x, y) != colour]
    return None


def focus_frame(start, code, scale):
    """Of the first box's focus frame, as the window starts with it: how many of its pixels
    there are, and how many of them are within the box that holds its caption's ink. The frame
    is what the window as started shows around the caption and the window later, inactive,
    does not."""
    box = BOXES[0]
    origin = client_of(code, "main", scale)
    x0, y0, x1, y1 = screen_box(code, origin, (box.x + 14, box.y, box.width - 14, box.height), scale)
    ink = ink_box(code, origin, weapon(box).place, scale, "dark")
    ink_x0 = screen_box(code, origin, weapon(box).place, scale)[0] + ink.left
    ground = ground_grey(code, (x0, y0, x1, y1))
    rows = [y for y in range(y0, y1) if any(sum(code.rgb(x, y)) / 3 < ground - 40
                                             for x in range(ink_x0, ink_x0 + ink.width))]
    frame = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if start.rgb(x, y) != code.rgb(x, y)]
    inside = [(x, y) for x, y in frame if ink_x0 <= x < ink_x0 + ink.width and rows[0] <= y <= rows[-1]]
    return len(frame), inside


def fingerprint(path, window, scale):
    picture = Picture.read(path)
    scale = float(scale)
    top = client_of(picture, window, scale)[1]
    left_out = []  # boxes of the picture that change on their own: x0, y0, x1, y1
    clock, code = MAIN.control("Label1"), MAIN.control("Edit1")
    if window in ("main", "selected"):
        left_out.append((int(clock.x * scale), top + int(clock.y * scale), picture.width, picture.height))
    if window == "selected":
        # The cursor blinks at the selected code's end: the code box right of its first digits.
        left_out.append((int((code.x + 16) * scale), top + int(code.y * scale), int((code.x + code.width) * scale),
                         top + int((code.y + code.height) * scale)))
    digest = hashlib.sha256()
    for y in range(picture.height):
        row = bytearray(picture.row_bytes(y, 0, picture.width))
        for x0, y0, x1, y1 in left_out:
            if y0 <= y < y1:
                row[4 * x0:4 * x1] = bytes(4 * (x1 - x0))
        digest.update(row)
    print(digest.hexdigest())
    return 0


def measure(folder, reference, *scales):
    factors = dict(item.split("=") for item in scales)
    factors = {name: float(value) for name, value in factors.items()}
    pictures = {(name, capture): Picture.read(os.path.join(folder, f"{name}-{capture}.xwd"))
                for name in factors for capture in CAPTURES}
    shots = os.environ.get("SCREENSHOTS")
    if shots:
        os.makedirs(shots, exist_ok=True)
        for (name, capture), picture in pictures.items():
            with open(os.path.join(shots, f"{name}-{capture}.png"), "wb") as f:
                f.write(picture.png())
    problems = 0

    def report(ok, message):
        nonlocal problems
        print(("ok   " if ok else "FAIL ") + message)
        problems += 0 if ok else 1

    inks = {}
    for name, scale in factors.items():
        for window, client in (("main-code", MAIN_CLIENT), ("authors", AUTHORS_CLIENT)):
            picture = pictures[(name, window)]
            width = picture.width
            height = picture.height - client_of(picture, window, scale)[1]
            expected = (round(client[0] * scale), round(client[1] * scale))
            report(abs(width - expected[0]) <= 1 and abs(height - expected[1]) <= 1,
                   f"{name}: the {window.split('-')[0]} window's client area is {width}x{height}, "
                   f"laid out {expected[0]}x{expected[1]}")
        for text in TEXTS:
            picture = pictures[(name, text.capture)]
            inks[(name, text.name)] = ink_box(picture, client_of(picture, text.capture, scale), text.place,
                                              scale, text.ink)
    def menus(name, scale):
        """The menu bar of the window while it is active, where its text is not greyed; the open
        menu without its frame."""
        typed = pictures[(name, "main-typed")]
        menu = pictures[(name, "menu")]
        margin = round(4 * scale)
        return (("the menu bar", typed, (0, 0, min(typed.width, round(120 * scale)), client_of(typed, "main", scale)[1])),
                ("the menu \"Меню\"", menu, (margin, margin, menu.width - margin, menu.height - margin)))

    for name, scale in factors.items():
        boxes = menus(name, scale)
        for what, picture, box in boxes:
            footed, stems = feet(picture, box)
            report(stems >= 5 and footed <= FEET * stems,
                   f"{name}: {what} is drawn in a sans face: {footed} of its letters' {stems} stems stand on feet"
                   + ("" if stems >= 5 else ", too few to tell: no text found"))
        if name != reference:  # hinted across at 100 %
            found = placed(*(shown[1:] for shown in boxes), scale, design(os.path.join(folder, f"{name}-design")))
            if isinstance(found, str):
                report(False, f"{name}: the menus' texts are not where their font puts them: {found}")
            else:
                ink, laid_out = sum(width for width, _ in found), sum(width for _, width in found)
                worst = max(found, key=lambda pair: abs(pair[0] - pair[1]))
                report(abs(ink / laid_out - 1) <= PLACEMENT,
                       f"{name}: the menus' {len(found)} texts have their letters where the font puts them: "
                       f"{ink} pixels of ink, {ink / laid_out - 1:+.1%} of the {laid_out:.0f} it lays out "
                       f"(the furthest {worst[0]} of {worst[1]:.1f})")
        computed = pictures[(name, "main-code")]
        origin = client_of(computed, "main", scale)
        report(bool(DISABLED_TICKS), f"{name}: the windows have disabled, ticked boxes to look at")
        for disabled, at, enabled, beside in DISABLED_TICKS:
            (grey, tick), (black, whole) = indicator(computed, origin, at, scale), indicator(computed, origin, beside, scale)
            ours = grey - black >= GREY and tick >= TICK * whole
            if THEMES_TICK:
                report(tick >= THEME_TICK * whole and not ours,
                       f"{name}: '{disabled}', disabled, has the style's own tick, not the program's: {tick} pixels at "
                       f"darkest {grey}, where '{enabled}', enabled, has {whole} at darkest {black}")
                continue
            report(ours,
                   f"{name}: '{disabled}', disabled, has a whole grey tick: {tick} pixels at darkest {grey}, where "
                   f"'{enabled}', enabled, has {whole} at darkest {black}")
        line = bar_line(computed, scale)
        if line is None:
            report(bar_line(pictures[(reference, "main-code")], factors[reference]) is None,
                   f"{name}: no line under the menu bar, as at 100 %")
        else:
            row, gaps = line
            report(not gaps, f"{name}: the line under the menu bar, at row {row}, is whole"
                   + (f": {len(gaps)} of its {computed.width} columns are not in its colour, the first {gaps[:6]}"
                      if gaps else f" across its {computed.width} columns"))
        pixels, crossed = focus_frame(pictures[(name, "main-start")], computed, scale)
        report(not crossed, f"{name}: the focus frame on '{BOXES[0].text}' ({pixels} pixels) is clear of its "
               f"caption's ink" + (f": {len(crossed)} of its pixels are within the ink's box, the first at "
                                   f"{crossed[0]}" if crossed else ""))
        code = next(text for text in TEXTS if text.name.startswith("the typed code"))
        starts = [first_column(pictures[(name, capture)], client_of(pictures[(name, capture)], "main", scale),
                               code.place, scale, selected) for capture, selected in (("main-typed", False),
                                                                                       ("main-selected", True))]
        report(None not in starts and starts[1] <= starts[0],
               f"{name}: the typed code, selected, starts at column {starts[1]} of its place on its highlight, "
               f"unselected at {starts[0]}")
    for name, scale in factors.items():
        for text in TEXTS:
            one, here = inks[(reference, text.name)], inks[(name, text.name)]
            if not one or not here:
                report(False, f"{name}: '{text.name}' has no ink" + ("" if one else " at 100 %"))
                continue
            width, height = here.width / (one.width * scale), here.height / (one.height * scale)
            # A text is 9 to 13 pixels tall at 100 %: its height may be a pixel off either way.
            fits = (TOLERANCE[0] <= width <= TOLERANCE[1] and
                    TOLERANCE[0] * one.height * scale - 1 <= here.height <= TOLERANCE[1] * one.height * scale + 1)
            # Strokes are at least as long as at 100 % times the scale, where they stay a pixel
            # wide; glyphs whose edges are cut off, or piled, have less ink.
            strokes = here.pixels / (one.pixels * scale)
            whole = strokes >= STROKES or not text.steady
            uncut = here.left + here.width < here.room
            report(fits and whole and uncut,
                   f"{name}: '{text.name}' is {here.width}x{here.height} pixels, {width:.2f} x {height:.2f} of "
                   f"{one.width}x{one.height} at 100 % times {scale}; its ink {strokes:.2f} of that at 100 % "
                   f"times the scale" + ("" if uncut else ", cut off at its end"))
    print(f"{problems} problems" if problems else "everything drawn at its size")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 5 or sys.argv[1] not in ("measure", "fingerprint"):
        sys.exit(__doc__)
    sys.exit((measure if sys.argv[1] == "measure" else fingerprint)(*sys.argv[2:]))
