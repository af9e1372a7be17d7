// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "Wine.h"

#include <QtGlobal>

#include <string>

namespace {

// Made when first asked for, which is before QApplication is, and kept to the end.
std::string &ProgramName()
{
    static std::string name;
    return name;
}
char Platform[] = "-platform";
char X11ThenWayland[] = "xcb;wayland";
// Wine hands a Windows program none of the user's QT_* variables: the engine is asked for
// on Qt's command line.
char FreeTypeUnderWine[] = "windows:fontengine=freetype";
// Qt 6.8 draws every text on Windows with DirectWrite unless asked for its GDI font database,
// the one Qt 6.4 has, in which a font's hinting picks GDI or DirectWrite (FontPolicy's rule).
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool AsksForGdiDatabase = true;
#else
constexpr bool AsksForGdiDatabase = false;
#endif
char GdiDatabase[] = "windows:fontengine=gdi";
char *Values[] = {nullptr, nullptr, nullptr, nullptr};
int Count = 0;

bool RunsOnWaylandWithXWayland()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace

int &CommandLine::Prepare(const char *programName)
{
    ProgramName() = programName ? programName : "varnok";
    Count = 0;
    Values[Count++] = ProgramName().data();
    if (Wine::Running()) {
        Values[Count++] = Platform;
        Values[Count++] = FreeTypeUnderWine;
    } else if (AsksForGdiDatabase) {
        Values[Count++] = Platform;
        Values[Count++] = GdiDatabase;
    } else if (RunsOnWaylandWithXWayland()) {
        Values[Count++] = Platform;
        Values[Count++] = X11ThenWayland;
    }
    Values[Count] = nullptr;
    return Count;
}

char **CommandLine::Arguments() { return Values; }
