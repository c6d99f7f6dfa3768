// The property frame's change logs: one entry per code, the position log's
// first record kept and its top-component entries ahead of segment entries.
#include "BusiModel/Components/unCaParamChangedList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Joins the codes in list order, so that one comparison checks both the entries and their order.
std::string Codes(const TCaDefaultBaseItemList& List)
{
    std::string text;
    for (int i = 0; i < List.GetCount(); ++i)
        text += dynamic_cast<TCaBaseItem*>(List.GetItem(i))->GetCode() + ";";
    return text;
}

TEST(ParamChangedList, ACodeIsRecordedOnceWithItsLastValue)
{
    kvld::TUndoSuspendScope suspended;
    auto log = kvld::MakeObject<TCaParamChangedList>();
    TCaParamChangedItem* width = log->SetValue("宽", "200");
    log->SetValue("高", "600");
    // A known code returns the same entry with its value replaced; no second entry is added.
    EXPECT_EQ(log->SetValue("宽", "240"), width);
    EXPECT_EQ(Codes(*log), "宽;高;");
    EXPECT_EQ(log->FindByCode("宽")->GetValue(), "240");
    EXPECT_EQ(width->GetOwner(), log.get());
    EXPECT_EQ(log->FindByCode("长"), nullptr);
}

TEST(PrjParamChangedList, TheFirstRecordStaysAndTopEntriesComeFirst)
{
    kvld::TUndoSuspendScope suspended;
    auto log = kvld::MakeObject<TCaPrjParamChangedList>();
    log->SetValue("a", "1", "0\\1", 3, false);
    log->SetValue("b", "2", "0\\2", 4, false);
    log->SetValue("c", "3", "0\\3", 5, false);
    // For a known code only the value is replaced. The path, the polygon and the top flag keep
    // what the first call recorded, so "a" does not move to the top entries either.
    log->SetValue("a", "9", "0\\9", 9, true);
    TCaPrjParamChangedItem* a = log->FindByCode("a");
    EXPECT_EQ(a->GetValue(), "9");
    EXPECT_EQ(a->GetItemIDPath(), "0\\1");
    EXPECT_EQ(a->GetPolygonID(), 3);
    EXPECT_FALSE(a->GetIsTop());

    // A top entry goes directly before the first segment entry, here "a". That keeps top and top2
    // in the order they were added.
    log->SetValue("top", "1", "0", 0, true);
    log->SetValue("top2", "1", "0", 0, true);
    EXPECT_EQ(Codes(*log), "top;top2;a;b;c;");
    auto plain = kvld::MakeObject<TCaParamChangedItem>();
    // An entry of the plain type is refused with -1, so it stays with its unique_ptr.
    EXPECT_EQ(log->Add(plain.get()), -1) << "position entries only";

    auto tops = kvld::MakeObject<TCaPrjParamChangedList>();
    // With no segment entry to stand before, each top entry goes to index 0, and the order is the
    // reverse of adding.
    tops->SetValue("x", "1", "0", 0, true);
    tops->SetValue("y", "1", "0", 0, true);
    EXPECT_EQ(Codes(*tops), "y;x;") << "without a segment entry a top entry goes to the front";
}

} // namespace
