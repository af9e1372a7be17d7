// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"
#include "Unit2.h"
#include "Version.h"
#include "vcl/TApplication.h"

// Hands the version, desktop entry and title to the application, then creates both windows before
// Run, because a menu click in Form1 goes straight to Form2.
int main(int argc, char *argv[])
{
    TApplication Application(argc, argv);
    Application.setApplicationVersion(QLatin1String(ProgramVersion));
    Application.setDesktopFileName(QLatin1String(DesktopEntry));
    Application.SetTitle(QStringLiteral("Varnok - [Qeb]"));
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
    return Application.Run();
}
