// The templates and the dictionary the build ships, read by the engine with
// the adapters they name.
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unCaReportManager.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaSteelReportDataAdapters.h"
#include "BusiModel/Reports/unVariable.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"

#include "ReportManagerScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ShippedReports : public kvld::test::TReportManagerScene {
protected:
    void SetUp() override
    {
        kvld::test::TReportManagerScene::SetUp();
        FOldRoot = kvld::LibraryRootFolder();
        kvld::SetLibraryRootFolder(fs::path(KVLD_BUILD_REPORT_ROOT).parent_path());
    }
    void TearDown() override
    {
        kvld::SetLibraryRootFolder(FOldRoot);
        kvld::test::TReportManagerScene::TearDown();
    }
    static fs::path Shipped(const char* Relative) { return kvld::ReportTemplateFolder() / Relative; }

    struct TRecorder : kvld::IReportPreview {
        void ShowReport(const kvld::TPreparedReport& Pages) override { FPages = Pages; }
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

    fs::path FOldRoot;
};

TEST_F(ShippedReports, EveryVariableOfTheShippedTemplatesIsInTheDictionary)
{
    ASSERT_EQ(kvld::ReportTemplateFolder(), fs::path(KVLD_BUILD_REPORT_ROOT) / "打印模板库");
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.LoadFromFile(Shipped("Print.dict")));
    ASSERT_NE(dictionary.FindCategory("工程量"), nullptr);
    EXPECT_EQ(dictionary.FindVariable("工程量_序号")->GetFieldName(), "ItemIndex");
    EXPECT_EQ(dictionary.FindVariable("工程量_序号")->GetDataType(), 1);

    for (const char* file : {"工程量报表/工程量/工程量.xml", "钢筋工程/机械锚固汇总表/机械锚固汇总表.xml",
                             "钢筋工程/钢筋统计汇总表/钢筋统计汇总表.xml", "钢筋工程/钢筋接头汇总表/钢筋接头汇总表.xml",
                             "钢筋工程/预埋件/预埋件.xml", "钢筋工程/植筋/植筋.xml", "钢筋工程/钢筋明细表/钢筋明细表.xml",
                             "钢筋工程/钢筋形状统计明细表/钢筋形状统计明细表.xml", "汇总报表/清单定额项目汇总表/清单定额项目汇总表.xml",
                             "汇总报表/清单项目汇总表/清单项目汇总表.xml", "汇总报表/定额项目汇总表/定额项目汇总表.xml",
                             "汇总报表/楼层汇总表/楼层汇总表.xml", "汇总报表/位置汇总表/位置汇总表.xml",
                             "汇总报表/门窗汇总表/门窗汇总表.xml"}) {
        kvld::TReport report;
        std::vector<std::string> asked;
        report.OnGetValue = [&asked](std::string_view Name, kvld::TVariant&) { asked.emplace_back(Name); };
        ASSERT_TRUE(report.LoadFromFile(Shipped(file))) << file;
        ASSERT_NE(dynamic_cast<kvld::TReportMasterData*>(report.FindObject("MasterData1")), nullptr) << file;
        report.PrepareReport();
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
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Shipped("工程量报表/工程量/工程量.xml")));
    EXPECT_TRUE(FNotifier.FMessages.empty());
    const std::vector<std::string> texts = preview.Texts();
    EXPECT_EQ(texts.front(), "工程量表");
    for (const char* text : {"1", "KZ1", "2", "KL1", "第1页 共1页"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(ShippedReports, TheAnchorageReportShowsTheProjectAndItsCrossTab)
{
    FProject->SetName("教学楼");
    AnchoredBar(ComponentOn("梁", 1), "C", "25", 2);
    TCaReportManager manager;
    TRecorder preview;
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Shipped("钢筋工程/机械锚固汇总表/机械锚固汇总表.xml")));
    const std::vector<std::string> texts = preview.Texts();
    for (const char* text : {"机械锚固汇总表", "工程名称：教学楼", "首层", "25"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST_F(ShippedReports, TheSteelListPrintsEachBarWithItsGradeIcon)
{
    GetReportDataAdapterFactory().RegisterClass(TCaSteelListAdapter::StaticClassInfo());
    const bool madeLists = !kvld::ReportGroupLists();
    if (madeLists)
        CreateReportGroupLists();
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
    for (const char* text : {"钢筋明细表", "其它楼层", "KZ1[1]", "全部纵筋1", "4", "3"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    const auto& items = preview.FPages.FPages.at(0).FItems;
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const kvld::TReportPrimitive& Item) {
        return Item.FKind == kvld::TReportPrimitive::TKind::Picture && Item.FPicture == SteelLevelIcons().FindBitmap("C");
    }));
    SteelLevelIcons().Clear();
    if (madeLists)
        FreeReportGroupLists();
    GetReportDataAdapterFactory().UnregisterClass(TCaSteelListAdapter::StaticClassInfo());
}

} // namespace
