#pragma once

#include "Weapons.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>

// A ready selection offered by the menu: the target state of every selectable row.
struct TPreset {
    std::string_view Item;    // the menu item that applies it
    std::string_view Caption; // that item's caption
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
        //                           1  2  3  4  5  6  7  8  9 10 11 12
        {"N4", "Штурмовика", {{_, _, _, X, X, _, _, _, _, _, X, X}}},
        {"N6", "Снайпера", {{_, X, _, _, X, _, _, _, _, X, _, _}}},
        {"N7", "Защитника", {{X, _, _, X, _, _, X, _, X, _, _, X}}},
        {"N8", "Подрывника", {{_, _, X, _, _, _, X, X, _, _, X, X}}},
        {"N3", "Отметить всё", {{X, X, X, X, X, X, X, X, X, X, X, X}}},
        {"N5", "Снять всё ", {{_, _, _, _, _, _, _, _, _, _, _, _}}},
    }};
}();

constexpr const TPreset &PresetOf(std::string_view item)
{
    for (const TPreset &preset : Presets)
        if (preset.Item == item)
            return preset;
    throw std::out_of_range("no preset for this menu item");
}

// What a preset needs of a weapon box: its state, and a setter that notifies the box's
// listeners when the state changes.
template <class Box>
concept WeaponBox = requires(Box &box, bool checked)
{
    {
        box.Checked()
        } -> std::convertible_to<bool>;
    box.SetChecked(checked);
};

// Sets the boxes in row order. A box already in its target state is left alone, so it
// raises nothing; each changed box notifies before the next one is set.
template <WeaponBox Box>
void ApplyPreset(const TPreset &preset, const std::array<Box *, SelectableRows> &boxes)
{
    for (std::size_t n = 0; n < boxes.size(); ++n)
        if (static_cast<bool>(boxes[n]->Checked()) != preset.Checked[n])
            boxes[n]->SetChecked(preset.Checked[n]);
}
