#pragma once
// A fixture that runs a test once per page backend of the undo store (write
// faults and snapshots), with the history cleared before and after, recording on
// and an undo limit of 10; Commit runs an edit as one transaction.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvld::test {

class UndoBackendTest : public ::testing::TestWithParam<TPageRecorderKind> {
protected:
    TCaUndoRedoManager& FM = TCaUndoRedoManager::GetInstance();

    void SetUp() override
    {
        ASSERT_TRUE(FM.SetPageBackend(GetParam()));
        FM.ClearAll();
        FM.SetSuspended(false);
        FM.SetUndoLimit(10);
    }
    void TearDown() override
    {
        FM.ClearAll();
        FM.SetSuspended(true);
    }
    template <class F> void Commit(F edit)
    {
        ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
        edit();
        ASSERT_EQ(FM.CommitTransaction(1), 0);
    }
    // Undoes step by step back to States[0], then redoes to the last state,
    // comparing what Write answers with each state passed.
    template <class W> void WalkThroughStates(const std::vector<std::string>& States, W Write)
    {
        const int steps = static_cast<int>(States.size()) - 1;
        for (int step = steps; step > 0; --step) {
            ASSERT_EQ(FM.Undo(1), 0);
            ASSERT_EQ(Write(), States[static_cast<std::size_t>(step - 1)]) << "undo to state " << step - 1;
        }
        for (int step = 1; step <= steps; ++step) {
            ASSERT_EQ(FM.Redo(1), 0);
            ASSERT_EQ(Write(), States[static_cast<std::size_t>(step)]) << "redo to state " << step;
        }
    }

public:
    // Names the instantiations after the backend.
    static std::string BackendName(const ::testing::TestParamInfo<TPageRecorderKind>& info)
    {
        return info.param == TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
    }
};

} // namespace kvld::test

// Instantiates a suite derived from UndoBackendTest for both backends.
#define KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                       \
                             ::testing::Values(::kvld::TPageRecorderKind::WriteFaults,                              \
                                               ::kvld::TPageRecorderKind::Snapshots),                               \
                             &::kvld::test::UndoBackendTest::BackendName)
