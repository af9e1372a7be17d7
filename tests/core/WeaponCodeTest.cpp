// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weapons/WeaponCode.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <vector>

namespace {

// Checks that TWeaponCode turns ticked and unticked rows into the right sum, and that the weapon
// table's values can be added without clashing. Each Selection is one case: its rows are ticked in
// the order given and the code's text is compared with Text. Name labels the case in the test's
// name, so it must be unique and free of spaces.
struct Selection {
    const char *Name;
    std::vector<int> Rows;
    const char *Text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Selection.
void PrintTo(const Selection &selection, std::ostream *out) { *out << selection.Name; }

TWeaponCode Checked(const std::vector<int> &rows)
{
    TWeaponCode code;
    for (int row : rows)
        code.WeaponClicked(row, true);
    return code;
}

class CodeOfSelection : public testing::TestWithParam<Selection> {};

TEST_P(CodeOfSelection, IsTheSumOfTheCheckedValues)
{
    const TWeaponCode code = Checked(GetParam().Rows);
    EXPECT_EQ(code.CodeText(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, CodeOfSelection,
    testing::Values(Selection{"None", {}, "0"}, Selection{"Chainsaw", {1}, "512"},
                    Selection{"SecondColt", {2}, "4"}, Selection{"Shotgun", {3}, "8"},
                    Selection{"DoubleBarrel", {4}, "16"}, Selection{"Thompson", {5}, "32"},
                    Selection{"Minigun", {6}, "64"}, Selection{"RocketLauncher", {7}, "128"},
                    Selection{"GrenadeLauncher", {8}, "256"}, Selection{"Flamethrower", {9}, "1024"},
                    Selection{"SniperRifle", {10}, "4096"}, Selection{"Laser", {11}, "2048"},
                    Selection{"SbcCannon", {12}, "8192"}, Selection{"ChainsawAndLaser", {1, 11}, "2560"},
                    Selection{"SniperKitAndMinigun", {2, 5, 10, 6}, "4196"},
                    Selection{"All", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "16380"},
                    Selection{"AllInReverse", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "16380"}),
    [](const testing::TestParamInfo<Selection> &info) { return std::string(info.param.Name); });

TEST(WeaponCode, StartsAtZero)
{
    const TWeaponCode code;
    EXPECT_EQ(code.Code(), 0);
    EXPECT_EQ(code.CodeText(), "0");
}

TEST(WeaponCode, UncheckingTakesTheWeaponBackOut)
{
    TWeaponCode code = Checked({2, 6});
    code.WeaponClicked(6, false);
    EXPECT_EQ(code.Code(), 4);
    code.WeaponClicked(2, false);
    EXPECT_EQ(code.CodeText(), "0");
}

TEST(WeaponCode, ARepeatedNotificationChangesNothing)
{
    // Added twice, 4096 would give 8192, which is row 12's value and so a believable wrong code.
    TWeaponCode code = Checked({10, 10});
    EXPECT_EQ(code.Code(), 4096);
    code.WeaponClicked(10, false);
    code.WeaponClicked(10, false);
    EXPECT_EQ(code.Code(), 0);
}

TEST(WeaponCode, RowsOutsideTheSelectableOnesChangeNothing)
{
    // Starting from 4 instead of 0 also reveals a stray row that clears the code.
    TWeaponCode code = Checked({2});
    for (int row : {-1, 0, 13, 14, 15, 1000})
        code.WeaponClicked(row, true);
    EXPECT_EQ(code.Code(), 4);
}

TEST(WeaponTable, ValuesAreDistinctPowersOfTwoAboveBitOne)
{
    std::int32_t sum = 0;
    std::int32_t bits = 0;
    for (const TWeapon &weapon : Weapons) {
        if (weapon.Fixed)
            continue;
        EXPECT_EQ(std::popcount(static_cast<std::uint32_t>(weapon.Value)), 1) << weapon.Row;
        EXPECT_GE(weapon.Value, 4) << weapon.Row;
        // This must come before the value is merged into bits, or each weapon would clash with
        // itself.
        EXPECT_EQ(bits & weapon.Value, 0) << "row " << weapon.Row << " repeats a bit";
        sum += weapon.Value;
        bits |= weapon.Value;
    }
    // Sum and union agree only when no two values share a bit. Together they fill bits 2 to 13:
    // 16384 - 4 = 16380.
    EXPECT_EQ(sum, bits);
    EXPECT_EQ(sum, 16380);
}

} // namespace
