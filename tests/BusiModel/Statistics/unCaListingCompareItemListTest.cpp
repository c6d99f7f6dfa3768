/*
 * Checks the pairs of bill items and their matches that a bill item list keeps. AddCompareItem
 * holds one pair for a bill item, with the match of the highest sub-code, and ApplySubCodes passes
 * the item's sub-code on to the match. The pairs follow the bill list when items are removed or
 * cleared.
 */
#include "BusiModel/Statistics/unCaListingCompareItemList.h"

#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaListing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The items share one code and differ in sub-code, the value by which matches compete.
TCaListing& AddListing(TCaQDDEItemList& List, const char* SubCode)
{
    auto item = kvld::MakeObject<TCaListing>();
    item->SetOwner(&List);
    item->SetCode("010502001");
    item->SetSubCode(SubCode);
    List.Add(item.get());
    return *item.release();
}

} // namespace

TEST(ListingCompareItemList, KeepsTheMatchOfTheLargestSubCodeAndForgetsRemovedItems)
{
    auto bills = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& first = AddListing(*bills, "001");
    TCaListing& third = AddListing(*bills, "003");
    TCaListing& second = AddListing(*bills, "002");
    TCaListing& odd = AddListing(*bills, "x");
    TCaListingCompareItemList& pairs = bills->GetListingCompareItemList();

    pairs.AddCompareItem(&first, &third);
    pairs.AddCompareItem(&first, &second); // a smaller sub-code does not replace
    pairs.AddCompareItem(&first, &odd);    // no number counts as 0
    pairs.AddCompareItem(nullptr, &odd);
    pairs.AddCompareItem(&second, nullptr);
    // Five calls leave one pair: 003 beats 002 and x, and a null on either side adds nothing.
    ASSERT_EQ(pairs.GetCount(), 1);
    EXPECT_EQ(pairs.GetPair(0)->GetMatched(), &third);
    // Here x is accepted, because the second item has no earlier match to compete with.
    pairs.AddCompareItem(&second, &odd);
    EXPECT_EQ(pairs.GetCount(), 2);

    // An item that leaves the bill list takes its pairs along.
    bills->Remove(&third);
    ASSERT_EQ(pairs.GetCount(), 1);
    // The third item was the match of the first, so that pair goes and the one of the second
    // remains.
    EXPECT_EQ(pairs.GetPair(0)->GetListing(), &second);
    bills->Clear();
    EXPECT_EQ(pairs.GetCount(), 0);
}

TEST(ListingCompareItemList, OutsideAProjectEveryMatchTakesTheSubCode)
{
    auto bills = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& first = AddListing(*bills, "005");
    TCaListing& match = AddListing(*bills, "001");
    bills->GetListingCompareItemList().AddCompareItem(&first, &match);
    bills->GetListingCompareItemList().ApplySubCodes();
    EXPECT_EQ(match.GetSubCode(), "005");
    // An empty list has nothing to hand on.
    kvld::MakeObject<TCaQDDEItemList>()->GetListingCompareItemList().ApplySubCodes();
}
