// Pasting a sheet component into another project brings its definition, its
// template and the children with templates of their own, in that order, and
// links the copies to them.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BluePrintComponentScene.h"
#include "ComponentSetsTestSupport.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>

using kvld::test::TProjectScene;

namespace {

// A child of Parent made from Template (none when nil).
TCaBluePrintComponent* AddChildFrom(TCaBluePrintComponent& Parent, TCaTemplateComponent* Template,
                                    bool MultiPolygonPart = false)
{
    auto* child = kvld::NewObject<TCaBluePrintComponent>();
    if (Template)
        child->InitFromTemplate(Template);
    child->SetIsMultiPolygonSub(MultiPolygonPart);
    Parent.AddChild(child);
    return child;
}

TCaTemplateComponent* AddTopTemplate(TCaComponentSet& Definition, std::string_view Name)
{
    TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
    Definition.AddTemplate(made);
    return made;
}

} // namespace

// GetNextRelative works as an iterator: the caller passes the relative it got last and receives
// the next one, until null ends the walk. From the component the chain here is definition, own
// template, first, last, null.
TEST(BluePrintComponentCopy, RelativesComeInTheOrderTheCopyNeedsThem)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    // Taken before L2 and L3 are added, so it is the template the component started with, whatever
    // adding does to the current one.
    TCaTemplateComponent* own = scene.FDefinition->GetCurrentTemplate();
    TCaTemplateComponent* second = AddTopTemplate(*scene.FDefinition, "L2");
    TCaTemplateComponent* third = AddTopTemplate(*scene.FDefinition, "L3");
    // The four children cover the cases of the walk. first and last have templates of their own
    // and are visited; part is a multi-polygon part and plain has no template, so both are passed
    // over.
    TCaBluePrintComponent* first = AddChildFrom(component, second);
    TCaBluePrintComponent* part = AddChildFrom(component, second, true);
    TCaBluePrintComponent* plain = AddChildFrom(component, nullptr);
    TCaBluePrintComponent* last = AddChildFrom(component, third);
    // If no section could be drawn this is null, and its row below would contradict the row that
    // expects null after null, so a failed drawing cannot go unnoticed.
    TObject* section = scene.DrawSection() ? component.GetSectionShapeList()->Items(0) : nullptr;

    struct TCase {
        TObject* FAfter;
        TObject* FNext;
    };
    // The component and its section shape are both valid starting points and lead to the
    // definition. An object that is not a step of the chain ends the walk at once: the skipped
    // children, null, and even the top-level template second, which is reached through its child
    // and not by itself.
    const TCase cases[] = {
        {&component, scene.FDefinition}, {section, scene.FDefinition}, {scene.FDefinition, own},
        {own, first},                    {first, last},                 {last, nullptr},
        {part, nullptr},                 {plain, nullptr},              {nullptr, nullptr},
        {second, nullptr},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(component.GetNextRelative(c.FAfter), c.FNext);

    // A child brings only its own top-level template, and only when asked first.
    EXPECT_EQ(first->GetNextRelative(nullptr), second);
    EXPECT_EQ(first->GetNextRelative(second), nullptr);
    // For a child null is the opening question, unlike for the component above, where null yields
    // nothing. Without a template the answer is null straight away.
    EXPECT_EQ(plain->GetNextRelative(nullptr), nullptr);
}

// With no definition to bring, the walk skips that step and does not stop there: asked with the
// component itself, it answers the template the component was made from.
TEST(BluePrintComponentCopy, WithoutDefinitionTheTemplateComesFirst)
{
    TProjectScene scene;
    auto loose = kvld::MakeObject<TCaBluePrintComponent>();
    loose->InitFromTemplate(scene.FDefinition->GetCurrentTemplate());
    EXPECT_EQ(loose->GetNextRelative(loose.get()), scene.FDefinition->GetCurrentTemplate());
}

// LinkRelative takes one copied relative at a time and decides from it what to relink. A
// definition becomes the component's own; a template is matched by the GUID of the template it was
// copied from, against the component and its children.
TEST(BluePrintComponentCopy, TheCopyLinksToTheCopiedDefinitionAndTemplates)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaTemplateComponent* second = AddTopTemplate(*scene.FDefinition, "L2");
    TCaBluePrintComponent* child = AddChildFrom(component, second);

    TProjectScene target;
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetOwner(target.FProject.GetComponentSetList());
    target.FProject.GetComponentSetList()->Add(definition.get());
    // The holder gives the definition up once the list has it; otherwise it would destroy the
    // object at the end of the test while the list still refers to it.
    TCaComponentSet* pasted = definition.release();
    component.LinkRelative(pasted);
    EXPECT_EQ(component.GetComponentSetObj(), pasted);
    // The fresh definition had no instances, so the one counted is the component that linking
    // registered.
    EXPECT_EQ(pasted->GetInstanceCount(), 1);

    // The copied template of the child: the child follows it, unregistered.
    TCaTemplateComponent* copied = AddTopTemplate(*pasted, "L2");
    // The copy has an identity of its own, so it must carry the GUID of its original. The child
    // still refers to that GUID, and without it the two could not be matched.
    copied->SetTemplateGUID(second->GetGUID());
    // Read before linking, so the check below shows that linking a child adds nothing, whatever
    // the count was.
    const int held = copied->GetInstanceCount();
    component.LinkRelative(copied);
    EXPECT_EQ(child->GetTemplateIDPath(), copied->GetIDPath());
    EXPECT_EQ(copied->GetInstanceCount(), held);

    // The component's own template registers it.
    TCaTemplateComponent* ownCopy = AddTopTemplate(*pasted, "Q1");
    // The same key, this time read from the component's own reference. It decides that this
    // template belongs to the component, which is counted as an instance where the child was not.
    ownCopy->SetTemplateGUID(component.GetTemplateGUID());
    component.LinkRelative(ownCopy);
    EXPECT_EQ(component.GetTemplateIDPath(), ownCopy->GetIDPath());
    EXPECT_EQ(ownCopy->GetInstanceCount(), 1);
}

// RegisterCopyIn records the component and its children in one call and pairs the children by
// position: 0 with 0 and 1 with 1. The source's third child has no partner, so looking it up gives
// null and no wrong match.
TEST(BluePrintComponentCopy, ChildrenAreRegisteredWithTheirCounterparts)
{
    TCaProject target;
    auto source = kvld::MakeObject<TCaBluePrintComponent>();
    auto copy = kvld::MakeObject<TCaBluePrintComponent>();
    TCaBluePrintComponent* sourceChildren[] = {AddChildFrom(*source, nullptr), AddChildFrom(*source, nullptr),
                                               AddChildFrom(*source, nullptr)};
    TCaBluePrintComponent* copyChildren[] = {AddChildFrom(*copy, nullptr), AddChildFrom(*copy, nullptr)};

    source->RegisterCopyIn(&target, copy.get());
    EXPECT_EQ(target.FindCopy(source.get()), copy.get());
    EXPECT_EQ(target.FindCopy(sourceChildren[0]), copyChildren[0]);
    EXPECT_EQ(target.FindCopy(sourceChildren[1]), copyChildren[1]);
    EXPECT_EQ(target.FindCopy(sourceChildren[2]), nullptr) << "the copy has no third child";
}

TEST(BluePrintComponentCopy, APastedComponentIsMadeOnceInTheTargetAndJoinsItsDefinition)
{
    TProjectScene scene;
    TProjectScene target;
    TCaBluePrintComponentList* list = target.FProject.GetBluePrintComponentList();
    // Both counts are taken before the paste, so the checks ask for exactly one more and do not
    // depend on what the scene already holds.
    const int placed = list->GetCount();
    const int instances = target.FDefinition->GetInstanceCount();

    auto* copy = dynamic_cast<TCaBluePrintComponent*>(
        scene.FComponent->CreateCopyFor(&target.FProject, nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOwner(), list);
    EXPECT_EQ(list->GetCount(), placed + 1);
    EXPECT_EQ(target.FProject.FindCopy(scene.FComponent), copy);
    // No definition was copied beforehand; the component is linked to the one the target project
    // already had.
    EXPECT_EQ(copy->GetComponentSetObj(), target.FDefinition);
    EXPECT_EQ(target.FDefinition->GetInstanceCount(), instances + 1);

    // Asked again, with a section shape: the same copy takes the section.
    auto* section = kvld::NewObject<TCaSectionShape>();
    // The registered copy is found again, so a second request makes no second component. The
    // section goes into that copy's section list, which becomes its owner.
    EXPECT_EQ(scene.FComponent->CreateCopyFor(&target.FProject, nullptr, section), copy);
    EXPECT_EQ(section->GetOwner(), copy->GetSectionShapeList());
    EXPECT_EQ(list->GetCount(), placed + 1);
}

// The component here sits in no project list. Copying then yields null, so a caller has to check
// the result before using it.
TEST(BluePrintComponentCopy, WithoutAnOwnerThatMakesCopiesThereIsNoCopy)
{
    TProjectScene target;
    auto loose = kvld::MakeObject<TCaBluePrintComponent>();
    EXPECT_EQ(loose->CreateCopyFor(&target.FProject, nullptr, nullptr), nullptr);
}

// The definition copy a pasted component asks for is written exactly as an
// assigned copy whose instances were cleared afterwards, and it starts with no
// instance while the original keeps all of its own.
TEST(BluePrintComponentCopy, TheDefinitionCopyIsTheAssignedCopyWithoutInstances)
{
    // Declared before the scenes and therefore destroyed after them and the parameterize shapes
    // they hold.
    kvld::test::TShapeClassScope shapes;
    TProjectScene scene;
    TCaComponentSet& source = *scene.FDefinition;
    TCaTemplateComponent* second = AddTopTemplate(source, "Q1-2");
    kvld::test::AddParam(*second, "全部纵筋", "4C25");
    second->GetSteelShapeManager().AddShape(TCaSteelShapeBuilder::CreatePointSteel("C", 200, 200, 25));
    second->GetSteelShapeManager().AddShape(TCaSteelShapeBuilder::CreateRectangleHoop(1, 3, 10, "A", 100, 200));
    kvld::test::AddParam(*source.GetTemplate(0), "水平分布筋", "(2)C12@200");
    source.SetParameterizeShape(kvld::CreateParameterizeShape("TTestRectShape"));
    source.SetColor(0x3366cc);
    source.SetNotes("外墙");
    // Instances 0 and 2 go to the first template and 1 to the second, so both templates as well as
    // the definition hold instances that the copy must not take over.
    for (int i = 0; i < 3; ++i) {
        TCaBluePrintComponent* drawn = scene.AddComponent(source);
        source.AddInstance(drawn);
        source.GetTemplate(i % 2)->AddInstance(drawn);
    }
    const int instances = source.GetInstanceCount();
    ASSERT_EQ(instances, 3);

    TProjectScene target;
    auto* copy = dynamic_cast<TCaComponentSet*>(source.CreateCopyFor(&target.FProject, nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.FProject.FindCopy(&source), copy);
    EXPECT_EQ(copy->GetInstanceCount(), 0);
    for (int i = 0; i < copy->GetTemplateCount(); ++i)
        EXPECT_EQ(copy->GetTemplate(i)->GetInstanceCount(), 0) << i;
    EXPECT_EQ(source.GetInstanceCount(), instances);

    // A third project keeps this second copy of the same source apart from the one already
    // registered in target.
    TProjectScene reference;
    auto made = kvld::MakeObject<TCaComponentSet>();
    // Given a prepared object, the list uses it and returns that same pointer instead of making
    // another. Only then does the holder release it.
    ASSERT_EQ(scene.FProject.GetComponentSetList()->CreateCopyFor(&reference.FProject, nullptr, made.get()),
              made.get());
    TCaComponentSet* assigned = made.release();
    assigned->Assign(&source);
    // Assign carries all three instances over, which is why they have to be cleared before the two
    // copies can be compared.
    EXPECT_EQ(assigned->GetInstanceCount(), instances);
    assigned->ClearInstances();
    // The floor path depends on the project a definition is in, so it is levelled here and the
    // comparison covers everything else.
    assigned->SetFloorIDPath(copy->GetFloorIDPath());

    EXPECT_TRUE(copy->Equals(assigned));
    // The written form is compared as well, so a difference in stored data shows even if Equals
    // does not look at it.
    EXPECT_EQ(kvld::test::Written(*copy), kvld::test::Written(*assigned));
    ASSERT_EQ(copy->GetTemplateCount(), 2);
    EXPECT_EQ(copy->GetTemplate(1)->GetParamList()->GetParamExprByCode("全部纵筋"), "4C25");
    ASSERT_NE(copy->GetParameterizeShape(), nullptr);
    // The copy must own its parameterize shape; sharing the source's would tie the two projects
    // together.
    EXPECT_EQ(copy->GetParameterizeShape()->GetOwner(), copy);
}
