// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TEdit.h"

#include "FontPolicy.h"
#include "LatinKey.h"
#include "TClipboard.h"

#include <QFocusEvent>

#include <limits>

// The overrides here let QLineEdit do its work and adjust around it: Ctrl key events may go in as
// Latin-named copies, focus changes correct the selection, and polishing or a screen change refits
// the font. CopyToClipboard relies on the selection that focusOutEvent restores.
TEdit::TEdit(QWidget *parent) : QLineEdit(parent) { setMaxLength(std::numeric_limits<int>::max()); }

bool TEdit::event(QEvent *event)
{
    // Qt sends ShortcutOverride before KeyPress to ask whether the box claims the key, so both
    // need the same translation.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int latin = LatinKey::Of(*key);
        if (latin != Qt::Key_unknown && (key->modifiers() & Qt::ControlModifier)) {
            QKeyEvent asLatin = LatinKey::AsLatin(*key, latin);
            const bool handled = QLineEdit::event(&asLatin);
            // QLineEdit marked only the copy; Qt reads the answer from the original event.
            event->setAccepted(asLatin.isAccepted());
            return handled;
        }
    }
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::ScreenChangeInternal)
        FitFontToScreen();
    return handled;
}

void TEdit::FitFontToScreen() { FontPolicy::Fit(this, FontPolicy::TRole::CodeBox); }

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    // Read before QLineEdit handles the event, which may clear the selection.
    const int start = selectionStart();
    const int length = selectionLength();
    const bool cursorAtStart = hasSelectedText() && cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (length > 0 && !hasSelectedText()) {
        // Put the cursor back at the end it was on, so Shift+arrows go on from there.
        if (cursorAtStart)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
}

void TEdit::CopyToClipboard()
{
    if (hasSelectedText())
        Clipboard().SetAsText(selectedText());
}
