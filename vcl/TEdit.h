// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A one-line edit box that behaves as the window's code box must.
//
// - It keeps its selection when the focus leaves it. Qt's line edit drops the selection on
//   focus-out, so a mouse click on a "copy" button, which takes the focus first, would find
//   nothing left to copy.
// - It selects all its text whenever it is entered with Tab or Shift+Tab. Qt does that only
//   when the box holds no selection, and a kept selection would otherwise survive.
// - Setting the text leaves no selection (Qt's default, relied upon).
// - On a scaled screen its text is drawn in the font FontPolicy gives the code box. On Linux
//   Qt would draw the windows' font in its 13-pixel bitmaps, unscaled: the code, the
//   program's one output, small and spread over the scaled box; on Windows with the left
//   edges of its digits cut off.
// - Its standard editing keys (copy, cut, paste, undo, select all...) follow the key in any
//   layout, a Latin-less one included: Ctrl and a letter key is taken by its Latin meaning
//   (LatinKey), as the menu's shortcuts are, which the menu matches first. Qt's line edit
//   matches the letter typed, and with Russian alone Ctrl+C and Ctrl+V did nothing.
// - It holds text of any length. Qt's line edit keeps the first 32,767 characters of what is
//   typed or pasted and silently drops the rest.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    // Puts the selected text, and only that, on the clipboard; with no selection it does nothing.
    void CopyToClipboard();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The code box's font for the screen it is on.
    void FitFontToScreen();
};
