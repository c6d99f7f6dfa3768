/*
 * Checks the links a component keeps by ID path, to its blueprint component and its summary, and
 * how they are made, cut and followed, also for sub-components. TLinkRoot resolves the paths and
 * remembers copies, while the recording classes note each call they receive, so the tests can tell
 * a changed path from a notified partner. A component finds its partners only while a root owns
 * it, so tests set the owner first and take it off at the end. Cutting the blueprint link also
 * needs an open undo transaction, which Recorded provides.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaCompSummaryMembersIntf.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "support/BluePrintComponentStub.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A root that resolves the ID paths the test maps and keeps the copies made
// for it.
class TLinkRoot : public TCaBaseItem, public ICaCopyMap {
    KVLD_CLASS(TLinkRoot, TCaBaseItem)

public:
    // Points to objects that the tests own. The transparent std::less<> lets FindByIDPath search
    // with a string_view without building a string.
    std::map<std::string, TObject*, std::less<>> Paths;
    std::map<TObject*, TObject*> Copies;
    TObject* FindByIDPath(std::string_view Path) override
    {
        const auto found = Paths.find(Path);
        return found == Paths.end() ? nullptr : found->second;
    }
    // emplace doesn't overwrite, so the first copy registered for a source stays the valid one.
    void RegisterCopy(TObject* Source, TObject* Copy) override { Copies.emplace(Source, Copy); }
    TObject* FindCopy(TObject* Source) override
    {
        const auto found = Copies.find(Source);
        return found == Copies.end() ? nullptr : found->second;
    }
};
KVLD_DEFINE_CLASS_INLINE(TLinkRoot, TCaBaseItem, nullptr, {})

// A blueprint component that records which per-floor components it takes and forgets.
class TRecordingBluePrint : public TCaBaseItem, public kvld::test::TBluePrintComponentStub {
    KVLD_CLASS(TRecordingBluePrint, TCaBaseItem)

public:
    // Both lists keep order and repeats, so a second call for the same component would be seen.
    std::vector<TCaComponent*> Added;
    std::vector<TCaComponent*> Released;
    void AddFloorComponent(TCaComponent* Component) override { Added.push_back(Component); }
    void ReleaseFloorComponent(TCaComponent* Component) override { Released.push_back(Component); }
};
KVLD_DEFINE_CLASS_INLINE(TRecordingBluePrint, TCaBaseItem, nullptr, {})

class TRecordingSummary : public TCaBaseItem, public ICaCompSummaryMembers {
    KVLD_CLASS(TRecordingSummary, TCaBaseItem)

public:
    // Records removals only; additions are ignored, as no test here looks at them.
    std::vector<TCaBaseComponent*> Dropped;
    void AddRelatedComp(TCaBaseComponent*) override {}
    void RemoveRelatedComp(TCaBaseComponent* Component) override { Dropped.push_back(Component); }
};
KVLD_DEFINE_CLASS_INLINE(TRecordingSummary, TCaBaseItem, nullptr, {})

// A container that takes the components offered to it, or refuses them.
class TContainer : public TCaBaseItem {
    KVLD_CLASS(TContainer, TCaBaseItem)

public:
    bool Accept = true;
    std::vector<std::unique_ptr<TObject>> Taken;
    // Returning null refuses the item and leaves it with the caller. Otherwise Taken becomes its
    // owner, and the non-null return value signals that it was accepted.
    TObject* CreateCopyFor(TObject*, TObject*, TObject* Item) override
    {
        if (!Accept)
            return nullptr;
        Taken.emplace_back(Item);
        return this;
    }
};
KVLD_DEFINE_CLASS_INLINE(TContainer, TCaBaseItem, nullptr, {})

// Runs Body inside a recorded edit.
template <class F>
void Recorded(F&& Body)
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    // Empties the shared manager first, so that the transaction begins without entries from
    // earlier tests.
    manager.ClearAll();
    // Recording is normally off in these tests; it has to be on before the transaction begins.
    manager.SetSuspended(false);
    // A failing ASSERT leaves only this function, not the calling test, which is also why the
    // function must return void.
    ASSERT_EQ(manager.BeginTransaction("edit", 1), 0);
    Body();
    ASSERT_EQ(manager.CommitTransaction(1), 0);
    // Cleared again while the edited objects still exist, so the manager keeps no records of them
    // after the test. Then recording is switched off as before.
    manager.ClearAll();
    manager.SetSuspended(true);
}

} // namespace

TEST(ComponentLinks, SortPriorityOfTheKind)
{
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        int FPriority;
    };
    // The sub-class can refine the category: within 梁 a 框架梁 gets 300 and a 过梁 301. A category
    // without an entry gets 10000, behind all the others listed here.
    for (const TCase& c : {TCase{"梁", "框架梁", 300}, TCase{"梁", "过梁", 301}, TCase{"柱", "框架柱", 100},
                           TCase{"墙", "砼墙", 400}, TCase{"其他", "", 10000}}) {
        auto component = kvld::test::NewComponent("c");
        component->SetCompCategory(c.FCategory);
        component->SetCompSubClass(c.FSubClass);
        EXPECT_EQ(component->GetSortPriority(), c.FPriority) << c.FSubClass;
    }
}

TEST(ComponentLinks, UnlinkingFromTheBluePrintHappensOnlyInARecordedEdit)
{
    TLinkRoot root;
    TRecordingBluePrint blueprint;
    root.Paths["BP"] = &blueprint;
    auto component = kvld::test::NewComponent("KZ1");
    component->SetOwner(&root);
    component->SetBluePrintComponentIDPath("BP");
    TCaComponent* sub = kvld::test::AddChildComponent(*component, "sub");
    // The sub-component has a path of its own, so clearing it and notifying the blueprint
    // component can be checked separately.
    sub->SetBluePrintComponentIDPath("BP");

    component->UnlinkFromBluePrint(true);
    EXPECT_TRUE(blueprint.Released.empty()) << "outside a recorded edit nothing changes";
    EXPECT_EQ(component->GetBluePrintComponentIDPath(), "BP");

    // The same call as above, now inside a transaction. Both paths are emptied, but only the top
    // component is reported as released.
    Recorded([&] { component->UnlinkFromBluePrint(true); });
    EXPECT_EQ(blueprint.Released, (std::vector<TCaComponent*>{component.get()}))
        << "the blueprint component keeps top components only";
    EXPECT_EQ(component->GetBluePrintComponentIDPath(), "");
    EXPECT_EQ(sub->GetBluePrintComponentIDPath(), "");
    EXPECT_EQ(component->GetParentBluePrintCompObj(), nullptr);

    // The path was emptied by the unlinking and has to be set again, since relinking finds the
    // blueprint component through it.
    component->SetBluePrintComponentIDPath("BP");
    // Set to true first, so that the check below shows that relinking makes the quantities
    // invalid.
    component->SetQtyValid(true);
    component->RelinkToBluePrint();
    sub->RelinkToBluePrint();
    EXPECT_EQ(blueprint.Added, (std::vector<TCaComponent*>{component.get()})) << "only a top component registers";
    EXPECT_FALSE(component->GetQtyValid());
    // The root is a local object that doesn't own the component's memory, so the link is removed
    // before either is destroyed.
    component->SetOwner(nullptr);
}

TEST(ComponentLinks, DroppingFromTheSummaryReachesTheSubComponents)
{
    TLinkRoot root;
    TRecordingSummary summary;
    root.Paths["S"] = &summary;
    auto component = kvld::test::NewComponent("KZ1");
    component->SetOwner(&root);
    component->SetCompSummaryIDPath("S");
    TCaComponent* sub = kvld::test::AddChildComponent(*component, "sub");
    sub->SetCompSummaryIDPath("S");
    TCaComponent* stale = kvld::test::AddChildComponent(*component, "stale");
    // The root has no entry for "gone", so this path is filled but leads nowhere.
    stale->SetCompSummaryIDPath("gone");
    EXPECT_EQ(component->GetCompSummaryObj(), &summary);
    EXPECT_EQ(stale->GetCompSummaryObj(), nullptr) << "a path that names nothing";

    // With false only the component itself is removed and its path emptied; the paths of the
    // sub-components stay.
    component->DropFromSummary(false);
    EXPECT_EQ(summary.Dropped, (std::vector<TCaBaseComponent*>{component.get()}));
    EXPECT_EQ(component->FindCompSummaryObj(), nullptr) << "an empty path names nothing";
    EXPECT_EQ(sub->FindCompSummaryObj(), &summary);
    EXPECT_EQ(sub->GetCompSummaryIDPath(), "S");
    // With true the sub-components are included. The component's own path is already empty, so it
    // isn't reported again: one removal before plus one for sub makes 2. The path of stale is
    // emptied although there is no summary to notify.
    component->DropFromSummary(true);
    EXPECT_EQ(summary.Dropped.size(), 2U) << "the component has no entry any more, its sub-component has";
    EXPECT_EQ(sub->GetCompSummaryIDPath(), "");
    EXPECT_EQ(stale->GetCompSummaryIDPath(), "");
    component->SetOwner(nullptr);
}

TEST(ComponentLinks, RelativesAreTheDefinitionThenTheTemplate)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* templ = kvld::NewObject<TCaTemplateComponent>();
    // The template is made without an owner and handed to the definition; nothing in this test
    // frees it.
    definition->AddTemplate(templ);
    auto blueprint = kvld::MakeObject<TCaBluePrintComponent>();
    blueprint->InitFromTemplate(templ);
    blueprint->SetComponentSet(definition.get());
    TLinkRoot root;
    root.Paths["BP"] = blueprint.get();
    auto component = kvld::test::NewComponent("KZ1");
    component->SetOwner(&root);
    component->SetBluePrintComponentIDPath("BP");

    // The walk starts with null or the component itself, and each answer is passed in to get the
    // next: null, then the definition, then the template, then null at the end.
    EXPECT_EQ(component->GetNextRelative(nullptr), definition.get());
    EXPECT_EQ(component->GetNextRelative(component.get()), definition.get());
    EXPECT_EQ(component->GetNextRelative(definition.get()), templ);
    EXPECT_EQ(component->GetNextRelative(templ), nullptr) << "no sub-component";

    // Only the link to the definition is removed. The template set by InitFromTemplate remains, so
    // the walk now starts there.
    blueprint->SetComponentSet(nullptr);
    EXPECT_EQ(component->GetNextRelative(nullptr), templ) << "the template when there is no definition";
    component->SetOwner(nullptr);
}

TEST(ComponentLinks, ACopyIsMadeOnceForATargetAndOnlyWhenTheContainerTakesIt)
{
    TContainer container;
    auto source = kvld::test::NewComponent("KZ1");
    // The copy is offered to the owner of the source, so the container decides whether it comes
    // into being.
    source->SetOwner(&container);
    source->SetCompCode("KZ");
    kvld::test::AddChildComponent(*source, "sub");
    TLinkRoot target;

    // The third argument names an object to leave out. As it is the source itself, nothing is
    // created or registered.
    EXPECT_EQ(source->CreateCopyFor(&target, nullptr, source.get()), nullptr) << "asked to skip";
    auto* copy = dynamic_cast<TCaComponent*>(source->CreateCopyFor(&target, nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(container.Taken.size(), 1U);
    EXPECT_EQ(copy->GetCompCode(), "KZ");
    ASSERT_EQ(copy->GetChildCount(), 1);
    EXPECT_EQ(target.FindCopy(source->GetChild(0)), copy->GetChild(0)) << "sub-components are paired too";
    // The first call registered the copy with the target. This call finds it there and returns it,
    // so the container isn't asked again and no second copy appears.
    EXPECT_EQ(source->CreateCopyFor(&target, nullptr, nullptr), copy) << "the copy already made";

    // A new target has no registered copy, so this call really has to ask the container, which now
    // refuses.
    TLinkRoot another;
    container.Accept = false;
    EXPECT_EQ(source->CreateCopyFor(&another, nullptr, nullptr), nullptr);
    EXPECT_EQ(container.Taken.size(), 1U);
    // The source is still owned by the container on paper only; it was never in Taken, so the link
    // is removed before both go away.
    source->SetOwner(nullptr);
}

TEST(ComponentLinks, ABluePrintComponentRelativeTakesTheComponent)
{
    TLinkRoot root;
    auto blueprint = kvld::MakeObject<TRecordingBluePrint>();
    blueprint->SetOwner(&root);
    auto component = kvld::test::NewComponent("KZ1");
    // The root is a valid object but of the wrong kind, so the call has to leave the path empty.
    component->LinkRelative(&root);
    EXPECT_EQ(component->GetBluePrintComponentIDPath(), "") << "not a blueprint component";
    component->LinkRelative(blueprint.get());
    // The link is made on both sides: the blueprint component is given the component, and the
    // component stores the blueprint component's ID path.
    EXPECT_EQ(blueprint->Added, (std::vector<TCaComponent*>{component.get()}));
    EXPECT_EQ(component->GetBluePrintComponentIDPath(), blueprint->GetIDPath());
    blueprint->SetOwner(nullptr);
}
