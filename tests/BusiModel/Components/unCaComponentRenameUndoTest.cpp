// A project component lives outside the undo pages: what a step renames of it
// (the component and the children its rename passes to) is kept beside the
// step, so undo, redo and a cancelled step give the names back, on both page
// backends; a component freed while the history still names it is passed by.
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class ComponentRenameUndo : public kvld::test::UndoBackendTest {};

TEST_P(ComponentRenameUndo, AStepsRenameComesBackWithUndoAndRedo)
{
    auto component = kvld::test::NewComponent("KZ1");
    TCaComponent* child = kvld::test::AddChildComponent(*component, "KZ1");
    ASSERT_FALSE(component->InPages());
    const auto names = [&] { return component->GetName() + "/" + child->GetName(); };
    {
        const kvld::TTransactionScope step("改名");
        component->SetName("KZ2");
    }
    {
        const kvld::TTransactionScope step("改名");
        component->SetName("KZ3");
    }
    ASSERT_EQ(names(), "KZ3/KZ3");
    WalkThroughStates({"KZ1/KZ1", "KZ2/KZ2", "KZ3/KZ3"}, names);

    try {
        const kvld::TTransactionScope step("改名");
        component->SetName("KZ4");
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(names(), "KZ3/KZ3") << "rolled back";

    auto gone = kvld::test::NewComponent("LL1");
    Commit([&] { gone->SetName("LL2"); });
    gone.reset();
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(names(), "KZ2/KZ2");
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(ComponentRenameUndo);

} // namespace
