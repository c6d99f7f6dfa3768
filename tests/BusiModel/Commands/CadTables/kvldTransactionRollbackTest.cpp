// The table commands roll the board's open transaction back from inside the
// execution: once, only the transaction that was open when they began, and so
// that the board's commit afterwards finds nothing to commit.
#include "BusiModel/Commands/CadTables/kvldTransactionRollback.h"

#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvld::test::UndoBackendTest;

class TransactionRollback : public UndoBackendTest {};

TEST_P(TransactionRollback, RollsTheOpenTransactionBackOnceAndLeavesTheNextAlone)
{
    const std::unique_ptr<TCADSheetSimpleObj> row = kvld::MakeObject<TCADSheetSimpleObj>();
    row->SetName("Q1");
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
    const std::unique_ptr<TCADSheetSimpleObj> row = kvld::MakeObject<TCADSheetSimpleObj>();
    kvld::TTransactionRollback rollback;
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    row->SetName("Q1");
    rollback.Rollback();
    ASSERT_EQ(FM.CommitTransaction(1), 0);
    EXPECT_EQ(row->GetName(), "Q1");
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(TransactionRollback);

} // namespace
