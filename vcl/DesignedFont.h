// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FontPolicy.h"

#include <QString>

// A widget whose font a window description sets by FontName and FontHeight, in either order:
// its face, and the height of its characters in pixels, written negative (FontPolicy::Designed).
// The font is only recorded here: the window lays itself out once all its settings are in
// (TForm::Loaded), where laying out after each would load fonts at sizes never shown. The
// class declares the two as its properties, which moc does not take from a template.
template <class TWidget>
class TDesignedFont : public TWidget {
public:
    using TWidget::TWidget;

    // The face as the description names it, which the font Designed makes need not lead with.
    QString FontName() const { return FFontName.isEmpty() ? this->font().family() : FFontName; }
    void SetFontName(const QString &name)
    {
        FFontName = name;
        this->setFont(FontPolicy::Designed(name, FFontHeight));
    }
    int FontHeight() const { return FFontHeight; }
    void SetFontHeight(int height)
    {
        FFontHeight = height;
        this->setFont(FontPolicy::Designed(FontName(), FFontHeight));
    }

private:
    QString FFontName;
    int FFontHeight = 0;
};
