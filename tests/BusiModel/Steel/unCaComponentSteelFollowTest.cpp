// The component's steel follows the component: changes passed on to it,
// lookups reaching into it and its owner.
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TFollowingRoot : public kvld::test::TProjectRootStub {
    KVLD_CLASS(TFollowingRoot, kvld::test::TProjectRootStub)

public:
    // Off at first, so a test has to ask for following explicitly.
    bool Follow = false;
    bool GetFollowSteelChanges() const override { return Follow; }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TFollowingRoot, kvld::test::TProjectRootStub, nullptr, {})

namespace {

class ComponentSteelFollow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to precede the first call of Steel() below, which expects the component's steel item
        // to be a TCaSteel.
        RegisterSteelItemClasses();
        Component->SetOwner(Root.get());
        Component->SetIDValue(12);
        Component->SetCompCategory("柱");
        Component->SetCompSubClass("框架柱");
        // Component 12 and steel 34 give the path 12\34 that the lookup test relies on.
        Steel().SetIDValue(34);
    }
    // The switch is shared by the whole process. Left on, it would make steel follow its component
    // in later tests that expect the opposite.
    void TearDown() override { kvld::ComponentsState().FFollowSteelChanges = false; }

    // A cast to a reference throws for an item of another class, so a wrong setup fails here and
    // not at some later use.
    TCaSteel& Steel() { return dynamic_cast<TCaSteel&>(*Component->GetCaSteel()->GetSteelItem()); }
    // Whether a change of that kind leaves the steel to be calculated again.
    bool ReachesSteel(int Kind, std::uint8_t Direction = cdUpward)
    {
        // Set before each change, so a cleared flag can only come from the change just sent and
        // the calls do not depend on one another.
        Steel().SetIsCalculated(true);
        SendChangeNotify(Component.get(), Direction, Kind);
        return !Steel().GetIsCalculated();
    }

    // Declared before the component and therefore destroyed after it, so the component never
    // outlives its owner.
    std::unique_ptr<TFollowingRoot> Root = kvld::MakeObject<TFollowingRoot>();
    std::unique_ptr<TCaComponent> Component = kvld::MakeObject<TCaComponent>();
};

TEST_F(ComponentSteelFollow, SteelKindsReachTheSteelOnlyWhileFollowed)
{
    // Kind 6 passes as soon as following is on, so here only the missing permission holds it back.
    EXPECT_FALSE(ReachesSteel(6)) << "neither the project nor the switch asks for it";
    Root->Follow = true;
    for (int kind : {0, 1, 2, 4, 5, 6, 9})
        EXPECT_TRUE(ReachesSteel(kind)) << kind;
    // Following is still on, so these kinds are held back by their number alone.
    for (int kind : {3, 7, 12, 20, 49})
        EXPECT_FALSE(ReachesSteel(kind)) << kind;
    EXPECT_TRUE(ReachesSteel(6, cdDownward)) << "from the owners too";

    // With the project's own answer off again, the shared switch has to be enough by itself:
    // either of the two lets the change through.
    Root->Follow = false;
    kvld::ComponentsState().FFollowSteelChanges = true;
    EXPECT_TRUE(ReachesSteel(2)) << "the switch for every project";
}

TEST_F(ComponentSteelFollow, KindNineSkipsTheComponentButReachesTheSteel)
{
    Root->Follow = true;
    // A calculated component is needed here, or its flag could not show which kinds clear it.
    ASSERT_EQ(Component->Calculate(), 0);
    ASSERT_TRUE(Component->GetIsCalculated());
    EXPECT_TRUE(ReachesSteel(9));
    EXPECT_TRUE(Component->GetIsCalculated()) << "kind 9 leaves the component calculated";
    // The counterpart: kind 0 clears the flags of both the steel and the component.
    EXPECT_TRUE(ReachesSteel(0));
    EXPECT_FALSE(Component->GetIsCalculated());
}

TEST_F(ComponentSteelFollow, NothingReachesTheSteelOutsideAProject)
{
    // On, and kind 6 is one that passes inside a project, so the missing owner is the only thing
    // left to stop the change.
    kvld::ComponentsState().FFollowSteelChanges = true;
    auto loose = kvld::MakeObject<TCaComponent>();
    TCaSteel& steel = dynamic_cast<TCaSteel&>(*loose->GetCaSteel()->GetSteelItem());
    steel.SetIsCalculated(true);
    SendChangeNotify(loose.get(), cdUpward, 6);
    EXPECT_TRUE(steel.GetIsCalculated());
}

TEST_F(ComponentSteelFollow, LookupsReachIntoTheSteel)
{
    TCaSteel& steel = Steel();
    EXPECT_EQ(Component->FindChildByID("34"), &steel);
    EXPECT_EQ(Component->FindChildByID("35"), nullptr);
    // A path begins with the component's own ID, unlike FindChildByID, which takes the ID of a
    // child alone.
    EXPECT_EQ(Component->FindByIDPath("12"), Component.get());
    EXPECT_EQ(Component->FindByIDPath("12\\34"), &steel);
    TCaBaseCompSteelData* data = steel.GetCompSteelData();
    ASSERT_NE(data, nullptr);
    data->SetIDValue(56);
    // Each part goes one level down: 12 is the component, 34 its steel and 56 the steel's data.
    EXPECT_EQ(Component->FindByIDPath("12\\34\\56"), data);
    EXPECT_EQ(Component->FindByIDPath("12\\35"), nullptr);
    // The first part is not this component's ID, so the search fails although 34 exists below it.
    EXPECT_EQ(Component->FindByIDPath("13\\34"), nullptr);

    // A sub-component with the steel's ID comes first.
    auto sub = kvld::MakeObject<TCaComponent>();
    // Kept before release() empties the unique_ptr and the component takes the child over.
    TCaComponent* child = sub.get();
    Component->AddChild(sub.release());
    child->SetIDValue(34);
    EXPECT_EQ(Component->FindChildByID("34"), child);
}

TEST_F(ComponentSteelFollow, ANewOwnerKeepsTheSteelWithTheComponent)
{
    auto other = kvld::MakeObject<TFollowingRoot>();
    Component->SetOwner(other.get());
    EXPECT_EQ(Steel().GetOwner(), Component.get());
    EXPECT_EQ(Steel().GetCompSteelData()->GetOwner(), &Steel());
    // The steel still belongs to the component and reaches the new root through it, so a change of
    // owner needs no update in the steel itself.
    EXPECT_EQ(Steel().GetRoot(), other.get());
    // The other root is local and goes at the end of this test, while the component lives on in
    // the fixture, so it must be handed back first.
    Component->SetOwner(Root.get());
}

// A user bar of a new component of the project's list (its sub-component
// when Owner is given), filed in the project's steel summary.
TCaBaseCompSteel* FiledBar(TCaProject& Project, TCaComponent*& Component, TCaComponent* Owner = nullptr)
{
    TCaComponentList& components = *Project.GetPrjComponentList();
    // Overwrites the caller's pointer, so a variable passed in several calls ends up with the last
    // component only.
    Component = kvld::NewObject<TCaComponent>();
    if (Owner) {
        // AddChild is enough for a sub-component, whereas the project's list needs the owner set
        // before Add.
        Owner->AddChild(Component);
    } else {
        Component->SetOwner(&components);
        components.Add(Component);
    }
    Component->SetCompCategory("柱");
    Component->SetCompSubClass("框架柱");
    auto& steel = dynamic_cast<TCaSteel&>(*Component->GetCaSteel()->GetSteelItem());
    TCaCompSingleSteelList* bars = steel.GetCompSteelList();
    auto* bar = kvld::NewObject<TCaBaseCompSteel>();
    bar->SetOwner(bars);
    bars->Add(bar);
    bar->SetSteelDiameter("25");
    // Typed in by the user: leaving the summary refreshes the notation bars,
    // which keeps this one.
    bar->SetSteelOwner(soUser);
    // Null when the summary does not take the bar, which the callers check before they count.
    return Project.GetSteelSummaryList()->AddSteel(bar) ? bar : nullptr;
}

int FiledCount(TCaProject& Project)
{
    // Adds up all summaries, so the result does not depend on how the bars are spread over them.
    int count = 0;
    TCaSteelSummaryList& summaries = *Project.GetSteelSummaryList();
    for (int i = 0; i < summaries.GetCount(); ++i)
        count += summaries.GetSummary(i)->GetSteelCount();
    return count;
}

TEST(ComponentSteelRemoval, ATakenOutComponentsBarsLeaveTheSteelSummary)
{
    RegisterSteelItemClasses();
    auto project = kvld::MakeObject<TCaProject>();
    TCaComponent* component = nullptr;
    TCaBaseCompSteel* bar = FiledBar(*project, component);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(FiledCount(*project), 1);

    // Taken out, not freed: its steel's removal hook alone lets the bar go.
    std::unique_ptr<TObject> out(project->GetPrjComponentList()->Extract(component));
    ASSERT_EQ(out.get(), component);
    EXPECT_EQ(FiledCount(*project), 0);
    // The bar can still be read, since the extracted component in out keeps it alive. Its path
    // into the summary has been emptied.
    EXPECT_EQ(bar->GetSummaryIDPath(), "");
}

// A steel list goes with its component: every way a component or its
// sub-components leave the project takes their bars out of the summary
// first, while their owners are whole (a list freed with its owners, as the
// project is freed, calls no hooks).
TEST(ComponentSteelRemoval, EveryWayOfDeletingComponentsTakesTheirBarsOutOfTheSteelSummary)
{
    RegisterSteelItemClasses();
    auto project = kvld::MakeObject<TCaProject>();
    TCaComponentList& components = *project->GetPrjComponentList();
    TCaComponent* line = nullptr;
    TCaComponent* other = nullptr;
    TCaComponent* sub = nullptr;
    ASSERT_NE(FiledBar(*project, line), nullptr);
    // The three sub-components are told apart only by index, since sub holds the latest one after
    // each call.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(FiledBar(*project, sub, line), nullptr);
    ASSERT_NE(FiledBar(*project, other), nullptr);
    ASSERT_NE(FiledBar(*project, sub, other), nullptr);
    ASSERT_NE(FiledBar(*project, sub), nullptr);
    // One bar for each component: line and its three sub-components make 4, other and its one make
    // 2, and the last component brings it to 7.
    ASSERT_EQ(FiledCount(*project), 7);

    line->DeleteChild(0);
    EXPECT_EQ(FiledCount(*project), 6) << "a sub-component deleted";
    // Two of the three sub-components were left, so the count drops from 6 to 4 while the bar of
    // line itself stays.
    line->ClearChildren();
    EXPECT_EQ(FiledCount(*project), 4) << "the sub-components cleared";
    // Takes two bars at once, that of other and that of its sub-component, so the hook must reach
    // down the tree.
    components.Remove(other);
    EXPECT_EQ(FiledCount(*project), 2) << "a component deleted with its sub-component";
    // Only line and the last component remain, with one bar each, which accounts for the final 2.
    components.Clear();
    EXPECT_EQ(FiledCount(*project), 0) << "the list cleared";
}

} // namespace
