// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Reads a picture whose format the program knows: a button's glyph is a bitmap, the program
// icon is PNG. Qt, even told the format, would first load every image-format plugin it has
// (GIF, ICO, JPEG with libjpeg) to ask whether one of them would rather read the file, which
// costs the start-up more than decoding all the pictures does; the formats named here are
// Qt's own.
QImage LoadPicture(const QString &path, const char *format);
