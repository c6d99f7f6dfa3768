#include "BusiModel/Params/unCaInputCompSteelInfo.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(InputCompSteelInfo, RowsRoundTripAndMissingAttributesStayEmpty)
{
    auto list = kvld::MakeObject<TCaInputCompSteelInfoList>();
    kvld::test::TElementHolder holder(*list, "ICSILIST");
    ASSERT_TRUE(holder.Read(R"(<ICSILIST><icsi ST="分布筋" SE="A8@250" LE="[宽]&amp;" CE="[n]+1" CADEH="7" SB="板"/>)"
                            R"(<ICSI CADEH="x"/></ICSILIST>)"));
    ASSERT_EQ(list->GetCount(), 2);
    const TCaInputCompSteelInfo* row = list->EntryAt(0);
    EXPECT_EQ(row->GetSteelCode(), "分布筋");
    EXPECT_EQ(row->GetLengthFormula(), "[宽]&");
    EXPECT_EQ(row->GetSteelBelong(), "板");
    EXPECT_EQ(list->EntryAt(1)->GetSteelInfo(), "");
    EXPECT_EQ(list->FindByCadHandle(7), row);
    EXPECT_EQ(list->FindByCadHandle(0), nullptr); // "x" is no number
    EXPECT_EQ(kvld::test::Written(*list),
              R"(<ICSILIST><ICSI ST="分布筋" SE="A8@250" LE="[宽]&amp;" CE="[n]+1" CADEH="7" SB="板"/>)"
              R"(<ICSI ST="" SE="" LE="" CE="" CADEH="x" SB=""/></ICSILIST>)");

    // Other children are refused; the copy keeps the derived fields but not
    // the owner's.
    list->EntryAt(0)->SetSteelDiameter("8");
    list->EntryAt(0)->SetCountByFormula(true);
    auto copy = kvld::MakeObject<TCaInputCompSteelInfoList>();
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->EntryAt(0)->GetOwner(), copy.get());
    EXPECT_EQ(copy->EntryAt(0)->GetSteelDiameter(), "8");
    EXPECT_TRUE(copy->EntryAt(0)->GetCountByFormula());
    EXPECT_TRUE(copy->Equals(list.get()));
    EXPECT_TRUE(kvld::MakeObject<TCaInputCompSteelInfoList>()->Equals(kvld::MakeObject<TCaInputCompSteelInfoList>().get()));
}
