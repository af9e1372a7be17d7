// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// What the program put on the clipboard stays there after it ends, until another program
// takes the clipboard, as on Windows. On X11 a program's clipboard goes with it unless a
// clipboard manager takes it over, and many desktops run none. Where the program owns the
// clipboard at its end and no manager runs, a small process of its own, varnok-clipboard,
// takes the text over; where a manager runs, Qt hands it the text itself. Where neither can
// be, the program says so on its standard error.
// Call it while the application object is still there.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
void KeepClipboardAfterExit();
#else
// Elsewhere the system keeps the clipboard after a program ends, or Qt hands it over.
inline void KeepClipboardAfterExit() {}
#endif
