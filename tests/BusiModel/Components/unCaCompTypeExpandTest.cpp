#include "BusiModel/Components/unCaCompTypeExpand.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(CompTypeExpand, FindOrAddByCompIDAddsOneEntryPerComponent)
{
    auto list = kvld::MakeObject<TCaCompTypeExpandList>();
    TCaCompTypeExpand* entry = list->FindOrAddByCompID("12");
    EXPECT_EQ(entry->GetOwner(), list.get());
    EXPECT_EQ(list->FindOrAddByCompID("12"), entry);
    EXPECT_NE(list->FindOrAddByCompID("012"), entry); // the ID text exactly
    EXPECT_EQ(list->GetCount(), 2);
}

TEST(CompTypeExpand, EachLevelNameSetsOnlyItsOwnFlag)
{
    const char* levels[] = {"楼层", "专业", "构件大类", "构件小类", "构件"};
    for (const char* level : levels) {
        auto entry = kvld::MakeObject<TCaCompTypeExpand>();
        EXPECT_TRUE(entry->GetLevelExpanded(level));
        entry->SetLevelExpanded(level, false);
        for (const char* other : levels)
            EXPECT_EQ(entry->GetLevelExpanded(other), std::string(other) != level) << level << " / " << other;
    }
    auto entry = kvld::MakeObject<TCaCompTypeExpand>();
    entry->SetLevelExpanded("工程", false);
    EXPECT_FALSE(entry->GetLevelExpanded("工程"));
    for (const char* level : levels)
        EXPECT_TRUE(entry->GetLevelExpanded(level));
}

TEST(CompTypeExpand, EntriesRoundTripWithoutTheComponentFlag)
{
    auto list = kvld::MakeObject<TCaCompTypeExpandList>();
    TCaCompTypeExpand* entry = list->FindOrAddByCompID("7<&>\"");
    entry->SetLevelExpanded("专业", false);
    entry->SetLevelExpanded("构件小类", false);
    entry->SetLevelExpanded("构件", false);
    list->FindOrAddByCompID("8");
    const std::string xml = "<CPTEList ><CPExpand CPID=\"7&lt;&amp;&gt;&quot;\" FLE=\"T\" CSpecE=\"F\" CCateE=\"T\" "
                            "CSubCE=\"F\"></CPExpand><CPExpand CPID=\"8\" FLE=\"T\" CSpecE=\"T\" CCateE=\"T\" "
                            "CSubCE=\"T\"></CPExpand></CPTEList>";
    EXPECT_EQ(kvld::test::Written(*list), xml);

    auto read = kvld::MakeObject<TCaCompTypeExpandList>();
    kvld::test::TElementHolder holder(*read, "CPTEList");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetEntry(0)->GetCPID(), "7<&>\"");
    EXPECT_TRUE(read->GetEntry(0)->GetLevelExpanded("构件"));
    EXPECT_EQ(kvld::test::Written(*read), xml);
}

TEST(CompTypeExpand, ReadingTakesTrueSpellingsIgnoresStrangersAndFailsOnAMissingFlag)
{
    auto list = kvld::MakeObject<TCaCompTypeExpandList>();
    kvld::test::TElementHolder holder(*list, "CPTEList");
    ASSERT_TRUE(holder.Read("<CPTEList><X/><CPExpand CPID=\"1\" FLE=\"true\" CSpecE=\"t\" CCateE=\"yes\" "
                            "CSubCE=\"\"/></CPTEList>"));
    ASSERT_EQ(list->GetCount(), 1);
    TCaCompTypeExpand* entry = list->GetEntry(0);
    EXPECT_TRUE(entry->GetLevelExpanded("楼层"));
    EXPECT_TRUE(entry->GetLevelExpanded("专业"));
    EXPECT_FALSE(entry->GetLevelExpanded("构件大类"));
    EXPECT_FALSE(entry->GetLevelExpanded("构件小类"));

    std::string error;
    EXPECT_FALSE(holder.Read("<CPTEList><CPExpand CPID=\"2\" FLE=\"T\" CSpecE=\"T\" CCateE=\"T\"/></CPTEList>",
                             &error));
    EXPECT_NE(error.find("read AcompTypeExpand Attribute error"), std::string::npos) << error;
}
