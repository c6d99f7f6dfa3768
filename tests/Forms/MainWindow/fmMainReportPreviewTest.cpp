// The print preview through the real main window: "打印" opens it for the open
// project over the shipped templates; a double click on "工程量" shows its
// pages filled from the project, and "打印" prints them.
#include "Forms/MainWindow/fmMain.h"
#include "MainWindowScene.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "Forms/Common/fmRadio.h"
#include "Forms/Summaries/fmReportPreview.h"
#include "Forms/Summaries/fmSpecList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "Platform/Ui/kvldReportPrinter.h"
#include "support/ReportFakes.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TPreviewInMainWindow : kvld::test::TMainWindowScene {
    fs::path FOldRoot = kvld::LibraryRootFolder();
    kvld::TPdfReportPrinter FPrinter{FDir.Path()};

    TPreviewInMainWindow()
    {
        kvld::SetLibraryRootFolder(fs::path(KVLD_BUILD_REPORT_ROOT).parent_path());
        GetReportDataAdapterFactory().RegisterClass(kvld::test::TFakeEstimatingAdapter::StaticClassInfo());
        FForm.ReportPrinter = &FPrinter;
        FForm.ReportPrintPause = 0;
    }
    ~TPreviewInMainWindow() override
    {
        GetReportDataAdapterFactory().UnregisterClass(kvld::test::TFakeEstimatingAdapter::StaticClassInfo());
        kvld::SetLibraryRootFolder(FOldRoot);
    }

    TCaProject& OpenProject()
    {
        const std::string folder = SavedProject("报表", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "报表");
        TCaProject& project = *FForm.GetProject();
        TCaComponentList* list = project.GetComponentList();
        for (const char* name : {"KZ1", "KL1"}) {
            auto* component = kvld::NewObject<TCaComponent>();
            component->SetOwner(list);
            list->Add(component);
            component->SetName(name);
        }
        FNotifier.FMessages.clear();
        return project;
    }
    // Runs Step on the modal window of type T once it shows (callers check
    // that it ran).
    template <class T> static void WhenModal(std::function<void(T&)> Step)
    {
        QTimer::singleShot(0, [Step] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
                Step(*window);
        });
    }
    // Opens the entry in the preview that "打印" shows, as a double click on it
    // does, and answers the preview's texts (none when it is missing).
    std::vector<std::string> PrintedTexts(const std::string& Entry)
    {
        std::vector<std::string> texts;
        bool shown = false;
        WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
            shown = true;
            const std::vector<std::string> entries = Preview.Entries();
            const auto found = std::find(entries.begin(), entries.end(), Entry);
            ASSERT_NE(found, entries.end()) << Entry;
            QListWidgetItem* item = Preview.clbPrnList->item(static_cast<int>(found - entries.begin()));
            Preview.clbPrnList->setCurrentItem(item);
            emit Preview.clbPrnList->itemDoubleClicked(item);
            EXPECT_EQ(Preview.LoadedEntry(), Entry);
            texts = Texts(Preview);
            Preview.accept();
        });
        FForm.actProjectPrintExecute();
        EXPECT_TRUE(shown);
        return texts;
    }
    // The entry the preview that "打印" shows opens with.
    std::string FirstShownEntry()
    {
        std::string entry;
        WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
            entry = Preview.LoadedEntry();
            Preview.accept();
        });
        FForm.actProjectPrintExecute();
        return entry;
    }
    static std::vector<std::string> Texts(const TfrmReportPreview& Preview)
    {
        std::vector<std::string> texts;
        for (const kvld::TReportPage& page : Preview.Preview->Report().FPages)
            for (const kvld::TReportPrimitive& item : page.FItems)
                texts.push_back(item.FText);
        return texts;
    }
};

TEST_F(TPreviewInMainWindow, PrintShowsTheShippedQuantityReportAndPrintsItToPdf)
{
    OpenProject();
    bool shown = false;
    WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
        shown = true;
        EXPECT_EQ(Preview.windowTitle().toStdString(), "打印预览");
        QTreeWidgetItem* top = Preview.frmSpecList->tvSpecList->topLevelItem(0);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->text(0).toStdString(), "工程数据");
        ASSERT_EQ(top->childCount(), 3);
        EXPECT_EQ(top->child(0)->text(0).toStdString(), "工程量报表");
        EXPECT_EQ(top->child(1)->text(0).toStdString(), "汇总报表");
        EXPECT_EQ(top->child(2)->text(0).toStdString(), "钢筋工程");
        const std::vector<std::string> entries = Preview.Entries();
        const auto quantity = std::find(entries.begin(), entries.end(), "【工程量】工程量");
        ASSERT_NE(quantity, entries.end());
        EXPECT_NE(std::find(entries.begin(), entries.end(), "【机械锚固汇总表】03.机械锚固汇总表"), entries.end());

        QListWidgetItem* item = Preview.clbPrnList->item(static_cast<int>(quantity - entries.begin()));
        QTest::mouseDClick(Preview.clbPrnList->viewport(), Qt::LeftButton, {},
                           Preview.clbPrnList->visualItemRect(item).center());
        EXPECT_EQ(Preview.LoadedEntry(), "【工程量】工程量");
        const std::vector<std::string> texts = Texts(Preview);
        for (const char* text : {"工程量表", "1", "KZ1", "2", "KL1", "第1页 共1页"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        EXPECT_FALSE(Preview.actNext->isEnabled()) << "one page";

        // "打印" → the option dialog, Enter takes "打印当前预览的报表".
        bool options = false;
        WhenModal<TfrmRadio>([&options](TfrmRadio& Options) {
            options = true;
            EXPECT_EQ(Options.windowTitle().toStdString(), "打印报表");
            QTest::keyClick(&Options, Qt::Key_Return);
        });
        Preview.actPrint->trigger();
        EXPECT_TRUE(options);
        Preview.accept();
    });
    FForm.actProjectPrintExecute();
    ASSERT_TRUE(shown);
    ASSERT_EQ(FPrinter.FPrinted.size(), 1u);
    std::ifstream pdf(FPrinter.FPrinted[0], std::ios::binary);
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);

    // "汇总报表" opens it too, with the report double-clicked last shown first.
    bool again = false;
    WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
        again = true;
        EXPECT_EQ(Preview.LoadedEntry(), "【工程量】工程量");
        Preview.accept();
    });
    FForm.FindAction("actSummaryReport")->trigger();
    EXPECT_TRUE(again);
}

// No printer is installed here; the print dialog's PDF file takes the
// reports: the first to the file chosen, the next of the run beside it.
// A name too long for its column wraps, and its row grows to hold it: the
// row's other framed cells grow with it and the next row starts below.
TEST_F(TPreviewInMainWindow, ALongNameWrapsAndItsRowGrowsInTheQuantityReport)
{
    TCaProject& project = OpenProject();
    const std::string longName = "KZ1(C30 , 400mm X 400mm) 一层框架柱 角柱 全高加密 外侧";
    dynamic_cast<TCaComponent&>(*project.GetComponentList()->GetItem(0)).SetName(longName);
    bool shown = false;
    WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
        shown = true;
        const std::vector<std::string> entries = Preview.Entries();
        const auto quantity = std::find(entries.begin(), entries.end(), "【工程量】工程量");
        ASSERT_NE(quantity, entries.end());
        QListWidgetItem* item = Preview.clbPrnList->item(static_cast<int>(quantity - entries.begin()));
        QTest::mouseDClick(Preview.clbPrnList->viewport(), Qt::LeftButton, {},
                           Preview.clbPrnList->visualItemRect(item).center());
        const std::vector<kvld::TReportPrimitive>& items = Preview.Preview->Report().FPages.at(0).FItems;
        const auto named = [&items](const std::string& Text) {
            return std::find_if(items.begin(), items.end(), [&Text](const auto& Item) { return Item.FText == Text; });
        };
        const auto wrapped = named(longName);
        const auto second = named("KL1");
        ASSERT_NE(wrapped, items.end());
        ASSERT_NE(second, items.end());
        EXPECT_GT(wrapped->FBounds.FHeight, 6.5) << "two lines at least";
        // The row's number cell, printed just before its code and name.
        const auto number = wrapped - 2;
        EXPECT_EQ(number->FText, "1");
        EXPECT_DOUBLE_EQ(number->FBounds.FHeight, wrapped->FBounds.FHeight);
        EXPECT_DOUBLE_EQ(second->FBounds.FTop, wrapped->FBounds.FTop + wrapped->FBounds.FHeight);
        Preview.accept();
    });
    FForm.actProjectPrintExecute();
    EXPECT_TRUE(shown);
}

TEST_F(TPreviewInMainWindow, WithoutAnInstalledPrinterTheReportsPrintToThePdfFileChosenInTheDialog)
{
    OpenProject();
    FForm.ReportPrinter = nullptr;
    const fs::path chosen = FDir.Path() / "报表.pdf";
    bool dialog = false;
    WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
        // Two reports ticked, "打印当前选中的报表".
        for (int i = 0; i < Preview.clbPrnList->count(); ++i) {
            const std::string entry = Preview.clbPrnList->item(i)->text().toStdString();
            const bool ticked = entry == "【工程量】工程量" || entry == "【钢筋明细表】钢筋明细表";
            Preview.clbPrnList->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
        WhenModal<TfrmRadio>([&](TfrmRadio& Options) {
            Options.SetItemIndex(1);
            WhenModal<QDialog>([&](QDialog& Print) {
                dialog = Print.inherits("QPrintDialog");
                auto* file = Print.findChild<QLineEdit*>("filename");
                ASSERT_NE(file, nullptr);
                file->setText(QString::fromStdString(chosen.string()));
                Print.accept();
            });
            QTest::keyClick(&Options, Qt::Key_Return);
        });
        Preview.actPrint->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(FDir.Path() / "报表-2.pdf"); }, 5000));
        Preview.accept();
    });
    FForm.actProjectPrintExecute();
    EXPECT_TRUE(dialog);
    for (const fs::path& file : {chosen, FDir.Path() / "报表-2.pdf"}) {
        std::ifstream pdf(file, std::ios::binary);
        std::string head(4, '\0');
        pdf.read(head.data(), 4);
        EXPECT_EQ(head, "%PDF") << file;
    }
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);
}

// The project keeps the report double-clicked last: saved with it, it opens
// first when the project is opened again.
TEST_F(TPreviewInMainWindow, TheReportDoubleClickedLastIsSavedWithTheProject)
{
    OpenProject();
    const std::string anchors = "【机械锚固汇总表】03.机械锚固汇总表";
    PrintedTexts(anchors);
    EXPECT_EQ(FForm.GetProject()->Options().PrintScheme, anchors);
    EXPECT_EQ(FirstShownEntry(), anchors);
    ASSERT_EQ(FForm.SaveProject(false), 0);
    FForm.OpenProjectFolder((FDir.Path() / "报表" / "").string(), "报表");
    ASSERT_NE(FForm.GetProject(), nullptr);
    // The sheet has no drawing for the board to show; nothing else is said.
    for (const auto& message : FNotifier.FMessages)
        EXPECT_TRUE(message.FText.starts_with("图纸文件已经不存在！不能打开！")) << message.FText;
    FNotifier.FMessages.clear();
    EXPECT_EQ(FForm.GetProject()->Options().PrintScheme, anchors);
    EXPECT_EQ(FirstShownEntry(), anchors);
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);
}

// The shipped quantity report through its own adapter: a door whose lintel is
// its sub-component, both with a quantity of their own, recalculated; the
// door prints its own quantity, not 0.
struct TQuantityReportInMainWindow : TPreviewInMainWindow {
    TQuantityReportInMainWindow()
    {
        GetReportDataAdapterFactory().UnregisterClass(kvld::test::TFakeEstimatingAdapter::StaticClassInfo());
        GetReportDataAdapterFactory().RegisterClass(TCaEstimatingAdapter::StaticClassInfo());
    }
    ~TQuantityReportInMainWindow() override
    {
        GetReportDataAdapterFactory().UnregisterClass(TCaEstimatingAdapter::StaticClassInfo());
    }
    static TCaComponent& WithArea(TCaComponent& Component, const char* Name, const char* Expr)
    {
        kvld::TUndoSuspendScope suspended;
        Component.SetName(Name);
        TCaCompParamList* params = Component.GetParamList();
        TCaCompParam* area =
            params->Items(params->AddParam("清单面积", "清单面积", etEditBox, pitInput, ptNumber, "清单工程量", false, Expr));
        area->SetUnits("m2");
        area->SetIsChecked(true);
        return Component;
    }
};

TEST_F(TQuantityReportInMainWindow, AComponentWithASubComponentPrintsItsOwnQuantity)
{
    TCaProject& project = OpenProject();
    project.GetPrecisionList()->LoadFromFile(fs::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    TCaComponentList* list = project.GetComponentList();
    auto* door = kvld::NewObject<TCaComponent>();
    door->SetOwner(list);
    list->Add(door);
    WithArea(*door, "M1", "2.1*0.9");
    auto* lintel = kvld::NewObject<TCaComponent>();
    door->AddChild(lintel);
    WithArea(*lintel, "GL1", "0.5");
    FForm.FindAction("actPrjReCalc")->trigger();
    FNotifier.FMessages.clear();

    const std::vector<std::string> texts = PrintedTexts("【工程量】工程量");
    std::string all;
    for (const std::string& text : texts)
        all += text + "|";
    const auto at = [&](const char* Text) { return std::find(texts.begin(), texts.end(), Text) - texts.begin(); };
    for (const char* text : {"M1", "清单面积:1.89m2", "GL1", "清单面积:0.5m2"})
        EXPECT_LT(at(text), std::ssize(texts)) << text << " in " << all;
    EXPECT_LT(at("M1"), at("清单面积:1.89m2"));
    EXPECT_LT(at("清单面积:1.89m2"), at("GL1")) << "the door's own row, then its lintel's";
    EXPECT_EQ(at("清单面积:0m2"), std::ssize(texts)) << all;
    EXPECT_TRUE(FNotifier.FMessages.empty()) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages[0].FText);
}

TEST_F(TPreviewInMainWindow, WithoutAProjectNothingShows)
{
    bool shown = false;
    WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
        shown = true;
        Preview.accept();
    });
    FForm.actProjectPrintExecute();
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

} // namespace
