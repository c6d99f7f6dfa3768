/*
 * Checks that a group of component parameters only refers to them: it copies another group's name
 * and entries and frees no parameter when it goes.
 */
#include "BusiModel/Params/unCaCombinParamCollectItem.h"

#include "BusiModel/Params/unCaCompParam.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CombinParamCollectItem, RefersToParametersWithoutOwningThem)
{
    auto first = kvld::MakeObject<TCaCompParam>();
    auto second = kvld::MakeObject<TCaCompParam>();
    TObject plain;
    {
        auto group = kvld::MakeObject<TCaCombinParamCollectItem>();
        group->SetName("截面");
        group->Add(first.get());
        // A plain TObject is passed over without an exception.
        group->Add(&plain);
        group->Add(second.get());
        EXPECT_EQ(group->GetOwner(), nullptr);
        EXPECT_TRUE(group->GetExpanded());

        TCaCombinParamCollectItem copy;
        // Filled beforehand to show that AssignFrom replaces the entries; appending would give a
        // count of 3.
        copy.Add(second.get());
        copy.AssignFrom(group.get());
        EXPECT_EQ(copy.GetName(), "截面");
        ASSERT_EQ(copy.GetCount(), 2) << "only component parameters";
        EXPECT_EQ(copy.GetItem(0), first.get());
        EXPECT_EQ(copy.GetItem(1), second.get());
    }
    // Freeing the groups left the parameters alone (the sanitizers see any free).
    EXPECT_TRUE(first->Is<TCaCompParam>() && second->Is<TCaCompParam>());
}
