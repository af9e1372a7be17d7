# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Texts laid out for the plain editor a Windows user opens them in: Notepad, with its word
wrap off as it comes, shows a line wider than its window only by scrolling sideways. Lines are
broken at blanks only, never inside a word, so that a web address stays whole and a licence
keeps every word it has.
"""

import re
import textwrap

# What is written here: as wide as the notices' rules of "=".
WIDTH = 78
# What a plain editor shows without scrolling; a licence's lines up to it are left as they are.
LIMIT = 80


def columns(line):
    return len(line.expandtabs(8))


# Stands for a blank that no line is broken at: a character of Unicode's private use, which no
# text of the notices holds.
GLUE = "\ue000"


def fill(text, indent="", hanging=None, whole=()):
    """Text as lines of WIDTH, the first one at indent and the rest at hanging (the same by
    default), each of the phrases whole on one line."""
    for phrase in whole:
        text = text.replace(phrase, phrase.replace(" ", GLUE))
    return textwrap.fill(text, WIDTH, initial_indent=indent, subsequent_indent=indent if hanging is None else hanging,
                         break_long_words=False, break_on_hyphens=False).replace(GLUE, " ")


def heading(text, whole=()):
    """A heading between rules of "---", going on in the lines after at an indent; its last word
    keeps the closing rule company."""
    last = text.split()[-1]
    return fill(f"--- {text} ---", hanging=" " * 4, whole=[*whole, f"{last} ---"])


def leading(line):
    return line[:len(line) - len(line.lstrip())]


# A line of copyright stands on its own: one that says whose ("Copyright (C) 2004 ...",
# "Copyright Zoltan ...", "(C) 2012 ...", not "Copyright and Related Rights in the Work"). So
# does an item of a list, unless it is indented deeper than the one before: there it goes on
# a sentence with a "(iii)" in it.
COPYRIGHT = re.compile(r"\s*(?:[Cc]opyright\s+(?:\([Cc]\)|\u00a9|\d|[A-Z])|\([Cc]\)\s*\d|\u00a9)")
MARKER = re.compile(r"\s*(?:[-*\u2022]|\(?(?:\d{1,2}|[a-z]|[ivx]{1,4})[.)])\s+")


def fold(line):
    """One line, left as it is where it fits in LIMIT, else broken at WIDTH, going on at its own
    indent or, an item of a list, under the item's text."""
    if columns(line) <= LIMIT:
        return line
    marker = MARKER.match(line)
    return fill(line.strip(), leading(line), " " * len(marker.group(0)) if marker else None)


def items(lines):
    """A paragraph's lines, in runs that each begin with its first line, a copyright or an
    item of a list."""
    run = []
    for line in lines:
        if run and (COPYRIGHT.match(line) or MARKER.match(line) and len(leading(line)) <= len(leading(run[0]))):
            yield run
            run = []
        run.append(line)
    yield run


def wrapped_as_prose(lines):
    """Whether lines are running text wrapped at some width, by hand or not: each but the last
    at least half as wide as the widest, and the ones after the first at one indent. A list of
    names or a table is not."""
    widest = max(columns(line) for line in lines)
    return all(2 * columns(line) >= widest for line in lines[:-1]) and len({leading(line) for line in lines[1:]}) == 1


def reflow(text):
    """A licence's text with every paragraph that has a line over LIMIT laid out again at WIDTH:
    running text filled again at its indents, anything else by folding each such line alone.
    The words are the text's, in its order; a paragraph that fits is left as it is, byte for
    byte."""
    paragraphs = re.split(r"(\n[ \t]*\n)", text)
    for i in range(0, len(paragraphs), 2):
        lines = paragraphs[i].split("\n")
        if all(columns(line) <= LIMIT for line in lines):
            continue
        laid_out = []
        for run in items(lines):
            if len(run) > 1 and wrapped_as_prose(run):
                joined = " ".join(line.strip() for line in run)
                laid_out.append(fill(joined, leading(run[0]), leading(run[1])))
            else:
                laid_out.extend(fold(line) for line in run)
        paragraphs[i] = "\n".join(laid_out)
    return "".join(paragraphs)
