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
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Forms/Summaries/fmExportRpt.h"
#include "Forms/Summaries/fmReportPreview.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "support/SteelStoreScope.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Drives the steel reports from a drawn pillar to the printed page. The constructor sets up the
// library root, the report adapters and the group lists, and the destructor puts them back. A test
// calls OpenDrawnPillar, triggers the recalculation, adds bars through EnterBars and then reads a
// report with PrintedTexts, which needs the project left open by the first step. The checks work
// on the texts and pictures of the loaded pages, so they cover the path from bar to report as a
// whole.
struct TSteelReportInMainWindow : kvld::test::TMainWindowScene {
    // Read before the constructor body changes the root, so it holds the value the destructor must
    // restore.
    fs::path FOldRoot = kvld::LibraryRootFolder();

    // Stays false when the lists existed already; the destructor then leaves them to whoever made
    // them.
    bool FMadeGroupLists = false;

    // One list serves both registering and unregistering, so an adapter added here is also taken
    // out again.
    static std::vector<const kvld::TClassInfo*> Adapters()
    {
        return {&TCaSteelSummaryAdapter::StaticClassInfo(), &TCaSteelListAdapter::StaticClassInfo(),
                &TCaSteelSUMofJointAdapter::StaticClassInfo()};
    }
    TSteelReportInMainWindow()
    {
        kvld::SetLibraryRootFolder(fs::path(KVLD_BUILD_REPORT_ROOT).parent_path());
        for (const kvld::TClassInfo* adapter : Adapters())
            GetReportDataAdapterFactory().RegisterClass(*adapter);
        // The bar list's levels, which the program's start-up makes.
        if (!kvld::ReportGroupLists()) {
            CreateReportGroupLists();
            FMadeGroupLists = true;
        }
    }
    // The body runs before the base scene is destroyed, so FForm still exists while the adapters
    // and lists go.
    ~TSteelReportInMainWindow() override
    {
        if (FMadeGroupLists)
            FreeReportGroupLists();
        for (const kvld::TClassInfo* adapter : Adapters())
            GetReportDataAdapterFactory().UnregisterClass(*adapter);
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
        // With an area of 500 x 500 = 250000 the volume formula gives 250000 / 1000000 * 3 = 0.75.
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area",
                                            {{"体积", "m3", "[面积]/1000000*3"}}};
        TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(project, pillar);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        // The sheet, its floor map and the placed component must all name the same storey. The
        // sheet and the component get the identical ID path, before the outline is drawn.
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        kvld::test::DrawOnSheet(sheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
        // The reference is used again after the recalculation, so it must stay valid across it.
        return *placed->GetFloorComponent(0);
    }
    // A bar as the steel engine enters it: grade, diameter, count, kg per
    // bar; its code, length in mm and joints.
    struct TEnteredBar {
        const char* Level;
        const char* Diameter;
        // Text and not a number, so that a test can enter a count such as "2根" that does not
        // parse.
        const char* Count;
        double Weight;
        const char* Code = "全部纵筋";
        // In mm, while the reports show metres: 3000 is printed as 3.
        double Length = 0;
        const char* JoinType = "";
        int JoinCount = 0;
        // Name of a figure in the steel store, such as "L1"; empty for a bar without a picture.
        const char* Figure = "";
    };
    // The pillar's bars (the drawn kind has no steel rules).
    void EnterBars(TCaComponent& Pillar, std::initializer_list<TEnteredBar> Bars)
    {
        kvld::TUndoSuspendScope suspended;
        TCaProject& project = *FForm.GetProject();
        // The cast to a reference throws std::bad_cast if the steel item is of another type, which
        // ends the test here.
        auto& steel = dynamic_cast<TCaSteel&>(*Pillar.GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        for (const TEnteredBar& entered : Bars) {
            auto bar = kvld::MakeObject<TCaBaseCompSteel>();
            bar->SetOwner(list);
            bar->SetCode(entered.Code);
            bar->SetSteelLevel(entered.Level);
            bar->SetSteelDiameter(entered.Diameter);
            bar->SetSteelRadical(entered.Count);
            bar->SetSteelWeight(entered.Weight);
            bar->SetSteelLength(entered.Length);
            bar->SetSteelJoinType(entered.JoinType);
            bar->SetSteelJoinCount(entered.JoinCount);
            bar->SetSteelPicNum(entered.Figure);
            // Taken before release(), which leaves bar empty; the summary list below needs the
            // same object.
            TCaBaseCompSteel* added = bar.get();
            list->Add(bar.release());
            // The summary gets the very bar that the pillar's list holds, not a second one, and
            // gets it after its values are set.
            project.GetSteelSummaryList()->AddSteel(added);
        }
        // Sent once after the loop, when both lists hold every bar.
        project.NotifyObservers(nullptr);
    }
    // The page texts of the print list's entry, opened by a double click in
    // the preview that "打印" shows; Then runs in the preview after that.
    Texts PrintedTexts(const std::string& Entry, const std::function<void(TfrmReportPreview&)>& Then = {})
    {
        Texts texts;
        // Tells a preview that never opened from a report whose pages have no text.
        bool shown = false;
        // Queued before the print action, because that call blocks in the preview's modal loop and
        // the timer fires inside it. The locals captured by reference outlive the callback, as the
        // action returns after the preview closes.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TfrmReportPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            shown = true;
            const Texts entries = preview->Entries();
            const auto found = std::find(entries.begin(), entries.end(), Entry);
            ASSERT_NE(found, entries.end()) << Entry;
            // Relies on the rows standing in the order of Entries(); the LoadedEntry check below
            // would show a mismatch.
            QListWidgetItem* item = preview->clbPrnList->item(static_cast<int>(found - entries.begin()));
            preview->clbPrnList->setCurrentItem(item);
            // The next lines read the loaded report at once, so loading has to finish within this
            // emit.
            emit preview->clbPrnList->itemDoubleClicked(item);
            EXPECT_EQ(preview->LoadedEntry(), Entry);
            texts = PageTexts(*preview);
            if (Then)
                Then(*preview);
            // Ends the modal loop; without it the print action would not return.
            preview->accept();
        });
        FForm.actProjectPrintExecute();
        EXPECT_TRUE(shown);
        return texts;
    }
    static bool Has(const Texts& All, std::string_view Text)
    {
        // Compares whole texts: looking for "20" does not match a longer text that contains it.
        return std::find(All.begin(), All.end(), Text) != All.end();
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
    // Weight in tonnes is count times kg per bar: grade C diameter 25 gives 4 * 4 + 2 * 4 = 24 kg,
    // shown as 0.024, and grade A diameter 8 gives 10 * 1 = 10 kg, shown as 0.01.
    EnterBars(pillar, {{"C", "25", "4", 4}, {"C", "25", "2", 4}, {"A", "8", "10", 1}, {"C", "20", "2根", 9}});
    // Drops messages from opening and recalculating, so the final check sees those of the printing
    // alone.
    FNotifier.FMessages.clear();

    const Texts texts = PrintedTexts("【钢筋统计汇总表】01.钢筋统计汇总表");
    std::string all;
    for (const std::string& text : texts)
        all += text + "|";
    // The pillar's grades as rows, its diameters as columns, the totals;
    // the bar whose count is no number is left out.
    for (const char* text : {"钢筋统计汇总表", "工程名称：钢筋报表", "砼柱", "合计", "A", "C", "8", "25", "0.024", "0.01"})
        EXPECT_TRUE(Has(texts, text)) << text << " in " << all;
    // No other bar has diameter 20, so its column would appear only if the "2根" bar were counted.
    EXPECT_FALSE(Has(texts, "20")) << all;
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);
}

// The bar list leaves out a bar of a single length of 0.001 m; the joint
// summary a row whose joints count 0.
TEST_F(TSteelReportInMainWindow, TheSteelListAndTheJointSummaryLeaveOutTheRowsTheirFiltersRefuse)
{
    TCaComponent& pillar = OpenDrawnPillar();
    FForm.FindAction("actPrjReCalc")->trigger();
    // The first bar gives 3000 mm = 3 m, times 4 bars = 12 m, and 4 joints at one per bar. The
    // second is 1 mm = 0.001 m long and has no joint, so each report has its own reason to refuse
    // it.
    EnterBars(pillar, {{"C", "25", "4", 4, "全部纵筋", 3000, "电渣压力焊", 1},
                       {"C", "20", "2", 1, "短筋", 1, "直螺纹连接", 0}});
    FNotifier.FMessages.clear();

    const Texts list = PrintedTexts("【钢筋明细表】钢筋明细表");
    std::string all;
    for (const std::string& text : list)
        all += text + "|";
    // Floor, component, bar number, diameter, count, single and total length.
    for (const char* text : {"钢筋明细表", "1层", "KZ1[1]", "全部纵筋1", "25", "4", "3", "12"})
        EXPECT_TRUE(Has(list, text)) << text << " in " << all;
    // Searches the joined text and not whole items, since the list prints a bar's code with a
    // number after it, as in "全部纵筋1".
    EXPECT_EQ(all.find("短筋"), std::string::npos) << "a single length of 0.001 m";
    const Texts joints = PrintedTexts("【钢筋接头汇总表】02.钢筋接头汇总表");
    for (const char* text : {"钢筋接头汇总表", "电渣压力焊", "25", "4"})
        EXPECT_TRUE(Has(joints, text)) << text;
    EXPECT_FALSE(Has(joints, "直螺纹连接")) << "no joint counted";
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);
}

// The bar's stored figure is drawn into its row's "钢筋图形" picture of the
// steel list, and the fast spreadsheet export places it in the list's
// spreadsheet layout.
TEST_F(TSteelReportInMainWindow, TheSteelListDrawsEachBarsFigureIntoThePrintAndTheSpreadsheet)
{
    // The stored name "L1" is the one the bar carries, which ties the picture to its row.
    kvld::test::TSteelStoreScope store;
    store.Figure("L1", "直筋", "无弯钩");
    TCaComponent& pillar = OpenDrawnPillar();
    FForm.FindAction("actPrjReCalc")->trigger();
    EnterBars(pillar, {{"C", "25", "4", 4, "全部纵筋", 3000, "", 0, "L1"}});
    FNotifier.FMessages.clear();
    // A copy, because the next line overwrites the shared settings through the reference.
    const kvld::TSpreadsheetExports oldExports = kvld::SpreadsheetExports();
    kvld::SpreadsheetExports() = kvld::ProgramSpreadsheetExports([](const std::string&) { return true; });
    const fs::path out = FDir.Path() / "out";
    // Starts empty, so what is listed in it later was written by the export.
    fs::create_directories(out);
    int figures = 0;
    const Texts list = PrintedTexts("【钢筋明细表】钢筋明细表", [&](TfrmReportPreview& Preview) {
        // The figure's picture lies in the "钢筋图形" column, 111 mm into the
        // band after the page's 10 mm margin.
        for (const kvld::TReportPage& page : Preview.Preview->Report().FPages)
            for (const kvld::TReportPrimitive& item : page.FItems)
                if (item.FKind == kvld::TReportPrimitive::TKind::Picture && item.FPicture
                    && std::abs(item.FBounds.FLeft - 121) < 0.01)
                    ++figures;
        // Same pattern as in PrintedTexts, one level deeper: queued first, it runs inside the
        // export dialog's own modal loop. If no such dialog is active it returns, and the check
        // for the written file fails instead.
        QTimer::singleShot(0, [&out] {
            auto* dialog = qobject_cast<TfrmExportRpt*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->lvExportList->setCurrentRow(0);
            QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
            // "导出当前显示的报表"
            const auto scopes = dialog->rgOptions->findChildren<QRadioButton*>();
            ASSERT_FALSE(scopes.empty());
            scopes.front()->click();
            dialog->cbPath->setEditText(QString::fromStdString(out.string() + "/"));
            QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
        });
        Preview.actExport->trigger();
    });
    // Put back before the ASSERT below, which would leave the test early on failure.
    kvld::SpreadsheetExports() = oldExports;
    EXPECT_TRUE(Has(list, "钢筋图形"));
    EXPECT_EQ(figures, 1);
    // The file takes the part of the entry's name after the bracketed group.
    const fs::path book = out / "钢筋明细表.xlsx";
    // Collects the messages and the names of the files found, to explain a missing spreadsheet.
    std::string messages;
    for (const auto& message : FNotifier.FMessages)
        messages += message.FText + "|";
    for (const auto& written : fs::directory_iterator(out))
        messages += written.path().filename().string() + "|";
    ASSERT_TRUE(fs::exists(book)) << messages;
    // An xlsx file is a zip archive, which stores its entry names uncompressed, so the picture's
    // path can be found in the raw bytes without unpacking.
    std::ifstream in(book, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(bytes.find("xl/media/image1.png"), std::string::npos) << "the figure placed in the sheet";
}

} // namespace
