/*
 * Checks that the scratchpad takes over the records added to it, passes over null and objects of
 * other classes, and is empty after Clear.
 */
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"

#include <gtest/gtest.h>

namespace {

TEST(DeductScratchpad, TakesOverRecordsAndIgnoresOtherObjects)
{
    auto pad = kvld::MakeObject<TCaDeductItemScratchpad>();
    // A raw pointer with no delete in this test: the pad becomes the record's owner once it is
    // added, so record must not be used after Clear.
    auto* record = kvld::NewObject<TCaDeductItemScratchpadItem>();
    record->SetNeighbourIDPath("1\\5\\9");
    record->SetValue1(-1);
    record->SetValue2(2400);
    record->SetSign(1);
    record->SetParamName("清单模板面积");
    record->SetParamGroup("清单工程量");
    pad->AddItem(record);
    AddScratchpadItem(*pad, nullptr);
    auto other = kvld::MakeObject<TCaBaseItem>();
    AddScratchpadItem(*pad, other.get());

    ASSERT_EQ(pad->GetCount(), 1);
    EXPECT_EQ(pad->EntryAt(0), record);
    EXPECT_EQ(record->GetOwner(), pad.get());
    EXPECT_EQ(record->GetNeighbourIDPath(), "1\\5\\9");
    EXPECT_EQ(record->GetValue2(), 2400);
    EXPECT_EQ(record->GetParamGroup(), "清单工程量");
    pad->Clear();
    EXPECT_EQ(pad->GetCount(), 0);
}

} // namespace
