#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSteelSUMofJointReportView.h"
#include "BusiModel/Reports/unCaSteelSummaryReportView.h"
#include "Library/Grid/unThunderDataViewIntf.h"

#include "SteelReportScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

template <class TAdapter> class SteelAdapter : public kvld::test::TSteelReportScene {
protected:
    void SetUp() override
    {
        TSteelReportScene::SetUp();
        ShipDictionary();
        GetReportDataAdapterFactory().RegisterClass(TAdapter::StaticClassInfo());
        FSteelAdapter = dynamic_cast<TAdapter*>(GetReportDataAdapterFactory().FindAdapter(TAdapter::StaticClassInfo()));
        ASSERT_NE(FSteelAdapter, nullptr);
    }
    void TearDown() override
    {
        GetReportDataAdapterFactory().UnregisterClass(TAdapter::StaticClassInfo());
        TSteelReportScene::TearDown();
    }
    // The cells the adapter gives its cross view, as "row values|column|value";
    // "hidden" when it hid the view.
    Texts Cells()
    {
        FSteelAdapter->Bind(FProject.get());
        kvld::TReportCrossView cross;
        FSteelAdapter->SetCrossTab(&cross);
        kvld::TReportComponent band;
        FSteelAdapter->BeforePrint(&band);
        EXPECT_TRUE(cross.GetCells().empty()) << "only the cross view given is filled";
        FSteelAdapter->BeforePrint(&cross);
        FSteelAdapter->SetCrossTab(nullptr);
        if (!cross.GetVisible())
            return {"hidden"};
        Texts cells;
        for (const auto& cell : cross.GetCells()) {
            std::string text;
            for (const auto& value : cell.FRowValues)
                text += value.AsString() + "|";
            cells.push_back(text + cell.FColumnValue.AsString() + "|" + cell.FCellValue.AsString());
        }
        return cells;
    }
    TAdapter* FSteelAdapter = nullptr;
};

using SteelSummaryAdapter = SteelAdapter<TCaSteelSummaryAdapter>;
using SteelJointAdapter = SteelAdapter<TCaSteelSUMofJointAdapter>;
using PlantingBarAdapter = SteelAdapter<TCaPlantingBarAdapter>;
using EmbeddedPartsAdapter = SteelAdapter<TCaEmbeddedPartsAdapter>;

TEST_F(SteelSummaryAdapter, CellsPerRowAndDiameterAndTheProjectsFields)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "钢筋统计汇总表");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstSteelSummary");
    EXPECT_EQ(FSteelAdapter->GetView(), FSteelAdapter->GetSummaryView());
    FProject->SetName("教学楼");
    RoundValuesAt(-2);
    TCaComponent& pillar = ComponentOn("柱", 1);
    SummedBar(pillar, "C", "20", "2", 500);
    SummedBar(pillar, "C", "8", "1", 250);
    EXPECT_EQ(Cells(), (Texts{"柱|1.25|C|8|0.25", "柱|1.25|C|20|1", "合计|1.25|C|8|0.25", "合计|1.25|C|20|1"}));
    kvld::TVariant name;
    FSteelAdapter->GetFieldValue("ProjectName", name);
    EXPECT_EQ(name.AsString(), "教学楼");
    kvld::TVariant level;
    FSteelAdapter->GetFieldValue("SteelLevel", level);
    EXPECT_EQ(level.AsString(), "C");
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(SteelSummaryAdapter, AnEmptyViewHidesTheCrossView)
{
    EXPECT_EQ(Cells(), Texts{"hidden"});
}

TEST_F(SteelJointAdapter, RowsWithoutJointsAreLeftOut)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "钢筋接头汇总表");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstSumofJoint");
    TCaBaseCompSteel& welded = SummedBar(ComponentOn("柱", 1), "C", "20", "2");
    welded.SetSteelJoinType("电渣压力焊");
    welded.SetSteelJoinCount(1);
    TCaBaseCompSteel& none = SummedBar(ComponentOn("梁", 1), "C", "20", "2");
    none.SetSteelJoinType("直螺纹连接");
    none.SetSteelJoinCount(0);
    EXPECT_EQ(Cells(), (Texts{"电渣压力焊|第1层|柱|20|2"}));
    EXPECT_EQ(FSteelAdapter->GetView()->GetRowCount(), 1);
}

TEST_F(PlantingBarAdapter, CellsPerRowGradeAndDiameter)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "植筋");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstPlantingBar");
    EXPECT_EQ(Cells(), Texts{"hidden"});
    FSteelAdapter->Reset();
    SummedBar(ComponentOn("柱", 1), "C", "12", "2").SetCode("植筋");
    EXPECT_EQ(Cells(), (Texts{"第1层|柱|HRB400(C) 12|2", "全部层汇总|柱|HRB400(C) 12|2"}));
}

TEST_F(EmbeddedPartsAdapter, OneCountCellPerRow)
{
    EXPECT_EQ(FSteelAdapter->GetCaption(), "预埋件");
    EXPECT_EQ(FSteelAdapter->GetDataSet().GetName(), "dstEmbeddedparts");
    const auto old = std::exchange(kvld::ComponentsState().FCalcSteel, [] { return true; });
    EXPECT_EQ(Cells(), Texts{"hidden"});
    FSteelAdapter->Reset();
    AddSetting("填充墙构造柱做法", "上下部均预留埋件", {});
    ListedOn("构造柱", 1);
    EXPECT_EQ(Cells(), (Texts{"第1层|构造柱|个数|2", "全部层汇总|构造柱|个数|2"}));
    kvld::ComponentsState().FCalcSteel = old;
}

} // namespace
