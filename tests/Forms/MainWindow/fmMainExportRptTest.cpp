// The print preview's export through the real main window: "打印" opens the
// preview, "导出报表(&E)" the export dialog; a report file is saved page for
// page, and the spreadsheet formats reach the registered exports with the
// dialog's choice.
#include "Forms/MainWindow/fmMain.h"
#include "MainWindowScene.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "Forms/Summaries/fmExportRpt.h"
#include "Forms/Summaries/fmReportPreview.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"
#include "Platform/Core/kvldAppFolders.h"
#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Platform/Graphics/kvldReportFile.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "support/ReportFakes.h"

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
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Saves the library root and the export table, both reached through free functions, and puts them
// back in the destructor, so that one test's handlers and paths don't reach the next. The window,
// the temporary folder and the message list come from the scene.
struct TExportInMainWindow : kvld::test::TMainWindowScene {
    // Member initialisers run before the constructor's body, so this and the export table below
    // hold the values from before the test changes them.
    fs::path FOldRoot = kvld::LibraryRootFolder();
    kvld::TSpreadsheetExports FOldExports = kvld::SpreadsheetExports();

    TExportInMainWindow()
    {
        // Set before the project is opened, so that whatever the opening and the preview look up
        // under the library root is found here.
        kvld::SetLibraryRootFolder(fs::path(KVLD_BUILD_REPORT_ROOT).parent_path());
        // Paired with the UnregisterClass in the destructor. Without the adapter the quantity
        // report would have no rows to show.
        GetReportDataAdapterFactory().RegisterClass(kvld::test::TFakeEstimatingAdapter::StaticClassInfo());
        const std::string folder = SavedProject("报表", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "报表");
        TCaComponentList* list = FForm.GetProject()->GetComponentList();
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetOwner(list);
        list->Add(component);
        // The fast export's test searches the written workbook for this name.
        component->SetName("KZ1");
        // The tests count messages from here, some down to an empty list, so whatever the opening
        // said must not be in it.
        FNotifier.FMessages.clear();
    }
    ~TExportInMainWindow() override
    {
        // This body runs before the scene's own destructor, so the window still exists while the
        // shared tables are put back.
        kvld::SpreadsheetExports() = FOldExports;
        GetReportDataAdapterFactory().UnregisterClass(kvld::test::TFakeEstimatingAdapter::StaticClassInfo());
        kvld::SetLibraryRootFolder(FOldRoot);
    }

    // Must be called before the modal window opens. That call blocks, and the zero timer fires
    // inside the window's own event loop. Step is copied into the timer, as the parameter is gone
    // by then, while what Step itself captures by reference lives on in the blocked caller.
    template <class T> static void WhenModal(std::function<void(T&)> Step)
    {
        QTimer::singleShot(0, [Step] {
            // With no modal window, or one of another type, the cast gives null and Step is
            // silently left out. Callers that must know set a flag in their step.
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
                Step(*window);
        });
    }
    // In the preview opened by "打印": the quantity report double-clicked,
    // then Step; the preview closed after it.
    void InPreview(const std::function<void(TfrmReportPreview&)>& Step)
    {
        bool shown = false;
        WhenModal<TfrmReportPreview>([&](TfrmReportPreview& Preview) {
            shown = true;
            const std::vector<std::string> entries = Preview.Entries();
            const auto quantity = std::find(entries.begin(), entries.end(), "【工程量】工程量");
            ASSERT_NE(quantity, entries.end());
            // The list shows the entries in the order of Entries(), so an entry's index is also
            // its row.
            QListWidgetItem* item = Preview.clbPrnList->item(static_cast<int>(quantity - entries.begin()));
            // The view's viewport takes the mouse events, and visualItemRect() is in its
            // coordinates.
            QTest::mouseDClick(Preview.clbPrnList->viewport(), Qt::LeftButton, {},
                               Preview.clbPrnList->visualItemRect(item).center());
            ASSERT_EQ(Preview.LoadedEntry(), "【工程量】工程量");
            Step(Preview);
            // Ends the preview's event loop, which lets actProjectPrintExecute() below return.
            Preview.accept();
        });
        FForm.actProjectPrintExecute();
        // If the preview never came up, none of the expectations in Step ran. The flag turns that
        // into a failure instead of a silent pass.
        ASSERT_TRUE(shown);
    }
    // Chooses the format in the export dialog, types the folder and exports.
    static void Export(TfrmExportRpt& Dialog, int Format, const std::string& Folder)
    {
        // Format is the row in the dialog's list: 0 the fast export, 1 the report style, 2 the
        // report file.
        Dialog.lvExportList->setCurrentRow(Format);
        // The same button is pressed twice: here it leaves the format list, and after the folder
        // is typed it starts the export.
        QTest::mouseClick(Dialog.btnNext, Qt::LeftButton);
        Dialog.cbPath->setEditText(QString::fromStdString(Folder));
        QTest::mouseClick(Dialog.btnNext, Qt::LeftButton);
    }
};

TEST_F(TExportInMainWindow, TheShownReportIsSavedAsAReportFileThatReopensPageForPage)
{
    const std::string folder = FDir.Path().string() + "/";
    InPreview([&](TfrmReportPreview& Preview) {
        ASSERT_TRUE(Preview.actExport->isVisible());
        bool asked = false;
        // Armed from inside the preview's step. The export dialog then lies over the preview and
        // is the active modal widget, so the cast finds it.
        WhenModal<TfrmExportRpt>([&](TfrmExportRpt& Dialog) {
            asked = true;
            Export(Dialog, 2, folder);
        });
        Preview.actExport->trigger();
        ASSERT_TRUE(asked);
        // The file takes the entry's name without the group in brackets: "【工程量】工程量" gives
        // "工程量.vrx".
        const fs::path file = FDir.Path() / "工程量.vrx";
        ASSERT_TRUE(fs::exists(file));
        const kvld::TPreparedReport read = kvld::ReadReportFile(file);
        const kvld::TPreparedReport& shown = Preview.Preview->Report();
        // An ASSERT, as the loops below index the pages read back with the bounds of the shown
        // report. The item count of each page is checked first for the same reason.
        ASSERT_EQ(read.PageCount(), shown.PageCount());
        for (std::size_t p = 0; p < shown.FPages.size(); ++p) {
            ASSERT_EQ(read.FPages[p].FItems.size(), shown.FPages[p].FItems.size());
            for (std::size_t i = 0; i < shown.FPages[p].FItems.size(); ++i)
                EXPECT_EQ(read.FPages[p].FItems[i].FText, shown.FPages[p].FItems[i].FText);
        }
        EXPECT_EQ(Preview.LoadedEntry(), "【工程量】工程量") << "the selected entry shown again";
    });
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "报表已成功导出！");
}

TEST_F(TExportInMainWindow, TheSpreadsheetFormatsRunTheRegisteredExports)
{
    // Both handlers write into this list by reference, so its order is the order of the exports.
    std::vector<std::pair<std::string, kvld::TSpreadsheetExportRequest>> calls;
    kvld::SpreadsheetExports().FFast = [&](TfrmReportPreview&, const kvld::TSpreadsheetExportRequest& Request) {
        calls.emplace_back("fast", Request);
    };
    kvld::SpreadsheetExports().FReportStyle = [&](TfrmReportPreview&, const kvld::TSpreadsheetExportRequest& Request) {
        calls.emplace_back("style", Request);
    };
    const std::string folder = FDir.Path().string() + "/";
    InPreview([&](TfrmReportPreview& Preview) {
        // Each export opens a dialog of its own, so WhenModal is armed anew in each round. Format
        // 0 fills calls[0] and format 1 fills calls[1].
        for (int format : {0, 1}) {
            WhenModal<TfrmExportRpt>([&](TfrmExportRpt& Dialog) { Export(Dialog, format, folder); });
            Preview.actExport->trigger();
        }
    });
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "fast");
    // The test picks no scope, so this is what the dialog starts with for the fast export. The
    // report style, checked below, gets 0.
    EXPECT_EQ(calls[0].second.Scope, 1) << "every entry is checked";
    EXPECT_EQ(calls[0].second.SameWorkbookFlag, 1);
    EXPECT_EQ(calls[0].second.Folder, folder);
    EXPECT_EQ(calls[0].second.Name, "工程量");
    EXPECT_EQ(calls[1].first, "style");
    EXPECT_EQ(calls[1].second.Scope, 0);
    // The recording handlers show nothing, and no message appears: telling the result of a
    // spreadsheet export is left to the registered handler.
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(TExportInMainWindow, WithoutASelectedEntryTheExportAsksForOne)
{
    InPreview([&](TfrmReportPreview& Preview) {
        // Row -1 clears the list's selection while the report stays loaded. No dialog step is
        // armed, since the export is expected to stop at its message.
        Preview.clbPrnList->setCurrentRow(-1);
        Preview.actExport->trigger();
    });
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "导出报表前，请先选中一张报表。");
}

} // namespace

TEST_F(TExportInMainWindow, TheProgramsSpreadsheetExportsWriteTheShownReportAndAskTheLayoutStore)
{
    std::vector<std::string> opened;
    // The callback receives the path of the written workbook. Here it records the path and returns
    // true, so no other program is started.
    kvld::SpreadsheetExports() = kvld::ProgramSpreadsheetExports([&](const std::string& File) {
        opened.push_back(File);
        return true;
    });
    const std::string folder = FDir.Path().string() + "/";
    InPreview([&](TfrmReportPreview& Preview) {
        WhenModal<TfrmExportRpt>([&](TfrmExportRpt& Dialog) { Export(Dialog, 1, folder); });
        Preview.actExport->trigger();
    });
    const fs::path book = FDir.Path() / "工程量.xlsx";
    ASSERT_TRUE(fs::exists(book)) << "the report-style export writes the shown pages";
    EXPECT_FALSE(kvld::ReadXlsxBook(book).Sheets.empty());
    EXPECT_EQ(opened, std::vector<std::string>{book.string()});
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "报表已成功导出！");

    // The fast export of the shown report fills the shipped layout of the
    // quantity report from the adapter's rows.
    FNotifier.FMessages.clear();
    // Both exports name their workbook "工程量.xlsx". In the first folder the file of the
    // report-style export would already satisfy the check for existence.
    const fs::path fastFolder = FDir.Path() / "fast";
    fs::create_directory(fastFolder);
    InPreview([&](TfrmReportPreview& Preview) {
        WhenModal<TfrmExportRpt>([&](TfrmExportRpt& Dialog) {
            // The steps of Export() are written out here because the scope has to be chosen
            // between the two clicks.
            Dialog.lvExportList->setCurrentRow(0);
            QTest::mouseClick(Dialog.btnNext, Qt::LeftButton);
            // "导出当前显示的报表"
            const auto scopes = Dialog.rgOptions->findChildren<QRadioButton*>();
            ASSERT_FALSE(scopes.empty());
            // The first button narrows the export to the shown report; left alone, the dialog
            // would take every checked entry.
            scopes.front()->click();
            Dialog.cbPath->setEditText(QString::fromStdString(fastFolder.string() + "/"));
            QTest::mouseClick(Dialog.btnNext, Qt::LeftButton);
        });
        Preview.actExport->trigger();
    });
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "报表已成功导出！") << FNotifier.FMessages.front().FText;
    const fs::path fast = fastFolder / "工程量.xlsx";
    ASSERT_TRUE(fs::exists(fast));
    const kvld::TXlsxBook written = kvld::ReadXlsxBook(fast);
    std::string cells;
    // A bar after each cell lets the search match a whole cell: "a" and "KZ1" give "a|KZ1|", while
    // a cell "KZ10" would not match "|KZ1|".
    for (const auto& [at, cell] : written.Sheets.at(0).Cells)
        cells += cell.Text() + "|";
    EXPECT_NE(cells.find("|KZ1|"), std::string::npos) << cells;
}

// "导出列表中所有报表" into one workbook: the dialog starts in the project's
// folder and names the format it writes; the reports without a layout are
// named in one message with the result, and the preview shows the report it
// showed before, at its zoom.
TEST_F(TExportInMainWindow, ExportingTheWholeListSaysOnceWhatWasLeftOutAndKeepsTheShownReport)
{
    const fs::path projectFolder = FForm.GetProject()->GetProjectDir();
    std::string startFolder;
    std::vector<std::string> formats;
    InPreview([&](TfrmReportPreview& Preview) {
        const int row = Preview.clbPrnList->currentRow();
        Preview.Preview->SetZoom(1.5);
        WhenModal<TfrmExportRpt>([&](TfrmExportRpt& Dialog) {
            // Reads the captions in row order, which also pins down the row numbers the other
            // tests pass as Format.
            for (int i = 0; i < Dialog.lvExportList->count(); ++i)
                formats.push_back(Dialog.lvExportList->item(i)->text().toStdString());
            Dialog.lvExportList->setCurrentRow(0);
            QTest::mouseClick(Dialog.btnNext, Qt::LeftButton);
            // Read after the first click and before anything is typed. The test leaves the folder
            // as it is, so the workbook is later looked for in the project's folder.
            startFolder = Dialog.cbPath->currentText().toStdString();
            const auto scopes = Dialog.rgOptions->findChildren<QRadioButton*>();
            const auto all = std::find_if(scopes.begin(), scopes.end(), [](QRadioButton* Button) {
                return Button->text().toStdString() == "导出列表中所有报表";
            });
            ASSERT_NE(all, scopes.end());
            (*all)->click();
            QTest::mouseClick(Dialog.btnNext, Qt::LeftButton);
        });
        Preview.actExport->trigger();
        EXPECT_EQ(Preview.LoadedEntry(), "【工程量】工程量");
        EXPECT_EQ(Preview.clbPrnList->currentRow(), row);
        EXPECT_DOUBLE_EQ(Preview.Preview->Zoom(), 1.5);
        if (const char* folder = std::getenv("KVLD_ROAD_SCREENSHOTS"))
            Preview.grab().save(QString::fromStdString(std::string(folder) + "/export-all-preview.png"));
    });
    EXPECT_EQ(startFolder, projectFolder.string());
    EXPECT_EQ(formats, (std::vector<std::string>{"快速精细导出Excel(*.xlsx)", "报表样式导出模式(*.xlsx)",
                                                 "Quelto算量报表文件(*.vrx)"}));
    std::string allTold;
    for (const auto& message : FNotifier.FMessages)
        allTold += message.FText + "|";
    // The joined texts are printed on failure, so that a second message can be read in the test's
    // output.
    ASSERT_EQ(FNotifier.FMessages.size(), 1u) << allTold;
    const std::string& told = FNotifier.FMessages[0].FText;
    EXPECT_TRUE(told.starts_with("报表已成功导出！")) << told;
    // (Only the quantity report has an adapter here: the others are named as
    // having no data, in the same message.)
    EXPECT_NE(told.find("\r\n以下报表没有数据，未导出：\r\n"), std::string::npos) << told;
    const fs::path book = projectFolder / "工程量.xlsx";
    ASSERT_TRUE(fs::exists(book));
    const kvld::TXlsxBook written = kvld::ReadXlsxBook(book);
    // A report that was left out adds no empty sheet to the workbook.
    ASSERT_EQ(written.Sheets.size(), 1u);
    EXPECT_EQ(written.Sheets[0].Name, "工程量");
}
