// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The clipboard as the windows reach it: the system's, unless a test has put one of its own
// in its place, such as one that will not take the text.
class TClipboard {
public:
    TClipboard() = default;
    // One in use is referred to, never copied: a copy would drop what a test's one does.
    TClipboard(const TClipboard &) = delete;
    TClipboard &operator=(const TClipboard &) = delete;
    virtual ~TClipboard() = default;
    // Offers the text to the clipboard. A clipboard that cannot take it keeps what it held;
    // the window has nothing to tell the user about that, and goes on.
    virtual void SetAsText(const QString &text);

    static TClipboard &Current();
    // Puts `clipboard` in the system clipboard's place; nullptr puts the system's back.
    static void Replace(TClipboard *clipboard);
};

inline TClipboard &Clipboard() { return TClipboard::Current(); }
