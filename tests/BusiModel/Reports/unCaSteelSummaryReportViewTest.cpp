/*
 * Tests the steel summary report view, which gives a row per component sub-class and steel grade,
 * with weights by diameter, and closes with a 合计 group over the sub-classes. Rows binds the view
 * to the scene's summaries and writes its rows as text, after the test has added its bars. Other
 * tests read the groups under the root directly, or try the column lists that hold the weights by
 * diameter on their own.
 */
#include "BusiModel/Reports/unCaSteelSummaryReportView.h"

#include "SteelReportScene.h"

#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelSummaryReportView : public kvld::test::TSteelReportScene {
protected:
    void SetUp() override
    {
        TSteelReportScene::SetUp();
        FView.emplace();
    }
    void TearDown() override
    {
        // The view must not outlive the summaries it was bound to, so it is destroyed before the
        // scene.
        FView.reset();
        TSteelReportScene::TearDown();
    }
    // Each row as "name|grade|sum|diameter:weight ...".
    Texts Rows()
    {
        FView->SetOwnerObject(&Summaries());
        FView->DataBind();
        Texts rows;
        for (int i = 0; i < FView->GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaSteelSummaryReportViewItem&>(*FView->GetRowObject(i));
            std::string text = row.GetDisplayName() + "|" + row.GetSteelLevel() + "|" + kvld::FloatToStr(row.GetSumWeight());
            for (int c = 0; c < row.GetColumns().GetCount(); ++c)
                text += " " + kvld::FloatToStr(row.GetColumns().GetColumn(c)->GetSteelDiameter()) + ":"
                        + kvld::FloatToStr(row.GetColumns().GetColumn(c)->GetSteelWeight());
            rows.push_back(text);
        }
        return rows;
    }
    std::optional<TCaSteelSummaryReportView> FView;
};

TEST_F(SteelSummaryReportView, NoSteelSummariesGiveNoRowsAndNoTotals)
{
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(FView->GetRoot().GetCount(), 0);
    // The project is reachable even when the summary list holds no steel.
    EXPECT_EQ(FView->GetProject(), FProject.get());
}

TEST_F(SteelSummaryReportView, GradesInOrderAndTheTotalsLastOverEverySubClass)
{
    TCaComponent& pillar = ComponentOn("柱", 1);
    // The report shows count * weight / 1000, so one bar of 1000 reads 1. Grade C then totals 1 +
    // 2 = 3 over the two sub-classes.
    SummedBar(pillar, "C", "20", "1", 1000);
    SummedBar(pillar, "A", "8", "1", 2000);
    SummedBar(ComponentOn("梁", 1), "C", "20", "2", 1000);
    // Both sub-classes began with a "C" bar: the newer comes first.
    EXPECT_EQ(Rows(), (Texts{"梁|C|2 20:2", "柱|A|2 8:2", "柱|C|1 20:1", "合计|A|2 8:2", "合计|C|3 20:3"}));
    ASSERT_EQ(FView->GetRoot().GetCount(), 3);
    EXPECT_EQ(FView->GetRoot().GetChild(2)->GetDisplayName(), "合计");
    // The level list has C before A, although the rows put grade A first.
    EXPECT_EQ(FView->GetLevelList(), (Texts{"C", "A"}));
}

TEST_F(SteelSummaryReportView, SubClassesByTheGradeOfTheirFirstBarNewestFirstAmongEqualGrades)
{
    SummedBar(ComponentOn("板", 1), "C", "10", "1");
    SummedBar(ComponentOn("墙", 1), "A", "10", "1");
    SummedBar(ComponentOn("柱", 1), "A", "10", "1");
    // Setting the owner already builds the groups, so they can be read from the root without a
    // DataBind.
    FView->SetOwnerObject(&Summaries());
    Texts groups;
    for (int i = 0; i < FView->GetRoot().GetCount(); ++i)
        groups.push_back(FView->GetRoot().GetChild(i)->GetDisplayName());
    EXPECT_EQ(groups, (Texts{"柱", "墙", "板", "合计"}));
}

TEST_F(SteelSummaryReportView, DiameterColumnsAscendAndFloorCountsMultiply)
{
    // A diameter weighs 1 * 1000 / 1000 * 3 floors = 3, and the row sums to 9. The diameters are
    // added unsorted and must come out by number, 8 before 12.
    Floor(1).SetNum(3);
    TCaComponent& pillar = ComponentOn("柱", 1);
    for (const char* diameter : {"25", "8", "12"})
        SummedBar(pillar, "C", diameter, "1", 1000);
    EXPECT_EQ(Rows(), (Texts{"柱|C|9 8:3 12:3 25:3", "合计|C|9 8:3 12:3 25:3"}));
}

TEST_F(SteelSummaryReportView, WeightsReadRoundedWhileTheTotalsAddTheUnroundedValues)
{
    // Digit -2 keeps two decimals. 1234.5 / 1000 = 1.2345 reads 1.23, while the total 2.469 reads
    // 2.47; adding the rounded weights would give 2.46.
    RoundValuesAt(-2);
    SummedBar(ComponentOn("柱", 1), "C", "20", "1", 1234.5);
    SummedBar(ComponentOn("梁", 1), "C", "20", "1", 1234.5);
    const Texts rows = Rows();
    EXPECT_EQ(FView->GetWeightDigit(), -2);
    EXPECT_EQ(rows, (Texts{"梁|C|1.23 20:1.23", "柱|C|1.23 20:1.23", "合计|C|2.47 20:2.47"}));
}

TEST_F(SteelSummaryReportView, ABarWhoseCountOrDiameterIsNoNumberIsLeftOut)
{
    TCaComponent& pillar = ComponentOn("柱", 1);
    SummedBar(pillar, "C", "20", "2", 1000);
    // Text after the digits spoils the count, which is not read as 2. The next bar fails by its
    // diameter, so grade A gets no row at all.
    SummedBar(pillar, "C", "20", "2根", 1000);
    SummedBar(pillar, "A", "粗", "1", 1000);
    EXPECT_EQ(Rows(), (Texts{"柱|C|2 20:2", "合计|C|2 20:2"}));
}

TEST_F(SteelSummaryReportView, ColumnsRefuseOtherItemsAndMergeByDiameter)
{
    auto columns = kvld::MakeObject<TCaColItemList>();
    auto other = kvld::MakeObject<TCaColItemList>();
    for (auto [list, diameter, weight] : {std::tuple{columns.get(), 12.0, 1.0}, {other.get(), 12.0, 2.0}, {other.get(), 8.0, 4.0}}) {
        auto column = kvld::MakeObject<TCaColItem>();
        column->SetSteelDiameter(diameter);
        column->SetSteelWeight(weight);
        list->Add(column.release());
    }
    auto stranger = kvld::MakeObject<TCaSteelSummaryReportViewItem>();
    // A refused item is not taken over, so the pointer is passed with get() and stranger still
    // frees it.
    EXPECT_EQ(columns->Add(stranger.get()), -1);
    // Equal diameters add up, 1 + 2 = 3 for 12, and the missing 8 is inserted in front to keep the
    // columns ascending.
    columns->MergeFrom(*other);
    ASSERT_EQ(columns->GetCount(), 2);
    EXPECT_EQ(columns->GetColumn(0)->GetSteelDiameter(), 8);
    EXPECT_EQ(columns->GetColumn(1)->GetStoredWeight(), 3);
    EXPECT_EQ(columns->FindByDiameter(10), nullptr);
}

TEST_F(SteelSummaryReportView, AnythingButASteelSummaryListLeavesItEmpty)
{
    SummedBar(ComponentOn("柱", 1), "C", "20", "1", 1000);
    ASSERT_EQ(Rows().size(), 2u);
    // An unsuitable owner clears the rows of the earlier bind at once, without another DataBind,
    // and is not kept as owner.
    FView->SetOwnerObject(FProject.get());
    EXPECT_EQ(FView->GetRowCount(), 0);
    EXPECT_EQ(FView->GetOwnerObject(), nullptr);
    EXPECT_EQ(FView->GetRoot().GetCount(), 0);
}

} // namespace
