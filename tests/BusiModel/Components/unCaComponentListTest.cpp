#include "BusiModel/Components/unCaComponentList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(ComponentList, OwnsAndWritesItsExpansionStatesAfterTheStorageData)
{
    auto list = kvld::MakeObject<TCaComponentList>();
    list->GetTypeExpandList().FindOrAddByCompID("12")->SetLevelExpanded("构件小类", false);
    const std::string xml = kvld::test::Written(*list);
    const std::size_t states = xml.find("<CPTEList ><CPExpand CPID=\"12\" FLE=\"T\" CSpecE=\"T\" CCateE=\"T\" "
                                        "CSubCE=\"F\"></CPExpand></CPTEList></COMPLIST>");
    ASSERT_NE(states, std::string::npos) << xml;
    EXPECT_LT(xml.find("<SData"), states);

    // Reading empties the states first: the entry read replaces the one held.
    list->GetTypeExpandList().FindOrAddByCompID("99");
    kvld::test::TElementHolder holder(*list, "COMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(list->GetTypeExpandList().GetCount(), 1);
    EXPECT_EQ(list->GetTypeExpandList().GetEntry(0)->GetCPID(), "12");
    EXPECT_FALSE(list->GetTypeExpandList().GetEntry(0)->GetLevelExpanded("构件小类"));
    list->Clear();
    EXPECT_EQ(list->GetTypeExpandList().GetCount(), 0);
}
