# SPDX-FileCopyrightText: The Varnok authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two windows as Unit1.ui and Unit2.ui describe them: each window's title, place and
client area, each control's place, caption and accessible name, and the menu's items. The
tests take what the user should see laid out from here, so that no number or text of the
windows is copied into a test by hand; what follows from it (a place at a scale, a point
inside a control) each test works out for itself.

In Python: `import layout`, then layout.MAIN and layout.AUTHORS.
In the shell: eval "$(layout.py shell)" sets main_title, main_left, main_top,
  main_client_width, main_client_height, for each control main_NAME_x, _y, _width, _height
  and _text, and for each menu item main_NAME_text; the same with authors_ for the authors
  window.
In C++: `layout.py header FILE` writes a header of constexpr tables (LaidOutWindows,
  LaidOutControls, LaidOutItems) of plain structs, which tests/LaidOut.h reads.
"""
import os
import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


@dataclass(frozen=True)
class Control:
    name: str
    kind: str  # as the .ui names its class: TCheckBox, TBitBtn, TEdit, TLabel
    x: int
    y: int
    width: int
    height: int
    text: str
    accessible_name: str
    enabled: bool
    font_colour: str  # as the .ui names it (clAqua), "" for the window's


@dataclass(frozen=True)
class Item:
    name: str
    menu: str  # the drop-down it is in, "" for the menu bar
    text: str
    shortcut: str


@dataclass(frozen=True)
class Window:
    name: str  # the form's own: Form1, Form2
    title: str
    left: int
    top: int
    client_width: int
    client_height: int
    controls: dict  # by name, in the order the .ui has them
    items: tuple  # the menu's, each drop-down's in its order after its own entry

    def control(self, name):
        return self.controls[name]


def _property(element, name):
    """The value of a property set on the element itself, as text, a number or a rect."""
    for prop in element.findall("property"):
        if prop.get("name") != name:
            continue
        value = prop[0]
        if value.tag == "rect":
            return tuple(int(value.find(part).text) for part in ("x", "y", "width", "height"))
        if value.tag == "number":
            return int(value.text)
        if value.tag == "bool":
            return value.text == "true"
        return value.text or ""
    return None


def _items(form, actions, menu, parent):
    """The entries of a menu (the bar, or a drop-down), each followed by its own drop-down's."""
    found = []
    for entry in menu.findall("addaction"):
        name = entry.get("name")
        submenu = form.find(f".//widget[@class='QMenu'][@name='{name}']")
        if submenu is not None:
            found.append(Item(name, parent, _property(submenu, "title"), ""))
            found += _items(form, actions, submenu, name)
        else:
            action = actions[name]
            found.append(Item(name, parent, _property(action, "text"), _property(action, "shortcut") or ""))
    return found


def read(path):
    form = ElementTree.parse(path).getroot().find("widget")
    controls = {}
    for widget in form.find("widget[@name='ClientArea']").findall("widget"):
        x, y, width, height = _property(widget, "geometry")
        enabled = _property(widget, "enabled")
        controls[widget.get("name")] = Control(widget.get("name"), widget.get("class"), x, y, width, height,
                                               _property(widget, "text") or "",
                                               _property(widget, "accessibleName") or "",
                                               enabled is not False, _property(widget, "FontColor") or "")
    actions = {action.get("name"): action for action in form.findall("action")}
    bar = form.find("widget[@class='TMainMenu']")
    items = tuple(_items(form, actions, bar, "")) if bar is not None else ()
    return Window(form.get("name"), _property(form, "windowTitle"), _property(form, "Left"), _property(form, "Top"),
                  _property(form, "ClientWidth"), _property(form, "ClientHeight"), controls, items)


MAIN = read(os.path.join(SOURCE, "Unit1.ui"))
AUTHORS = read(os.path.join(SOURCE, "Unit2.ui"))
WINDOWS = {"main": MAIN, "authors": AUTHORS}


def shell():
    import shlex  # here, as the screen tests import the module at every capture and need none
    lines = []
    for prefix, window in WINDOWS.items():
        lines.append(f"{prefix}_title={shlex.quote(window.title)} {prefix}_left={window.left} {prefix}_top={window.top}"
                     f" {prefix}_client_width={window.client_width} {prefix}_client_height={window.client_height}")
        for c in window.controls.values():
            lines.append(f"{prefix}_{c.name}_x={c.x} {prefix}_{c.name}_y={c.y} {prefix}_{c.name}_width={c.width}"
                         f" {prefix}_{c.name}_height={c.height} {prefix}_{c.name}_text={shlex.quote(c.text)}")
        for i in window.items:
            lines.append(f"{prefix}_{i.name}_text={shlex.quote(i.text)}")
    return "\n".join(lines) + "\n"


def _c(text):
    """A C++ string literal of the text, in UTF-8 as the sources are."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header():
    out = ["// Made from Unit1.ui and Unit2.ui by tests/e2e/layout.py while building; read through LaidOut.h.",
           "#pragma once", "",
           "struct TLaidOutWindow {", "    const char *Form;", "    const char *Title;",
           "    int Left, Top, ClientWidth, ClientHeight;", "};",
           "struct TLaidOutControl {", "    const char *Form;", "    const char *Name;", "    const char *Kind;",
           "    int X, Y, Width, Height;",
           "    const char *Text;", "    const char *AccessibleName;", "    bool Enabled;", "};",
           "struct TLaidOutItem {", "    const char *Form;", "    const char *Name;", "    const char *Menu;",
           "    const char *Text;", "    const char *Shortcut;", "};", ""]
    out.append("inline constexpr TLaidOutWindow LaidOutWindows[] = {")
    for w in WINDOWS.values():
        out.append(f"    {{{_c(w.name)}, {_c(w.title)}, {w.left}, {w.top}, {w.client_width}, {w.client_height}}},")
    out += ["};", "inline constexpr TLaidOutControl LaidOutControls[] = {"]
    for w in WINDOWS.values():
        for c in w.controls.values():
            out.append(f"    {{{_c(w.name)}, {_c(c.name)}, {_c(c.kind)}, {c.x}, {c.y}, {c.width}, {c.height}, {_c(c.text)},"
                       f" {_c(c.accessible_name)}, {'true' if c.enabled else 'false'}}},")
    out += ["};", "inline constexpr TLaidOutItem LaidOutItems[] = {"]
    for w in WINDOWS.values():
        for i in w.items:
            out.append(f"    {{{_c(w.name)}, {_c(i.name)}, {_c(i.menu)}, {_c(i.text)}, {_c(i.shortcut)}}},")
    out.append("};")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    if sys.argv[1:] == ["shell"]:
        sys.stdout.write(shell())
    elif len(sys.argv) == 3 and sys.argv[1] == "header":
        made = header()
        # Written only when it changes, so that the tests that include it are not compiled again.
        try:
            with open(sys.argv[2], encoding="utf-8") as f:
                same = f.read() == made
        except OSError:
            same = False
        if not same:
            with open(sys.argv[2], "w", encoding="utf-8") as f:
                f.write(made)
    else:
        sys.exit(__doc__)
