// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line QApplication is handed in place of the program's own.
//
// - The program reads no command line, yet Qt reads options of its own from whatever it is
//   handed: -qwindowtitle renames the main window, -stylesheet reads a file, -reverse mirrors
//   the windows. Qt is handed the program's name alone.
// - On a Wayland desktop that also runs an X server (XWayland), Qt would run natively on
//   Wayland, where a window cannot choose where it is shown: the windows' first places, and
//   the authors window coming back where it was left, would be lost, as would everything the
//   other bridges do for X11. Qt is asked for X11 first, then Wayland. A platform the user
//   chose with QT_QPA_PLATFORM wins.
// - Under Wine, Qt's Windows platform is asked for FreeType's text engine, in which
//   FontPolicy's looks there are drawn (windows.font-engines). On Windows, Qt 6.8 and later
//   are asked for their GDI font database, which Qt 6.4 has by default: their own default
//   draws every text with DirectWrite, where the policy draws by GDI at 100 %
//   (windows.font-engines.as-windows).
namespace CommandLine {

// Makes the command line from the program's name and the desktop; returns its length, which
// QApplication keeps a reference to, as it does to Arguments().
int &Prepare(const char *programName);
char **Arguments();

} // namespace CommandLine
