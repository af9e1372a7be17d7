// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colors.h"

namespace {

struct TNamedColor {
    const char *Name;
    QRgb Rgb;
};

constexpr TNamedColor FixedColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x800000},
    {"clGreen", 0x008000},
    {"clOlive", 0x808000},
    {"clNavy", 0x000080},
    {"clPurple", 0x800080},
    {"clTeal", 0x008080},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0xFF0000},
    {"clLime", 0x00FF00},
    {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0x00FFFF},
    {"clWhite", 0xFFFFFF},
    // The background of an application's document area; Qt's palette has no such role.
    {"clAppWorkSpace", 0xABABAB},
};

} // namespace

QColor VclColor(const QString &name)
{
    for (const TNamedColor &color : FixedColors)
        if (name == QLatin1String(color.Name))
            return QColor(color.Rgb);
    return QColor::fromString(name);
}
