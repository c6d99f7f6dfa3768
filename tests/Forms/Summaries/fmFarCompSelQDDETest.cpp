// The bill and quota assignment window through the real main window: bound to
// the project when it opens, to a summary by the summary list's "套清单定额".
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"
#include "support/FarSummaryGrouping.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

struct TFarCompSelQDDEWindow : kvld::test::TMainWindowScene {
    kvld::test::TGroupBySubClass FGrouping;

    // An open project of two pillars and a beam with their volumes; the
    // pillars' group has one bill statistic.
    TCaProject& OpenProject()
    {
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder((FDir.Path() / "套项" / "").string());
        TCaProject& project = *document.GetProject();
        project.CreateDefaultFloors();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        auto* components = static_cast<kvld::test::TPlainList*>(project.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        for (const auto& [name, subClass] : {std::pair{"KZ1", "框架柱"}, std::pair{"KZ1", "框架柱"}, std::pair{"KL1", "框架梁"}}) {
            auto* component = components->AddNew<TCaComponent>();
            component->SetName(name);
            component->SetCompSubClass(subClass);
            kvld::TUndoSuspendScope suspended;
            TCaCompParamList* params = component->GetParamList();
            TCaCompParam* qty = params->Items(
                params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "0.75"));
            qty->SetUnits("m3");
            qty->SetIsChecked(true);
            qty->SetIsDisplay(true);
            params->CalculateParamList();
            component->UpdateQty();
        }
        project.RemoveEmptySummaries();
        TCaFartherCompSummary* pillars = project.GetFarCompSummaryList()->EntryAt(0);
        auto* stat = kvld::NewObject<TCaCompQtyStat>();
        stat->SetOwner(&pillars->GetQtyStatList());
        pillars->GetQtyStatList().Add(stat);
        stat->SetName("矩形柱");
        FForm.AfterProjectLoaded();
        return project;
    }
    TfrmFarCompSelQDDE& Window() { return *FForm.GetFarCompSelQDDE(); }
};

TEST_F(TFarCompSelQDDEWindow, OpeningAProjectBindsTheFirstGroupWithItsStatistics)
{
    TCaProject& project = OpenProject();
    kvld::TFarCompSelQDDE& logic = Window().Logic();
    EXPECT_EQ(logic.GetCurProject(), &project);
    EXPECT_EQ(logic.GetQuotaLibName(), "闽土建2005") << "a project that names no quota library";
    EXPECT_EQ(logic.TreeView().GetRowCount(), 4);
    EXPECT_EQ(logic.GetTreeRow(), 1);
    EXPECT_EQ(logic.GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(0));
    EXPECT_EQ(logic.GetCurSummary(), nullptr);
    ASSERT_EQ(logic.StatView().GetRowCount(), 1);
    EXPECT_EQ(static_cast<TCaFarCompQtyStatViewItem*>(logic.StatView().GetRowObject(0))->GetDisplayName(), "矩形柱");
    EXPECT_EQ(logic.ComponentView().GetRowCount(), 2) << "the group's pillars";
    EXPECT_TRUE(logic.CheckSummaryReady());

    // A member row: its statistics are those of its group, shown for it.
    logic.SelectTreeRow(4);
    EXPECT_EQ(logic.GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(1));
    EXPECT_NE(logic.GetCurSummary(), nullptr);
    EXPECT_EQ(logic.ComponentView().GetRowCount(), 1);
}

TEST_F(TFarCompSelQDDEWindow, CheckSummaryReadyNamesWhatIsMissing)
{
    TCaProject& project = OpenProject();
    kvld::TFarCompSelQDDE& logic = Window().Logic();
    project.GetFarCompSummaryList()->EntryAt(0)->GetSumConds().Clear();
    struct TCase {
        int FTreeRow;
        const char* FMessage;
    };
    for (const TCase& c : {TCase{0, "请选择构件！"}, TCase{1, "该构件没有计算结果，无法套取清单/定额！"}}) {
        SCOPED_TRACE(c.FMessage);
        logic.SelectTreeRow(c.FTreeRow);
        FNotifier.FMessages.clear();
        EXPECT_FALSE(logic.CheckSummaryReady());
        ASSERT_EQ(FNotifier.FMessages.size(), 1u);
        EXPECT_EQ(FNotifier.FMessages[0].FText, c.FMessage);
    }
}

TEST_F(TFarCompSelQDDEWindow, TheSummaryListBindsItToAMemberAndAHiddenWindowOnlyTurnsStale)
{
    TCaProject& project = OpenProject();
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = *FForm.GetFarCompSummaryList();
    list.Logic().SelectRow(4);
    list.Action("actSelQDDE")->trigger();
    kvld::TFarCompSelQDDE& logic = Window().Logic();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(logic.GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(1));
    EXPECT_EQ(static_cast<TObject*>(logic.GetCurSummary()), list.Logic().GetCurSummary());

    Window().hide();
    project.GetFarCompSummaryList()->EntryAt(1)->SetName("梁改");
    project.NotifyObservers(nullptr);
    EXPECT_TRUE(logic.IsStale());
    Window().show();
    project.NotifyObservers(nullptr);
    EXPECT_FALSE(logic.IsStale());
    EXPECT_EQ(logic.TreeView().RowItem(2)->GetDisplayName(), "梁改");

    FForm.ClearHostedViews();
    EXPECT_EQ(logic.GetCurProject(), nullptr);
    EXPECT_EQ(logic.TreeView().GetRowCount(), 0);
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
