// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tables tests/e2e/layout.py makes from Unit1.ui and Unit2.ui while building.
#include "LaidOutTable.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

// The windows as their .ui files lay them out, the main window's "Form1" and the authors
// window's "Form2", for the tests to hold what they see against.
inline const TLaidOutWindow &LaidOutWindow(std::string_view form)
{
    for (const TLaidOutWindow &window : LaidOutWindows)
        if (form == window.Form)
            return window;
    throw std::runtime_error("no window " + std::string(form) + " is laid out");
}

inline const TLaidOutControl &LaidOutControl(std::string_view form, std::string_view name)
{
    for (const TLaidOutControl &control : LaidOutControls)
        if (form == control.Form && name == control.Name)
            return control;
    throw std::runtime_error("no control " + std::string(name) + " is laid out in " + std::string(form));
}

inline const TLaidOutItem &LaidOutItem(std::string_view name)
{
    for (const TLaidOutItem &item : LaidOutItems)
        if (name == item.Name)
            return item;
    throw std::runtime_error("no menu item " + std::string(name) + " is laid out");
}

inline QString LaidOutText(const char *text) { return QString::fromUtf8(text); }
inline QSize ClientSize(const TLaidOutWindow &window) { return {window.ClientWidth, window.ClientHeight}; }
inline QPoint Place(const TLaidOutWindow &window) { return {window.Left, window.Top}; }
inline QRect Place(const TLaidOutControl &control)
{
    return {control.X, control.Y, control.Width, control.Height};
}
