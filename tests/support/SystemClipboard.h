// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QClipboard>
#include <QString>

// The system clipboard as the user's other programs see it: what a test puts there first,
// and what a paste would give.
inline void PutOnClipboard(const QString &text) { QApplication::clipboard()->setText(text); }
inline QString ClipboardText() { return QApplication::clipboard()->text(); }
