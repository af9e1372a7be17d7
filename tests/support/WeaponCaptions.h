// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The weapon boxes' captions as the user is promised them, by the row in the box's name
// (CheckBox1 ... CheckBox14), written out here and not taken from the program's tables.
struct TWeaponCaption {
    int Row;
    const char *Caption; // UTF-8
};

inline constexpr std::array<TWeaponCaption, 14> WeaponCaptions{{
    {1, "Бензопила"},
    {2, "Второй кольт"},
    {3, "Дробовик"},
    {4, "Двухстволка"},
    {5, "Томпсон"},
    {6, "Миниган"},
    {7, "Ракетомёт"},
    {8, "Гранатомёт"},
    {9, "Огнемёт"},
    {10, "Снайперка"},
    {11, "Лазер"},
    {12, "Пушка SBC"},
    {13, "Нож"},
    {14, "Кольт"},
}};
