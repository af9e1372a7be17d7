// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The platform's own style, with its standard icons read from their pictures only when they
// are first drawn. Qt reads them when a widget asks for them, and the menu bar asks for its
// overflow button's in its constructor: a button shown only when the menu does not fit. The
// picture is a file Qt does not name the format of, so reading it has Qt load every
// image-format plugin (GIF, ICO, JPEG with libjpeg) to find out: 2 ms before the window can
// be shown.
//
// The captions of the controls on a form's client area are drawn in their look from
// FontPolicy, through CaptionFont where it says so.
//
// The menu bar's entry the keyboard is on (F10, or Alt alone) is drawn as the style draws the
// entry of an open menu, where the style draws a bar's entry only while its menu is open, as
// Fusion does: Qt's menu bar would then show nothing of where the keyboard is. Styles that
// draw it (Windows' own, which outlines it) keep their look.
//
// Fusion's line under the menu bar is whole at every scale: drawn by each entry and by the
// bar's empty rest from its first logical pixel to its last, it stopped a screen pixel short
// of each one's end at 150 % and 200 %, leaving gaps where the entries meet and at the
// window's right edge.
//
// A box's focus frame holds its caption as drawn in its look: Qt lays it around the caption as
// measured in the box's font, and under Wine at 120 dpi, where the look-alike's 16-pixel
// bitmaps draw it wider, the frame cut through its last letter.
//
// On Windows the base is the Windows Vista style on every version of Windows: Qt 6.8 and later
// draw Windows 11 in a style of their own, a look these windows never had, where Qt 6.4 draws
// every Windows in the Windows Vista style (windows.forms.windows-11). Elsewhere it is the
// desktop's style, as Qt picks it.
//
// Under Wine a disabled box's tick is grey: Wine's own theme draws it as black as an enabled
// one's at 120 dpi. There the tick is drawn here, in the colour of disabled text. Windows'
// own theme draws it grey itself.
class TStyle : public QProxyStyle {
    Q_OBJECT

public:
    TStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // The line under the menu bar along the bottom of an entry's or the empty rest's rectangle.
    void DrawBarLine(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};
