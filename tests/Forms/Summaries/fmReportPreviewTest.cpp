#include "Forms/Summaries/fmReportPreview.h"

#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "BusiModel/Reports/unCaReportManager.h"
#include "Forms/Common/fmRadio.h"
#include "Forms/Summaries/fmSpecList.h"
#include "Forms/Summaries/kvldReportPreview.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "Platform/Ui/kvldReportPrinter.h"

#include "BusiModel/Reports/ReportManagerScene.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A page 60 mm high with 10 mm margins: six rows of 6 mm on a page.
constexpr const char* kRows = R"(<Report><Page Height="60">
  <MasterData Name="MasterData1" DataSet="dstEstimatingRow" Height="6">
    <Text Width="40" Height="6">[工程量_序号] [工程量_名称]</Text></MasterData></Page></Report>)";
constexpr const char* kOnePage = R"(<Report><Page><ReportTitle Height="6">
  <Text Width="40" Height="6">单页</Text></ReportTitle></Page></Report>)";

class ReportPreview : public kvld::test::TReportManagerScene {
protected:
    void SetUp() override
    {
        kvld::test::TReportManagerScene::SetUp();
        for (int i = 1; i <= 8; ++i)
            ListedComponent(("KZ" + std::to_string(i)).c_str());
        Template("工程量报表/工程量/工程量.xml", kRows);
        Template("钢筋报表/单页/单页.xml", kOnePage);
        FMissing = Template("钢筋报表/缺失/缺失.xml", kOnePage);
        FPreview = std::make_unique<TfrmReportPreview>();
        FPreview->SetPrinter(&FPrinter);
        FPreview->FPrintPause = 0;
        FPreview->ShowOptions = [this](TfrmRadio& Dialog) {
            FOptionTexts.push_back(Dialog.windowTitle().toStdString());
            Dialog.SetItemIndex(FOption);
            return kvld::mrYes;
        };
    }
    // The preview over the project as its last calculation in full left it.
    void Open()
    {
        FProject->SetCalculated(true);
        FPreview->OpenForProject(FProject.get());
    }
    void WaitForPrinting()
    {
        QElapsedTimer clock;
        clock.start();
        while (FPreview->IsPrinting() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(FPreview->IsPrinting());
    }
    void Click(int Row)
    {
        FPreview->clbPrnList->setCurrentRow(Row);
        FPreview->clbPrnListClick();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const kvld::TReportPage& page : FPreview->Preview->Report().FPages)
            for (const kvld::TReportPrimitive& item : page.FItems)
                texts.push_back(item.FText);
        return texts;
    }

    // Made once the dictionary is in the template folder.
    std::unique_ptr<TfrmReportPreview> FPreview;
    kvld::TPdfReportPrinter FPrinter{FTemp.Path()};
    fs::path FMissing;
    int FOption = 0;
    std::vector<std::string> FOptionTexts;
};

TEST_F(ReportPreview, OpeningListsTheTemplatesAndShowsTheFirst)
{
    Open();
    EXPECT_EQ(FPreview->windowTitle().toStdString(), "打印预览");
    EXPECT_EQ(FPreview->Entries(), (std::vector<std::string>{"【工程量】工程量", "【单页】单页", "【缺失】缺失"}));
    EXPECT_EQ(FPreview->LoadedEntry(), "【工程量】工程量");
    EXPECT_EQ(FPreview->Preview->PageCount(), 2) << "eight rows, six a page";
    EXPECT_EQ(Texts().front(), "1 KZ1");
    EXPECT_FALSE(FPreview->actDesign->isVisible());

    fs::remove(FMissing);
    Click(2);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::MissingTemplateText("【缺失】缺失"));
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Information);
    EXPECT_EQ(FPreview->Entries().size(), 2u);
}

TEST_F(ReportPreview, PageActionsFollowThePagesShown)
{
    Open();
    EXPECT_FALSE(FPreview->actFirst->isEnabled());
    EXPECT_FALSE(FPreview->actPrev->isEnabled());
    EXPECT_TRUE(FPreview->actNext->isEnabled());
    FPreview->actNext->trigger();
    EXPECT_EQ(FPreview->Preview->CurrentPage(), 2);
    EXPECT_TRUE(FPreview->actFirst->isEnabled());
    EXPECT_FALSE(FPreview->actLast->isEnabled());
    FPreview->actFirst->trigger();
    EXPECT_EQ(FPreview->Preview->CurrentPage(), 1);

    Click(1);
    EXPECT_EQ(FPreview->Preview->PageCount(), 1);
    for (QAction* action : {FPreview->actFirst, FPreview->actPrev, FPreview->actNext, FPreview->actLast})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(ReportPreview, PrintingAllGoesOnPastAMissingTemplate)
{
    Open();
    fs::remove(FTemp.Path() / "program/报表/打印模板库/钢筋报表/单页/单页.xml");
    FOption = 2;
    FPreview->actPrint->trigger();
    WaitForPrinting();
    EXPECT_EQ(FOptionTexts, (std::vector<std::string>{"打印报表"}));
    EXPECT_EQ(FPreview->Entries(), (std::vector<std::string>{"【工程量】工程量", "【缺失】缺失"}));
    ASSERT_EQ(FPrinter.FPrinted.size(), 2u) << "the first and the third";
    EXPECT_EQ(FPrinter.FDialogs, (std::vector<bool>{true, false})) << "the dialog for the first only";
    for (const fs::path& file : FPrinter.FPrinted)
        EXPECT_GT(fs::file_size(file), 0u);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::MissingTemplateText("【单页】单页"));

    // The checked ones; a cancelled print dialog stops the run.
    FPreview->clbPrnList->item(0)->setCheckState(Qt::Unchecked);
    FOption = 1;
    FPrinter.FDialogAnswer = false;
    FPreview->actPrint->trigger();
    WaitForPrinting();
    EXPECT_EQ(FPrinter.FPrinted.size(), 2u);
    FPreview->clbPrnList->item(1)->setCheckState(Qt::Unchecked);
    FPreview->actPrint->trigger();
    EXPECT_EQ(FNotifier.FMessages.back().FText, kvld::kChooseReportText);
}

// During the pause between two printed reports the window takes no second
// print order and no change of the entry: each report prints once, in order.
// Figures out of date (a change after the last calculation in full; the
// main window's road shows how a change makes them so): "打印" and "导出报表" ask
// first whether to go on with the figures as they are; declined, nothing is
// printed and no export dialog opens. Accepted, the print runs.
TEST_F(ReportPreview, FiguresOutOfDateAreSaidBeforePrintingOrExporting)
{
    Open();
    kvld::SetFiguresOutOfDate(*FProject, true);
    FNotifier.FAnswer = false;
    FPreview->actPrint->trigger();
    FPreview->actExport->trigger();
    ASSERT_EQ(FNotifier.FMessages.size(), 2u);
    for (const auto& [message, question] :
         {std::pair{FNotifier.FMessages[0], kvld::kPrintOutOfDateQuestion}, {FNotifier.FMessages[1], kvld::kExportOutOfDateQuestion}}) {
        EXPECT_EQ(message.FText, question);
        EXPECT_EQ(message.FKind, kvld::TMessageKind::Confirmation);
    }
    EXPECT_TRUE(FOptionTexts.empty()) << "no print options";
    EXPECT_TRUE(FPrinter.FPrinted.empty());

    FNotifier.FAnswer = true;
    FOption = 0;
    FPreview->actPrint->trigger();
    EXPECT_EQ(FPrinter.FPrinted.size(), 1u);
}

TEST_F(ReportPreview, ASecondPrintOrderDuringARunIsRefused)
{
    Open();
    FPreview->FPrintPause = 300;
    FOption = 2;
    FPreview->actPrint->trigger();
    ASSERT_TRUE(FPreview->IsPrinting());
    const std::string waiting = FPreview->LoadedEntry();
    FNotifier.FMessages.clear();
    FPreview->actPrint->trigger();
    Click(0);
    EXPECT_EQ(FPreview->LoadedEntry(), waiting) << "the report waiting to print stays loaded";
    EXPECT_EQ(FOptionTexts.size(), 1u) << "no second run";
    ASSERT_EQ(FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::kPrintingBusyText);
    WaitForPrinting();
    EXPECT_EQ(FPrinter.FPrinted.size(), 3u);
    FPreview->actPrint->trigger();
    EXPECT_EQ(FOptionTexts.size(), 2u) << "a run that ended takes the next order";
}

TEST_F(ReportPreview, NoPrinterOrAnEmptyListIsSaidBeforeTheOptions)
{
    Open();
    FPrinter.FHasPrinter = false;
    FPreview->actPrint->trigger();
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::kNoPrinterText);
    FPreview->clbPrnList->clear();
    FPreview->actPrint->trigger();
    EXPECT_EQ(FNotifier.FMessages.back().FText, kvld::kEmptyPrintListText);
    EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Warning);
    EXPECT_TRUE(FOptionTexts.empty());
}

TEST_F(ReportPreview, TheReportDoubleClickedLastOpensFirstNextTime)
{
    Open();
    FPreview->clbPrnList->setCurrentRow(1);
    FPreview->clbPrnListDblClick();
    EXPECT_EQ(FProject->Options().PrintScheme, "【单页】单页");
    TfrmReportPreview again;
    again.OpenForProject(FProject.get());
    EXPECT_EQ(again.clbPrnList->currentRow(), 1);
    EXPECT_EQ(again.LoadedEntry(), "【单页】单页");

    // Delete asks, then takes the entry out and clears the preview it showed.
    QTest::keyClick(&again, Qt::Key_Delete);
    EXPECT_EQ(FNotifier.FMessages.back().FText, kvld::RemoveEntryQuestion("【单页】单页"));
    EXPECT_EQ(again.Entries().size(), 2u);
    EXPECT_EQ(again.Preview->PageCount(), 0);
}

TEST_F(ReportPreview, AFolderClickRefillsTheListWithItsTemplates)
{
    Open();
    QTreeWidgetItem* steel = FPreview->frmSpecList->NodeAt({1});
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(steel->text(0).toStdString(), "钢筋报表");
    FPreview->frmSpecList->tvSpecList->setCurrentItem(steel);
    FPreview->frmSpecListtvSpecListClick();
    EXPECT_EQ(FPreview->Entries(), (std::vector<std::string>{"【单页】单页", "【缺失】缺失"}));
    EXPECT_EQ(FPreview->LoadedEntry(), "【单页】单页");
    FPreview->clbPrnList->item(0)->setCheckState(Qt::Unchecked);
    FPreview->frmSpecListtvSpecListClick();
    EXPECT_EQ(FPreview->clbPrnList->item(0)->checkState(), Qt::Unchecked) << "the same folder again: not refilled";
}

} // namespace
