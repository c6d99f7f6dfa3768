// Components made, edited and deleted in undoable edits, each making its bar
// end-point infos on first use: the infos live off the pages and neither
// dangle nor leak through undo and redo.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaEndSupportSteelPoint.h"
#include "support/PagedClassScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ComponentEndPointsUndo : public kvld::test::PagedClassScriptTest {
protected:
    void SetUp() override
    {
        RegisterEndSupportPointClasses();
        PagedClassScriptTest::SetUp();
    }
};

TEST_P(ComponentEndPointsUndo, RandomEditsUndoAndRedoThroughEveryState)
{
    RunScript<TCaComponent>(
        29, [] { return kvld::NewObject<TCaComponent>(); },
        [](TCaComponent& Component, int Step) {
            Component.SetName("构件" + std::to_string(Step) + std::string(30, 'n'));
            ASSERT_NE(Step % 2 ? Component.GetWallStartPointInfo() : Component.GetGirderEndPointInfo(), nullptr);
        },
        [](TCaComponent& Component) { return Component.GetName(); });
    // Every component of the last state reaches whole infos of its own.
    TCaNonUndoableScope scope;
    for (int i = 0; i < FHolder->GetCount(); ++i) {
        auto& component = dynamic_cast<TCaComponent&>(*FHolder->GetItem(i));
        EXPECT_STREQ(component.GetWallStartPointInfo()->ClassName(), "TCaWallEndSupportPoint");
        EXPECT_STREQ(component.GetGirderEndPointInfo()->ClassName(), "TCaGirderEndSupportPoint");
        EXPECT_EQ(dynamic_cast<TCaBaseItem&>(*component.GetWallEndPointInfo()).GetOwner(), &component);
    }
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(ComponentEndPointsUndo);

} // namespace
