// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each text is drawn by the engine the font policy names for it on this screen: on Windows'
// own path Qt's Windows platform picks GDI or DirectWrite by a font's hinting, a rule of Qt's
// the policy rests on and this holds it to; under Wine FreeType draws, which a Qt built
// without it would ignore unseen. Prints a line per text and ends with status 1 if Qt draws
// any otherwise.
// Usage: font-engines   (on a screen of the dpi Windows is set to; VARNOK_TEST_AS_WINDOWS=1
//        for Windows' own path)
#include "vcl/FontPolicy.h"
#include "vcl/TApplication.h"
#include "vcl/Wine.h"

#include <QScreen>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <cstdio>
#include <cstring>

namespace {

using FontPolicy::TEngine;
using FontPolicy::TRole;

const char *Name(TEngine engine)
{
    switch (engine) {
    case TEngine::FreeType:
        return "FreeType";
    case TEngine::Gdi:
        return "GDI";
    case TEngine::DirectWrite:
        return "DirectWrite";
    }
    return "?";
}

// The engine Qt draws the font's Latin and Cyrillic letters with.
const char *EngineDrawing(const QFont &font)
{
    QFontEngine *engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Common);
    if (engine && engine->type() == QFontEngine::Multi)
        engine = static_cast<QFontEngineMulti *>(engine)->engine(0);
    switch (engine ? engine->type() : QFontEngine::Box) {
    case QFontEngine::Freetype:
        return Name(TEngine::FreeType);
    case QFontEngine::Win:
        return Name(TEngine::Gdi);
    case QFontEngine::DirectWrite:
        return Name(TEngine::DirectWrite);
    default:
        return "another engine";
    }
}

struct TText {
    const char *What;
    TRole Role;
    QFont Designed;
};

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const qreal scale = application.primaryScreen()->devicePixelRatio();
    const TText texts[] = {
        {"a caption", TRole::Caption, FontPolicy::Designed(QStringLiteral("MS Sans Serif"), -11)},
        {"the clock", TRole::Caption, FontPolicy::Designed(QStringLiteral("Tahoma"), -11)},
        {"the code box", TRole::CodeBox, FontPolicy::Designed(QStringLiteral("MS Sans Serif"), -11)},
        {"the menus", TRole::Menu, QApplication::font("QMenu")},
        {"a message box", TRole::Message, QApplication::font("QMessageBox")},
    };
    // The path the program takes is the one the test asked for.
    const bool asWindows = qEnvironmentVariableIntValue("VARNOK_TEST_AS_WINDOWS") == 1;
    int problems = Wine::Running() == !asWindows ? 0 : 1;
    std::printf("%s on %s path\n", problems ? "FAIL" : "ok  ", Wine::Running() ? "Wine's" : "Windows' own");
    for (const TText &text : texts) {
        const FontPolicy::TLook look = FontPolicy::For(text.Role, text.Designed, scale);
        const char *named = Name(look.Engine);
        const char *drawing = EngineDrawing(look.Font);
        const bool holds = std::strcmp(named, drawing) == 0;
        problems += holds ? 0 : 1;
        std::printf("%s %s at scale %g: the policy names %s, Qt draws it with %s\n", holds ? "ok  " : "FAIL",
                    text.What, scale, named, drawing);
    }
    // The verdict, also as the last line: under Wine the exit status can be lost (forms.sh).
    std::printf("done: %d problems\n", problems);
    return problems ? 1 : 0;
}
