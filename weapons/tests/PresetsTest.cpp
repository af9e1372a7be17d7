/*
 * Applies menu presets to fake boxes and checks the box states and the code that results.
 * ApplyPreset calls the setter of each box whose state differs from the preset; the box then
 * reports its row to a shared TWeaponCode, whose total the tests compare with fixed numbers. A log
 * of setter calls shows which boxes were touched and in what order.
 */
#include "weapons/Presets.h"
#include "weapons/WeaponCode.h"

#include <gtest/gtest.h>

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

// Boxes hold references to Code and Log, and Pointers aims into Boxes, so a copied Bench would
// still work on the original's members.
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
        // Pointers are taken after the last box is added, so no reallocation can leave them
        // dangling.
        for (std::size_t i = 0; i < Pointers.size(); ++i)
            Pointers[i] = &Boxes[i];
    }

    void Apply(std::string_view item) { ApplyPreset(PresetOf(item), Pointers); }
};

struct PresetCase {
    const char *Item;
    std::int32_t Code;
};

// GoogleTest finds this by argument-dependent lookup and prints the item's name instead of the
// struct's raw bytes.
void PrintTo(const PresetCase &preset, std::ostream *out) { *out << preset.Item; }

class PresetFromAnySelection : public testing::TestWithParam<PresetCase> {};

TEST_P(PresetFromAnySelection, GivesItsOwnCode)
{
    // Starting from each preset, the empty and the full one included, shows that nothing of the
    // earlier selection survives.
    for (std::string_view start : {"N5", "N3", "N4", "N6", "N7", "N8"}) {
        Bench bench;
        bench.Apply(start);
        bench.Apply(GetParam().Item);
        EXPECT_EQ(bench.Code.Code(), GetParam().Code) << "after " << start;
        for (std::size_t n = 0; n < SelectableRows; ++n)
            EXPECT_EQ(bench.Boxes[n].Checked(), PresetOf(GetParam().Item).Checked[n]) << "row " << n + 1;
    }
}

// The codes are written out, not computed from the weapon table, so a changed value or cell fails
// here. N6 checks rows 2, 5 and 10: 4 + 32 + 4096 = 4132.
INSTANTIATE_TEST_SUITE_P(Menu, PresetFromAnySelection,
                         testing::Values(PresetCase{"N4", 10288}, PresetCase{"N6", 4132},
                                         PresetCase{"N7", 9872}, PresetCase{"N8", 10632},
                                         PresetCase{"N3", 16380}, PresetCase{"N5", 0}),
                         [](const testing::TestParamInfo<PresetCase> &info) {
                             // Test names may hold only letters, digits and underscores, which
                             // these items satisfy.
                             return std::string(info.param.Item);
                         });

TEST(Presets, TheSamePresetTwiceRaisesNothingTheSecondTime)
{
    for (const TPreset &preset : Presets) {
        Bench bench;
        bench.Apply(preset.Item);
        bench.Log.clear();
        bench.Apply(preset.Item);
        EXPECT_TRUE(bench.Log.empty()) << preset.Item;
    }
}

TEST(Presets, SniperOverEverythingUnchecksNineBoxesInRowOrder)
{
    Bench bench;
    bench.Apply("N3");
    // Drops the twelve entries that checking everything logged, leaving only what N6 changes.
    bench.Log.clear();
    bench.Apply("N6");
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
    // N8 checks rows 3, 7, 8, 11 and 12, so the running sum grows by 8, 128, 256, 2048 and 8192.
    // Setting all the boxes first and notifying afterwards would break this sequence.
    ApplyPreset(PresetOf("N8"), pointers);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{8, 136, 392, 2440, 10632}));
}

TEST(Presets, TableNamesEachMenuItemOnce)
{
    for (std::size_t i = 0; i < Presets.size(); ++i)
        for (std::size_t j = i + 1; j < Presets.size(); ++j)
            EXPECT_NE(Presets[i].Item, Presets[j].Item);
    EXPECT_EQ(PresetOf("N5").Caption, "Снять всё ");
    EXPECT_THROW(PresetOf("N9"), std::out_of_range);
}

} // namespace
