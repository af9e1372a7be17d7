// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Weapons.h"

#include <array>
#include <cstdint>
#include <string>

// What each selectable weapon adds to the code, as last reported by its box. The boxes own
// the checked states; this record only mirrors them, so it is written from their click
// notifications and nowhere else.
class TWeaponCode {
public:
    // Row 1..12 with the state its box has now. Any other row is ignored: the fixed rows
    // carry no value and there is nothing else to record.
    void WeaponClicked(int row, bool checked);

    std::int32_t Code() const;
    // Plain decimal digits, as the editor's field takes them: "0" for no weapon.
    std::string CodeText() const;

private:
    std::array<std::int32_t, SelectableRows> Contributions{};
};
