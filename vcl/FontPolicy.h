// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QWidget;

// How every text the program shows is drawn: the one place that decides, for each kind of
// text, on each platform and at each screen scale, the face, the hinting, and whether Qt or
// CaptionFont draws it; the hinting picks the engine that draws it on Windows, and under Wine
// FreeType draws every text (CommandLine asks Qt for it). The controls ask it; nothing else
// picks a font, and no property of a font stands for anything but itself.
//
// Captions (check boxes, buttons, labels) keep the font their description names, which sizes
// them; TStyle draws each in its look. The code box takes its look's font, as Qt draws and
// edits its text.
//
// | Role                       | Linux, and under Wine: FreeType       | Windows: 100 % / scaled          |
// |----------------------------|---------------------------------------|----------------------------------|
// | Caption, "MS Sans Serif"   | 100 %: the look-alike's 13-pixel      | GDI, full hinting / DirectWrite, |
// | (boxes, buttons, labels)   | bitmaps, by Qt; 125 %, 150 %: its 16- | vertical hinting; by Qt. Windows |
// |                            | and 20-pixel ones, by CaptionFont;    | gives the face as "Microsoft     |
// |                            | other scales: Tahoma 12 px at 92 %    | Sans Serif"                      |
// |                            | width (the 13-pixel glyphs' size), Qt |                                  |
// | Caption, "Tahoma" (clock)  | Tahoma, by Qt                         | as above                         |
// | CodeBox (typed, computed)  | as a caption, but Tahoma 12 px at 92 %| as a caption                     |
// |                            | where CaptionFont would draw: Qt edits|                                  |
// | Menu (bar and drop-downs), | Linux: the desktop's font. Wine:      | Windows' font for them, default  |
// | Message (box, tool tip)    | Tahoma, hinted only vertically on a   | hinting: GDI / DirectWrite, Qt   |
// |                            | scaled screen; by Qt                  |                                  |
//
// Windows lays its windows out in GDI's hinted metrics at 100 %, which full hinting keeps at
// every scale for the windows' own size (Designed). On a scaled screen the texts are drawn by
// DirectWrite, which scales whole glyphs: GDI's glyphs, placed where Qt's scaled metrics say,
// do not line up with where GDI itself puts them, and lose their edges
// (windows.screen.as-windows).
//
// Under Wine (Wine::Running), Qt's FreeType engine draws every text, as on Linux, in the
// look-alike and the Tahoma the program carries: FreeType's glyphs are Linux's, pixel for
// pixel, where Wine's GDI and DirectWrite place glyphs unevenly inside a word at every scale
// (windows.screen holds each text's ink to its width).
//
// On Windows it rests on a rule of Qt's Windows platform in its GDI font database, Qt 6.4's
// default, which CommandLine asks Qt 6.8 and later for (qwindowsfontdatabase.cpp's
// useDirectWrite()): a font of full hinting is drawn by GDI; of vertical or no hinting by
// DirectWrite; of default hinting by DirectWrite where any screen is scaled and by GDI where
// none is. The tests windows.font-engines (Wine's path) and windows.font-engines.as-windows
// (Windows' own, under Wine) fail when Qt stops drawing each role with the engine in the
// table above.
namespace FontPolicy {

enum class TRole {
    Caption, // a control's caption, in its window's face or its own
    CodeBox, // the text in the code box, computed or typed
    Menu,    // the menu bar and its drop-downs
    Message, // a message box, a tool tip
};

enum class TDrawer { Qt, CaptionFont };

struct TLook {
    QFont Font; // the font Qt draws in, or CaptionFont's size of it
    TDrawer Drawer;
};

// The font a window description names: a face and the height of its characters in pixels,
// written negative (-11 is the usual 8 point on a 96 dpi screen); 0 keeps the size. The
// windows are laid out in it.
QFont Designed(const QString &face, int height);

// The line height in pixels of the font the windows are laid out in, "MS Sans Serif" at 11
// pixels, as at 100 %: a window's scale is its font's line height over this (TForm::Scale),
// and CaptionFont draws the look-alike's bitmaps of this height times the scale.
inline constexpr int DesignLineHeight = 13;

// How a text of this role is drawn on a screen of this scale. For captions and the code box,
// designed is the font the description names; for the menus and messages, the one Qt takes
// from the desktop.
TLook For(TRole role, const QFont &designed, qreal scale);

// The width of a text as its look draws it, in the window's pixels.
qreal Width(const TLook &look, qreal scale, const QString &text);

// Makes the faces the descriptions name known where the system lacks them, and gives the
// menus and messages their fonts. Once, when the application is made.
void SetUpApplication();

// Gives a control whose text Qt draws and edits itself (the code box) its role's font for the
// screen it is on, from its window's. Captions keep the font they are laid out in, and the
// style draws them in their look (TStyle).
void Fit(QWidget *control, TRole role);

} // namespace FontPolicy
