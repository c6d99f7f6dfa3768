// The grouping levels keep "专业" before "构件大类" before "构件小类" whatever
// is added or moved; "楼层" goes anywhere.
#include "Forms/Summaries/kvldSetHiberarchy.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

namespace {

using TLevels = std::vector<std::string>;

TEST(SetHiberarchy, AddedLevelsTakeTheirPlaceAndAreNotRepeated)
{
    struct TCase {
        TLevels FStart;
        std::string FAdded;
        TLevels FResult;
    };
    const TCase cases[] = {
        {{"楼层", "构件小类"}, "专业", {"楼层", "专业", "构件小类"}},
        {{"构件大类", "楼层"}, "专业", {"专业", "构件大类", "楼层"}},
        {{"构件小类", "楼层"}, "构件大类", {"构件大类", "构件小类", "楼层"}},
        {{"构件小类"}, "楼层", {"构件小类", "楼层"}},
        {{"专业"}, "构件小类", {"专业", "构件小类"}},
        {{"楼层", "专业"}, "专业", {"楼层", "专业"}},
    };
    for (const TCase& c : cases) {
        kvld::TSetHiberarchy dialog;
        dialog.SetLevels(c.FStart);
        dialog.AddLevel(c.FAdded);
        EXPECT_EQ(dialog.GetChosen(), c.FResult) << c.FAdded;
    }
}

TEST(SetHiberarchy, MovesThatBreakTheOrderAreRefused)
{
    struct TCase {
        int FSelected;
        bool FUp;
        TLevels FResult;
        int FSelectedAfter;
    };
    const TLevels start{"专业", "构件大类", "楼层", "构件小类"};
    const TCase cases[] = {
        {1, true, start, 1},                                          // 构件大类 below 专业
        {0, false, start, 0},                                         // 专业 above 构件大类
        {2, true, {"专业", "楼层", "构件大类", "构件小类"}, 1},     // 楼层 anywhere
        {2, false, {"专业", "构件大类", "构件小类", "楼层"}, 3},
        {3, true, {"专业", "构件大类", "构件小类", "楼层"}, 2},
        {0, true, start, 0},                                          // already first
        {3, false, start, 3},                                         // already last
        {-1, true, start, -1},                                        // nothing selected
    };
    for (const TCase& c : cases) {
        kvld::TSetHiberarchy dialog;
        dialog.SetLevels(start);
        dialog.SetSelected(c.FSelected);
        c.FUp ? dialog.MoveUp() : dialog.MoveDown();
        EXPECT_EQ(dialog.GetChosen(), c.FResult) << c.FSelected << c.FUp;
        EXPECT_EQ(dialog.GetSelected(), c.FSelectedAfter) << c.FSelected << c.FUp;
    }
}

TEST(SetHiberarchy, SelectAllRemoveClearAndAnEmptyChoiceIsRefused)
{
    kvld::TSetHiberarchy dialog;
    dialog.SetLevels({"构件小类"});
    dialog.SelectAll();
    EXPECT_EQ(dialog.GetChosen(), (TLevels{"楼层", "专业", "构件大类", "构件小类"}));
    EXPECT_NO_THROW(dialog.Confirm());
    dialog.SetSelected(1);
    dialog.RemoveSelected();
    EXPECT_EQ(dialog.GetChosen(), (TLevels{"楼层", "构件大类", "构件小类"}));
    dialog.RemoveSelected();
    EXPECT_EQ(dialog.GetChosen().size(), 3u);
    dialog.Clear();
    try {
        dialog.Confirm();
        FAIL();
    } catch (const kvld::Exception& E) {
        EXPECT_STREQ(E.what(), "所选层次不能为空");
    }
}

} // namespace
