// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each text is drawn by the engine the font policy names for it on this screen: on Windows'
// own path Qt's Windows platform picks GDI or DirectWrite by a font's hinting, a rule of Qt's
// the policy rests on and this holds it to; under Wine FreeType draws, which a Qt built
// without it would ignore unseen. And the menus and messages keep their own fonts, each the
// policy's. Prints a line per text and ends with status 1 if any is otherwise.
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

using FontPolicy::TRole;

enum class TEngine { FreeType, Gdi, DirectWrite };

// The engine the font policy's table names for every text on this path and screen: FreeType
// under Wine; on Windows GDI at 100 % and DirectWrite on a scaled screen.
TEngine Named(qreal scale)
{
    if (Wine::Running())
        return TEngine::FreeType;
    return scale == 1 ? TEngine::Gdi : TEngine::DirectWrite;
}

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

// On a desktop whose menus' font is not its messages', each class keeps its role's look from
// its own font: QApplication::setFont without a class drops every class's font set before it.
// Returns how many classes do not.
int ClassFontProblems(qreal scale)
{
    const QFont messages(QStringLiteral("Courier New"), 9);
    QFont menus(QStringLiteral("Times New Roman"), 14);
    menus.setBold(true);
    QApplication::setFont(messages);
    QApplication::setFont(menus, "QMenu");
    FontPolicy::SetUpApplication();
    struct TClass {
        const char *Name;
        TRole Role;
        QFont Desktop;
    };
    const TClass classes[] = {{nullptr, TRole::Message, messages}, {"QMenu", TRole::Menu, menus}};
    int problems = 0;
    for (const TClass &widgets : classes) {
        const QFont look = FontPolicy::For(widgets.Role, widgets.Desktop, scale).Font;
        const QFont has = QApplication::font(widgets.Name);
        problems += has == look ? 0 : 1;
        std::printf("%s %s's font: the policy gives %s, it has %s\n", has == look ? "ok  " : "FAIL",
                    widgets.Name ? widgets.Name : "the application", qPrintable(look.toString()),
                    qPrintable(has.toString()));
    }
    return problems;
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
        const char *named = Name(Named(scale));
        const char *drawing = EngineDrawing(look.Font);
        const bool holds = std::strcmp(named, drawing) == 0;
        problems += holds ? 0 : 1;
        std::printf("%s %s at scale %g: the policy names %s, Qt draws it with %s\n", holds ? "ok  " : "FAIL",
                    text.What, scale, named, drawing);
    }
    problems += ClassFontProblems(scale);
    // The verdict, also as the last line: under Wine the exit status can be lost (forms.sh).
    std::printf("done: %d problems\n", problems);
    return problems ? 1 : 0;
}
