/*
 * Checks how the embedded parts view counts the parts of structural pillars and ring beams by
 * floor, followed by grand totals. Two project settings decide the factors, the floor's own count
 * multiplies the result, and a hook in the shared components state says whether steel is
 * calculated at all. Rows() binds the view afresh and turns each row into one string, so a test
 * changes the project and compares the list again.
 */
#include "BusiModel/Reports/unCaEmbeddedPartsReportView.h"

#include "SteelReportScene.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class EmbeddedPartsReportView : public kvld::test::TSteelReportScene {
protected:
    void SetUp() override
    {
        TSteelReportScene::SetUp();
        // The hook captures this fixture, so TearDown has to put the old one back before the
        // fixture is gone. The view is created last and dropped first, while the project it shows
        // still exists.
        FOldCalcSteel = std::exchange(kvld::ComponentsState().FCalcSteel, [this] { return FCalcSteel; });
        FView.emplace();
    }
    void TearDown() override
    {
        FView.reset();
        kvld::ComponentsState().FCalcSteel = FOldCalcSteel;
        TSteelReportScene::TearDown();
    }
    // The wording of the two settings decides the factors. When it is called twice in a test, the
    // later texts count.
    void Practices(const char* Pillar, const char* RingBeam)
    {
        AddSetting("填充墙构造柱做法", Pillar, {});
        AddSetting("填充墙圈梁端部连接构造", RingBeam, {});
    }
    // A ring beam whose top bars' formula is Formula.
    void RingBeam(int FloorIndex, const char* Formula)
    {
        TCaComponent& beam = ListedOn("圈梁", FloorIndex);
        auto& top = AddBar<TCaBaseRingBeamCompSteel>(beam, "12");
        top.SetCompSteelType("面筋");
        top.SetSteelFormula(Formula);
    }
    // Each row as "floor|sub-class|count".
    Texts Rows()
    {
        FView->SetOwnerObject(FProject.get());
        FView->DataBind();
        Texts rows;
        for (int i = 0; i < FView->GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaEmbeddedPartsReportViewItem&>(*FView->GetRowObject(i));
            rows.push_back(row.GetFloorName() + "|" + row.GetCompName() + "|" + std::to_string(row.GetPartsCount()));
        }
        return rows;
    }
    bool FCalcSteel = true;
    std::function<bool()> FOldCalcSteel;
    std::optional<TCaEmbeddedPartsReportView> FView;
};

TEST_F(EmbeddedPartsReportView, PillarsCountTheirFloorsTimesTheFactorAndRingBeamsTheirMarkedParts)
{
    Practices("上下部均预留埋件", "预留埋件");
    Floor(1).SetNum(3);
    ListedOn("构造柱", 1);
    // A frame column is not counted: the pillar row below stays at 1 pillar × factor 2 × 3 floors
    // = 6.
    ListedOn("框架柱", 1);
    Floor(0).SetNum(2);
    // This formula yields 2 parts: 2 × factor 1 × 2 floors = 4. The next one has no marked part,
    // so its beam gets no row.
    RingBeam(0, "L+预留设定弯折*2 +\"a 预留设定弯折\"");
    RingBeam(1, "L+15*d");
    EXPECT_EQ(Rows(), (Texts{"基础层|圈梁|4", "第1层|构造柱|6", "全部层汇总|构造柱|6", "全部层汇总|圈梁|4"}));
    EXPECT_EQ(FView->FPillarFactor, 2);
    EXPECT_EQ(FView->FRingBeamFactor, 1);
    EXPECT_EQ(kvld::RingBeamRingCount(ListedOn("构造柱", 1)), 0);
}

TEST_F(EmbeddedPartsReportView, NothingWithoutAFactorOrWhileTheSteelIsNotCalculated)
{
    ListedOn("构造柱", 1);
    Practices("预留钢筋", "预留钢筋");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(FView->GetTopItems().GetCount(), 0);
    // Embedded at one end only, so the factor is 1 where both ends give 2.
    Practices("下部预留钢筋，上部预留埋件", "预留钢筋");
    EXPECT_EQ(Rows(), (Texts{"第1层|构造柱|1", "全部层汇总|构造柱|1"}));
    FCalcSteel = false;
    EXPECT_TRUE(Rows().empty());
}

TEST_F(EmbeddedPartsReportView, AFloorCountedNoTimesGivesZeroRowsAndAnEmptyGrandTotal)
{
    Practices("上下部均预留埋件", "预留钢筋");
    Floor(1).SetNum(0);
    ListedOn("构造柱", 1);
    // The floor's row stays with a count of 0, but the grand total then has no sub-class name.
    EXPECT_EQ(Rows(), (Texts{"第1层|构造柱|0", "全部层汇总||0"}));
}

TEST_F(EmbeddedPartsReportView, AnyOwnerButAProjectGivesNoRowsNoNameAndTheDefaultDate)
{
    Practices("上下部均预留埋件", "预留钢筋");
    ListedOn("构造柱", 1);
    FProject->SetName("教学楼");
    ASSERT_FALSE(Rows().empty());
    // The view had rows a moment ago; binding it to something other than a project has to clear
    // them.
    FView->SetOwnerObject(FProject->GetSteelSummaryList());
    FView->DataBind();
    EXPECT_EQ(FView->GetRowCount(), 0);
    EXPECT_EQ(FView->GetBzDate(), 42025);
    // Starts as "x", so the empty result shows that the call overwrote it.
    std::string name = "x";
    FView->GetViewName(name);
    EXPECT_EQ(name, "");
}

} // namespace
