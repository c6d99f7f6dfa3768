#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"

#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(ComponentFartherSummaryParamList, TheParameterFileLoadsWithItsEntriesPassedOver)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("二次汇总规则参数08.xml",
                                   R"(<FartherSummaryRuleList><Item><CategoryList/><ParamList>)"
                                   R"(<Param Code="构件小类" OperateType="" IsBranchCond="T" Value="")"
                                   R"( ResultExpr="" OppsiteResultExpr=""/></ParamList></Item></FartherSummaryRuleList>)");
    auto params = kvld::MakeObject<TCaComponentFartherSummaryParamList>();
    EXPECT_EQ(params->LoadFromFile(file), 0);
    EXPECT_EQ(params->GetCount(), 0);
    EXPECT_EQ(params->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_TRUE(notifier.FMessages.empty());
    kvld::SetNotifier(previous);
}
