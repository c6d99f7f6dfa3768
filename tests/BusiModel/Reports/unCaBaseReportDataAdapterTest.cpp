#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include "BusiModel/Reports/unVariable.h"
#include "Library/Grid/unThunderDataViewIntf.h"

#include "AnchorReportScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using BaseReportDataAdapter = kvld::test::TAnchorReportScene;

TEST_F(BaseReportDataAdapter, BindingReadsTheDictionaryOnceAndNeedsAProject)
{
    FAdapter->Bind(FProject.get());
    ASSERT_EQ(FNotifier.FMessages.size(), 1u) << "no dictionary shipped";
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Error);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "无法读取变量字典！请检查该文件是否被破坏。");
    EXPECT_EQ(FAdapter->GetProject(), FProject.get()) << "the binding goes on";
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FNotifier.FMessages.size(), 1u) << "read on the first binding only";

    TCaBaseItem other;
    EXPECT_THROW(FAdapter->Bind(&other), kvld::Exception);
}

TEST_F(BaseReportDataAdapter, TheDictionaryIsTheUsersWhenThereElseTheShippedOne)
{
    const auto below = std::filesystem::path("报表") / "打印模板库" / "Print.dict";
    EXPECT_EQ(kvld::ReportTemplateFile("Print.dict"), FTemp.Path() / "program" / below);
    ShipDictionary();
    FTemp.Write(std::filesystem::path("user") / "KVLD2010" / below, "\x01");
    EXPECT_EQ(kvld::ReportTemplateFile("Print.dict"), FTemp.Path() / "user" / "KVLD2010" / below);
    FAdapter->Bind(FProject.get());
    EXPECT_TRUE(FNotifier.FMessages.empty());
    ASSERT_NE(FAdapter->GetDictionary(), nullptr);
    EXPECT_EQ(FAdapter->GetDictionary()->GetFileName(), FTemp.Path() / "user" / "KVLD2010" / below);
}

TEST_F(BaseReportDataAdapter, ResetEmptiesTheViewUntilTheNextBinding)
{
    ShipDictionary();
    FAdapter->Bind(FProject.get());
    TCaComponent& beam = ComponentOn("梁", 1);
    AnchoredBar(beam, "C", "25", 1);
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 2) << "the anchorage view is built anew on every binding";
    FAdapter->Reset();
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 0);
    EXPECT_EQ(FAdapter->GetView()->GetOwnerObject(), nullptr);
    FAdapter->Bind(FProject.get());
    EXPECT_EQ(FAdapter->GetView()->GetRowCount(), 2);
}

} // namespace
