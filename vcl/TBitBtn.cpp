// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TBitBtn.h"

#include "Picture.h"

#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

// Turns a bitmap file into the button's icon with its ground colour cleared, and sends mouse
// clicks and a plain Enter alike out as OnClick.
TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TBitBtn::OnClick);
}

QImage TBitBtn::TransparentGlyph(const QImage &bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // Row 0 is the top, so a 16-pixel-high bitmap is sampled at (0, 15); equal pixels inside the
    // drawing turn transparent too.
    const QRgb ground = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == ground)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

void TBitBtn::SetGlyph(const QString &path)
{
    FGlyph = path;
    const QImage glyph = TransparentGlyph(LoadPicture(path, "BMP"));
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    // Without this the style's default icon size would apply, not the picture's own.
    setIconSize(glyph.size());
}

void TBitBtn::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
