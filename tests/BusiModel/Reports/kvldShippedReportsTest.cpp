// The templates and the dictionary the build ships, read by the engine with
// the adapters they name.
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unCaReportManager.h"
#include "BusiModel/Reports/kvldFastExcelExport.h"
#include "BusiModel/Reports/kvldXlsxFile.h"
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"
#include "BusiModel/Reports/unVariable.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"

#include "ReportManagerScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the tests against the report files of the build. The library root is shared state, so it is
// switched for the length of a test and then put back. Whatever a test loads through Shipped()
// depends on that switch, because the template folder is worked out from the root.
class ShippedReports : public kvld::test::TReportManagerScene {
protected:
    void SetUp() override
    {
        // The base scene is set up first, so the root remembered next is the one that scene left
        // behind. The new root is the parent of the report folder, since ReportTemplateFolder()
        // adds the lower folders itself.
        kvld::test::TReportManagerScene::SetUp();
        FOldRoot = kvld::LibraryRootFolder();
        kvld::SetLibraryRootFolder(fs::path(KVLD_BUILD_REPORT_ROOT).parent_path());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the base scene is torn down with the root it was
        // set up with.
        kvld::SetLibraryRootFolder(FOldRoot);
        kvld::test::TReportManagerScene::TearDown();
    }
    static fs::path Shipped(const char* Relative) { return kvld::ReportTemplateFolder() / Relative; }

    // Stands in for the preview window. It keeps its own copy of the pages, so a test can read
    // them after the manager has returned. A further ShowReport replaces the copy, so two
    // templates loaded one after the other do not mix their texts.
    struct TRecorder : kvld::IReportPreview {
        void ShowReport(const kvld::TPreparedReport& Pages) override { FPages = Pages; }
        // Gives the texts in page order and, within a page, in item order. Items without a text
        // add an empty string. The tests rely on this order when they take front() as the report's
        // title.
        std::vector<std::string> Texts() const
        {
            std::vector<std::string> texts;
            for (const kvld::TReportPage& page : FPages.FPages)
                for (const kvld::TReportPrimitive& item : page.FItems)
                    texts.push_back(item.FText);
            return texts;
        }
        kvld::TPreparedReport FPages;
    };

    // Each wanted text is one of the printed texts.
    static void ExpectPrinted(const std::vector<std::string>& Texts, std::initializer_list<const char*> Wanted)
    {
        // The match is on the whole text, by content: "1" is not found inside "第1页 共1页" and has to
        // be printed as an item of its own. Neither the order nor the number of hits is checked.
        for (const char* text : Wanted)
            EXPECT_NE(std::find(Texts.begin(), Texts.end(), text), Texts.end()) << text;
    }

    fs::path FOldRoot;
};

TEST_F(ShippedReports, EveryVariableOfTheShippedTemplatesIsInTheDictionary)
{
    // Fatal on purpose: with another root, the lookups below would test files from some other
    // folder.
    ASSERT_EQ(kvld::ReportTemplateFolder(), fs::path(KVLD_BUILD_REPORT_ROOT) / "打印模板库");
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.LoadFromFile(Shipped("Print.dict")));
    ASSERT_NE(dictionary.FindCategory("工程量"), nullptr);
    EXPECT_EQ(dictionary.FindVariable("工程量_序号")->GetFieldName(), "ItemIndex");
    EXPECT_EQ(dictionary.FindVariable("工程量_序号")->GetDataType(), 1);

    for (const char* file : {"工程量报表/工程量/工程量.xml", "工程量报表/构件工程量/构件工程量.xml", "汇总报表/汇总表/汇总表.xml",
                             "钢筋工程/机械锚固汇总表/03.机械锚固汇总表.xml",
                             "钢筋工程/钢筋统计汇总表/01.钢筋统计汇总表.xml", "钢筋工程/钢筋接头汇总表/02.钢筋接头汇总表.xml",
                             "钢筋工程/预埋件/04.预埋件楼层构件类型统计表.xml", "钢筋工程/植筋/05.植筋楼层构件类型级别直径汇总表.xml", "钢筋工程/钢筋明细表/钢筋明细表.xml",
                             "钢筋工程/钢筋形状统计明细表/钢筋形状统计明细表.xml", "汇总报表/清单定额项目汇总表/清单定额项目汇总表.xml",
                             "汇总报表/清单项目汇总表/清单项目汇总表.xml", "汇总报表/定额项目汇总表/定额项目汇总表.xml",
                             "汇总报表/楼层汇总表/楼层汇总表.xml", "汇总报表/位置汇总表/位置汇总表.xml",
                             "汇总报表/门窗汇总表/门窗汇总表.xml"}) {
        // A new report and a new list for each template, so a name that fails is reported with the
        // file that asked for it.
        kvld::TReport report;
        std::vector<std::string> asked;
        // Notes the name and leaves the value unset. No data is needed this way: the test is about
        // which names the template asks for, not what is printed for them. The handler has to be
        // in place before PrepareReport, which is when the names are asked.
        report.OnGetValue = [&asked](std::string_view Name, kvld::TVariant&) { asked.emplace_back(Name); };
        ASSERT_TRUE(report.LoadFromFile(Shipped(file))) << file;
        ASSERT_NE(dynamic_cast<kvld::TReportMasterData*>(report.FindObject("MasterData1")), nullptr) << file;
        report.PrepareReport();
        // Names are checked after the run and without stopping, so one pass lists the unknown
        // variables of the templates together.
        for (const std::string& name : asked)
            EXPECT_NE(dictionary.FindVariable(name), nullptr) << file << ": " << name;
    }
}

TEST_F(ShippedReports, TheQuantityReportListsTheProjectsRowsNumberedFromOne)
{
    ListedComponent("KZ1");
    ListedComponent("KL1");
    TCaReportManager manager;
    TRecorder preview;
    // Preview and project have to be set before LoadTemplate. The load itself binds the data and
    // shows the report: the texts are read right after it, with no separate call to print.
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Shipped("工程量报表/工程量/工程量.xml")));
    EXPECT_TRUE(FNotifier.FMessages.empty());
    const std::vector<std::string> texts = preview.Texts();
    // The title is the first item printed. The two components listed above then appear as rows 1
    // and 2, and both fit on one page.
    EXPECT_EQ(texts.front(), "工程量表");
    ExpectPrinted(texts, {"1", "KZ1", "2", "KL1", "第1页 共1页"});
}

TEST_F(ShippedReports, TheComponentQuantityAndSummaryReportsPrintFromTheirTemplates)
{
    // The factory is shared by the whole program, and the adapters these two templates name must
    // be registered in it before the templates are loaded.
    TCaReportDataAdapterFactory& adapters = GetReportDataAdapterFactory();
    adapters.RegisterClass(TCaPartsAdapter::StaticClassInfo());
    adapters.RegisterClass(TCaSummaryAdapter::StaticClassInfo());
    // Unregisters in a destructor, so the factory is also restored when a failing ASSERT leaves
    // the test early. It is declared before the manager and is therefore destroyed after it: the
    // adapters stay registered as long as the manager exists.
    struct TUnregister {
        TCaReportDataAdapterFactory& FAdapters;
        ~TUnregister()
        {
            FAdapters.UnregisterClass(TCaPartsAdapter::StaticClassInfo());
            FAdapters.UnregisterClass(TCaSummaryAdapter::StaticClassInfo());
        }
    } unregister{adapters};
    ListedComponent("KZ1");
    ListedComponent("KL1");
    TCaReportManager manager;
    TRecorder preview;
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Shipped("工程量报表/构件工程量/构件工程量.xml")));
    EXPECT_TRUE(FNotifier.FMessages.empty());
    std::vector<std::string> texts = preview.Texts();
    EXPECT_EQ(texts.front(), "构件工程量表");
    ExpectPrinted(texts, {"1", "KZ1", "2", "KL1", "第1页 共1页"});

    // The same manager takes the second template without a reset in between. The recorder now
    // holds the summary's pages in place of the earlier ones, so the headings found below come
    // from this template.
    ASSERT_TRUE(manager.LoadTemplate(Shipped("汇总报表/汇总表/汇总表.xml")));
    EXPECT_TRUE(FNotifier.FMessages.empty());
    texts = preview.Texts();
    EXPECT_EQ(texts.front(), "汇总表");
    ExpectPrinted(texts, {"名称", "工程量", "单位", "计算式", "第1页 共1页"});
}

// The fast spreadsheet export copies the layout named after the print-list
// entry, which is the template's file name: every shipped steel report has one,
// with a data band, and those with columns per diameter, grade or kind mark
// them.
TEST_F(ShippedReports, EverySteelReportHasItsSpreadsheetLayout)
{
    // The store is pointed at the same parent folder as the library root and has to be connected
    // before a layout can be extracted.
    TCaExcelFilesExAndImport store;
    store.Folder = fs::path(KVLD_BUILD_REPORT_ROOT).parent_path();
    store.Connect();
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Shipped("钢筋工程")))
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().stem().string());
    // A directory iterator gives its entries in no fixed order. Sorted by their UTF-8 bytes, the
    // numbered names come first, and 钢筋形状… stands before 钢筋明细表.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"01.钢筋统计汇总表", "02.钢筋接头汇总表", "03.机械锚固汇总表",
                                               "04.预埋件楼层构件类型统计表", "05.植筋楼层构件类型级别直径汇总表",
                                               "钢筋形状统计明细表", "钢筋明细表"}));
    kvld::test::TTempFolder folder;
    for (const std::string& name : names) {
        // The extension is appended as text. A name such as "01.钢筋统计汇总表" already holds a dot, and
        // replace_extension would cut it down to "01".
        const fs::path target = folder.Path() / (name + ".xlsx");
        ASSERT_TRUE(store.ExtractTemplate(name + "\\xls", target, true)) << name;
        const kvld::TXlsxBook book = kvld::ReadXlsxBook(target);
        ASSERT_FALSE(book.Sheets.empty()) << name;
        const kvld::TXlsxSheet& sheet = book.Sheets.front();
        // A row whose first column is exactly "Data" marks the data band. "_Dyn" may stand
        // anywhere in the text of columns 2 to 16. Rows and columns count from 1, and the last row
        // is included.
        bool data = false, dynamic = false;
        for (int row = 1; row <= sheet.LastRow(); ++row) {
            data = data || sheet.Text(row, 1) == "Data";
            for (int col = 2; col <= 16; ++col)
                dynamic = dynamic || sheet.Text(row, col).find("_Dyn") != std::string::npos;
        }
        EXPECT_TRUE(data) << name;
        // Compared for equality, so it fails both ways: when a report with dynamic columns lacks
        // the mark, and when a report without them carries it.
        EXPECT_EQ(dynamic, kvld::HasDynamicReportColumns(name)) << name;
    }
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(ShippedReports, TheAnchorageReportShowsTheProjectAndItsCrossTab)
{
    FProject->SetName("教学楼");
    // The bar sits on floor index 1, which the report prints as "首层". Its "25" has to come out as
    // a text of its own.
    AnchoredBar(ComponentOn("梁", 1), "C", "25", 2);
    TCaReportManager manager;
    TRecorder preview;
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Shipped("钢筋工程/机械锚固汇总表/03.机械锚固汇总表.xml")));
    const std::vector<std::string> texts = preview.Texts();
    for (const char* text : {"机械锚固汇总表", "工程名称：教学楼", "首层", "25"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(ShippedReports, TheSteelListPrintsEachBarWithItsGradeIcon)
{
    GetReportDataAdapterFactory().RegisterClass(TCaSteelListAdapter::StaticClassInfo());
    // The group lists are shared. They are created here only if nobody has done so yet, and the
    // flag makes the end of the test free just the lists it made.
    const bool madeLists = !kvld::ReportGroupLists();
    if (madeLists)
        CreateReportGroupLists();
    // Icons and unit tables are filled before the template is loaded, since that load already
    // prints. The length of 3000 set below is expected on the page as "3".
    SteelLevelIcons().Fill(Shipped("钢筋工程"));
    TCaStbFile tables;
    ASSERT_EQ(tables.LoadFromFile(std::string(KVLD_RESOURCES) + "/系统数据/SysData.stb"), 0);
    kvld::GetUnitExchanger().LoadFromStbFile(&tables);
    TCaBaseCompSteel& bar = AddBar(ListedComponent("KZ1"), "12");
    bar.SetCode("全部纵筋");
    bar.SetSteelRadical("4");
    bar.SetSteelLength(3000);
    TCaReportManager manager;
    TRecorder preview;
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Shipped("钢筋工程/钢筋明细表/钢筋明细表.xml")));
    const std::vector<std::string> texts = preview.Texts();
    // ListedComponent is given no floor, so the component is expected under "其它楼层". Component and
    // bar code are both printed with a number added: "KZ1[1]" and "全部纵筋1".
    for (const char* text : {"钢筋明细表", "其它楼层", "KZ1[1]", "全部纵筋1", "4", "3"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    const auto& items = preview.FPages.FPages.at(0).FItems;
    // The grade is printed as a picture, not as a text, so the page items are searched for the
    // very bitmap the icon store returns for "C". The store may therefore be cleared only after
    // this check.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const kvld::TReportPrimitive& Item) {
        return Item.FKind == kvld::TReportPrimitive::TKind::Picture && Item.FPicture == SteelLevelIcons().FindBitmap("C");
    }));
    SteelLevelIcons().Clear();
    if (madeLists)
        FreeReportGroupLists();
    GetReportDataAdapterFactory().UnregisterClass(TCaSteelListAdapter::StaticClassInfo());
}

} // namespace
