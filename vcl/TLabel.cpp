// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLabel.h"

#include "CaptionFont.h"
#include "Colors.h"
#include "Fonts.h"

#include <QEvent>

#include <cmath>

TLabel::TLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::AutoSize()
{
    QSize size = sizeHint();
    const qreal scale = devicePixelRatio();
    if (CaptionFont::DrawnHere(font(), scale)) {
        // A pixel more than the caption's width, for the last glyph's ink a scaled face may
        // put right at its end.
        const qreal extra =
            CaptionFont::Width(font(), scale, text()) + 1 - fontMetrics().horizontalAdvance(text());
        if (extra > 0)
            size.rwidth() += int(std::ceil(extra));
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

// The font is only recorded here: the window sizes its labels once all their settings are in
// (TForm::Loaded), where sizing after each setting would load fonts at sizes never shown.
void TLabel::SetFontName(const QString &name) { setFont(VclFont(name, FFontHeight)); }

void TLabel::SetFontHeight(int height)
{
    FFontHeight = height;
    setFont(VclFont(font().family(), FFontHeight));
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
