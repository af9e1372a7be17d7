// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// The kits as the menu offers them: the boxes each item ticks, rows 1 to 12 from the top,
// written out here from what the user is promised and not taken from the program's tables.
struct TKit {
    std::string_view Item;    // the menu item's name
    std::array<int, 12> Rows; // the rows it ticks; a 0 ends them
};

inline constexpr TKit Kits[] = {
    {"N3", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, // "Отметить всё"
    {"N4", {4, 5, 11, 12}},                          // "Штурмовика"
    {"N5", {}},                                      // "Снять всё "
    {"N6", {2, 5, 10}},                              // "Снайпера"
    {"N7", {1, 4, 7, 9, 12}},                        // "Защитника"
    {"N8", {3, 7, 8, 11, 12}},                       // "Подрывника"
};

// Which of the twelve boxes the item ticks, the first at 0.
inline std::array<bool, 12> KitBoxes(std::string_view item)
{
    for (const TKit &kit : Kits) {
        if (kit.Item != item)
            continue;
        std::array<bool, 12> boxes{};
        for (int row : kit.Rows)
            if (row != 0)
                boxes[std::size_t(row - 1)] = true;
        return boxes;
    }
    throw std::out_of_range("no kit is chosen with " + std::string(item));
}
