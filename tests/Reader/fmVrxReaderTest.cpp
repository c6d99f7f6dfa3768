// The report reader's window: which files it opens and with which message it
// refuses the others, the zoom box and the page box with their corrections,
// the page actions and the status line, and printing.
#include "Reader/fmVrxReader.h"

#include "Reader/fmAbout.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldReportFile.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "Platform/Ui/kvldReportPrinter.h"
#include "Reader/kvldVrxReader.h"
#include "support/GuideShot.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TVrxReaderWindow : ::testing::Test {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);

    ~TVrxReaderWindow() override { kvld::SetNotifier(FPrevious); }

    // A report file of Count pages, page n holding the text "第n页".
    std::filesystem::path ReportFile(const std::string& Name, int Count)
    {
        kvld::TPreparedReport report;
        for (int i = 1; i <= Count; ++i) {
            kvld::TReportPage page;
            kvld::TReportPrimitive text;
            text.FText = "第" + std::to_string(i) + "页";
            page.FItems.push_back(text);
            report.FPages.push_back(page);
        }
        const auto file = FDir.Path() / Name;
        kvld::WriteReportFile(file, report);
        return file;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
    static void Type(QLineEdit* Edit, const char* Text)
    {
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Return);
    }
};

TEST_F(TVrxReaderWindow, AnUnquotedPathWithSpacesOnTheCommandLineOpens)
{
    ReportFile("月 报表.vrx", 3);
    TfrmVrxReader window({"VrxReader", FDir.Path().string() + "/月", "报表.vrx"});
    EXPECT_EQ(window.windowTitle().toStdString(), "Quelto算量报表阅读器 V1.0");
    EXPECT_FALSE(window.actSave->isVisible());
    EXPECT_FALSE(window.actPrint->isEnabled()) << "no pages yet";
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(window.Preview->PageCount(), 3);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(window.FStatusPanel->text().toStdString(), "第 1 页/共 3页");
    EXPECT_EQ(window.edtPage->text().toStdString(), "1");
    EXPECT_EQ(window.cbbZoom->currentText().toStdString(), "100%");
    EXPECT_FALSE(window.actFirstPage->isEnabled());
    EXPECT_FALSE(window.actPrior->isEnabled());
    EXPECT_TRUE(window.actNext->isEnabled());
    window.actLastPage->trigger();
    EXPECT_EQ(window.FStatusPanel->text().toStdString(), "第 3 页/共 3页");
    EXPECT_FALSE(window.actNext->isEnabled());
    EXPECT_FALSE(window.actLastPage->isEnabled());
    EXPECT_TRUE(window.actPrior->isEnabled());
}

TEST_F(TVrxReaderWindow, FilesAreOpenedOrRefusedWithTheirMessage)
{
    TfrmVrxReader window;
    const auto upper = ReportFile("x.VRX", 1);
    const auto bare = ReportFile("报表", 2);
    const auto damaged = FDir.Write("坏.vrx", "KVRX\x01");
    window.OpenFile(upper);
    window.OpenFile(FDir.Path() / "无.vrx");
    window.OpenFile(damaged);
    EXPECT_EQ(window.Preview->PageCount(), 0);
    ASSERT_EQ(Messages(), (std::vector<std::string>{"本软件只能打开后缀名为.vrx的文件！", "该文件不存在!",
                                                     std::string(kvld::kReportFileDamagedText)}));
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(FNotifier.FMessages[1].FKind, kvld::TMessageKind::Information);
    window.OpenFile(bare);
    EXPECT_EQ(window.Preview->PageCount(), 2);

    // The open action takes the file the dialog chose.
    window.ChooseFile = [&](QWidget*) { return QString::fromStdString(ReportFile("另一个.vrx", 4).string()); };
    window.actOpen->trigger();
    EXPECT_EQ(window.Preview->PageCount(), 4);
}

TEST_F(TVrxReaderWindow, TheZoomBoxAndTheZoomActionsCorrectIntoTheirRange)
{
    TfrmVrxReader window;
    window.show();
    window.OpenFile(ReportFile("a.vrx", 1));
    window.Preview->SetZoom(10);
    window.actZoomIn->trigger();
    EXPECT_DOUBLE_EQ(window.Preview->Zoom(), 10);
    EXPECT_EQ(window.cbbZoom->currentText().toStdString(), "1000%");

    Type(window.cbbZoom->lineEdit(), "20");
    EXPECT_DOUBLE_EQ(window.Preview->Zoom(), 0.25);
    QApplication::processEvents();
    EXPECT_EQ(window.cbbZoom->currentText().toStdString(), "25%");
    Type(window.cbbZoom->lineEdit(), "abc");
    EXPECT_DOUBLE_EQ(window.Preview->Zoom(), 0.25);
    window.actZoomOut->trigger();
    EXPECT_DOUBLE_EQ(window.Preview->Zoom(), 0.25);
    window.cbbZoomSelect(4);
    EXPECT_DOUBLE_EQ(window.Preview->Zoom(), 1.5);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"缩放比例不能大于1000%!", "缩放比例不能小于25%!",
                                                     "请输入25到1000的数字!", "缩放比例不能小于25%!"}));
}

TEST_F(TVrxReaderWindow, ThePageBoxGoesToTheNearestPage)
{
    TfrmVrxReader window;
    window.show();
    window.OpenFile(ReportFile("a.vrx", 3));
    Type(window.edtPage, "2");
    EXPECT_EQ(window.Preview->CurrentPage(), 2);
    Type(window.edtPage, "0");
    EXPECT_EQ(window.Preview->CurrentPage(), 1);
    EXPECT_EQ(window.edtPage->text().toStdString(), "1");
    Type(window.edtPage, "9");
    EXPECT_EQ(window.Preview->CurrentPage(), 3);
    EXPECT_EQ(window.edtPage->text().toStdString(), "3");
    Type(window.edtPage, "x");
    EXPECT_EQ(window.edtPage->text().toStdString(), "3");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"页码不能小于1!", "页码不能大于3!", "页码必需是1到3之间的整数!"}));
}

TEST_F(TVrxReaderWindow, PrintingNeedsAFileAndSearchingGoesToTheFoundPage)
{
    TfrmVrxReader window;
    kvld::TPdfReportPrinter printer(FDir.Path());
    window.SetPrinter(&printer);
    window.actPrintExecute();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"没有可打印的数据，请打开文件后再执行打印操作!"}));
    EXPECT_TRUE(printer.FPrinted.empty());

    window.OpenFile(ReportFile("a.vrx", 3));
    window.actPrint->trigger();
    ASSERT_EQ(printer.FPrinted.size(), 1u);
    EXPECT_TRUE(printer.FDialogs.at(0)) << "with the print dialog";

    window.AskFindText = [](QWidget*) { return QString("第3页"); };
    window.actFind->trigger();
    EXPECT_EQ(window.Preview->CurrentPage(), 3);
    window.actFindNext->trigger();
    EXPECT_EQ(Messages().back(), "没有找到\"第3页\"。");
}

// The quantity report the workbench saved from "汇总报表" (the guide's road
// test made tests/data/reports/工程量.vrx) opens page for page, the pillars'
// row as printed.
TEST_F(TVrxReaderWindow, AReportTheWorkbenchSavedOpensWithItsPages)
{
    const std::filesystem::path file = std::filesystem::path(KVLD_TEST_DATA) / "reports" / "工程量.vrx";
    const kvld::TPreparedReport saved = kvld::ReadReportFile(file);
    ASSERT_GT(saved.PageCount(), 0);
    bool pillarRow = false;
    for (const kvld::TReportPage& page : saved.FPages)
        pillarRow |= std::any_of(page.FItems.begin(), page.FItems.end(), [](const kvld::TReportPrimitive& Item) {
            return Item.FText == "清单工程量:0/定额工程量:0/清单实体:0.48m3/清单模板:4.48m2";
        });
    EXPECT_TRUE(pillarRow);
    TfrmVrxReader window;
    window.resize(1200, 900);
    window.show();
    window.OpenFile(file);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(window.Preview->PageCount(), saved.PageCount());
    kvld::test::GuideShot(window, "25-vrxreader");
}

TEST_F(TVrxReaderWindow, TheAboutBoxShowsTheVersionAndAClickOnItCloses)
{
    TfrmVrxReader window;
    window.show();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        shown = true;
        EXPECT_EQ(about->windowTitle().toStdString(), "关于...");
        EXPECT_EQ(about->lblVersion->text().toStdString(), "V1.0");
        QTest::mouseClick(about->lblVersion, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible()) << "closed by the click";
        if (about->isVisible())
            about->reject();
    });
    window.actAbout->trigger();
    EXPECT_TRUE(shown);
}

} // namespace
