// The table commands roll the board's open transaction back from inside the
// execution: once, only the transaction that was open when they began, and so
// that the board's commit afterwards finds nothing to commit.
#include "BusiModel/Commands/CadTables/kvldTransactionRollback.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvld::test::UndoBackendTest;

// An item of the undo pages.
class TPagedItem : public TCaBaseItem {
    KVLD_CLASS(TPagedItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    TPagedItem() = default;
};
KVLD_DEFINE_CLASS_INLINE(TPagedItem, TCaBaseItem, nullptr, {})

class TransactionRollback : public UndoBackendTest {
protected:
    void SetUp() override
    {
        UndoBackendTest::SetUp();
        TCaNonUndoableScope scope;
        FRow = kvld::MakeObject<TPagedItem>();
        FRow->SetName("Q1");
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            FRow.reset();
        }
        UndoBackendTest::TearDown();
    }
    std::unique_ptr<TPagedItem> FRow;
};

TEST_P(TransactionRollback, RollsTheOpenTransactionBackOnceAndLeavesTheNextAlone)
{
    TPagedItem* row = FRow.get();
    ASSERT_TRUE(row->InPages());
    ASSERT_EQ(FM.BeginTransaction("识别墙身表", 1), 0);
    kvld::TTransactionRollback rollback;
    row->SetName("Q2");
    rollback.Rollback();
    EXPECT_TRUE(rollback.RolledBack());
    EXPECT_EQ(row->GetName(), "Q1");
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), 0);
    EXPECT_FALSE(FM.CanUndo(1)) << "nothing is left for the board to commit";

    // A later transaction is not the guard's.
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    row->SetName("Q3");
    rollback.Rollback();
    ASSERT_EQ(FM.CommitTransaction(1), 0);
    EXPECT_EQ(row->GetName(), "Q3");
    EXPECT_TRUE(FM.CanUndo(1));
}

TEST_P(TransactionRollback, WithoutAnOpenTransactionNothingHappens)
{
    TPagedItem* row = FRow.get();
    kvld::TTransactionRollback rollback;
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    row->SetName("Q2");
    rollback.Rollback();
    ASSERT_EQ(FM.CommitTransaction(1), 0);
    EXPECT_EQ(row->GetName(), "Q2");
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(TransactionRollback);

} // namespace
