/*
 * Checks how the adapter turns a project's anchored bars into a mechanical-anchorage summary. Each
 * test puts components and bars into the scene's project, Bind rebuilds the adapter's view from
 * them, and BeforePrint writes the view's rows into the cross view given by SetCrossTab. Results
 * are read at three places: the cells of the cross view, the row objects of the view and the
 * fields of the data set's current record. Bars therefore have to exist before Bind, and the cross
 * view has to be set before BeforePrint.
 */
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"

#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Reports/unCaSteelAnchorReportView.h"

#include "AnchorReportScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TAnchorReportScene;

class SteelAnchorDataAdapter : public TAnchorReportScene {
protected:
    void SetUp() override
    {
        TAnchorReportScene::SetUp();
        ShipDictionary();
    }
    // The cells of the cross view as "row values|column|value".
    static std::vector<std::string> Cells(const kvld::TReportCrossView& Cross)
    {
        // Flattening a cell to one text lets a whole cross view be compared with a list of
        // strings, so a wrong order fails the test just as a wrong value does.
        std::vector<std::string> cells;
        for (const auto& cell : Cross.GetCells()) {
            std::string text;
            for (const auto& value : cell.FRowValues)
                text += value.AsString() + "|";
            cells.push_back(text + cell.FColumnValue.AsString() + "|" + cell.FCellValue.AsString());
        }
        return cells;
    }
};

// Three inputs have a reading of their own: "0", "1" and the whole-building text, which comes back
// unchanged. Everything else is wrapped without a check, so "B1" keeps its letter and an empty
// number leaves the bare wrapper.
TEST(SteelAnchorFloorText, FoundationFirstWholeAndNumberedFloors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "基础层"}, {"1", "首层"}, {"整层", "整层"}, {"3", "第3层"}, {"B1", "第B1层"}, {"", "第层"},
    };
    for (const auto& [floor, text] : cases)
        EXPECT_EQ(kvld::AnchorFloorText(floor), text) << floor;
}

TEST_F(SteelAnchorDataAdapter, NamesItsReportAndDataSetAndUsesTheCrossView)
{
    EXPECT_EQ(FAdapter->GetCaption(), "机械锚固汇总表");
    EXPECT_EQ(FAdapter->GetDataSet().GetName(), "dstAnchoringList");
    EXPECT_TRUE(FAdapter->UsesCrossTab());
    EXPECT_EQ(FAdapter->GetView(), FAdapter->GetAnchorView());
    EXPECT_TRUE(FNotifier.FMessages.empty()) << "the view is there";
}

TEST_F(SteelAnchorDataAdapter, WithoutAnchoredBarsTheCrossViewIsHidden)
{
    TCaComponent& beam = ComponentOn("梁", 1);
    // An anchor count of 0 must yield no row at all, neither for the floor nor for the total.
    AnchoredBar(beam, "C", "20", 0);
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 0);

    kvld::TReportCrossView cross;
    FAdapter->SetCrossTab(&cross);
    // A component other than the cross view goes through BeforePrint first. The view is already
    // empty here, so a cross view still visible afterwards shows that hiding depends on which
    // component is being printed.
    kvld::TReportComponent band;
    FAdapter->BeforePrint(&band);
    EXPECT_TRUE(cross.GetVisible()) << "only the cross view given is filled";
    FAdapter->BeforePrint(&cross);
    EXPECT_FALSE(cross.GetVisible());
    EXPECT_TRUE(cross.GetCells().empty());
}

TEST_F(SteelAnchorDataAdapter, CellsFollowKindFloorCategoryGradeAndDiameterThenTheTotals)
{
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "25", 1);
    AnchoredBar(beam, "C", "8", 2);
    AnchoredBar(beam, "A", "10", 1);
    TCaComponent& footing = ComponentOn("基础", 0);
    // The foundation stands for two equal floors, so the footing's 3 plates count 3 × 2 = 6, in
    // its own row and in the total.
    FProject->GetFloorList()->FloorAt(0)->SetNum(2);
    AnchoredBar(footing, "C", "20", 3);
    FAdapter->Bind(FProject.get());

    kvld::TReportCrossView cross;
    FAdapter->SetCrossTab(&cross);
    FAdapter->BeforePrint(&cross);
    EXPECT_TRUE(cross.GetVisible());
    const std::string kind = "穿孔塞焊锚板|";
    // A row gives three cells, one per value column. Length and weight stay 0 in this scene, yet
    // their cells are written because the count is not 0. The count goes through TVariant so that
    // its text is formed as in the actual cells.
    const auto row = [&](const std::string& Head, double Count) {
        return std::vector<std::string>{kind + Head + "|机械锚固个数|" + kvld::TVariant(Count).AsString(),
                                        kind + Head + "|长度|0", kind + Head + "|重量|0"};
    };
    std::vector<std::string> expected;
    // The foundation precedes the first floor, grade A (HPB300) precedes C (HRB400), and diameters
    // sort as numbers: as text, "25" would come before "8". The totals follow all floors and
    // repeat the grade and diameter order.
    for (const auto& part : {row("基础层|基础|HRB400|20", 6), row("首层|梁|HPB300|10", 1), row("首层|梁|HRB400|8", 2),
                             row("首层|梁|HRB400|25", 1), row("整层|合计|HPB300|10", 1), row("整层|合计|HRB400|8", 2),
                             row("整层|合计|HRB400|20", 6), row("整层|合计|HRB400|25", 1)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(Cells(cross), expected);
}

TEST_F(SteelAnchorDataAdapter, RowsWhoseValuesAreAllZeroAreLeftOut)
{
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "25", 1);
    AnchoredBar(beam, "C", "8", 2);
    FAdapter->Bind(FProject.get());
    TCaSteelAnchorReportView& view = *FAdapter->GetAnchorView();
    ASSERT_EQ(view.GetRowCount(), 4) << "two diameters and their totals";
    auto* first = dynamic_cast<TCaSteelAnchorReportViewItem*>(view.GetRowObject(0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetSteelDiameter(), "8");
    // With length and weight already 0, clearing the count makes the whole row zero. Binding the
    // view again then drops it, which leaves the row for 25 and the two totals.
    first->Column("机械锚固个数").SetJointValue(0);
    view.DataBind();
    ASSERT_EQ(view.GetRowCount(), 3);
    EXPECT_EQ(dynamic_cast<TCaSteelAnchorReportViewItem*>(view.GetRowObject(0))->GetSteelDiameter(), "25");
}

TEST_F(SteelAnchorDataAdapter, AnswersTheProjectNameAndDateAndTheRowsFields)
{
    FProject->SetName("教学楼");
    ASSERT_NE(FProject->GetPrjSurvey(), nullptr);
    // The half day shows that the date arrives as an unrounded number, not as a formatted text.
    FProject->GetPrjSurvey()->SetBzDate(45000.5);
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "25", 1);
    FAdapter->Bind(FProject.get());

    kvld::TVariant value;
    FAdapter->GetFieldValue("ProjectName", value);
    EXPECT_EQ(value.AsString(), "教学楼");
    FAdapter->GetFieldValue("PrjDate", value);
    ASSERT_TRUE(value.IsNumeric());
    EXPECT_DOUBLE_EQ(value.AsDouble(), 45000.5);

    kvld::TReportUserDataSet& records = FAdapter->GetDataSet();
    // Moving off the first record makes the next check meaningful: record 0 after the second Bind
    // can then come from nothing but a rewind.
    records.Next();
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(records.GetRecNo(), 0) << "binding opens the data set";
    FAdapter->GetFieldValue("FloorName", value);
    EXPECT_EQ(value.AsString(), "1") << "fields read the row as it is; the cross view shows the floor text";
    records.Next();
    FAdapter->GetFieldValue("FloorName", value);
    EXPECT_EQ(value.AsString(), "整层");
    // There are two records, the floor's and its total, so this step passes the end. The variant
    // still holds the last floor text, and reading a field there has to empty it.
    records.Next();
    ASSERT_TRUE(records.Eof());
    FAdapter->GetFieldValue("FloorName", value);
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(SteelAnchorDataAdapter, TotalsOfEachKindKeepTheirKind)
{
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "25", 1);
    // The second bar differs in anchor kind and diameter. The kind sorts before the diameter, so
    // 25 precedes 20 here, and each kind closes with its own total instead of sharing one.
    AnchoredBar(beam, "C", "20", 2).SetSteelAnchorType("螺栓锚头");
    FAdapter->Bind(FProject.get());
    std::vector<std::string> heads;
    TCaSteelAnchorReportView& view = *FAdapter->GetAnchorView();
    for (int i = 0; i < view.GetRowCount(); ++i) {
        const auto& row = dynamic_cast<TCaSteelAnchorReportViewItem&>(*view.GetRowObject(i));
        heads.push_back(row.GetJointType() + "|" + row.GetFloorName() + "|" + row.GetSteelDiameter() + "|"
                        + kvld::TVariant(row.ColumnValue("机械锚固个数")).AsString());
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"穿孔塞焊锚板|1|25|1", "穿孔塞焊锚板|整层|25|1", "螺栓锚头|1|20|2",
                                               "螺栓锚头|整层|20|2"}));
}

} // namespace
