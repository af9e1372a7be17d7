// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionFont.h"

#include "FontPolicy.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <cmath>
#include <map>

namespace {

// The look-alike's sizes, by line height in the screen's pixels.
constexpr std::array<int, 2> ScaledStrikes{16, 20};

// The look-alike's size for this scale, or 0 where it has none.
int StrikeFor(qreal scale)
{
    for (int strike : ScaledStrikes)
        if (std::abs(FontPolicy::DesignLineHeight * scale - strike) <= 0.5)
            return strike;
    return 0;
}

const QRawFont &Strike(int height)
{
    static std::map<int, QRawFont> strikes;
    auto found = strikes.find(height);
    if (found == strikes.end())
        found = strikes.emplace(height, QRawFont(CaptionFont::LookAlikeFile(), qreal(height))).first;
    return found->second;
}

struct TRun {
    QGlyphRun Glyphs;
    qreal Width = 0;
};

TRun Lay(const QRawFont &strike, const QString &text)
{
    TRun run;
    const QList<quint32> glyphs = strike.glyphIndexesForString(text);
    const QList<QPointF> advances = strike.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    for (const QPointF &advance : advances) {
        positions << QPointF(run.Width, 0);
        run.Width += advance.x();
    }
    run.Glyphs.setRawFont(strike);
    run.Glyphs.setGlyphIndexes(glyphs);
    run.Glyphs.setPositions(positions);
    return run;
}

// In the screen's pixels, where a caption of this width and line starts in the rectangle.
QPointF Origin(const QRectF &area, int flags, qreal width, qreal ascent, qreal descent)
{
    const qreal x = (flags & Qt::AlignRight)     ? area.right() - width
                    : (flags & Qt::AlignHCenter) ? area.center().x() - width / 2
                                                 : area.left();
    const qreal line = ascent + descent;
    const qreal top = (flags & Qt::AlignBottom)    ? area.bottom() - line
                      : (flags & Qt::AlignVCenter) ? area.top() + (area.height() - line) / 2
                                                   : area.top();
    return {std::round(x), std::round(top + ascent)};
}

} // namespace

// Debian's fonts-wine ships it, outside the system's font path; the Windows program carries it.
QString CaptionFont::LookAlikeFile()
{
#ifdef Q_OS_WIN
    return QStringLiteral(":/fonts/ms_sans_serif.ttf");
#else
    return QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
#endif
}

bool CaptionFont::LookAlikeInstalled()
{
    static const bool installed = QFile::exists(LookAlikeFile());
    return installed;
}

bool CaptionFont::HasScaledStrike(qreal scale) { return StrikeFor(scale) != 0; }

qreal CaptionFont::Width(qreal scale, const QString &text)
{
    return Lay(Strike(StrikeFor(scale)), text).Width / scale;
}

void CaptionFont::Draw(QPainter *painter, QRect rect, int flags, const QString &text, qreal scale)
{
    // Bitmaps are drawn in the screen's own pixels, unscaled and on whole pixels.
    const QRawFont &face = Strike(StrikeFor(scale));
    const TRun run = Lay(face, text);
    const QRectF area(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale);
    painter->save();
    painter->scale(1 / scale, 1 / scale);
    painter->drawGlyphRun(Origin(area, flags, run.Width, face.ascent(), face.descent()), run.Glyphs);
    painter->restore();
}
