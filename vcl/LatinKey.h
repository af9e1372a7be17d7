// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

// A letter key by its Latin meaning, as Windows names a key by its virtual key whatever the
// layout: in a layout without Latin letters (Russian alone) the key that types A in a US
// layout is A. Qt names a key by the letter it types, and finds the Latin one itself only
// where a Latin layout is configured beside the other (as us,ru): with none, Ctrl and a
// letter key matches no shortcut and no standard key (copy, paste...). The menu's shortcuts
// and the code box's own editing keys are both matched through it.
namespace LatinKey {

// The Latin letter key this key event stands for when its layout types no Latin letter on
// it; Qt::Key_unknown when it types one, or is no letter key. Qt on Windows already names a
// Ctrl combination by its virtual key: there it is always Qt::Key_unknown.
int Of(const QKeyEvent &event);

// The same key event, named by the Latin letter key it stands for (Of() must have found one).
QKeyEvent AsLatin(const QKeyEvent &event, int latin);

} // namespace LatinKey
