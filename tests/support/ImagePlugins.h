// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QFile>

// The image-format plugins loaded into this process so far, by path; empty also where there
// is no /proc to tell (the caller skips then).
inline QByteArrayList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QByteArrayList plugins;
    if (!maps.open(QIODevice::ReadOnly))
        return plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QByteArray path = line.mid(line.lastIndexOf(' ') + 1);
        if (path.contains("/imageformats/") && !plugins.contains(path))
            plugins << path;
    }
    return plugins;
}

inline bool CanSeeLoadedPlugins() { return QFile::exists(QStringLiteral("/proc/self/maps")); }
