/*
 * Checks the list of six toggles that decide which component labels are shown: lookup by key and
 * by display name, then the effect of switching a toggle on and off.
 */
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"

#include <gtest/gtest.h>

namespace {

TEST(CompLabelKeyBoard, SixBuiltInTogglesByKeyAndName)
{
    TCaCompLabelKeyBoardList list;
    ASSERT_EQ(list.GetCount(), 6);
    const char* names[] = {"柱", "梁", "墙", "板", "门窗", "基础"};
    const std::uint16_t keys[] = {90, 76, 81, 66, 77, 74};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.GetItem(i)->DisName, names[i]);
        EXPECT_EQ(list.FindByKey(keys[i]), list.GetItem(i));
        EXPECT_EQ(list.FindByDisName(names[i]), list.GetItem(i));
        // All toggles start switched off, so no label shows until one is changed.
        EXPECT_FALSE(list.GetItem(i)->Shown);
    }
    EXPECT_EQ(list.GetItem(5)->Subclass, "独立基础,桩承台,设备基础");
    EXPECT_EQ(list.FindByKey(65), nullptr);
    EXPECT_EQ(list.FindByDisName("柱子"), nullptr);
}

TEST(CompLabelKeyBoard, ToggleDecidesByCategoryAndSubclassGroup)
{
    TCaCompLabelKeyBoardList list;
    EXPECT_FALSE(list.IsLabelShown("柱", ""));
    // The lookup returns the entry held by the list, so flipping it changes later answers. Within
    // 基础工程 the sub-class decides: 基础梁 follows the beam toggle, 独立基础 does not.
    TCaCompLabelKeyBoardItem* beams = list.FindByKey(76);
    beams->Shown = !beams->Shown;
    EXPECT_TRUE(list.IsLabelShown("梁", "框架梁"));
    EXPECT_TRUE(list.IsLabelShown("基础工程", "基础梁"));
    EXPECT_FALSE(list.IsLabelShown("基础工程", "独立基础"));
    EXPECT_FALSE(list.IsLabelShown("楼梯", ""));

    list.FindByDisName("基础")->Shown = true;
    EXPECT_TRUE(list.IsLabelShown("基础工程", "桩承台"));
    // 条形基础 is not among the sub-classes of the 基础 toggle, so it stays hidden even when that is on.
    EXPECT_FALSE(list.IsLabelShown("基础工程", "条形基础"));
    beams->Shown = !beams->Shown;
    EXPECT_FALSE(list.IsLabelShown("基础工程", "基础梁"));
    EXPECT_FALSE(list.IsLabelShown("梁", ""));
}

} // namespace
