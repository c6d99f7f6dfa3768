// Children that page objects own on the ordinary heap live exactly as long as a
// state of the history holds them, on both page backends.
#include "BusiModel/Foundation/kvldHeapChild.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

namespace {

// A child with an ID, so that freeing it climbs its owners for its ID path.
class THeapLeaf : public TCaBaseItem {
    KVLD_CLASS(THeapLeaf, TCaBaseItem)

public:
    static inline int Live = 0;
    int FValue = 0;
    THeapLeaf() { ++Live; }
    ~THeapLeaf() override { --Live; }
};

class TLeafHolder : public TCaBaseItem {
    KVLD_CLASS(TLeafHolder, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    kvld::THeapChild<THeapLeaf> FLeaf;

    void Give(int Value)
    {
        auto leaf = kvld::MakeObject<THeapLeaf>();
        leaf->FValue = Value;
        leaf->SetIDValue(static_cast<std::uint32_t>(Value));
        leaf->SetOwner(this);
        FLeaf.reset(std::move(leaf));
    }
    int Value() const { return FLeaf ? FLeaf->FValue : 0; }
};

class HeapChild : public kvld::test::UndoBackendTest {
protected:
    TLeafHolder* FHolder = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        THeapLeaf::Live = 0;
        TCaNonUndoableScope scope;
        FHolder = kvld::NewObject<TLeafHolder>();
        ASSERT_TRUE(FHolder->InPages());
        FHolder->Give(1);
    }
    void TearDown() override
    {
        FM.ClearAll();
        {
            TCaNonUndoableScope scope;
            delete FHolder;
        }
        EXPECT_EQ(THeapLeaf::Live, 0);
        EXPECT_EQ(FM.HeapChildCount(), 0u);
        UndoBackendTest::TearDown();
    }
    // The holder's leaf is Value and knows its holder.
    void ExpectLeaf(TLeafHolder* Holder, int Value)
    {
        ASSERT_TRUE(Holder->FLeaf);
        EXPECT_EQ(Holder->Value(), Value);
        EXPECT_EQ(Holder->FLeaf->GetOwner(), Holder);
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(THeapLeaf, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TLeafHolder, TCaBaseItem, nullptr, {})

TEST_P(HeapChild, AChildOfAHolderMadeInAnUndoneEditIsFreedOnceTheEditCannotBeRedone)
{
    TLeafHolder* made = nullptr;
    Commit([&] {
        made = kvld::NewObject<TLeafHolder>();
        made->Give(2);
    });
    ASSERT_TRUE(made->InPages());
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(THeapLeaf::Live, 2); // the redo brings it back
    ASSERT_EQ(FM.Redo(1), 0);
    ExpectLeaf(made, 2);
    ASSERT_EQ(FM.Undo(1), 0);
    Commit([] {}); // discards the redo
    EXPECT_EQ(THeapLeaf::Live, 1);
    ExpectLeaf(FHolder, 1);
}

TEST_P(HeapChild, AReplacedChildStaysWhileItsEditCanBeUndone)
{
    Commit([&] { FHolder->Give(2); });
    EXPECT_EQ(THeapLeaf::Live, 2);
    ASSERT_EQ(FM.Undo(1), 0);
    ExpectLeaf(FHolder, 1);
    ASSERT_EQ(FM.Redo(1), 0);
    ExpectLeaf(FHolder, 2);

    // Trimmed from the history, the edit takes the old child with it.
    FM.SetUndoLimit(1);
    Commit([&] { FHolder->Give(3); });
    EXPECT_EQ(THeapLeaf::Live, 2);
    FM.ClearHistory();
    EXPECT_EQ(THeapLeaf::Live, 1);
    ExpectLeaf(FHolder, 3);
}

TEST_P(HeapChild, AChildGivenAndReplacedInOneEditIsFreedAtOnce)
{
    Commit([&] {
        FHolder->Give(2);
        FHolder->Give(3);
        EXPECT_EQ(THeapLeaf::Live, 2); // 1 for the undo, 3
        FHolder->FLeaf.reset();
        EXPECT_EQ(THeapLeaf::Live, 1);
    });
    ASSERT_EQ(FM.Undo(1), 0);
    ExpectLeaf(FHolder, 1);
}

TEST_P(HeapChild, ARolledBackEditFreesWhatItGaveAndKeepsWhatItTookAway)
{
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    FHolder->Give(2);
    auto* made = kvld::NewObject<TLeafHolder>();
    made->Give(3);
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(THeapLeaf::Live, 1);
    ExpectLeaf(FHolder, 1);
}

TEST_P(HeapChild, AHolderDeletedInAnEditComesBackWithItsChild)
{
    TLeafHolder* holder = FHolder;
    Commit([&] { delete holder; });
    EXPECT_EQ(THeapLeaf::Live, 1);
    ASSERT_EQ(FM.Undo(1), 0);
    ExpectLeaf(holder, 1);
    ASSERT_EQ(FM.Redo(1), 0);
    FHolder = nullptr;
    // Freed after its holder, the child no longer climbs to it.
    FM.ClearHistory();
    EXPECT_EQ(THeapLeaf::Live, 0);
}

TEST_P(HeapChild, OutsideTransactionsAChildIsFreedAtOnce)
{
    {
        TCaNonUndoableScope scope;
        FHolder->Give(2);
    }
    EXPECT_EQ(THeapLeaf::Live, 1);
    Commit([&] { FHolder->Give(3); });
    {
        TCaNonUndoableScope scope; // ends the history
        FHolder->Give(4);
    }
    EXPECT_EQ(THeapLeaf::Live, 1);
    ExpectLeaf(FHolder, 4);
}

TEST(HeapChildOutsidePages, IsAPlainOwningPointer)
{
    THeapLeaf::Live = 0;
    {
        kvld::THeapChild<THeapLeaf> holder;
        holder.reset(kvld::MakeObject<THeapLeaf>());
        holder.reset(kvld::MakeObject<THeapLeaf>());
        EXPECT_EQ(THeapLeaf::Live, 1);
        auto same = std::unique_ptr<THeapLeaf>(holder.get());
        holder.reset(std::move(same)); // already held: kept, not freed
        EXPECT_EQ(THeapLeaf::Live, 1);
    }
    EXPECT_EQ(THeapLeaf::Live, 0);
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(HeapChild);
