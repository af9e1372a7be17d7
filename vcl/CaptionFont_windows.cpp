// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFont.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The font as DirectWrite draws it, which scales whole glyphs; GDI's are laid out by Qt
// from metrics that, under Wine at some sizes, are a fraction off the glyphs GDI draws.
QFont Scalable(QFont font)
{
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

bool CaptionFont::DrawnHere(const QFont &font, qreal scale)
{
    return scale != 1 && font.hintingPreference() == QFont::PreferFullHinting;
}

qreal CaptionFont::Width(const QFont &font, qreal, const QString &text)
{
    return QFontMetricsF(Scalable(font)).horizontalAdvance(text);
}

void CaptionFont::Draw(QPainter *painter, QRect rect, int flags, const QString &text, qreal)
{
    painter->save();
    painter->setFont(Scalable(painter->font()));
    painter->drawText(rect, flags, text);
    painter->restore();
}

QFont CaptionFont::ForEditing(const QFont &font, qreal scale)
{
    return DrawnHere(font, scale) ? Scalable(font) : font;
}
