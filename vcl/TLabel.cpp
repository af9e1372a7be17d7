// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLabel.h"

#include "Colors.h"
#include "FontPolicy.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

using FontPolicy::TRole;

TLabel::TLabel(QWidget *parent) : TDesignedFont(parent) { setTextFormat(Qt::PlainText); }

void TLabel::AutoSize()
{
    QSize size = sizeHint();
    const qreal scale = devicePixelRatio();
    const FontPolicy::TLook look = FontPolicy::For(TRole::Caption, font(), scale);
    if (look.Drawer == FontPolicy::TDrawer::CaptionFont || look.Font != font()) {
        // As wide as the caption is drawn, and a pixel more, for the last glyph's ink a
        // scaled face may put right at its end; as high as laid out.
        const int width = int(std::ceil(FontPolicy::Width(look, scale, text()) + 1));
        size.rwidth() += std::max(0, width - fontMetrics().horizontalAdvance(text()));
    }
    resize(size);
}

bool TLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        AutoSize();
    return handled;
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    AutoSize();
}

void TLabel::SetColor(const QString &name)
{
    FColor = name;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, VclColor(name));
    setPalette(colours);
    setAutoFillBackground(true);
}

void TLabel::SetFontColor(const QString &name)
{
    FFontColor = name;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, VclColor(name));
    setPalette(colours);
}
