// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// The font at its size on a screen of this scale, in the screen's own pixels.
QFont ScreenFont(QFont font, qreal scale)
{
    font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    return font;
}

} // namespace

bool CaptionFont::DrawnHere(const QFont &font, qreal scale)
{
    return scale != 1 && font.hintingPreference() == QFont::PreferFullHinting && font.pixelSize() > 0;
}

qreal CaptionFont::Width(const QFont &font, qreal scale, const QString &text)
{
    return QFontMetricsF(ScreenFont(font, scale)).horizontalAdvance(text) / scale;
}

void CaptionFont::Draw(QPainter *painter, QRect rect, int flags, const QString &text, qreal scale)
{
    // Drawn in the screen's own pixels: what is left of the painter's scaling is its place.
    painter->save();
    painter->scale(1 / scale, 1 / scale);
    painter->setFont(ScreenFont(painter->font(), scale));
    painter->drawText(QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale),
                      flags, text);
    painter->restore();
}

QFont CaptionFont::ForEditing(const QFont &font, qreal scale)
{
    if (!DrawnHere(font, scale))
        return font;
    QFont drawn = font;
    drawn.setHintingPreference(QFont::PreferVerticalHinting);
    return drawn;
}
