/*
 * Checks the editing of a project's quantity indicators: taking over defaults, entering a building
 * area, and closing with or without keeping the changes. The tests call ShowForProject first,
 * because the edits afterwards go straight into the list of the project it was given. An indicator
 * is the project quantity divided by the building area, so a change to either shows in the same
 * column. The default list and the notifier are global, which is why the fixture sets them up and
 * clears them around each test.
 */
#include "Forms/Summaries/kvldPrjQtyIndicator.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaIndicatorDataView.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds an indicator completely before it joins the list, and returns it so that a caller can set
// more on it, such as its units.
TCaIndicatorItem* Add(TCaIndicatorList& List, const char* Code, const char* Expr)
{
    auto* item = kvld::NewObject<TCaIndicatorItem>();
    item->SetOwner(&List);
    item->SetCode(Code);
    item->SetParamExpr(Expr);
    List.Add(item);
    return item;
}

// The program's defaults are two indicators over 200 m2; the project has none.
class PrjQtyIndicatorLogic : public ::testing::Test {
protected:
    PrjQtyIndicatorLogic()
    {
        FPrevious = kvld::SetNotifier(&FNotifier);
        TCaIndicatorList& defaults = kvld::DefaultIndicatorList();
        // The default list outlives a single test, so it is emptied before the two known
        // indicators go in.
        defaults.Clear();
        defaults.SetBuildingArea(200);
        Add(defaults, "钢筋", "350");
        // Refers to the indicator added before it by its code: 350 * 2 gives 700.
        Add(defaults, "模板", "[钢筋]*2");
    }
    ~PrjQtyIndicatorLogic() override
    {
        kvld::DefaultIndicatorList().Clear();
        kvld::DefaultIndicatorList().SetBuildingArea(100);
        // The destructor body runs before the members are destroyed, so the global pointer leaves
        // FNotifier while that still exists.
        kvld::SetNotifier(FPrevious);
    }
    TCaIndicatorList& List() const { return *FProject->GetIndicatorList(); }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    // Declared after the project and therefore destroyed before it, since the logic works on that
    // project's list.
    kvld::TPrjQtyIndicatorLogic FLogic;
};

TEST_F(PrjQtyIndicatorLogic, AProjectWithoutIndicatorsReceivesTheDefaults)
{
    EXPECT_FALSE(FLogic.ShowForProject(nullptr));
    ASSERT_TRUE(FLogic.ShowForProject(FProject.get()));
    ASSERT_EQ(List().GetCount(), 2);
    EXPECT_EQ(List().GetBuildingArea(), 200);
    EXPECT_EQ(FLogic.AreaText(), "200");
    ASSERT_EQ(FLogic.View().GetRowCount(), 2);
    EXPECT_EQ(FLogic.CellText(1, "Index"), "2");
    EXPECT_EQ(FLogic.CellText(1, "PrjQty"), "700") << "the result, calculated after what it names";
    // 350 divided by the default area of 200 is 1.75.
    EXPECT_EQ(FLogic.CellText(0, "PrjQtyIndicator"), "1.75");
}

TEST_F(PrjQtyIndicatorLogic, TheBuildingAreaIsCheckedAndRounded)
{
    ASSERT_TRUE(FLogic.ShowForProject(FProject.get()));
    // The area is rounded to three decimals: 12.34567 is stored as 12.346 and 0.0006 as 0.001. The
    // largest value taken is 9999999999.999; 10000000000 is refused like text, zero and negative
    // numbers.
    const struct {
        const char* Text;
        bool Stored;
        double Area;
    } cases[] = {
        {"0", false, 200},
        {"面积", false, 200},
        {"-5", false, 200},
        // Stored as 0 it would make every indicator read 0.
        {"0.0004", false, 200},
        {"0.0006", true, 0.001},
        {"10000000000", false, 200},
        {"12.34567", true, 12.346},
        {"9999999999.999", true, 9999999999.999},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that a 200 after a refusal means the stored area was left alone
        // and is not the result of an earlier case.
        List().SetBuildingArea(200);
        FNotifier.FMessages.clear();
        EXPECT_EQ(FLogic.ApplyArea(c.Text), c.Stored) << c.Text;
        EXPECT_EQ(List().GetBuildingArea(), c.Area) << c.Text;
        // A refusal gives exactly one message and an accepted value none.
        ASSERT_EQ(FNotifier.FMessages.size(), c.Stored ? 0U : 1U) << c.Text;
        if (!c.Stored) {
            EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::kBuildingAreaMessage);
        }
    }
    ASSERT_TRUE(FLogic.ApplyArea("100"));
    FLogic.SetPrjQty(0, "350");
    // The new area and the new quantity both take effect: 350 / 100 = 3.5, where the old area
    // would give 1.75.
    EXPECT_EQ(FLogic.CellText(0, "PrjQtyIndicator"), "3.5");
}

TEST_F(PrjQtyIndicatorLogic, CancellingRestoresFormulasUnitsAndArea)
{
    Add(List(), "自有", "5")->SetUnits("m3");
    List().SetBuildingArea(50);
    ASSERT_TRUE(FLogic.ShowForProject(FProject.get()));
    ASSERT_EQ(List().GetCount(), 1) << "a project's own indicators stay";
    FLogic.SetPrjQty(0, "8");
    FLogic.SetUnits(0, "t");
    EXPECT_TRUE(FLogic.IsChangedCell(0, "Units"));
    ASSERT_TRUE(FLogic.ApplyArea("80"));
    // The edits were already in the project's list, so closing without confirming has to put back
    // the old formula, unit and area, not merely drop pending input.
    FLogic.Close(false);
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_EQ(List().GetIndicator(0)->GetParamExpr(), "5");
    EXPECT_EQ(List().GetIndicator(0)->GetUnits(), "m3");
    EXPECT_EQ(List().GetBuildingArea(), 50);

    // A fresh logic object repeats the edit on the restored list. This time closing with true must
    // leave the new formula in place.
    kvld::TPrjQtyIndicatorLogic confirmed;
    ASSERT_TRUE(confirmed.ShowForProject(FProject.get()));
    confirmed.SetPrjQty(0, "8");
    confirmed.Close(true);
    EXPECT_EQ(List().GetIndicator(0)->GetParamExpr(), "8");
}

TEST_F(PrjQtyIndicatorLogic, RestoringTheDefaultsAsksFirst)
{
    Add(List(), "自有", "5");
    ASSERT_TRUE(FLogic.ShowForProject(FProject.get()));
    // The notifier answers the question with no, so the project's own indicator has to survive.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FLogic.RestoreToDefault());
    EXPECT_EQ(List().GetCount(), 1);
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FLogic.RestoreToDefault());
    // Two calls, two questions: the refused attempt asks as well, and nothing else is reported.
    ASSERT_EQ(FNotifier.FMessages.size(), 2U);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "确定恢复默认值吗？");
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    // The defaults replace the project's own indicator. Appending them would give 3.
    EXPECT_EQ(List().GetCount(), 2);
    EXPECT_EQ(List().GetBuildingArea(), 200);
    EXPECT_EQ(FLogic.View().GetRowCount(), 2);
}

} // namespace
