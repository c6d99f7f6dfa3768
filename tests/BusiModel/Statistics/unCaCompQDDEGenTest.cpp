// The bill and quota generation list: per-floor components, each once, and a
// generation that answers false and writes nothing.
#include "BusiModel/Statistics/unCaCompQDDEGen.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaComponent.h"

#include <gtest/gtest.h>

namespace {

TEST(CompQDDEGen, TakesEachPerFloorComponentOnceAndRefusesEverythingElse)
{
    auto gen = kvld::MakeObject<TCaCompQDDEGen>();
    auto q1 = kvld::test::NewComponent("Q1");
    auto q2 = kvld::test::NewComponent("Q2");
    auto q3 = kvld::test::NewComponent("Q3");
    // A second generator is a valid object, so its refusal below comes from its type and not from
    // a null check.
    auto other = kvld::MakeObject<TCaCompQDDEGen>();
    EXPECT_EQ(gen->Add(q1.get()), 0);
    EXPECT_EQ(gen->Add(q1.get()), -1) << "no duplicates";
    EXPECT_EQ(gen->Add(other.get()), -1) << "not a per-floor component";
    EXPECT_EQ(gen->Add(nullptr), -1);
    EXPECT_EQ(gen->GetCount(), 1);

    // Insert answers nothing, so a refusal shows only in the count. With one entry, index 1 equals
    // the count and is turned down, while index 0 is taken.
    gen->Insert(1, q2.get());
    EXPECT_EQ(gen->GetCount(), 1) << "inserting at the end is refused";
    gen->Insert(0, q2.get());
    EXPECT_EQ(gen->GetItem(0), q2.get());
    // The list now holds q2 and q1, so index 2 is one past the end and answers null.
    EXPECT_EQ(gen->GetItem(2), nullptr);
    EXPECT_EQ(gen->Remove(q3.get()), -1);
    EXPECT_EQ(gen->Extract(q2.get()), q2.get());
    // Taking q2 out moved q1 from index 1 to 0.
    EXPECT_EQ(gen->IndexOf(q1.get()), 0);
    gen->Delete(5);
    EXPECT_EQ(gen->GetCount(), 1);
    // The list goes first, so reading q1 afterwards shows that it did not free its entries.
    gen.reset();
    EXPECT_EQ(q1->GetName(), "Q1") << "the components are borrowed";
}

TEST(CompQDDEGen, GenerateAnswersFalseWritesNoMessageAndClearEmptiesTheMessages)
{
    auto gen = kvld::MakeObject<TCaCompQDDEGen>();
    auto q1 = kvld::test::NewComponent("Q1");
    EXPECT_FALSE(gen->GetClearOldList());
    gen->Clear();
    gen->Add(q1.get());
    EXPECT_FALSE(gen->Generate());
    EXPECT_EQ(gen->GetOutPutInfo().GetCount(), 0);
    EXPECT_EQ(gen->GetCount(), 1);
    EXPECT_EQ(q1->GetName(), "Q1");
}

} // namespace
