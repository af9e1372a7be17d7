// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Where Qt draws text through fontconfig, fontconfig reads the system's font configuration
// the first time a font is asked for: dozens of files, some milliseconds, all of it before
// the first window can be sized. Begun before QApplication is made, that reading runs on a
// thread of its own while the application connects to the display and loads its plugins.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
void BeginReadingFontConfiguration();

// Waits until the configuration has been read. Call it before the first font is asked for;
// fontconfig asked meanwhile would read it once more on its own.
void FinishReadingFontConfiguration();
#else
// Qt's font systems elsewhere have no configuration to read ahead.
inline void BeginReadingFontConfiguration() {}
inline void FinishReadingFontConfiguration() {}
#endif
