// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

#include <cstdlib>

namespace {

// Debian's fonts-wine ships look-alikes with the same metrics as the Windows originals; it
// keeps them out of the system's font path, so they are added to this application only.
// They are added without asking first whether the system has the originals: that question
// makes fontconfig run all its substitution rules, which cost more than the rest of the
// start-up together, and an original installed beside them has the same metrics anyway.
constexpr const char *Substitutes[] = {
    "/usr/share/wine/fonts/ms_sans_serif.ttf", // "MS Sans Serif"
    "/usr/share/wine/fonts/tahoma.ttf",        // "Tahoma"
};

#ifdef Q_OS_WIN
// The widgets whose font Qt takes from Windows' settings and that the program shows: the
// menus, a message box, a tool tip; nullptr for every other.
constexpr const char *SettingsFontClasses[] = {nullptr,     "QMenuBar",    "QMenu",
                                               "QMenuItem", "QMessageBox", "QTipLabel"};
#endif

} // namespace

QFont VclFont(const QString &name, int height)
{
    QFont font(name);
    if (height != 0)
        font.setPixelSize(std::abs(height));
#ifdef Q_OS_WIN
    // The windows are laid out in the hinted widths and heights Windows' GDI gives. When the
    // screen is scaled, Qt draws text with DirectWrite instead, unhinted, where an 11-pixel
    // face is 10 pixels high: every window shrank by a quarter and cut its captions. Full
    // hinting keeps Qt on GDI at every scale.
    font.setHintingPreference(QFont::PreferFullHinting);
#endif
    return font;
}

QString LookAlikeFile() { return QString::fromLatin1(Substitutes[0]); }

void LoadSubstituteFonts()
{
#ifdef Q_OS_WIN
    // Windows has "MS Sans Serif" as a bitmap font only, which Qt's font database leaves out:
    // the captions fell back to a serif face and the windows grew. Windows answers a program
    // that needs an outline font of that name with "Microsoft Sans Serif", of the same
    // metrics; Wine has none, and its Tahoma serves.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
    // Every Windows has Tahoma; Wine without Windows' fonts, as on Linux or macOS, has none,
    // and would draw every caption in a serif face, the windows grown to hold it. The
    // program carries Wine's own Tahoma, of the same metrics, for that.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        return;
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahoma.ttf"));
    // The fonts Qt takes from Windows' settings, the menus' among them, name "MS Shell Dlg",
    // which Windows' font substitutes make this Tahoma for GDI. On a scaled screen Qt draws a
    // font of default hinting with DirectWrite, which under Wine fell back from that name to a
    // serif face; drawn with GDI's full hinting instead, the menus' letters stood each a pixel
    // or two off their places, and at 150 % lost their left columns. They name the captions'
    // face, which both draw as they draw the captions.
    for (const char *widgetClass : SettingsFontClasses) {
        QFont font = QApplication::font(widgetClass);
        font.setFamilies({QStringLiteral("MS Sans Serif")});
        QApplication::setFont(font, widgetClass);
    }
#else
    for (const char *substitute : Substitutes) {
        const QString file = QString::fromLatin1(substitute);
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
#endif
}
