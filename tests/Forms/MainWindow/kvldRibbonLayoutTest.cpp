/*
 * Checks the ribbon's static tables against each other: the tabs, groups, quick access bar and
 * application menu refer to actions and tabs by name, and a name without a match would only show
 * up at run time. A second test pins the caption, category, tag and visibility of chosen actions.
 */
#include "Forms/MainWindow/kvldRibbonLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kvld;

TEST(RibbonLayout, EveryPlacedNameIsAnActionOfTheList)
{
    // insert() returns false in second for a name already present, which is how duplicates are
    // found. The set holds views, so the names must outlive it.
    std::set<std::string_view> names;
    for (const TRibbonActionDef& def : RibbonActions())
        EXPECT_TRUE(names.insert(def.Name).second) << "twice: " << def.Name;
    for (const TRibbonGroupDef& group : RibbonGroups()) {
        EXPECT_NE(RibbonTabs().end(), std::find_if(RibbonTabs().begin(), RibbonTabs().end(),
                                                   [&](const TRibbonTabDef& T) { return T.Name == group.Tab; }))
            << group.Name;
        for (std::string_view name : group.Actions)
            EXPECT_NE(FindRibbonAction(name), nullptr) << group.Name << ": " << name;
    }
    for (std::string_view name : QuickAccessActions())
        EXPECT_NE(FindRibbonAction(name), nullptr) << name;
    // Unlike the other lists, the application menu may hold empty names, which stand for no
    // action.
    for (std::string_view name : ApplicationMenuActions())
        EXPECT_TRUE(name.empty() || FindRibbonAction(name)) << name;
    EXPECT_EQ(FindRibbonAction("actNoSuchAction"), nullptr);
}

TEST(RibbonLayout, DesignTimeSettingsOfTheActions)
{
    struct TCase {
        std::string_view Name, Caption, Category;
        int Tag;
        bool Visible;
    };
    // Actions that start out hidden are still in the list and can be found by name.
    const TCase cases[] = {
        {"actPrjReCalc", "重新计算", "", 0, true},
        {"actLibExImportCompSet", "构件库导入导出", "", 0, false},
        {"actCopyBetweenFloors", "跨楼层复制工程构件", "", 0, false},
        {"actUseDispose", "常规", "DisposeAll", 0, true},
        {"actDisposeGirderInRectangle", "矩形布梁", "Other", 0, true},
        {"actunAutoGenBoardByOutGridOutLineInGridAxisLine", "按外梁外边线，内梁轴线布置", "Other", kTagPlacement, true},
        {"actDisposeTopPressureByWall", "自动生成压顶(墙中线)", "DisposeOther", kTagPlacement, true},
        {"actDispOrUnDispHangSteel", "显示/隐藏吊筋", "OperOther", kTagOperation, true},
        {"actApplySameNameGirder", "应用同名梁", "OperGirder", kTagOperation, true},
    };
    for (const TCase& c : cases) {
        const TRibbonActionDef* def = FindRibbonAction(c.Name);
        // ASSERT ends the test here, since the lines below read through def.
        ASSERT_NE(def, nullptr) << c.Name;
        EXPECT_EQ(def->Caption, c.Caption) << c.Name;
        EXPECT_EQ(def->Category, c.Category) << c.Name;
        EXPECT_EQ(def->Tag, c.Tag) << c.Name;
        EXPECT_EQ(def->Visible, c.Visible) << c.Name;
    }
}
