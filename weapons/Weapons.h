// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// One line of the weapon table. Captions are UTF-8; the window shows them as they stand.
struct TWeapon {
    int Row;                  // 1..14, the number in the name of the box that shows it
    std::string_view Caption; // the weapon's name, as its box in Unit1.ui shows it
                              // (window.MainWindowTest's BoxesShowTheWeaponTable)
    std::int32_t Value;       // the weapon's bit in the editor's number; 0 for a fixed row
    bool Fixed;               // always given, never selectable, never in the code
};

inline constexpr int SelectableRows = 12;

// The game's values, not a rising sequence: rows 1, 9, 10 and 11 break the order, and the
// editor reserves bits 0 and 1, so no row uses them.
inline constexpr std::array<TWeapon, 14> Weapons{{
    {1, "Бензопила", 512, false},
    {2, "Второй кольт", 4, false},
    {3, "Дробовик", 8, false},
    {4, "Двухстволка", 16, false},
    {5, "Томпсон", 32, false},
    {6, "Миниган", 64, false},
    {7, "Ракетомёт", 128, false},
    {8, "Гранатомёт", 256, false},
    {9, "Огнемёт", 1024, false},
    {10, "Снайперка", 4096, false},
    {11, "Лазер", 2048, false},
    {12, "Пушка SBC", 8192, false},
    {13, "Нож", 0, true},
    {14, "Кольт", 0, true},
}};

constexpr bool IsSelectableRow(int row) { return row >= 1 && row <= SelectableRows; }

// Each row where its number says, and fixed exactly where it is past the selectable ones and
// adds nothing to the code: a row out of place is a build error.
consteval bool RowsInPlace()
{
    for (std::size_t i = 0; i < Weapons.size(); ++i) {
        const TWeapon &weapon = Weapons[i];
        if (weapon.Row != int(i) + 1 || weapon.Fixed == IsSelectableRow(weapon.Row) ||
            weapon.Fixed != (weapon.Value == 0))
            return false;
    }
    return true;
}
static_assert(RowsInPlace(), "a weapon row is out of place, or fixed where it should not be");

constexpr const TWeapon &WeaponAt(int row) { return Weapons.at(static_cast<std::size_t>(row - 1)); }
