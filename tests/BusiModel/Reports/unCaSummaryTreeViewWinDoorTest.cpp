/*
 * Checks the view that counts doors and windows instead of summing bill quantities. The sub-class
 * given to a component decides whether it is counted, and the view groups by sub-class, name,
 * floor and location. An ordinary opening counts 1, a hand-entered one the value of its number
 * parameter. Records are keyed by the opening's name, so openings of one name share their
 * expansion state.
 */
#include "BusiModel/Reports/unCaSummaryTreeViewWinDoor.h"

#include "BusiModel/Components/ComponentTestSupport.h"

#include "SummaryTreeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kWinDoorLevels{"构件小类", "构件名称", "楼层", "位置"};

class WinDoorView : public kvld::test::TSummaryTreeScene {
protected:
    WinDoorView() { Floors({"1层", "2层"}); }

    kvld::test::TReportViewComponent& Opening(const char* Name, const char* SubClass, const char* Location = "A轴",
                                              TCaBaseComponent* Owner = nullptr, const char* Floor = "1层")
    {
        auto& opening = Component(Name, Floor, Location, Owner);
        opening.SetCompSubClass(SubClass);
        return opening;
    }

    TCaSummaryTreeViewWinDoor FView;
};

TEST_F(WinDoorView, DoorsCountOneEachInLeavesThatTheirGroupsSumInLeaves)
{
    auto& door = Opening("M1", "门");
    Opening("门套", "门", "A轴", &door);
    Opening("M1", "门");
    Opening("Q1", "砖墙");
    Opening("C1", "圆形窗", "B轴");
    Bind(FView, kWinDoorLevels);
    // The last level is the leaf itself: two M1 doors at A轴 give two rows of 1 there and one row
    // of 2 at the levels above. 圆形窗 is listed before 门 although it is added last.
    EXPECT_EQ(Rows(FView, {"Sno", "Code", "Name", "TotalQty", "CalcExpr", "Units"}),
              (std::vector<std::string>{"1|构件小类|圆形窗|1||樘", "1.1|构件名称|C1|1||樘", "1.1.1|楼层|1层|1||樘",
                                        "1.1.1.1|位置|B轴|1|1|樘", "2|构件小类|门|2||樘", "2.1|构件名称|M1|2||樘",
                                        "2.1.1|楼层|1层|2||樘", "2.1.1.1|位置|A轴|1|1|樘", "2.1.1.2|位置|A轴|1|1|樘"}))
        << "a wall gives nothing and a door's sub-components are not visited";
    EXPECT_EQ(FView.GetRecords().size(), 3u);
    EXPECT_EQ(FView.GetRecords()[0]->FKey, "M1");
}

TEST_F(WinDoorView, AHandEnteredWindowCountsItsNumberParameter)
{
    TCaManualInputComp& window = Manual("C2");
    window.SetCompSubClass("窗");
    window.SetCompFloorIDPath(FProject->GetFloorList()->Floors()[1]->GetIDPath());
    window.SetLocation("C轴");
    window.SetLocationModified(true);
    // 1+2 is evaluated before the bind, and the leaf's expression column shows the result 3, not
    // the sum as entered.
    kvld::test::AddParam(window, "数量", "1+2", ptNumber)->Calculate();
    TCaManualInputComp& none = Manual("C3");
    none.SetCompSubClass("窗");
    kvld::test::AddParam(none, "数量", "0", ptNumber)->Calculate();
    Bind(FView, kWinDoorLevels);
    EXPECT_EQ(Rows(FView, {"Code", "Name", "TotalQty", "CalcExpr"}),
              (std::vector<std::string>{"构件小类|窗|3|", "构件名称|C2|3|", "楼层|2层|3|", "位置|C轴|3|3"}))
        << "a window of none is not listed";
}

TEST_F(WinDoorView, DoorsOfOneNameShareTheirExpansion)
{
    Opening("M1", "门");
    Opening("M1", "门", "A轴", nullptr, "2层");
    Opening("M2", "门");
    Bind(FView, kWinDoorLevels);
    ASSERT_EQ(FView.GetRowCount(), 9);
    auto* floor = dynamic_cast<TCaSummaryBaseViewItem*>(FView.GetRowObject(2));
    ASSERT_EQ(floor->GetName(), "1层");
    // This is the 1层 row of the first M1. The M1 on 2层 has the same key, so its floor row loses
    // its child too: 9 - 2 = 7 rows.
    floor->Collapse(false);
    Bind(FView, kWinDoorLevels);
    EXPECT_EQ(Rows(FView, {"Name"}), (std::vector<std::string>{"门", "M1", "1层", "2层", "M2", "1层", "A轴"}))
        << "the other M1's floor collapses with it, M2 keeps its own";
}

} // namespace
