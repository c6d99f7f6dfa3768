#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"

#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(FartherSummaryRuleList, TheRuleFileLoadsWithItsRulesPassedOver)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("二次汇总规则08.xml", R"(<FarSummaryRuleList><RULE CODE="默认" NAME="" LX="F">)"
                                                          R"(<DECIDE CONDNAME="">1|x</DECIDE></RULE></FarSummaryRuleList>)");
    TCaFartherSummaryRuleList rules;
    EXPECT_EQ(rules.LoadFromFile(file), 0);
    EXPECT_EQ(rules.LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_TRUE(notifier.Messages.empty());
    kvld::SetNotifier(previous);
}
