// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

// A fixed colour as the window descriptions name it ("clAqua", "clAppWorkSpace", ...), or a
// colour name Qt knows ("#808080"). An unknown name gives an invalid colour. Colours that
// follow the desktop's scheme (clBtnFace, clWindowText) are simply Qt's palette, left alone.
QColor VclColor(const QString &name);
