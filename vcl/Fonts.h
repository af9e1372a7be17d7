// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// Fonts as the window descriptions name them: a family and the height of its characters in
// pixels, written negative (-11 is the usual 8 point on a 96 dpi screen); 0 keeps the size.
QFont VclFont(const QString &name, int height);

// The window descriptions name Windows fonts. Where those are missing, this makes the
// metric-compatible substitutes known to the application so captions keep the widths they
// were laid out for. A family found nowhere is left to the font system's own fallback.
void LoadSubstituteFonts();

// Where the look-alike of "MS Sans Serif" is, which holds its sizes as bitmaps.
QString LookAlikeFile();
