// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "FontPolicy.h"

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
char *Values[] = {nullptr, nullptr, nullptr, nullptr};
// Qt keeps what it is handed; the policy's text lives as long as the program.
std::string &PlatformValue()
{
    static std::string value;
    return value;
}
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
    if (const char *option = FontPolicy::PlatformOption()) {
        PlatformValue() = option;
        Values[Count++] = Platform;
        Values[Count++] = PlatformValue().data();
    } else if (RunsOnWaylandWithXWayland()) {
        Values[Count++] = Platform;
        Values[Count++] = X11ThenWayland;
    }
    Values[Count] = nullptr;
    return Count;
}

char **CommandLine::Arguments() { return Values; }
