/*
 * Checks what report adapters share: loading the variable dictionary, binding to a project,
 * resetting, reading fields, and being picked by the factory. The anchorage adapter and a fake
 * quantity adapter are used side by side because they treat a repeated Bind differently: the first
 * builds its rows anew, the second keeps them until a Reset. The scenes run in a temporary folder
 * tree, so a test decides for itself whether a dictionary exists.
 */
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unVariable.h"
#include "Library/Grid/unThunderDataViewIntf.h"

#include "AnchorReportScene.h"
#include "ReportManagerScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace reportframetest {

// A second adapter of the quantity report's caption.
class TSecondEstimating : public kvld::test::TFakeEstimatingAdapter {
    // Keeps the caption of its base and changes only the data set name. The factory then holds two
    // adapters that the caption cannot tell apart but the data set can.
    KVLD_CLASS(TSecondEstimating, kvld::test::TFakeEstimatingAdapter)

protected:
    std::string GetDataSetName() const override { return "dstSecond"; }
};

} // namespace reportframetest

KVLD_DEFINE_CLASS_INLINE(reportframetest::TSecondEstimating, kvld::test::TFakeEstimatingAdapter,
                         kvld::NewOnHeap<reportframetest::TSecondEstimating>, {})

namespace {

using BaseReportDataAdapter = kvld::test::TAnchorReportScene;

TEST_F(BaseReportDataAdapter, BindingReadsTheDictionaryOnceAndNeedsAProject)
{
    FAdapter->Bind(FProject.get());
    ASSERT_EQ(FNotifier.FMessages.size(), 1u) << "no dictionary shipped";
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Error);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "无法读取变量字典！请检查该文件是否被破坏。");
    EXPECT_EQ(FAdapter->GetProject(), FProject.get()) << "the binding goes on";
    // The failed load is not tried again: the message count stays at 1.
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FNotifier.FMessages.size(), 1u) << "read on the first binding only";

    // A plain item is no project, and Bind throws instead of reporting through the notifier.
    TCaBaseItem other;
    EXPECT_THROW(FAdapter->Bind(&other), kvld::Exception);
}

TEST_F(BaseReportDataAdapter, TheDictionaryIsTheUsersWhenThereElseTheShippedOne)
{
    const auto below = std::filesystem::path("报表") / "打印模板库" / "Print.dict";
    // Asked before a dictionary exists in either place: the program's path is returned all the
    // same.
    EXPECT_EQ(kvld::ReportTemplateFile("Print.dict"), FTemp.Path() / "program" / below);
    ShipDictionary();
    // The length is passed because the content holds zero bytes; made from the bare literal, the
    // string would end after two bytes.
    FTemp.Write(std::filesystem::path("user") / "KVLD2010" / below, std::string("\x01\x02\x00\x00", 4));
    EXPECT_EQ(kvld::ReportTemplateFile("Print.dict"), FTemp.Path() / "user" / "KVLD2010" / below);
    FAdapter->Bind(FProject.get());
    EXPECT_TRUE(FNotifier.FMessages.empty());
    ASSERT_NE(FAdapter->GetDictionary(), nullptr);
    EXPECT_EQ(FAdapter->GetDictionary()->GetFileName(), FTemp.Path() / "user" / "KVLD2010" / below);
}

TEST_F(BaseReportDataAdapter, ResetEmptiesTheViewUntilTheNextBinding)
{
    ShipDictionary();
    // Bound once while there is no bar, so the two rows after the second Bind can only come from a
    // rebuild.
    FAdapter->Bind(FProject.get());
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "25", 1);
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 2) << "the anchorage view is built anew on every binding";
    FAdapter->Reset();
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 0);
    // Reset lets go of the project as well as the rows, so a new Bind is needed before the view
    // shows anything again.
    EXPECT_EQ(FAdapter->GetView()->GetOwnerObject(), nullptr);
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 2);
}

using ReportAdapterFrame = kvld::test::TReportManagerScene;

TEST_F(ReportAdapterFrame, DictFieldOfTakesTheNameWithOrWithoutBrackets)
{
    EXPECT_EQ(FEstimating->DictFieldOf("工程量_名称"), "") << "no dictionary before the first binding";
    FEstimating->Bind(FProject.get());
    // Square brackets, angle brackets and both together are stripped before the lookup. An unknown
    // variable, or a name without its "工程量_" prefix, gives an empty field name and no error.
    for (const char* name : {"工程量_名称", "<工程量_名称>", "[工程量_名称]", "[<工程量_名称>]"})
        EXPECT_EQ(FEstimating->DictFieldOf(name), "Name") << name;
    EXPECT_EQ(FEstimating->DictFieldOf("[工程量_无]"), "");
    EXPECT_EQ(FEstimating->DictFieldOf("名称"), "");
}

TEST_F(ReportAdapterFrame, ASecondBindRebuildsTheRowsOnlyAfterAReset)
{
    ListedComponent("KZ1");
    FEstimating->Bind(FProject.get());
    EXPECT_EQ(FEstimating->FakeView()->FBinds, 1);
    ListedComponent("KZ2");
    FEstimating->Bind(FProject.get());
    // KZ2 was listed after the first Bind and is missing here, since the rows already held are not
    // rebuilt.
    EXPECT_EQ(FEstimating->GetView()->GetRowCount(), 1) << "rows held are kept";
    FEstimating->Reset();
    FEstimating->Bind(FProject.get());
    EXPECT_EQ(FEstimating->GetView()->GetRowCount(), 2);

    kvld::TVariant value;
    FEstimating->GetFieldValue("itemindex", value);
    EXPECT_EQ(value.AsInteger(), 1) << "the first record, named in any case";
    FEstimating->GetFieldValue("Name", value);
    EXPECT_EQ(value.AsString(), "KZ1");
    // There are two records, so the second Next goes past the last one. value still holds "KZ1" at
    // that point; finding it empty shows that GetFieldValue clears it.
    FEstimating->GetDataSet().Next();
    FEstimating->GetDataSet().Next();
    FEstimating->GetFieldValue("Name", value);
    EXPECT_TRUE(value.IsEmpty()) << "past the end";
}

TEST_F(ReportAdapterFrame, TheReportsBeforePrintGoesToTheAdapterGivenItLast)
{
    kvld::TReport report;
    kvld::TReportCrossView cross;
    FAdapter->SetCrossTab(&cross);
    FAdapter->SetReport(&report);
    EXPECT_EQ(FAdapter->GetReport(), &report);
    // Called by hand in place of the engine. The handler belongs to the adapter that was given the
    // report, and that one hides a cross-tab without rows.
    report.OnBeforePrint(&cross);
    EXPECT_FALSE(cross.GetVisible()) << "the anchorage adapter got it: no rows, hidden";

    // Made visible again, so that a second call still reaching the anchorage adapter would show up
    // by hiding it.
    cross.SetVisible(true);
    FEstimating->SetReport(&report);
    report.OnBeforePrint(&cross);
    EXPECT_TRUE(cross.GetVisible()) << "taken away from the first";
    EXPECT_FALSE(FEstimating->UsesPictures());
    EXPECT_FALSE(FEstimating->UsesCrossTab());
}

TEST_F(ReportAdapterFrame, SelectingTheCurrentCaptionKeepsTheCurrentAdapter)
{
    TCaReportDataAdapterFactory& factory = GetReportDataAdapterFactory();
    const kvld::TClassInfo& second = reportframetest::TSecondEstimating::StaticClassInfo();
    ASSERT_GE(factory.RegisterClass(second), 0);
    TCaBaseReportDataAdapter* other = factory.FindAdapter(second);
    EXPECT_EQ(factory.SelectByCaption("工程量"), FEstimating) << "the first of that caption";
    // Makes the second adapter the current one. The same caption that chose the first adapter a
    // line earlier now returns the second.
    EXPECT_EQ(factory.SelectByDataSet(&other->GetDataSet()), other);
    EXPECT_EQ(factory.SelectByCaption("工程量"), other) << "the current one is kept";
    // The factory outlives the test, so the extra class is taken out again.
    factory.UnregisterClass(second);
}

} // namespace
