// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DesignedFont.h"

#include <QLabel>

// A line of static text sized to its text: it grows to the right from its left edge, as the
// windows were laid out to expect. Qt's label keeps whatever size it was given.
//
// FontName and FontHeight give the label a font of its own instead of the window's; Color
// and FontColor (colour names such as "clAqua") give it its own background and text colour.
//
// It is sized again when its window moves to a screen of another scale, as wide as its caption
// is drawn there (FontPolicy).
class TLabel : public TDesignedFont<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(QString Color READ Color WRITE SetColor)
    Q_PROPERTY(QString FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption);
    // Sized to its text as drawn on its screen, which a scaled screen may draw wider.
    void AutoSize();

    QString Color() const { return FColor; }
    void SetColor(const QString &name);
    QString FontColor() const { return FFontColor; }
    void SetFontColor(const QString &name);

protected:
    bool event(QEvent *event) override;

private:
    QString FColor;
    QString FFontColor;
};
