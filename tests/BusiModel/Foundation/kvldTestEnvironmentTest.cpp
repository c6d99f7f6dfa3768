// The test programs run every suite with strict undo pages, in every build the
// test command makes: a fixture or a command that writes the model between the
// steps ends its test instead of passing unseen.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

namespace {

using TestEnvironmentDeathTest = kvld::test::PagesTest;

TEST_F(TestEnvironmentDeathTest, AWriteToTheModelBetweenStepsEndsTheTest)
{
    ASSERT_TRUE(Store().StrictPages()) << "the suites must run with strict undo pages";
    // The snapshot backend protects no page: a write between the steps is found
    // by the next undo or redo, which refuses and clears the history (the undo
    // store's own tests show that on both backends).
    if (Store().PageBackend() == kvld::TPageRecorderKind::Snapshots)
        GTEST_SKIP() << "only write faults end the test where the write happens";
    volatile char* block = nullptr;
    {
        const TCaNonUndoableScope setUp;
        block = static_cast<volatile char*>(Store().AllocInSpace(64, 1));
        ASSERT_NE(block, nullptr);
        block[0] = 1;
    }
    EXPECT_DEATH(block[0] = 2, "write to an undo page outside a transaction");
    const TCaNonUndoableScope tearDown;
    Store().FreeInSpace(const_cast<char*>(block), 1);
}

} // namespace
