// SPDX-FileCopyrightText: The Varnok authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weapons/Presets.h"
#include "Kits.h"
#include "weapons/WeaponCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// Behaves as the window's boxes must: every call of the setter that changes the state is
// recorded and notifies the code, as a real box raises its click event. A setter call that
// does not change the state is recorded too, so a preset that calls it needlessly shows.
class FakeBox {
public:
    FakeBox(int row, TWeaponCode &code, std::vector<int> &log) : Row(row), Code(code), Log(log) {}

    bool Checked() const { return State; }
    void SetChecked(bool checked)
    {
        Log.push_back(Row);
        State = checked;
        Code.WeaponClicked(Row, State);
    }

private:
    int Row;
    bool State = false;
    TWeaponCode &Code;
    std::vector<int> &Log;
};
static_assert(WeaponBox<FakeBox>);

struct Bench {
    TWeaponCode Code;
    std::vector<int> Log;
    std::vector<FakeBox> Boxes;
    std::array<FakeBox *, SelectableRows> Pointers{};

    Bench()
    {
        Boxes.reserve(SelectableRows);
        for (int row = 1; row <= SelectableRows; ++row)
            Boxes.emplace_back(row, Code, Log);
        for (std::size_t i = 0; i < Pointers.size(); ++i)
            Pointers[i] = &Boxes[i];
    }

    void Apply(const TPreset &preset) { ApplyPreset(preset, Pointers); }
};

struct PresetCase {
    const TPreset *Preset;
    std::int32_t Code;
};

void PrintTo(const PresetCase &preset, std::ostream *out) { *out << preset.Preset->Item; }

class PresetFromAnySelection : public testing::TestWithParam<PresetCase> {};

TEST_P(PresetFromAnySelection, GivesItsOwnCode)
{
    const TPreset &preset = *GetParam().Preset;
    for (const TPreset &start : Presets) {
        Bench bench;
        bench.Apply(start);
        bench.Apply(preset);
        EXPECT_EQ(bench.Code.Code(), GetParam().Code) << "after " << start.Item;
        const std::array<bool, 12> promised = KitBoxes(preset.Item);
        for (std::size_t n = 0; n < SelectableRows; ++n)
            EXPECT_EQ(bench.Boxes[n].Checked(), promised[n]) << "row " << n + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, PresetFromAnySelection,
                         testing::Values(PresetCase{&PresetOf("N4"), 10288},
                                         PresetCase{&PresetOf("N6"), 4132}, PresetCase{&PresetOf("N7"), 9872},
                                         PresetCase{&PresetOf("N8"), 10632},
                                         PresetCase{&PresetOf("N3"), 16380}, PresetCase{&PresetOf("N5"), 0}),
                         [](const testing::TestParamInfo<PresetCase> &info) {
                             return std::string(info.param.Preset->Item);
                         });

TEST(Presets, TheSamePresetTwiceRaisesNothingTheSecondTime)
{
    for (const TPreset &preset : Presets) {
        Bench bench;
        bench.Apply(preset);
        bench.Log.clear();
        bench.Apply(preset);
        EXPECT_TRUE(bench.Log.empty()) << preset.Item;
    }
}

TEST(Presets, SniperOverEverythingUnchecksNineBoxesInRowOrder)
{
    Bench bench;
    bench.Apply(PresetOf("N3"));
    bench.Log.clear();
    bench.Apply(PresetOf("N6"));
    EXPECT_EQ(bench.Log, (std::vector<int>{1, 3, 4, 6, 7, 8, 9, 11, 12}));
    EXPECT_EQ(bench.Code.Code(), 4132);
}

TEST(Presets, EachChangedBoxNotifiesBeforeTheNextIsSet)
{
    // A box that looks at its neighbours when it notifies: the code seen at each notification
    // must already hold every earlier row.
    TWeaponCode code;
    std::vector<std::int32_t> seen;
    struct Watching {
        int Row;
        TWeaponCode *Code;
        std::vector<std::int32_t> *Seen;
        bool State = false;
        bool Checked() const { return State; }
        void SetChecked(bool checked)
        {
            State = checked;
            Code->WeaponClicked(Row, State);
            Seen->push_back(Code->Code());
        }
    };
    std::array<Watching, SelectableRows> boxes{};
    std::array<Watching *, SelectableRows> pointers{};
    for (int row = 1; row <= SelectableRows; ++row) {
        boxes[static_cast<std::size_t>(row - 1)] = {row, &code, &seen};
        pointers[static_cast<std::size_t>(row - 1)] = &boxes[static_cast<std::size_t>(row - 1)];
    }
    ApplyPreset(PresetOf("N8"), pointers);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{8, 136, 392, 2440, 10632}));
}

// A menu item is looked up while compiling: the six items are found, and any other name
// does not compile.
template <std::size_t N>
struct ItemName {
    char Text[N]{};
    consteval ItemName(const char (&text)[N]) { std::copy_n(text, N, Text); }
};
// clang-format 14 (Debian 12) and 19 (Debian 13) lay out a requires-expression each in its own
// way; this is 19's.
// clang-format off
template <ItemName item>
concept NamesAPreset = requires { typename std::integral_constant<bool, (PresetOf(item.Text), true)>; };
// clang-format on
static_assert(NamesAPreset<"N3"> && NamesAPreset<"N4"> && NamesAPreset<"N5"> && NamesAPreset<"N6"> &&
              NamesAPreset<"N7"> && NamesAPreset<"N8">);
static_assert(!NamesAPreset<"N9"> && !NamesAPreset<"N10"> && !NamesAPreset<""> && !NamesAPreset<"n3">);

} // namespace
