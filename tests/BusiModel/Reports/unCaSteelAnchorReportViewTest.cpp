/*
 * Checks the rows that the anchor report view builds from a project's steel summary list: their
 * order, their counts and what happens with an owner of another type. Rows binds the view to the
 * list and flattens each row to a text, so the tests compare content and order at once. The view
 * lives in an optional so that it exists strictly between the base scene's SetUp and TearDown.
 */
#include "BusiModel/Reports/unCaSteelAnchorReportView.h"

#include "AnchorReportScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class SteelAnchorReportView : public kvld::test::TAnchorReportScene {
protected:
    void SetUp() override
    {
        TAnchorReportScene::SetUp();
        FView.emplace();
    }
    void TearDown() override
    {
        // The view goes before the scene does, in reverse order of creation, so it does not
        // outlive the project objects it was bound to.
        FView.reset();
        TAnchorReportScene::TearDown();
    }
    // Each row as "floor|category|grade|diameter|count".
    std::vector<std::string> Rows()
    {
        // Every call sets the owner and binds again, so bars added since the last call are taken
        // in.
        FView->SetOwnerObject(FProject->GetSteelSummaryList());
        FView->DataBind();
        std::vector<std::string> rows;
        for (int i = 0; i < FView->GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaSteelAnchorReportViewItem&>(*FView->GetRowObject(i));
            rows.push_back(row.GetFloorName() + "|" + row.GetCompCategory() + "|" + row.GetSteelLevel() + "|"
                           + row.GetSteelDiameter() + "|" + kvld::TVariant(row.ColumnValue("机械锚固个数")).AsString());
        }
        return rows;
    }
    // Made in the test's own context.
    std::optional<TCaSteelAnchorReportView> FView;
};

TEST_F(SteelAnchorReportView, FloorsByNumberBasementsFirstThenGradesByLetter)
{
    // The list order is deliberately the reverse of the expected one: index 0 becomes floor 2 and
    // index 1 the basement, so rows sorted by list position would fail.
    FProject->GetFloorList()->FloorAt(0)->SetFloorNo("2");
    FProject->GetFloorList()->FloorAt(1)->SetFloorNo("B1");
    TCaComponent& upper = ComponentOn("梁", 0);
    AnchoredBar(upper, "C", "20", 1);
    AnchoredBar(upper, "BF", "20", 1);
    AnchoredBar(upper, "A", "20", 1);
    TCaComponent& basement = ComponentOn("梁", 1);
    AnchoredBar(basement, "C", "20", 2);
    // The letters A, BF and C print as HPB300, HRBF335 and HRB400. The totals add up over floors:
    // C has 2 in the basement and 1 on floor 2, which makes 3.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B1|梁|HRB400|20|2", "2|梁|HPB300|20|1", "2|梁|HRBF335|20|1",
                                                "2|梁|HRB400|20|1", "整层|合计|HPB300|20|1", "整层|合计|HRBF335|20|1",
                                                "整层|合计|HRB400|20|3"}));
    EXPECT_EQ(FView->GetProject(), FProject.get());
}

TEST_F(SteelAnchorReportView, CountsPlatesTimesFloorsNotBars)
{
    FProject->GetFloorList()->FloorAt(1)->SetNum(3);
    TCaComponent& beam = ComponentOn("梁", 1);
    // The bar count of 4 must not enter the result. The plates of both bars merge into one row, (2
    // + 1) × 3 floors = 9.
    AnchoredBar(beam, "C", "20", 2).SetSteelRadical("4");
    AnchoredBar(beam, "C", "20", 1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|梁|HRB400|20|9", "整层|合计|HRB400|20|9"}));
}

TEST_F(SteelAnchorReportView, AnythingButASteelSummaryListLeavesItEmpty)
{
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "20", 1);
    ASSERT_EQ(Rows().size(), 2u);
    // Handing over the project instead of its summary list clears the rows, the owner and the row
    // tree at once, before DataBind is called. Binding afterwards has to keep the view empty.
    FView->SetOwnerObject(FProject.get());
    EXPECT_EQ(FView->GetRowCount(), 0);
    EXPECT_EQ(FView->GetOwnerObject(), nullptr);
    EXPECT_EQ(FView->GetRoot().GetCount(), 0);
    FView->DataBind();
    EXPECT_EQ(FView->GetRowCount(), 0);
}

} // namespace
