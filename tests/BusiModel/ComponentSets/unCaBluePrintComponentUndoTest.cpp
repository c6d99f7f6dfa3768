// Sheet components made, edited and deleted in undoable edits, each making its
// parameter, section and rule lists on first use: the lists live off the pages
// and neither dangle nor leak through undo and redo.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "support/PagedClassScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BluePrintComponentListsUndo : public kvld::test::PagedClassScriptTest {};

TEST_P(BluePrintComponentListsUndo, RandomEditsUndoAndRedoThroughEveryState)
{
    RunScript<TCaBluePrintComponent>(
        43, [] { return kvld::NewObject<TCaBluePrintComponent>(); },
        [](TCaBluePrintComponent& Component, int Step) {
            Component.SetName("KL" + std::to_string(Step) + std::string(30, 'n'));
            switch (Step % 3) {
            case 0:
                ASSERT_NE(Component.GetCaCompQDRule(), nullptr);
                break;
            case 1:
                ASSERT_NE(Component.GetCaCompDERule(), nullptr);
                break;
            default:
                ASSERT_NE(Component.GetParamList(), nullptr);
                ASSERT_NE(Component.GetSectionShapeList(), nullptr);
            }
        },
        [](TCaBluePrintComponent& Component) { return Component.GetName(); });
    // Every component of the last state reaches whole lists of its own.
    TCaNonUndoableScope scope;
    for (int i = 0; i < FHolder->GetCount(); ++i) {
        auto& component = dynamic_cast<TCaBluePrintComponent&>(*FHolder->GetItem(i));
        EXPECT_EQ(component.GetCaCompQDRule()->GetOwner(), &component);
        EXPECT_EQ(component.GetCaCompDERule()->GetOwner(), &component);
        EXPECT_EQ(component.GetParamList()->GetOwner(), &component);
        EXPECT_EQ(component.GetSectionShapeList()->GetOwner(), &component);
    }
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(BluePrintComponentListsUndo);

} // namespace
