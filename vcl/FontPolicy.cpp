// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontPolicy.h"

#include "CaptionFont.h"
#include "Wine.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QWidget>

#include <cstdlib>
#include <vector>

using FontPolicy::TDrawer;
using FontPolicy::TLook;
using FontPolicy::TRole;

namespace {

// The face the windows' descriptions name for their captions.
const QString WindowsFace = QStringLiteral("MS Sans Serif");

// The widgets whose fonts Qt takes from the desktop's settings and that the program shows,
// by role; nullptr stands for every other widget Qt draws a text in, such as the error box's
// buttons. It comes first: QApplication::setFont(font) without a class drops every class's
// font set before it (windows.font-engines sets the menus' apart from the messages').
struct TSettingsFont {
    const char *WidgetClass;
    TRole Role;
};
constexpr TSettingsFont SettingsFonts[] = {
    {nullptr, TRole::Message},  {"QMenuBar", TRole::Menu},       {"QMenu", TRole::Menu},
    {"QMenuItem", TRole::Menu}, {"QMessageBox", TRole::Message}, {"QTipLabel", TRole::Message},
};

// Wine's Tahoma, which the Windows program carries.
const QString CarriedTahoma = QStringLiteral(":/fonts/tahoma.ttf");

// Tahoma at 12 pixels, narrowed to 92 %, has the look-alike's 13-pixel glyphs' width and ink
// height, and scales.
QFont LookAlikeScaled()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    font.setStretch(92);
    return font;
}

// Every text drawn by FreeType: on Linux, and under Wine.
TLook ByFreeType(TRole role, QFont font, qreal scale)
{
    switch (role) {
    case TRole::Caption:
    case TRole::CodeBox:
        if (scale == 1 || font.family() != WindowsFace || !CaptionFont::LookAlikeInstalled())
            break;
        if (role == TRole::Caption && CaptionFont::HasScaledStrike(scale))
            return {font, TDrawer::CaptionFont};
        return {LookAlikeScaled(), TDrawer::Qt};
    case TRole::Menu:
    case TRole::Message:
        // Windows' settings name "MS Shell Dlg", which FreeType's fonts under Wine do not
        // have: Tahoma is the sans face behind it on Windows. On a scaled screen hinted only
        // up and down, as hinting across moves each letter off the place its font's design
        // gives it (windows.screen holds the menus' letters to design-widths).
        if (!Wine::Running())
            break;
        font.setFamilies({QStringLiteral("Tahoma")});
        if (scale != 1)
            font.setHintingPreference(QFont::PreferVerticalHinting);
        break;
    }
    return {font, TDrawer::Qt};
}

#ifdef Q_OS_WIN
// Windows itself: GDI, and DirectWrite on a scaled screen, which Qt picks by the hinting.
TLook ByWindows(TRole role, QFont font, qreal scale)
{
    if ((role == TRole::Caption || role == TRole::CodeBox) && scale != 1)
        font.setHintingPreference(QFont::PreferVerticalHinting);
    return {font, TDrawer::Qt};
}

void AddFaces()
{
    if (Wine::Running()) {
        // Qt's FreeType engine on Windows knows only the fonts whose files the registry names,
        // which Wine's own are not: the program carries the two the windows name.
        for (const QString &carried : {CaptionFont::LookAlikeFile(), CarriedTahoma})
            QFontDatabase::addApplicationFont(carried);
        return;
    }
    // Every Windows has Tahoma. Where none is (a Wine taken for Windows, for a test, in a
    // prefix without Windows' fonts), every caption would be drawn in a serif face: the
    // carried one serves.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(CarriedTahoma);
}
#else
// Debian's fonts-wine ships look-alikes with the same metrics as the Windows originals; it
// keeps them out of the system's font path, so they are added to this application only.
// They are added without asking first whether the system has the originals: that question
// makes fontconfig run all its substitution rules, which cost more than the rest of the
// start-up together, and an original installed beside them has the same metrics anyway.
void AddFaces()
{
    for (const QString &file :
         {CaptionFont::LookAlikeFile(), QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")})
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
}
#endif

} // namespace

QFont FontPolicy::Designed(const QString &face, int height)
{
    QFont font(face);
    if (height != 0)
        font.setPixelSize(std::abs(height));
#ifdef Q_OS_WIN
    // The windows are laid out in the hinted widths and heights GDI gives, and their scale is
    // their font's line height (TForm::Scale): full hinting keeps those GDI's at every scale,
    // where DirectWrite's unhinted heights are smaller (windows.forms.as-windows checks the
    // windows' size and every caption's room).
    if (Wine::Running())
        return font;
    font.setHintingPreference(QFont::PreferFullHinting);
    // Windows has "MS Sans Serif" as a bitmap font only, in sizes of its own. Windows answers
    // a program that needs an outline font of that name with "Microsoft Sans Serif", of the
    // same metrics; Wine has none, and its Tahoma serves. They are asked for by name, ahead of
    // the face, not as its stand-ins for when Qt finds none: where Qt's font database holds
    // the bitmap font, as it does of the one Wine 10 gives every program, Qt draws the
    // windows in it, a quarter larger (windows.forms.as-windows checks the face and the
    // windows' size).
    if (face == WindowsFace)
        font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
#endif
    return font;
}

TLook FontPolicy::For(TRole role, const QFont &designed, qreal scale)
{
#ifdef Q_OS_WIN
    if (!Wine::Running())
        return ByWindows(role, designed, scale);
#endif
    return ByFreeType(role, designed, scale);
}

qreal FontPolicy::Width(const TLook &look, qreal scale, const QString &text)
{
    return look.Drawer == TDrawer::CaptionFont ? CaptionFont::Width(scale, text)
                                               : QFontMetricsF(look.Font).horizontalAdvance(text);
}

void FontPolicy::SetUpApplication()
{
    AddFaces();
    // Each class's font as the desktop gives it, read before any is set: Qt's style, set
    // before this, makes them.
    std::vector<QFont> fonts;
    for (const TSettingsFont &settings : SettingsFonts)
        fonts.push_back(QApplication::font(settings.WidgetClass));
    // Each compared with what its class has now, which the application's font, once set,
    // has become.
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const QFont look = For(SettingsFonts[i].Role, fonts[i], qApp->devicePixelRatio()).Font;
        if (look != QApplication::font(SettingsFonts[i].WidgetClass))
            QApplication::setFont(look, SettingsFonts[i].WidgetClass);
    }
}

void FontPolicy::Fit(QWidget *control, TRole role)
{
    const QWidget *window = control->parentWidget();
    const QFont designed = window ? window->font() : QApplication::font(control);
    const QFont look = For(role, designed, control->devicePixelRatio()).Font;
    // A font of no settings of its own is the window's again.
    control->setFont(look == designed ? QFont() : look);
}
