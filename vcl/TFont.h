#pragma once

#include <QFont>
#include <QString>

// Fonts as the window descriptions name them: a family and a height in pixels, negative for
// the height of the characters alone (the usual way), positive for the whole text line.
QFont VclFont(const QString &name, int height);

// The window descriptions name Windows fonts. Where those are missing, this makes the
// metric-compatible substitutes known to the application so captions keep the widths they
// were laid out for. A family found nowhere is left to the font system's own fallback.
void LoadSubstituteFonts();
