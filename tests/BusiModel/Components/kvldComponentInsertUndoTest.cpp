// Project components that a step puts into the project's component list or
// under another component (both outside the undo pages) leave with the
// step's undo, come back with its redo under the IDs they had, go with a
// rolled-back step, and are freed once the step is undone for good; deleted
// ones come back with undo and are freed once their step leaves the history;
// on both page backends.
#include "BusiModel/Components/kvldComponentInsertUndo.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class ComponentInsertUndo : public kvld::test::UndoBackendTest, public kvld::test::TDrawnProject {
protected:
    void TearDown() override
    {
        {
            const TCaNonUndoableScope freeing;
            Project.reset();
        }
        UndoBackendTest::TearDown();
    }
    TCaComponentList& List() { return *Project->GetComponentList(); }
    // Made outside the pages, as the list's own components are.
    static TCaComponent* Made(std::string_view Name)
    {
        const kvld::TUndoSuspendScope outsidePages;
        TCaComponent* made = kvld::MakeObject<TCaComponent>().release();
        made->SetName(Name);
        return made;
    }
    TCaComponent* Insert(std::string_view Name, int Index)
    {
        TCaComponent* made = Made(Name);
        made->SetOwner(&List());
        List().Insert(Index, made);
        kvld::KeepInsertedForUndo(*made);
        return made;
    }
    TCaComponent* AddChild(TCaComponent& Parent, std::string_view Name)
    {
        TCaComponent* made = Made(Name);
        made->SetOwner(&Parent);
        Parent.AddChild(made);
        kvld::KeepInsertedForUndo(*made);
        return made;
    }
    // The list's names with their IDs, children in brackets.
    std::string State()
    {
        std::string text;
        for (int i = 0; i < List().GetCount(); ++i) {
            auto* component = dynamic_cast<TCaComponent*>(List().GetItem(i));
            text += (text.empty() ? "" : " ") + component->GetName() + "#" + std::to_string(component->GetIDValue());
            for (int c = 0; c < component->GetChildCount(); ++c)
                text += "[" + component->GetChild(c)->GetName() + "]";
        }
        return text;
    }
};

TEST_P(ComponentInsertUndo, InsertionsLeaveWithUndoAndComeBackWithRedo)
{
    TCaComponent* first = nullptr;
    {
        const TCaNonUndoableScope setUp;
        first = Made("甲");
        first->SetOwner(&List());
        List().Add(first);
    }
    const std::string before = State();
    TCaComponent* second = nullptr;
    Commit([&] { second = Insert("乙", 0); });
    const std::string inserted = State();
    ASSERT_EQ(inserted.find("乙"), 0u) << inserted;
    Commit([&] { AddChild(*second, "子"); });
    const std::string withChild = State();
    ASSERT_NE(withChild.find("乙#" + std::to_string(second->GetIDValue()) + "[子]"), std::string::npos) << withChild;
    WalkThroughStates({before, inserted, withChild}, [this] { return State(); });
    EXPECT_EQ(second->GetOwner(), static_cast<TObject*>(&List())) << "its owner again";

    // A rolled-back step takes its component out and frees it.
    try {
        const kvld::TTransactionScope step("新增构件");
        Insert("丙", 1);
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(State(), withChild);
    EXPECT_EQ(FM.HeapChildCount(), 2u) << "the two steps' components, no more";

    // Undone, then another step: the set-aside components are freed.
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(State(), before);
    Commit([&] { first->SetName("甲2"); });
    EXPECT_EQ(FM.HeapChildCount(), 0u);
    EXPECT_FALSE(FM.CanRedo(1));
}

// A component, or the component it went under, freed outside the history
// leaves nothing for undo and redo to touch.
TEST_P(ComponentInsertUndo, AComponentOrItsOwnerFreedOutsideTheHistoryIsPassedBy)
{
    TCaComponent* parent = nullptr;
    Commit([&] { parent = Insert("父", 0); });
    Commit([&] { AddChild(*parent, "子"); });
    const std::string both = State();
    ASSERT_EQ(FM.Undo(1), 0);
    {
        // "删除" writes no step.
        const kvld::TUndoSuspendScope unrecorded;
        List().Remove(parent);
    }
    EXPECT_EQ(State(), "");
    EXPECT_EQ(FM.Redo(1), 0) << "the child's owner is gone: nothing to put back";
    EXPECT_EQ(State(), "");
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(State(), "");
    EXPECT_NE(both, "");
}

// "删除": a deleted component and a deleted child come back with undo at
// their places under their IDs, leave again with redo, and are freed once
// their steps leave the history.
TEST_P(ComponentInsertUndo, DeletionsComeBackWithUndoAndAreFreedWithTheirSteps)
{
    TCaComponent* parent = nullptr;
    {
        const TCaNonUndoableScope setUp;
        for (const char* name : {"甲", "乙", "丙"}) {
            TCaComponent* made = Made(name);
            made->SetOwner(&List());
            List().Add(made);
        }
        parent = dynamic_cast<TCaComponent*>(List().GetItem(1));
        for (const char* name : {"子1", "子2"}) {
            TCaComponent* child = Made(name);
            child->SetOwner(parent);
            parent->AddChild(child);
        }
    }
    const std::string before = State();
    Commit([&] { EXPECT_TRUE(kvld::RemoveForUndo(*dynamic_cast<TCaComponent*>(parent->GetChild(0)))); });
    const std::string childGone = State();
    ASSERT_EQ(childGone.find("[子1]"), std::string::npos) << childGone;
    Commit([&] {
        EXPECT_TRUE(kvld::RemoveForUndo(*dynamic_cast<TCaComponent*>(List().GetItem(0))));
        EXPECT_TRUE(kvld::RemoveForUndo(*dynamic_cast<TCaComponent*>(List().GetItem(1))));
    });
    const std::string twoGone = State();
    ASSERT_EQ(twoGone, "乙#" + std::to_string(parent->GetIDValue()) + "[子2]");
    EXPECT_EQ(FM.HeapChildCount(), 3u) << "the history holds the deleted components";
    WalkThroughStates({before, childGone, twoGone}, [this] { return State(); });

    // A rolled-back delete puts the component back at once.
    try {
        const kvld::TTransactionScope step("删除构件");
        kvld::RemoveForUndo(*parent);
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(State(), twoGone);

    // Outside a step nothing is done: the caller deletes as before.
    EXPECT_FALSE(kvld::RemoveForUndo(*parent));
    EXPECT_EQ(State(), twoGone);

    // The history let go of: what the steps hold out is freed.
    FM.ClearHistory();
    EXPECT_EQ(FM.HeapChildCount(), 0u);
    EXPECT_EQ(State(), twoGone);
}

// A deleted component whose sub-component alone has a bill quantity: the
// sub-component leaves the summaries with it and is filed again when undo
// gives it back, and leaves again with redo.
TEST_P(ComponentInsertUndo, ADeletedComponentsFiledSubComponentIsFiledAgainWithUndo)
{
    TCaComponent* parent = nullptr;
    TCaComponent* child = nullptr;
    {
        const TCaNonUndoableScope setUp;
        parent = Made("甲");
        parent->SetOwner(&List());
        List().Add(parent);
        child = Made("子");
        child->SetOwner(parent);
        parent->AddChild(child);
        TCaCompParamList* params = child->GetParamList();
        TCaCompParam* qty = params->Items(params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber,
                                                           kvld::kGroupBillQty, true, "0.5*0.5*3"));
        qty->SetUnits("m3");
        qty->SetIsChecked(true);
        qty->SetIsDisplay(true);
        params->CalculateParamList();
        child->UpdateQty();
    }
    const auto filed = [&] { return child->GetCompSummaryObj() != nullptr; };
    ASSERT_TRUE(filed());
    ASSERT_EQ(parent->GetCompSummaryObj(), nullptr) << "the component itself has no quantity";
    Commit([&] { EXPECT_TRUE(kvld::RemoveForUndo(*parent)); });
    EXPECT_FALSE(filed()) << "deleted";
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_TRUE(filed()) << "撤消";
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_FALSE(filed()) << "恢复";
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_TRUE(filed()) << "撤消 again";
}

// A wall deleted in a step takes its related components into the history
// with it: undo gives back the wall, them and its list of them, redo takes
// them out again.
TEST_P(ComponentInsertUndo, ADeletedWallTakesItsRelatedComponentsAlongAndGivesThemBack)
{
    const auto item = [this](int Index) { return dynamic_cast<TCaComponent*>(List().GetItem(Index)); };
    std::vector<std::string> related;
    {
        const TCaNonUndoableScope setUp;
        for (const char* name : {"墙", "过梁", "构造柱"}) {
            TCaComponent* made = Made(name);
            made->SetOwner(&List());
            List().Add(made);
        }
        item(0)->SetCompCategory("墙");
        related = {item(1)->GetIDPath(), item(2)->GetIDPath()};
        item(0)->SetRelatedCompList(related);
    }
    TCaComponent* wall = item(0);
    const std::string before = State();
    Commit([&] { EXPECT_TRUE(kvld::RemoveForUndo(*wall)); });
    EXPECT_EQ(State(), "") << "the related components left with the wall";
    EXPECT_EQ(FM.HeapChildCount(), 3u) << "the history holds all three";
    WalkThroughStates({before, ""}, [this] { return State(); });
    FM.Undo(1);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(wall->GetRelatedCompList(), related) << "the wall's list of them is back";
}

// The component a deleted child stood under, freed while the history holds
// the child, leaves nothing for undo to touch; the child goes with its step.
TEST_P(ComponentInsertUndo, ADeletedChildWhoseOwnerIsFreedGoesWithItsStep)
{
    TCaComponent* parent = nullptr;
    {
        const TCaNonUndoableScope setUp;
        parent = Made("父");
        parent->SetOwner(&List());
        List().Add(parent);
        TCaComponent* child = Made("子");
        child->SetOwner(parent);
        parent->AddChild(child);
    }
    Commit([&] { EXPECT_TRUE(kvld::RemoveForUndo(*dynamic_cast<TCaComponent*>(parent->GetChild(0)))); });
    {
        const kvld::TUndoSuspendScope unrecorded;
        List().Remove(parent);
    }
    EXPECT_EQ(FM.Undo(1), 0) << "the child's owner is gone: nothing to put back";
    EXPECT_EQ(State(), "");
    Commit([&] { Insert("丁", 0); });
    EXPECT_EQ(FM.HeapChildCount(), 1u) << "the child, out of its freed owner, is freed; the new one is held";
}

// A recalculation sets a floor instance's count of polygon sub-components
// (a girder's span sub-components): those a higher count adds leave with the
// step's undo, those a lower count drops come back with it, the same objects
// under the same IDs, and the history frees them with their steps.
TEST_P(ComponentInsertUndo, PolygonSubComponentsTheCountAddsOrDropsFollowTheirSteps)
{
    TCaComponent* floor = nullptr;
    {
        const TCaNonUndoableScope setUp;
        floor = Made("KL1");
        floor->SetOwner(&List());
        List().Add(floor);
    }
    const auto subs = [&] {
        std::string text;
        for (int c = 0; c < floor->GetChildCount(); ++c) {
            auto* sub = dynamic_cast<TCaComponent*>(floor->GetChild(c));
            text += std::to_string(reinterpret_cast<std::uintptr_t>(sub)) + "#" + std::to_string(sub->GetIDValue()) +
                    (sub->GetIsMultiPolygonSub() ? " " : "? ");
        }
        return text;
    };
    const std::string none = subs();
    Commit([&] { floor->SetMultiPolygonSubCount(3); });
    const std::string three = subs();
    Commit([&] { floor->SetMultiPolygonSubCount(2); });
    const std::string two = subs();
    Commit([&] { floor->SetMultiPolygonSubCount(1); });
    ASSERT_EQ(subs(), none);
    ASSERT_EQ(three.find(two), 0u) << "the lower count keeps the first ones: " << three << " / " << two;
    ASSERT_NE(two, three);
    EXPECT_EQ(FM.HeapChildCount(), 3u) << "the history holds every sub-component";
    WalkThroughStates({none, three, two, none}, subs);

    // Undone to the first count, then another step: the history lets go.
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(subs(), three);
    Commit([&] { floor->SetName("KL2"); });
    EXPECT_EQ(FM.HeapChildCount(), 3u) << "the three under the floor instance, still the first step's";
    FM.ClearHistory();
    EXPECT_EQ(FM.HeapChildCount(), 0u);
    EXPECT_EQ(subs(), three);
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(ComponentInsertUndo);

} // namespace
