#include "BusiModel/Rules/unCaScaffoldDeductData.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

TEST(ScaffoldDeductDataList, TakesOnlyItsDataAndAppendsOutOfRangeInserts)
{
    auto list = kvld::MakeObject<TCaScaffoldDeductDataList>();
    auto plain = kvld::MakeObject<TCaBaseItem>();
    EXPECT_EQ(list->Add(plain.get()), -1);
    list->Insert(0, plain.get());
    EXPECT_EQ(list->GetCount(), 0);

    auto* first = kvld::NewObject<TCaScaffoldDeductDataItem>();
    first->SetOwner(list.get());
    EXPECT_EQ(list->Add(first), 0);
    auto* second = kvld::NewObject<TCaScaffoldDeductDataItem>();
    second->SetOwner(list.get());
    list->Insert(-1, second);
    EXPECT_EQ(list->GetItem(1), second);
    EXPECT_EQ(list->GetItem(2), nullptr);
}

TEST(ScaffoldDeductDataList, AssignCopiesTheItemsButNotTheirData)
{
    auto component = kvld::MakeObject<TCaBaseItem>();
    auto source = kvld::MakeObject<TCaScaffoldDeductDataList>();
    auto* data = kvld::NewObject<TCaScaffoldDeductDataItem>();
    data->SetOwner(source.get());
    data->SetCode("Q1");
    data->SetName("外墙");
    data->SetCompObj(component.get());
    data->SetReduplicateLength(2400);
    data->SetIsAddBack(true);
    TCaScaffoldDeductLineSeg segment;
    segment.SetStartPoint(0, 0);
    segment.SetEndPoint(2400, 0);
    data->ReduplicateSegList().push_back(segment);
    source->Add(data);

    auto copy = kvld::MakeObject<TCaScaffoldDeductDataList>();
    copy->Assign(source.get());
    copy->Assign(source.get()); // assigning again replaces, not appends
    ASSERT_EQ(copy->GetCount(), 1);
    TCaScaffoldDeductDataItem* copied = copy->GetData(0);
    EXPECT_EQ(copied->GetOwner(), copy.get());
    // A copy is held once: adding it again is refused.
    EXPECT_THROW(copy->Add(copied), kvld::EListError);
    EXPECT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(copied->GetCode(), "Q1");
    EXPECT_EQ(copied->GetName(), "外墙");
    EXPECT_EQ(copied->GetCompObj(), nullptr);
    EXPECT_EQ(copied->GetReduplicateLength(), 0);
    EXPECT_FALSE(copied->GetIsAddBack());
    EXPECT_TRUE(copied->ReduplicateSegList().empty());
}
