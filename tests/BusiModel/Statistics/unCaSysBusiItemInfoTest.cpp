/*
 * Checks the shared table of ten item kinds, found by class name or by index, and the child class
 * that some of them name.
 */
#include "BusiModel/Statistics/unCaSysBusiItemInfo.h"

#include <gtest/gtest.h>

TEST(SysBusiItemInfo, HoldsTheFixedKindsFoundByClassNameInAnyCase)
{
    const TCaSysBusiItemInfo& table = TCaSysBusiItemInfo::GetInstance();
    EXPECT_EQ(table.GetCount(), 10);
    const TCaBusiItemInfo* listing = table.FindByClassName("tcalisting");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->GetPrefixCode(), "L");
    EXPECT_EQ(listing->GetChineseName(), "清单");
    EXPECT_EQ(listing->GetChildClsName(), "TCaQuota");
    EXPECT_EQ(table.FindByClassName("TCaQDDEItemList")->GetChildClsName(), "TCaListing");
    EXPECT_EQ(table.FindByClassName("TCaQuota")->GetChildClsName(), "");
    EXPECT_EQ(table.GetItem(9)->GetChineseName(), "钢筋参数");
    // Ten entries occupy indexes 0 to 9, so 10 and -1 fall just outside either end and give null.
    EXPECT_EQ(table.GetItem(10), nullptr);
    EXPECT_EQ(table.GetItem(-1), nullptr);
    EXPECT_EQ(table.FindByClassName("TCaNone"), nullptr);
}
