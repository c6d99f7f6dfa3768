#include "BusiModel/Statistics/unCaQDDEItemList.h"

#include "BusiModel/Statistics/unCaStatItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

template <class Item> Item& AddItem(TCaQDDEItemList& list, const char* code, const char* subCode = "")
{
    auto item = kvld::MakeObject<Item>();
    item->SetOwner(&list);
    item->SetCode(code);
    if constexpr (std::is_same_v<Item, TCaListing>)
        item->SetSubCode(subCode);
    EXPECT_GE(list.Add(item.get()), 0);
    return *item.release();
}

std::vector<std::string> SubCodes(const TCaQDDEItemList& list)
{
    std::vector<std::string> codes;
    for (int i = 0; i < list.GetCount(); ++i)
        if (auto* listing = dynamic_cast<TCaListing*>(list.GetItem(i)))
            codes.push_back(listing->GetCode() + "/" + listing->GetSubCode());
    return codes;
}

TEST(QDDEItemList, BillItemsOfOneCodeAreNumberedInTurn)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    for (int i = 0; i < 3; ++i)
        AddItem<TCaListing>(*list, "010502001");
    list->SortAndRegenerateSubCodes();
    EXPECT_EQ(SubCodes(*list),
              (std::vector<std::string>{"010502001/001", "010502001/002", "010502001/003"}));
}

TEST(QDDEItemList, SortedBySubCodeAndQuotaItemsAreLeftUnnumbered)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& late = AddItem<TCaListing>(*list, "010502001", "003");
    AddItem<TCaQuota>(*list, "A4-1");
    TCaListing& early = AddItem<TCaListing>(*list, "010502001", "001");
    AddItem<TCaListing>(*list, "010501001", "007");
    list->SortAndRegenerateSubCodes(); // quota items used to end this with a class-cast error
    EXPECT_EQ(list->GetItem(1), &early);
    EXPECT_EQ(list->GetItem(2), &late);
    EXPECT_EQ(SubCodes(*list),
              (std::vector<std::string>{"010501001/001", "010502001/001", "010502001/002"}));
    EXPECT_EQ(list->IndexOfCode("a4-1"), 3);
    EXPECT_EQ(list->IndexOfCode("x"), -1);
}

TEST(QDDEItemList, OnlyBillAndQuotaItemsAreTaken)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    auto item = kvld::MakeObject<TCaStatItem>();
    EXPECT_EQ(list->Add(item.get()), -1);
    EXPECT_EQ(list->Add(nullptr), -1);
    list->Insert(5, item.get());
    EXPECT_EQ(list->GetCount(), 0);
}

TEST(QDDEItemList, ABillItemOwnsItsCharacteristicsAndValueSet)
{
    auto list = kvld::MakeObject<TCaQDDEItemList>();
    TCaListing& listing = AddItem<TCaListing>(*list, "010502001");
    TCaCharactorList& characters = listing.GetCharactorList();
    characters.AddCharactor("砼强度等级")->SetContent("C30");
    characters.AddCharactor("砼拌合料要求");
    characters.AddCharactor("截面尺寸")->SetContent("400*400");
    EXPECT_EQ(characters.GetNumberedTextSlashed(), "1.砼强度等级:C30//2.截面尺寸:400*400");
    EXPECT_EQ(characters.GetOwner(), &listing);
    EXPECT_EQ(listing.GetQtySet().GetOwner(), &listing);
}

} // namespace
