// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LatinKey.h"

#include <array>

namespace {

#ifndef Q_OS_WIN
bool IsLatinLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

// The letter keys of the PC keyboard by their X11 and Wayland key codes, as a US layout
// letters them.
struct TLetterKey {
    quint32 Code;
    char Letter;
};
constexpr std::array<TLetterKey, 26> LetterKeys{{
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'},
    {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
}};
#endif

} // namespace

int LatinKey::Of([[maybe_unused]] const QKeyEvent &event)
{
#ifdef Q_OS_WIN
    return Qt::Key_unknown;
#else
    if (IsLatinLetter(event.key()) || !QChar::isLetter(char32_t(event.key())))
        return Qt::Key_unknown;
    for (const TLetterKey &key : LetterKeys)
        if (key.Code == event.nativeScanCode())
            return key.Letter;
    return Qt::Key_unknown;
#endif
}

QKeyEvent LatinKey::AsLatin(const QKeyEvent &event, int latin)
{
    return QKeyEvent(event.type(), latin, event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
                     event.nativeModifiers(), event.text(), event.isAutoRepeat(), quint16(event.count()));
}
