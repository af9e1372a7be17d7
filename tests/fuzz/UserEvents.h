// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserModel.h"

#include <QString>

#include <random>
#include <vector>

// One thing a user does to the main window, with what the model says it does.
struct UserEvent {
    enum Kind {
        ClickBox,     // Row: a mouse click on weapon box Row (1..14, the fixed ones included)
        SpaceOnFixed, // Row: Space sent to fixed box Row, which is disabled
        Space,        // Space to whatever has the focus
        Enter,        // Enter to whatever has the focus
        Tab,
        Backtab,
        ClickCode,     // "Код" with the mouse
        ClickCopy,     // "Буфер" with the mouse
        Menu,          // Item: a preset chosen through the drop-downs with the mouse
        Shortcut,      // Item: Ctrl+A or Ctrl+R with the focus wherever it is
        ClipboardText, // Text: another program puts Text on the clipboard
        ClickEdit,     // At: a click into the code box, Shift held if Shift
        DragEdit,      // At → To: a mouse drag in the code box
        // Keys for the code box, only while it has the focus:
        TypeText, // Text
        Backspace,
        Home,
        End,
        Left,  // Left, with Shift held if Shift
        Right, // Right, with Shift held if Shift
        Paste, // Ctrl+V
        Copy,  // Ctrl+C
    };

    Kind What = Space;
    int Row = 0;
    const char *Item = "";
    QString Text;
    double At = 0, To = 0; // across the code box, 0 to 1
    bool Shift = false;

    bool ForCodeBox() const { return What >= TypeText; }
    QString Describe() const;
};

// A user who does random things, more often the common ones, never knowing what they do.
class RandomUser {
public:
    explicit RandomUser(unsigned long long seed) : Random(seed) {}
    UserEvent Next(const UserModel &model);

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
    double Fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(Random); }
    QString SomeText();

    std::mt19937_64 Random;
};
