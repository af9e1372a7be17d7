// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>

// What a user expects of the main window, written from the window's description alone and
// sharing nothing with the program: the weapon boxes, where the keyboard focus is, the code
// box's text and selection, and the clipboard.
struct UserModel {
    // Values of rows 1..12, as the game defines them; rows 13 and 14 are fixed and worth 0.
    static constexpr std::array<int, 12> Values{512, 4, 8, 16, 32, 64, 128, 256, 1024, 4096, 2048, 8192};

    // The focus order: the twelve boxes, the code box, "Код", "Буфер"; the fixed boxes are
    // disabled and never take the focus.
    static constexpr int CodeBox = 12, CodeButton = 13, CopyButton = 14, Stops = 15;

    std::array<bool, 12> Checked{};
    int Focus = 0;
    QString Text;
    int Anchor = 0, Cursor = 0; // the selection runs between them
    QString Clipboard;

    static QString FocusName(int stop)
    {
        if (stop < CodeBox)
            return QStringLiteral("CheckBox%1").arg(stop + 1);
        return stop == CodeBox ? QStringLiteral("Edit1") : stop == CodeButton ? "BitBtn1" : "BitBtn2";
    }

    QString CodeText() const
    {
        int code = 0;
        for (std::size_t n = 0; n < Values.size(); ++n)
            code += Checked[n] ? Values[n] : 0;
        return QString::number(code);
    }

    int SelectionStart() const { return std::min(Anchor, Cursor); }
    QString Selected() const { return Text.mid(SelectionStart(), std::abs(Anchor - Cursor)); }

    void Toggle(int row) { Checked[std::size_t(row - 1)] = !Checked[std::size_t(row - 1)]; }
    void Preset(const std::array<bool, 12> &checked) { Checked = checked; }

    void PressCode()
    {
        Text = CodeText();
        Anchor = Cursor = int(Text.size());
    }
    void PressCopy()
    {
        if (Anchor != Cursor)
            Clipboard = Selected();
    }

    // The button or box with the focus is pressed (Space on any, Enter on a button).
    void Press(bool enter)
    {
        if (Focus < CodeBox && !enter)
            Toggle(Focus + 1);
        else if (Focus == CodeButton)
            PressCode();
        else if (Focus == CopyButton)
            PressCopy();
        else if (Focus == CodeBox && !enter)
            Type(QStringLiteral(" "));
    }

    // Tab or Shift+Tab; entering the code box that way selects all of it.
    void MoveFocus(int step)
    {
        Focus = (Focus + step + Stops) % Stops;
        if (Focus == CodeBox) {
            Anchor = 0;
            Cursor = int(Text.size());
        }
    }

    // Editing in the code box, as one-line edit boxes do it.
    void MoveCursor(int to, bool extend)
    {
        Cursor = std::clamp(to, 0, int(Text.size()));
        if (!extend)
            Anchor = Cursor;
    }
    // Left or Right move the cursor one character from where it is; without Shift that
    // drops the selection.
    void Step(int step, bool extend) { MoveCursor(Cursor + step, extend); }
    void Type(const QString &typed)
    {
        const int start = SelectionStart();
        Text.replace(start, std::abs(Anchor - Cursor), typed);
        Anchor = Cursor = start + int(typed.size());
    }
    void Backspace()
    {
        if (Anchor == Cursor && Cursor > 0)
            Anchor = Cursor - 1;
        Type(QString());
    }
    void Paste()
    {
        if (!Clipboard.isEmpty() || Anchor != Cursor)
            Type(Clipboard);
    }
    void Copy() { PressCopy(); }
};
