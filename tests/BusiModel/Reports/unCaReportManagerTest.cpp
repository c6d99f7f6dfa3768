/*
 * Checks the report manager, which loads a template, binds the adapter whose data set the band
 * MasterData1 names, and hands the finished pages to a preview. A variable's name is a category,
 * an underscore and a word: the category is the caption of an adapter, and the dictionary ties the
 * word to a field and a data type. Adapters live on in the factory and keep their rows from one
 * load to the next, so ResetAdapters has to come before a load that should see a changed project.
 * For the same reason a manager must take its report back from them when it is freed.
 */
#include "BusiModel/Reports/unCaReportManager.h"

#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unVariable.h"
#include "Library/Grid/unThunderDataViewIntf.h"

#include "ReportManagerScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ReportManager = kvld::test::TReportManagerScene;

// Records what the manager shows.
struct TPreviewRecorder : kvld::IReportPreview {
    // Keeps the texts of the latest report only, while FShown goes on counting, so a test can tell
    // a second showing from leftover texts.
    void ShowReport(const kvld::TPreparedReport& Pages) override
    {
        ++FShown;
        FTexts.clear();
        for (const kvld::TReportPage& page : Pages.FPages)
            for (const kvld::TReportPrimitive& item : page.FItems)
                FTexts.push_back(item.FText);
    }
    int FShown = 0;
    std::vector<std::string> FTexts;
};

// The manager looks for the band by the name MasterData1 and for the adapter by its DataSet, so
// both must match exactly. Each record prints one text made of two variables, such as 1:KZ1.
constexpr const char* kQuantityRows = R"(<Report><Page>
  <MasterData Name="MasterData1" DataSet="dstEstimatingRow" Height="6">
    <Text Width="20" Height="6">[工程量_序号]:[工程量_名称]</Text>
  </MasterData></Page></Report>)";

TEST_F(ReportManager, TheVariableListHoldsEachCategoryLedByASpaceThenItsVariables)
{
    TCaReportManager manager;
    manager.FillVariables();
    std::vector<std::string> names;
    // Only names are listed here, with empty values; a value is asked for later through
    // ReportGetValue. The leading space keeps the category 工程量 apart from its variables.
    for (const auto& entry : manager.GetReport().Variables()) {
        names.push_back(entry.FName);
        EXPECT_TRUE(entry.FValue.empty());
    }
    // 无此报表 is listed although no adapter has that caption: the list follows the dictionary, not
    // the factory.
    EXPECT_EQ(names, (std::vector<std::string>{" 工程量", "工程量_序号", "工程量_名称", "工程量_数量", "工程量_其它",
                                               " 机械锚固汇总表", "机械锚固汇总表_工程名称", " 无此报表",
                                               "无此报表_名称"}));
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(ReportManager, MissingValuesPrintByTheirDataType)
{
    TCaReportManager manager;
    // Holds the manager by reference, so the same calls can be repeated after the project is set.
    const auto value = [&manager](const char* Name) {
        kvld::TVariant result;
        manager.ReportGetValue(Name, result);
        return result;
    };
    EXPECT_TRUE(value("工程量_数量").IsEmpty()) << "no project: nothing";
    manager.SetProject(FProject.get());
    // With a project but no rows the data type decides: a number prints as 0, a text as an empty
    // string, and 工程量_其它 stays without a value.
    EXPECT_EQ(value("工程量_数量").Type(), kvld::TVarType::Integer);
    EXPECT_EQ(value("工程量_数量").AsInteger(), 0);
    EXPECT_EQ(value("工程量_名称").Type(), kvld::TVarType::String) << "no rows: the empty text";
    EXPECT_EQ(value("工程量_名称").AsString(), "");
    EXPECT_TRUE(value("工程量_其它").IsEmpty());
    EXPECT_TRUE(value("工程量_未知").IsEmpty()) << "not in the dictionary";
    EXPECT_TRUE(value("无此报表_名称").IsEmpty()) << "a category that names no adapter";
    EXPECT_EQ(GetReportDataAdapterFactory().GetCurrent(), nullptr);
}

TEST_F(ReportManager, ATemplateBindsItsMasterDataSetAndShowsItsRows)
{
    ListedComponent("KZ1");
    ListedComponent("KL2");
    TCaReportManager manager;
    TPreviewRecorder preview;
    manager.SetPreview(&preview);
    // The project and the preview are set first because loading a template binds and shows it at
    // once.
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Template("a/b/工程量.xml", kQuantityRows)));
    EXPECT_EQ(FEstimating->GetProject(), FProject.get());
    EXPECT_EQ(preview.FShown, 1);
    EXPECT_EQ(preview.FTexts, (std::vector<std::string>{"1:KZ1", "2:KL2"})) << "ItemIndex of the first record is 1";
    EXPECT_FALSE(manager.GetReport().Variables().empty());

    // The view is already bound with two rows, so the next load still prints two. Only after
    // ResetAdapters has emptied it does loading build all three.
    ListedComponent("KL3");
    ASSERT_TRUE(manager.LoadTemplate(Template("a/b/工程量.xml", kQuantityRows)));
    EXPECT_EQ(preview.FTexts.size(), 2u) << "rows held are not rebuilt";
    manager.ResetAdapters();
    EXPECT_EQ(FEstimating->GetView()->GetRowCount(), 0);
    ASSERT_TRUE(manager.LoadTemplate(Template("a/b/工程量.xml", kQuantityRows)));
    EXPECT_EQ(preview.FTexts.size(), 3u);
}

TEST_F(ReportManager, WithoutMasterData1NoAdapterIsBoundAndVariablesAreStillAnswered)
{
    TCaReportManager manager;
    TPreviewRecorder preview;
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    FProject->SetName("教学楼");
    // Bound by hand, since this template has no MasterData1 through which the manager would do it;
    // the project name printed below comes from this adapter.
    FAdapter->Bind(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Template("a/b/标题.xml", R"(<Report><Page><ReportTitle Height="6">
        <Text Width="40" Height="6">[机械锚固汇总表_工程名称]|[工程量_数量]|[工程量_名称]</Text>
        </ReportTitle></Page></Report>)")));
    EXPECT_EQ(FEstimating->GetProject(), nullptr) << "not bound";
    // The three parts are the name from the bound adapter, 0 for a number without rows, and
    // nothing for a text without rows.
    EXPECT_EQ(preview.FTexts, (std::vector<std::string>{"教学楼|0|"}));

    // A data set that no adapter has: the band is not bound and prints nothing.
    ASSERT_TRUE(manager.LoadTemplate(Template("a/b/未知.xml", R"(<Report><Page>
        <MasterData Name="MasterData1" DataSet="dstNone" Height="6"><Text Width="9" Height="6">行</Text></MasterData>
        </Page></Report>)")));
    // The title printed before is gone, so the report was shown again, this time without any
    // texts.
    EXPECT_TRUE(preview.FTexts.empty());
    EXPECT_EQ(GetReportDataAdapterFactory().GetCurrent(), nullptr);
}

TEST_F(ReportManager, TheAnchorageTemplateFillsItsCrossTabOrHidesItWhenEmpty)
{
    // The master band has no height: it only names the data set to bind, and the printing is done
    // by the cross-tab in the summary band.
    const char* cross = R"(<Report><Page>
        <MasterData Name="MasterData1" DataSet="dstAnchoringList" Height="0"/>
        <ReportSummary Height="6"><Cross Name="Cross1" ColumnWidth="10" RowHeight="5"/></ReportSummary>
        </Page></Report>)";
    TCaReportManager manager;
    TPreviewRecorder preview;
    manager.SetPreview(&preview);
    manager.SetProject(FProject.get());
    ASSERT_TRUE(manager.LoadTemplate(Template("钢筋/机械锚固/机械锚固汇总表.xml", cross)));
    EXPECT_EQ(FAdapter->GetReport(), &manager.GetReport());
    // The adapter is given the very object the report finds under the name Cross1, not a copy.
    EXPECT_EQ(FAdapter->GetCrossTab(), manager.GetReport().FindObject("Cross1"));
    EXPECT_FALSE(FAdapter->GetCrossTab()->GetVisible()) << "an empty view hides the cross-tab";
    EXPECT_TRUE(preview.FTexts.empty());

    // Adds the first anchored bar, on the floor printed as 首层. The reset makes the next load build
    // the view again, and the cross-tab now has something to print.
    AnchoredBar(ComponentOn("梁", 1), "C", "25", 1);
    manager.ResetAdapters();
    ASSERT_TRUE(manager.LoadTemplate(Template("钢筋/机械锚固/机械锚固汇总表.xml", cross)));
    ASSERT_FALSE(preview.FTexts.empty());
    EXPECT_NE(std::find(preview.FTexts.begin(), preview.FTexts.end(), "首层"), preview.FTexts.end());

    // Here Cross1 is the summary band itself, so the name is found but the object is no cross-tab,
    // and loading throws instead of answering false.
    const char* wrong = R"(<Report><Page>
        <MasterData Name="MasterData1" DataSet="dstAnchoringList" Height="0"/>
        <ReportSummary Name="Cross1" Height="6"/></Page></Report>)";
    EXPECT_THROW(manager.LoadTemplate(Template("钢筋/机械锚固/坏.xml", wrong)), kvld::Exception)
        << "Cross1 of another kind";
}

TEST_F(ReportManager, AFreedManagerLeavesNoAdapterWithItsReport)
{
    {
        // The inner block frees the manager while the adapter lives on; its report and cross-tab
        // pointers would otherwise lead to freed objects.
        TCaReportManager manager;
        manager.SetProject(FProject.get());
        ASSERT_TRUE(manager.LoadTemplate(Template("钢筋/a/b.xml", R"(<Report><Page>
            <MasterData Name="MasterData1" DataSet="dstAnchoringList" Height="0"/>
            <ReportSummary Height="6"><Cross Name="Cross1"/></ReportSummary></Page></Report>)")));
        // Makes sure the report really was attached, without which the null checks after the block
        // would prove nothing.
        ASSERT_NE(FAdapter->GetReport(), nullptr);
    }
    EXPECT_EQ(FAdapter->GetReport(), nullptr);
    EXPECT_EQ(FAdapter->GetCrossTab(), nullptr);
}

TEST_F(ReportManager, ABrokenDictionaryIsReportedAndTheManagerGoesOn)
{
    // The length is passed because a zero byte in the literal would otherwise cut the string
    // short.
    for (const std::string& bytes : {std::string("\x02\x02\x00\x00", 4), std::string("\x01\x02\x01\x14", 4)}) {
        // Emptied on each turn, so the one message counted below belongs to this turn's manager.
        FNotifier.FMessages.clear();
        // Written before the manager is made, since the error is already there when its
        // constructor returns.
        FTemp.Write("program/报表/打印模板库/Print.dict", bytes);
        TCaReportManager manager;
        ASSERT_EQ(FNotifier.FMessages.size(), 1u);
        EXPECT_EQ(FNotifier.FMessages[0].FText, kvld::kBadDictionaryText);
        EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Error);
        manager.SetProject(FProject.get());
        kvld::TVariant value;
        // A project is set, yet the value stays empty where a good dictionary would give an empty
        // text: without entries the name is unknown.
        manager.ReportGetValue("工程量_名称", value);
        EXPECT_TRUE(value.IsEmpty());
    }
}

} // namespace
