/*
 * Checks the report adapters together, as the program registers them: their captions and data
 * sets, the records they deliver and the level lists made with them. SetUp points the program data
 * at a temporary folder and records messages before it registers the classes, and TearDown goes
 * back in the opposite order. A test fetches an adapter by its class, binds it to the project and
 * reads fields by name; the answer belongs to the record its data set stands on, so moving the
 * data set changes what is read.
 */
#include "BusiModel/Reports/unCaReportDataAdapters.h"

#include "BusiModel/Project/unCaCompBusiType.h"

#include "BusiModel/Reports/unCaPrintTreeView.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include "ReportViewScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class ReportDataAdapters : public kvld::test::TReportViewScene {
protected:
    void SetUp() override
    {
        FDataScope.emplace(FTemp.Path());
        FOldNotifier = kvld::SetNotifier(&FNotifier);
        RegisterReportDataAdapterClasses();
        Floors({"1层", "2层"});
        FProject->GetCompTypeList().GetHiberarchyList().SetCommaText("楼层");
    }
    void TearDown() override
    {
        // The adapters go first, while the notifier and the data folder they were registered under
        // are still in place.
        UnregisterReportDataAdapterClasses();
        kvld::SetNotifier(FOldNotifier);
        FDataScope.reset();
    }

    // Finds the adapter by the class information of T. The reference holds only until the classes
    // are unregistered.
    template <class T> T& Adapter()
    {
        auto* adapter = dynamic_cast<T*>(GetReportDataAdapterFactory().FindAdapter(T::StaticClassInfo()));
        EXPECT_NE(adapter, nullptr);
        return *adapter;
    }
    // Gives the value as text for the record the adapter's data set stands on at the moment of the
    // call.
    static std::string Field(TCaBaseReportDataAdapter& Adapter, const char* Name)
    {
        kvld::TVariant value;
        Adapter.GetFieldValue(Name, value);
        return value.AsString();
    }

    kvld::test::TTempFolder FTemp;
    std::optional<kvld::test::TProgramDataScope> FDataScope;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOldNotifier = nullptr;
};

TEST_F(ReportDataAdapters, TheQuantityReportWalksThePrintTreeNumberingItsRecordsFromOne)
{
    // KZ1 is made first but stands on the higher floor. The tree sorts by floor, so KZ2 is record
    // 2 and KZ1 record 4, the floor rows being counted too.
    Component("KZ1", "2层");
    Component("KZ2", "1层");
    auto& adapter = Adapter<TCaEstimatingAdapter>();
    EXPECT_EQ(adapter.GetCaption(), "工程量");
    EXPECT_EQ(adapter.GetDataSet().GetName(), "dstEstimatingRow");
    EXPECT_EQ(GetReportDataAdapterFactory().SelectByCaption("工程量"), &adapter);

    adapter.Bind(FProject.get());
    kvld::TReportUserDataSet& rows = adapter.GetDataSet();
    std::vector<std::string> printed;
    for (rows.First(); !rows.Eof(); rows.Next())
        printed.push_back(Field(adapter, "ItemIndex") + " " + Field(adapter, "Code") + " " + Field(adapter, "Name"));
    EXPECT_EQ(printed, (std::vector<std::string>{"1 楼层 1层", "2 构件 KZ2", "3 楼层 2层", "4 构件 KZ1"}));
    rows.First();
    kvld::TVariant index;
    adapter.GetFieldValue("itemindex", index);
    EXPECT_EQ(index.AsInteger(), 1) << "the field name in any case";
    // Moves on to KZ2, which was given no 工程量 parameter and so has no unit.
    rows.Next();
    EXPECT_EQ(Field(adapter, "Units"), "");
    // The empty loop runs off the end, so that ItemIndex is asked for with no current record and
    // must not answer 5.
    for (; !rows.Eof(); rows.Next()) {
    }
    adapter.GetFieldValue("ItemIndex", index);
    EXPECT_TRUE(index.IsEmpty()) << "nothing past the last record";

    adapter.Reset();
    EXPECT_EQ(adapter.GetView()->GetRowCount(), 0);
}

TEST_F(ReportDataAdapters, ThePartsAndSummaryReportsReadTheirViewsRows)
{
    // Only KL1 is filed in a summary. Q1 and its opening 洞1 are drawn but not summed, so they
    // appear in the parts report and in neither summary report.
    TCaListing& beam = Bill("010503002", "矩形梁");
    Quota(beam, "A4-21", "现浇矩形梁", "m3");
    TCaCompSummary& beams = Summary("KL1", {&beam});
    beams.AddSumCond("清单实体", "m3");
    Sums(Component("KL1", "2层", "A轴"), beams, 2, 1);
    Component("洞1", "2层", "", &Component("Q1", "2层"));

    auto& parts = Adapter<TCaPartsAdapter>();
    parts.Bind(FProject.get());
    // Read directly after Bind without calling First, so binding itself has to leave the data set
    // on the first record.
    EXPECT_EQ(Field(parts, "ItemIndex") + Field(parts, "Name"), "1KL1");
    // Two steps lead from KL1 over Q1 to 洞1, which makes it record 3.
    parts.GetDataSet().Next();
    parts.GetDataSet().Next();
    EXPECT_EQ(Field(parts, "ItemIndex") + Field(parts, "Name"), "3洞1");

    auto& floors = Adapter<TCaFloorAdapter>();
    floors.Bind(FProject.get());
    // The summary reports give their number under Sno, not under ItemIndex as the parts report
    // does.
    EXPECT_EQ(Field(floors, "Sno") + " " + Field(floors, "Code") + " " + Field(floors, "Name"), "1 楼层 2层");
    // One component on one floor gives exactly one row for each of the five levels, from 2层 down
    // to A轴.
    EXPECT_EQ(floors.GetView()->GetRowCount(), 5) << "floor, bill, quota, name and location";

    auto& plain = Adapter<TCaSummaryAdapter>();
    plain.Bind(FProject.get());
    EXPECT_EQ(Field(plain, "Name"), "KL1");
    // Without levels there is just the row of the one summary.
    EXPECT_EQ(plain.GetView()->GetRowCount(), 1);
}

TEST_F(ReportDataAdapters, AdaptersAreOfferedInOrderWithTheirDataSetsAndSummaryLevels)
{
    const std::vector<std::pair<std::string, std::string>> expected{
        {"工程量", "dstEstimatingRow"},       {"构件工程量", "dstPartsRow"},
        {"清单定额项目汇总表", "dstListingQuotaSummary"}, {"清单项目汇总表", "dstListingSummary"},
        {"定额项目汇总表", "dstQuotaSummary"}, {"楼层汇总表", "dstFloorSummary"},
        {"位置汇总表", "dstLocationSummary"}, {"门窗汇总表", "dstWinDoorSummary"},
        {"汇总表", "dstSummaryPlain"},
        {"钢筋明细表", "dstSteelList"}, {"钢筋形状统计明细表", "dstSteelShapeStatList"},
        {"钢筋统计汇总表", "dstSteelSummary"}, {"钢筋接头汇总表", "dstSumofJoint"},
        {"预埋件", "dstEmbeddedparts"}, {"植筋", "dstPlantingBar"}};
    // The caption is what the factory searches by, so each one has to lead to the adapter with the
    // data set beside it.
    for (const auto& [caption, dataSet] : expected) {
        TCaBaseReportDataAdapter* adapter = GetReportDataAdapterFactory().SelectByCaption(caption);
        ASSERT_NE(adapter, nullptr) << caption;
        EXPECT_EQ(adapter->GetDataSet().GetName(), dataSet);
    }
    // Registering the adapters creates these lists. The check stops the test here because the
    // pointer is followed below.
    ASSERT_NE(kvld::ReportGroupLists(), nullptr);
    auto& floors = Adapter<TCaFloorAdapter>();
    floors.Bind(FProject.get());
    kvld::TReportGroupLists& lists = *kvld::ReportGroupLists();
    EXPECT_EQ(lists.FLevels[3], (std::vector<std::string>{"楼层", "清单", "定额", "构件名称", "位置"}));
    EXPECT_EQ(lists.FLevels[7], (std::vector<std::string>{"级别", "直径", "图号", "单长"}));
    // The group names on offer hold the five levels of FLevels[3] and one more, 构件小类, so the two
    // lists are not interchangeable.
    EXPECT_EQ(lists.FExpands[3]->GetDefaultGroupNames().GetCommaText(), "楼层,清单,定额,构件名称,位置,构件小类");
    EXPECT_EQ(floors.GetTreeView()->GetProject(), FProject.get());
    // Both floors and lists refer to things that go with this call, so neither may be used after
    // it.
    UnregisterReportDataAdapterClasses();
    EXPECT_EQ(kvld::ReportGroupLists(), nullptr);
    EXPECT_EQ(GetReportDataAdapterFactory().SelectByCaption("工程量"), nullptr);
    // Registers again so that TearDown finds the classes as SetUp left them.
    RegisterReportDataAdapterClasses();
}

} // namespace
