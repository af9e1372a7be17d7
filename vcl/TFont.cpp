#include "TFont.h"

#include <QFile>
#include <QFontDatabase>

#include <cstdlib>

namespace {

struct TSubstitute {
    const char *Family;
    const char *File;
};

// Debian's fonts-wine ships look-alikes with the same metrics as the Windows originals; it
// keeps them out of the system's font path, so they are added to this application only.
constexpr TSubstitute Substitutes[] = {
    {"MS Sans Serif", "/usr/share/wine/fonts/ms_sans_serif.ttf"},
    {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
};

} // namespace

QFont VclFont(const QString &name, int height)
{
    QFont font(name);
    if (height != 0)
        font.setPixelSize(std::abs(height));
    return font;
}

void LoadSubstituteFonts()
{
    for (const TSubstitute &substitute : Substitutes) {
        const QString file = QString::fromLatin1(substitute.File);
        if (!QFontDatabase::hasFamily(QString::fromLatin1(substitute.Family)) && QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
}
