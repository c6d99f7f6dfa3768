#pragma once
// A fixture over the real undo store: recording switched on, history cleared
// before and after, so that tests can place model objects in the pages (inside a
// transaction or a non-undoable change) and see what a recorded edit keeps.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <gtest/gtest.h>

namespace kvld::test {

class PagesTest : public ::testing::Test {
protected:
    PagesTest()
    {
        Store().ClearAll();
        Store().SetSuspended(false);
    }
    ~PagesTest() override
    {
        while (Store().GetOpenTransactionSerial(1))
            Store().CommitTransaction(1);
        if (Store().NonUndoable())
            Store().EndNonUndoable();
        Store().ClearAll();
        Store().SetSuspended(true);
    }
    static TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }
};

} // namespace kvld::test
