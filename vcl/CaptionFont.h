// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Captions in the windows' fonts at every screen scale.
//
// Linux: the windows name "MS Sans Serif", whose look-alike here is a face of bitmaps 13, 16
// and 20 pixels high: the sizes Windows shows it in at 100 %, 125 % and 150 %. Qt knows the
// 13-pixel one only, and on a screen scaled by 125 % to 300 % draws it unscaled: tiny glyphs
// spread over scaled controls. Here a caption is drawn as Qt draws it at 100 %, so the windows
// stay as laid out; at a scale the look-alike has a size for, in that size, pixel for pixel on
// the screen; at any other, in Tahoma (the look-alike's scalable sibling) at the height and
// width of the 13-pixel glyphs, which Qt scales.
//
// Windows: the windows' fonts are drawn by GDI, in the hinted shapes they were laid out in
// (VclFont). On a scaled screen Qt puts GDI's glyphs where its own metrics say, and under Wine
// at 150 % that is a pixel right of where GDI drew them: every glyph lost its left edge, "Б"
// its stem. There captions are drawn by DirectWrite instead, which scales whole glyphs, and
// measured as DirectWrite draws them.
namespace CaptionFont {

// Whether a caption in this font, on a screen of this scale, is drawn here and not by Qt.
bool DrawnHere(const QFont &font, qreal scale);

// The width of a caption as drawn here, in the window's pixels.
qreal Width(const QFont &font, qreal scale, const QString &text);

// Draws a one-line caption in the painter's pen, aligned in the rectangle by the flags. On
// Linux an '&' is drawn as it is, not as a mnemonic's underline: no caption of the windows
// has one.
void Draw(QPainter *painter, QRect rect, int flags, const QString &text, qreal scale);

// The font for text that Qt draws itself, such as what is typed into an edit box, in place
// of this one on a screen of this scale: Linux's scalable stand-in where the captions have
// one; on Windows the same face drawn by DirectWrite.
QFont ForEditing(const QFont &font, qreal scale);

} // namespace CaptionFont
