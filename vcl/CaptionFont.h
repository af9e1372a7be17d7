// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Captions drawn in the look-alike of "MS Sans Serif" at the sizes it holds as bitmaps: 13,
// 16 and 20 pixels high, the sizes Windows shows that face in at 100 %, 125 % and 150 %.
// Qt knows the 13-pixel one only, and on a screen scaled by 125 % or 150 % would draw it
// unscaled: tiny glyphs spread over scaled controls. Here they are drawn pixel for pixel on
// the screen. FontPolicy decides where; this only draws and measures.
namespace CaptionFont {

// Where the look-alike is.
QString LookAlikeFile();
// Whether it is there to draw in; it does not come or go while the program runs.
bool LookAlikeInstalled();
// Whether it has bitmaps for a screen of this scale, other than its 100 % ones.
bool HasScaledStrike(qreal scale);

// The width of a caption as drawn here, in the window's pixels. Width and Draw are for the
// scales HasScaledStrike names only.
qreal Width(qreal scale, const QString &text);

// Draws a one-line caption in the painter's pen, aligned in the rectangle by the flags. An
// '&' is drawn as it is, not as a mnemonic's underline: no caption of the windows has one.
void Draw(QPainter *painter, QRect rect, int flags, const QString &text, qreal scale);

} // namespace CaptionFont
