// The steel summary report "钢筋统计汇总表" through the real main window: a
// pillar drawn on the floor's sheet, recalculated, its bars entered in the
// steel summary, the report opened in the print preview.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Forms/Summaries/fmReportPreview.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

struct TSteelReportInMainWindow : kvld::test::TMainWindowScene {
    fs::path FOldRoot = kvld::LibraryRootFolder();

    TSteelReportInMainWindow()
    {
        kvld::SetLibraryRootFolder(fs::path(KVLD_BUILD_REPORT_ROOT).parent_path());
        GetReportDataAdapterFactory().RegisterClass(TCaSteelSummaryAdapter::StaticClassInfo());
    }
    ~TSteelReportInMainWindow() override
    {
        GetReportDataAdapterFactory().UnregisterClass(TCaSteelSummaryAdapter::StaticClassInfo());
        kvld::SetLibraryRootFolder(FOldRoot);
    }

    // KZ1, a 500 x 500 pillar drawn on the first storey's sheet.
    TCaComponent& OpenDrawnPillar()
    {
        const std::string folder = SavedProject("钢筋报表", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "钢筋报表");
        TCaProject& project = *FForm.GetProject();
        project.GetPrecisionList()->LoadFromFile(fs::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area",
                                            {{"体积", "m3", "[面积]/1000000*3"}}};
        TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(project, pillar);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        kvld::test::DrawOnSheet(sheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
        return *placed->GetFloorComponent(0);
    }
    // The pillar's bars as the steel engine enters them (the drawn kind has
    // no steel rules): grade, diameter, count, kg per bar.
    void EnterBars(TCaComponent& Pillar, std::initializer_list<std::tuple<const char*, const char*, const char*, double>> Bars)
    {
        kvld::TUndoSuspendScope suspended;
        TCaProject& project = *FForm.GetProject();
        auto& steel = dynamic_cast<TCaSteel&>(*Pillar.GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        for (const auto& [level, diameter, count, weight] : Bars) {
            auto bar = kvld::MakeObject<TCaBaseCompSteel>();
            bar->SetOwner(list);
            bar->SetCode("全部纵筋");
            bar->SetSteelLevel(level);
            bar->SetSteelDiameter(diameter);
            bar->SetSteelRadical(count);
            bar->SetSteelWeight(weight);
            TCaBaseCompSteel* added = bar.get();
            list->Add(bar.release());
            project.GetSteelSummaryList()->AddSteel(added);
        }
        project.NotifyObservers(nullptr);
    }
    static Texts PageTexts(const TfrmReportPreview& Preview)
    {
        Texts texts;
        for (const kvld::TReportPage& page : Preview.Preview->Report().FPages)
            for (const kvld::TReportPrimitive& item : page.FItems)
                texts.push_back(item.FText);
        return texts;
    }
};

TEST_F(TSteelReportInMainWindow, TheSteelSummaryReportShowsThePillarsSteelByGradeAndDiameter)
{
    TCaComponent& pillar = OpenDrawnPillar();
    FForm.FindAction("actPrjReCalc")->trigger();
    EnterBars(pillar, {{"C", "25", "4", 4}, {"C", "25", "2", 4}, {"A", "8", "10", 1}, {"C", "20", "2根", 9}});
    FNotifier.FMessages.clear();

    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TfrmReportPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        shown = true;
        const Texts entries = preview->Entries();
        const auto steel = std::find(entries.begin(), entries.end(), "【钢筋统计汇总表】钢筋统计汇总表");
        ASSERT_NE(steel, entries.end());
        QListWidgetItem* item = preview->clbPrnList->item(static_cast<int>(steel - entries.begin()));
        preview->clbPrnList->setCurrentItem(item);
        emit preview->clbPrnList->itemDoubleClicked(item);
        EXPECT_EQ(preview->LoadedEntry(), "【钢筋统计汇总表】钢筋统计汇总表");
        const Texts texts = PageTexts(*preview);
        std::string all;
        for (const std::string& text : texts)
            all += text + "|";
        // The pillar's grades as rows, its diameters as columns, the totals;
        // the bar whose count is no number is left out.
        for (const char* text : {"钢筋统计汇总表", "工程名称：钢筋报表", "砼柱", "合计", "A", "C", "8", "25", "0.024", "0.01"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " in " << all;
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "20"), texts.end()) << all;
        preview->accept();
    });
    FForm.actProjectPrintExecute();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);
}

} // namespace
