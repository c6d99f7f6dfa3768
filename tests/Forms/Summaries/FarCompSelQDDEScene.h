#pragma once
// The bill and quota assignment window in the real main window over a small
// project: two pillars and a beam with their volumes, the pillars' group with
// one bill statistic; the library root is the tests' tiny bill and quota
// libraries while the scene lives.
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "Forms/Summaries/fmFarCompSelQDDE.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/FarSummaryGrouping.h"
#include "support/TestModel.h"

#include <QAction>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

struct TFarCompSelQDDEWindow : TMainWindowScene {
    TGroupBySubClass FGrouping;
    std::filesystem::path FPreviousRoot = LibraryRootFolder();

    std::vector<TCaSysCompSummary*> FGuides;

    TFarCompSelQDDEWindow() { SetLibraryRootFolder(KVLD_TEST_QDDE_LIBRARIES); }
    ~TFarCompSelQDDEWindow() override
    {
        for (TCaSysCompSummary* summary : FGuides)
            dynamic_cast<IList*>(summary->GetOwner())->Remove(summary);
        SetLibraryRootFolder(FPreviousRoot);
    }

    using TKinds = std::initializer_list<std::pair<const char*, const char*>>;

    // An open project of components (name, subclass) with their volumes, by
    // default two pillars and a beam; the first group has one bill statistic.
    TCaProject& OpenProject(TKinds Kinds = {{"KZ1", "框架柱"}, {"KZ1", "框架柱"}, {"KL1", "框架梁"}})
    {
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder((FDir.Path() / "套项" / "").string());
        TCaProject& project = *document.GetProject();
        project.CreateDefaultFloors();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        auto* components = static_cast<kvld::test::TPlainList*>(project.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        for (const auto& [name, subClass] : Kinds) {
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
    // The texts of the shown columns of each data row of a grid.
    static std::vector<std::vector<std::string>> ShownRows(TThunderGrid& Grid)
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = Grid.TitleRows(); r < Grid.RowCount(); ++r) {
            std::vector<std::string>& texts = rows.emplace_back();
            for (int c = 0; c < Grid.Columns().Count(); ++c)
                if (Grid.Columns().GetColumn(c)->Visible())
                    texts.push_back(Grid.GetCellText(c, r));
        }
        return rows;
    }

    // The scene's project on a bill standard year and two libraries, the
    // window bound to the pillars' group.
    TCaProject& Open(const char* Year, TKinds Kinds = {{"KZ1", "框架柱"}, {"KZ1", "框架柱"}, {"KL1", "框架梁"}},
                     const char* BillLib = "国标2013", const char* QuotaLib = "闽土建2005")
    {
        TCaProject& project = OpenProject(Kinds);
        project.GetPrjSurvey()->SetQDYear(Year);
        project.SetQDLibName(BillLib);
        project.Options().DELibName = QuotaLib;
        Window().Activate(nullptr, nullptr, &project);
        return project;
    }
    // The summary list's "套清单定额" on a row of the list, as a user opens
    // the window.
    TfrmFarCompSelQDDE& ShowFromSummaryList(int Row)
    {
        FForm.show();
        FForm.FindAction("actFrmSumCompList")->trigger();
        TfrmFarCompSummaryList& list = *FForm.GetFarCompSummaryList();
        list.Logic().SelectRow(Row);
        list.Action("actSelQDDE")->trigger();
        return Window();
    }
    // A library summary of the store that matches the pillars' member, with
    // guide items (ListCode, SumCode).
    void AddGuide(TCaComponentStore& Store, std::initializer_list<std::pair<const char*, const char*>> Items)
    {
        TCaCompSummary* member = Window().Logic().GetCurProject()->GetFarCompSummaryList()->EntryAt(0)->GetCompSummary(0);
        auto* summary = NewObject<TCaSysCompSummary>();
        summary->GetCompSumCondList().Assign(&member->GetCompSumCondList());
        summary->GetInputParamCondList().Assign(&member->GetInputParamCondList());
        for (const auto& [listCode, sumCode] : Items) {
            auto* guide = NewObject<TCaGuidItem>();
            guide->SetOwner(&summary->GetGuidItemList());
            summary->GetGuidItemList().Add(guide);
            guide->SetListCode(listCode);
            guide->SetSumCode(sumCode);
        }
        summary->SetOwner(&Store.GetSummaryList());
        Store.GetSummaryList().Add(summary);
        FGuides.push_back(summary);
    }
};

} // namespace kvld::test
