// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Weapons.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>

// A ready selection offered by the menu: the target state of every selectable row.
struct TPreset {
    std::string_view Item; // the menu item that applies it; its caption is the window's
    std::array<bool, SelectableRows> Checked;
};

namespace PresetCells {
inline constexpr bool X = true;  // checked
inline constexpr bool _ = false; // unchecked
} // namespace PresetCells

// Rows of the array are presets; the twelve cells follow weapon rows 1..12.
inline constexpr std::array<TPreset, 6> Presets = [] {
    using namespace PresetCells;
    return std::array<TPreset, 6>{{
        //           1  2  3  4  5  6  7  8  9 10 11 12
        {"N4", {{_, _, _, X, X, _, _, _, _, _, X, X}}}, // "Штурмовика"
        {"N6", {{_, X, _, _, X, _, _, _, _, X, _, _}}}, // "Снайпера"
        {"N7", {{X, _, _, X, _, _, X, _, X, _, _, X}}}, // "Защитника"
        {"N8", {{_, _, X, _, _, _, X, X, _, _, X, X}}}, // "Подрывника"
        {"N3", {{X, X, X, X, X, X, X, X, X, X, X, X}}}, // "Отметить всё"
        {"N5", {{_, _, _, _, _, _, _, _, _, _, _, _}}}, // "Снять всё "
    }};
}();

// Not constexpr: reached while compiling, it stops the build at the name no row has.
void NoPresetForThisMenuItem();

// The row a menu item applies, found while compiling: a misspelt item is a build error.
consteval const TPreset &PresetOf(std::string_view item)
{
    for (const TPreset &preset : Presets)
        if (preset.Item == item)
            return preset;
    NoPresetForThisMenuItem();
    return Presets.front();
}

// Each menu item applies one row, so looking an item up cannot depend on the table's order.
static_assert([] {
    for (std::size_t i = 0; i < Presets.size(); ++i)
        for (std::size_t j = i + 1; j < Presets.size(); ++j)
            if (Presets[i].Item == Presets[j].Item)
                return false;
    return true;
}());

// What a preset needs of a weapon box: its state, and a setter that notifies the box's
// listeners when the state changes.
// clang-format 14 (Debian 12) and 19 (Debian 13) lay out a requires-expression each in its own
// way; this is 19's.
// clang-format off
template <class Box>
concept WeaponBox = requires(Box &box, bool checked) {
    { box.Checked() } -> std::convertible_to<bool>;
    box.SetChecked(checked);
};
// clang-format on

// Sets the boxes in row order. A box already in its target state is left alone, so it
// raises nothing; each changed box notifies before the next one is set.
template <WeaponBox Box>
void ApplyPreset(const TPreset &preset, const std::array<Box *, SelectableRows> &boxes)
{
    for (std::size_t n = 0; n < boxes.size(); ++n)
        if (static_cast<bool>(boxes[n]->Checked()) != preset.Checked[n])
            boxes[n]->SetChecked(preset.Checked[n]);
}
