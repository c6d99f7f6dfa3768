// What an edit of its properties writes to a project component and its
// sub-components (outside the undo pages) is kept beside the step: undo, redo
// and a cancelled step give each component its own parameters back, also when
// the same step put a sub-component before it; on both page backends.
#include "BusiModel/Components/kvldComponentStateUndo.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/kvldComponentInsertUndo.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class ComponentStateUndo : public kvld::test::UndoBackendTest {
protected:
    static constexpr std::string_view kCode = "备注";
    static std::string Note(TCaBaseComponent& Component)
    {
        TCaCompParam* param = Component.GetParamList()->FindParamByCode(kCode);
        return param ? param->GetParamExpr() : "(none)";
    }
    static void SetNote(TCaBaseComponent& Component, std::string_view Expr)
    {
        Component.GetParamList()->FindParamByCode(kCode)->SetParamExpr(Expr);
    }
    // The component's note, then each sub-component's name and note.
    static std::string State(TCaComponent& Component)
    {
        std::string text = Note(Component);
        for (int i = 0; i < Component.GetChildCount(); ++i)
            text += " " + Component.GetChild(i)->GetName() + "=" + Note(*Component.GetChild(i));
        return text;
    }
};

TEST_P(ComponentStateUndo, EachComponentGetsItsOwnEditsBackAndForth)
{
    std::unique_ptr<TCaComponent> wall;
    TCaComponent* segment = nullptr;
    {
        const TCaNonUndoableScope setUp;
        wall = kvld::test::NewComponent("Q1");
        kvld::test::AddParam(*wall, kCode, "旧");
        segment = kvld::test::AddChildComponent(*wall, "段1");
        kvld::test::AddParam(*segment, kCode, "旧段");
    }
    const std::string before = State(*wall);
    ASSERT_EQ(before, "旧 段1=旧段");
    {
        const kvld::TTransactionScope step("编辑构件");
        kvld::KeepStateForUndo(*wall);
        SetNote(*wall, "新");
        SetNote(*segment, "新段");
    }
    const std::string edited = State(*wall);
    {
        // A sub-component put before the edited one in the same step: each
        // record restores its own component, wherever it stands.
        const kvld::TTransactionScope step("编辑构件");
        kvld::KeepStateForUndo(*wall);
        TCaComponent* added = nullptr;
        {
            const kvld::TUndoSuspendScope outsidePages;
            added = kvld::test::NewComponent("段0").release();
            kvld::test::AddParam(*added, kCode, "零");
        }
        added->SetOwner(wall.get());
        wall->InsertChild(0, added);
        kvld::KeepInsertedForUndo(*added);
        SetNote(*segment, "再改");
    }
    const std::string inserted = State(*wall);
    ASSERT_EQ(inserted, "新 段0=零 段1=再改");
    WalkThroughStates({before, edited, inserted}, [&] { return State(*wall); });

    try {
        const kvld::TTransactionScope step("编辑构件");
        kvld::KeepStateForUndo(*wall);
        SetNote(*wall, "取消");
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(State(*wall), inserted) << "a cancelled step gives the edit back";

    {
        const TCaNonUndoableScope freeing;
        wall.reset();
    }
    FM.ClearHistory();
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(ComponentStateUndo);

} // namespace
