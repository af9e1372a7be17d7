/*
 * Decodes a picture file only as the format named, giving a null image on failure.
 */
#include "TPicture.h"

#include <QImageReader>

QImage LoadPicture(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
