// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Captions in the windows' font at every screen scale.
//
// The windows name "MS Sans Serif", whose look-alike here is a face of bitmaps 13, 16 and 20
// pixels high: the sizes the described platform shows it in at 100 %, 125 % and 150 %. Qt
// knows the 13-pixel one only, and on a screen scaled by 125 % to 300 % draws it unscaled:
// tiny glyphs spread over scaled controls. Here a caption is drawn as Qt draws it at 100 %,
// so the windows stay as laid out; at a scale the look-alike has a size for, in that size,
// pixel for pixel on the screen; at any other, in Tahoma (the look-alike's scalable sibling)
// at the height and width of the 13-pixel glyphs, which Qt scales.
namespace CaptionFont {

// Whether a caption in this font, on a screen of this scale, is drawn here and not by Qt.
bool DrawnHere(const QFont &font, qreal scale);

// The width of a caption as drawn here, in the window's pixels.
qreal Width(const QFont &font, qreal scale, const QString &text);

// Draws a one-line caption in the painter's pen, aligned in the rectangle by the flags.
void Draw(QPainter *painter, const QRect &rect, int flags, const QString &text, qreal scale);

} // namespace CaptionFont
