// A project component lives outside the undo pages: the path to its placed
// component and the neighbour lists that a detach clears (its own and its
// neighbours' back links) come back with undo, redo and a cancelled step, on
// both page backends.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

class ComponentLinksUndo : public kvld::test::UndoBackendTest, public kvld::test::TDrawnProject {
protected:
    // The project goes while the store still records, inside a step that is
    // kept nowhere: freeing it writes its pages.
    void TearDown() override
    {
        {
            const TCaNonUndoableScope freeing;
            Project.reset();
        }
        UndoBackendTest::TearDown();
    }
};

TEST_P(ComponentLinksUndo, WhatADetachClearsComesBackWithUndoAndRedo)
{
    TCaComponent* below = nullptr;
    TCaComponent* wall = nullptr;
    {
        const TCaNonUndoableScope setUp;
        below = Draw("梁", "连梁", "1", 0, 0, 6000, 300);
        wall = Draw("墙", "砼墙", "2", 0, 0, 6000, 200);
        Draw("墙", "砼墙", "3", 0, 0, 6000, 200);
        wall->RefreshRelations();
    }
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(wall->GetBluePrintComponentObj());
    ASSERT_NE(placed, nullptr);
    ASSERT_FALSE(wall->InPages());
    const auto state = [&] {
        const std::vector<TCaComponent*> held = placed->GetFloorComponents();
        return std::string(wall->GetBluePrintComponentIDPath().empty() ? "无路径" : "有路径") +
               (std::find(held.begin(), held.end(), wall) != held.end() ? " 图元持有" : " 图元不持有") +
               " 下" + std::to_string(wall->GetBelowCompList().size()) + " 上" +
               std::to_string(wall->GetAboveCompList().size()) + " 梁上" +
               std::to_string(below->GetAboveCompList().size());
    };
    const std::string linked = state();
    ASSERT_EQ(linked, "有路径 图元持有 下2 上1 梁上2");

    Commit([&] { wall->DetachForCopy(true); });
    const std::string detached = state();
    ASSERT_EQ(detached, "无路径 图元不持有 下2 上1 梁上0") << "its own lists wait for the next refresh";
    Commit([&] {
        wall->SetBluePrintComponent(placed);
        wall->RefreshRelations();
    });
    const std::string relinked = state();
    ASSERT_EQ(relinked, "有路径 图元不持有 下2 上1 梁上2") << "the refresh gave the beam its back links again";
    WalkThroughStates({linked, detached, relinked}, state);

    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(state(), linked);
    try {
        const kvld::TTransactionScope step("分离");
        wall->DetachForCopy(true);
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(state(), linked) << "rolled back";
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(ComponentLinksUndo);

} // namespace
