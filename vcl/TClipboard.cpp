// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// Gives callers one shared clipboard, chosen afresh at each Current(): the replacement while one
// is set, else the system's. The replacement isn't owned and must outlive its use.
TClipboard *ReplacementClipboard = nullptr;
} // namespace

void TClipboard::SetAsText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

TClipboard &TClipboard::Current()
{
    static TClipboard system;
    return ReplacementClipboard ? *ReplacementClipboard : system;
}

void TClipboard::Replace(TClipboard *clipboard) { ReplacementClipboard = clipboard; }
