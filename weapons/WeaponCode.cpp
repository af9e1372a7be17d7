// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WeaponCode.h"

#include <numeric>

// Each click overwrites its row's slot and reads sum all slots afresh, so repeated or reordered
// clicks cannot skew the total.
void TWeaponCode::WeaponClicked(int row, bool checked)
{
    // Checked before the subtraction, since row 0 would wrap to a huge index.
    if (!IsSelectableRow(row))
        return;
    Contributions[static_cast<std::size_t>(row - 1)] = checked ? WeaponAt(row).Value : 0;
}

std::int32_t TWeaponCode::Code() const
{
    return std::accumulate(Contributions.begin(), Contributions.end(), std::int32_t{0});
}

std::string TWeaponCode::CodeText() const { return std::to_string(Code()); }
