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
    } else if (RunsOnWaylandWithXWayland()) {
        Values[Count++] = Platform;
        Values[Count++] = X11ThenWayland;
    }
    Values[Count] = nullptr;
    return Count;
}

char **CommandLine::Arguments() { return Values; }
