/*
 * Tests how a definition is matched with others: with its counterpart in another project, with a
 * library set, with a component drawn in a project, and with its own instances when it is to be
 * deleted. TProjectWithDefinition gives a project with one beam definition on a floor, and two of
 * them act as source and target of a paste. TDrawnComponent builds the chain from a project
 * component through its drawing-sheet component to the definition, with a TMappedRoot resolving
 * the ID paths in between. Matching looks at category and sub class first, then at templates,
 * direction, host or section, so most tests change one of these at a time and look at the answer
 * again.
 */
#include "BusiModel/ComponentSets/unCaComponentSet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "ComponentSetsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A project holding one definition on a floor of its own.
struct TProjectWithDefinition {
    // The floor gets its owner before its ID path is read, and the definition then stores that
    // path. The definition finds its floor by the path, so both steps have to be done in this
    // order.
    explicit TProjectWithDefinition(std::string_view Name) : Project(kvld::MakeObject<TCaProject>())
    {
        Project->SetName(Name);
        TCaComponentSetList* list = Project->GetComponentSetList();
        Definition = kvld::NewObject<TCaComponentSet>();
        Definition->SetOwner(list);
        list->Add(Definition);
        Floor.reset(kvld::NewObject<TCaBaseFloor>());
        Floor->SetOwner(Definition);
        Definition->SetName("KL1");
        Definition->SetCompCategory("梁");
        Definition->SetCompSubClass("框架梁");
        Definition->SetFloorIDPath(Floor->GetIDPath());
    }
    // The floor has the definition as its owner, and the definition goes with the project, so the
    // floor is released first.
    ~TProjectWithDefinition() { Floor.reset(); }

    std::unique_ptr<TCaProject> Project;
    TCaComponentSet* Definition = nullptr;
    std::unique_ptr<TCaBaseFloor> Floor;
};

// Giving templates in two projects the same GUID lets them count as equal although they are
// separate objects.
TCaTemplateComponent* TemplateWithGUID(std::string_view Name, std::string_view GUID)
{
    TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
    made->SetTemplateGUID(GUID);
    return made;
}

} // namespace

TEST(ComponentSetMatching, PastingOntoAnEqualDefinitionFindsItAndDefinitionsWithoutTemplatesNeverMatch)
{
    TProjectWithDefinition source("甲");
    TProjectWithDefinition target("乙");
    // The later matches rely on a floor path that resolves, so the fixture is checked before
    // anything else.
    ASSERT_NE(source.Definition->GetFloor(), nullptr);
    // Neither has templates: never equal, so the paste would make a new one.
    EXPECT_FALSE(source.Definition->TemplatesEqual(target.Definition));
    EXPECT_EQ(source.Definition->FindCopyIn(target.Project.get()), nullptr);

    const std::string guid = "{00000000-0000-0000-0000-000000000001}";
    // One equal template on each side is enough to turn the answer from no match to a match;
    // nothing else is changed in between.
    source.Definition->AddTemplate(TemplateWithGUID("KL1", guid));
    target.Definition->AddTemplate(TemplateWithGUID("KL1", guid));
    EXPECT_TRUE(source.Definition->TemplatesEqual(target.Definition));
    EXPECT_EQ(source.Definition->FindCopyIn(target.Project.get()), target.Definition);
    // Pasting takes the equal definition and makes nothing.
    const int count = target.Project->GetComponentSetList()->GetCount();
    // The pointer and the unchanged count together show that the existing definition was reused
    // and no second one was added.
    EXPECT_EQ(source.Definition->CreateCopyFor(target.Project.get(), nullptr, nullptr), target.Definition);
    EXPECT_EQ(target.Project->GetComponentSetList()->GetCount(), count);

    // Another name is another definition.
    target.Definition->SetName("KL2");
    EXPECT_EQ(source.Definition->FindCopyIn(target.Project.get()), nullptr);
}

TEST(ComponentSetMatching, KindsAndOrders)
{
    auto a = kvld::MakeObject<TCaComponentSet>();
    auto b = kvld::MakeObject<TCaComponentSet>();
    a->SetCompSpec("建筑工程");
    a->SetCompCategory("梁");
    a->SetCompSubClass("框架梁");
    b->SetCompSpec("建筑工程");
    b->SetCompCategory("梁");
    b->SetCompSubClass("框架梁");
    EXPECT_TRUE(a->IsSameKind(b.get()));
    EXPECT_TRUE(a->CanTake(b.get()));
    b->SetCompSubClass("圈梁");
    EXPECT_FALSE(a->IsSameKind(b.get()));
    // Null is accepted as an argument and is of no kind.
    EXPECT_FALSE(a->IsSameKind(nullptr));

    // The order depends on both texts: within 零星构件, 压顶 gives 806 and 其它 gives 822. A category that
    // is not known gives 10000, which puts it behind every other row here.
    const struct {
        const char* Category;
        const char* SubClass;
        int Order;
    } cases[] = {{"基础工程", "筏板", 102}, {"柱", "构造柱", 592},   {"门窗洞口", "窗", 701}, {"无此类", "x", 10000},
                 {"零星构件", "压顶", 806}, {"零星构件", "其它", 822}, {"土(石)方工程", "挖土方", 30},
                 {"墙、柱面工程", "墙面", 900}};
    for (const auto& row : cases) {
        a->SetCompCategory(row.Category);
        a->SetCompSubClass(row.SubClass);
        EXPECT_EQ(a->GetKindOrder(), row.Order) << row.Category << row.SubClass;
    }
}

TEST(ComponentSetMatching, TheLibrarySetIsFoundByCategoryAndSubClass)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetCompCategory("基础工程");
    set->SetCompSubClass("独立基础");
    // The set was made as a bare pointer and goes to the store here; the test does not free it.
    store->Add(set);
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetCompCategory("基础工程");
    definition->SetCompSubClass("独立基础");
    EXPECT_EQ(definition->FindLibrarySet(*store), set);
    // The category still agrees, so the null result comes from the sub class alone.
    definition->SetCompSubClass("条形基础");
    EXPECT_EQ(definition->FindLibrarySet(*store), nullptr);
}

TEST(ComponentSetMatching, PastingIntoAnotherProjectMakesOneCopyWithoutInstancesAndRecordsItsTemplates)
{
    TProjectWithDefinition source("甲");
    auto target = kvld::MakeObject<TCaProject>();
    const std::string guid = "{00000000-0000-0000-0000-000000000002}";
    TCaTemplateComponent* templ = TemplateWithGUID("KL1", guid);
    source.Definition->AddTemplate(templ);
    // Instances belong to the project's list of placed instances; here the test holds it.
    std::unique_ptr<TCaBluePrintComponent> instance(source.Definition->AddNewInstance());
    ASSERT_NE(instance, nullptr);
    // The count is taken first because the test does not assume that a new project's list is
    // empty.
    const int before = target->GetComponentSetList()->GetCount();

    // The call answers with a base type, so the cast also checks that a definition was made and
    // not some other item.
    auto* copy = dynamic_cast<TCaComponentSet*>(source.Definition->CreateCopyFor(target.get(), nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target->GetComponentSetList()->GetCount(), before + 1);
    EXPECT_EQ(copy->GetOwner(), target->GetComponentSetList());
    EXPECT_EQ(copy->GetName(), "KL1");
    // The source has one instance at this point, yet the copy starts with none, because placed
    // instances belong to the drawing they stand on and not to the paste.
    EXPECT_EQ(copy->GetInstanceCount(), 0);
    ASSERT_EQ(copy->GetTemplateCount(), 1);
    // The pair and the templates' pair are in the target's copy map: a second
    // paste finds the copy and makes nothing.
    EXPECT_EQ(target->FindCopy(source.Definition), copy);
    EXPECT_EQ(target->FindCopy(templ), copy->GetTemplate(0));
    // The source is the key of the copy map, so pasting the same definition again ends at the
    // entry made by the first paste.
    EXPECT_EQ(source.Definition->CreateCopyFor(target.get(), nullptr, nullptr), copy);
    EXPECT_EQ(target->GetComponentSetList()->GetCount(), before + 1);

    // A template handed over joins the counterpart's templates; other items are refused.
    TCaTemplateComponent* another = TemplateWithGUID("KL1", "{00000000-0000-0000-0000-000000000003}");
    // The handed-over template is not copied: the same object moves into the copy's template list,
    // which becomes its owner, and the count goes from 1 to 2.
    EXPECT_EQ(source.Definition->CreateCopyFor(target.get(), nullptr, another), copy);
    EXPECT_EQ(copy->GetTemplateCount(), 2);
    EXPECT_EQ(another->GetOwner(), &copy->GetTemplateList());
    auto stranger = kvld::MakeObject<TCaComponentSet>();
    // A refused item is not taken over, so it stays with its smart pointer here.
    EXPECT_EQ(source.Definition->CreateCopyFor(target.get(), nullptr, stranger.get()), nullptr);

    // A definition outside a list has nobody to place its copy.
    auto loose = kvld::MakeObject<TCaComponentSet>();
    EXPECT_EQ(loose->CreateCopyFor(target.get(), nullptr, nullptr), nullptr);
}

TEST(ComponentSetMatching, ALinkedInstanceJoinsTheDefinitionAndTheCatalogSubClassIsItsOnlyRelative)
{
    TProjectWithDefinition project("甲");
    TCaComponentSet* definition = project.Definition;
    definition->SetCompSpec("建筑工程");
    TCaSimpleCompBusiType* catalog = project.Project->GetCompKindCatalog();
    // The catalogue is filled from the top down, since a category is named under its spec and a
    // sub class under both.
    catalog->AddCompSpec("建筑工程");
    catalog->AddCompCategory("建筑工程", "梁");
    catalog->AddCompSubClass("建筑工程", "梁", "框架梁");
    TObject* subClass = project.Project->FindCompSubClass("建筑工程", "梁", "框架梁");
    ASSERT_NE(subClass, nullptr);
    EXPECT_EQ(definition->GetCompSubClassObj(), subClass);
    // The walk over relatives starts with null and continues by passing the last result back. With
    // one relative, the second call already ends it.
    EXPECT_EQ(definition->GetNextRelative(nullptr), subClass);
    EXPECT_EQ(definition->GetNextRelative(subClass), nullptr);
    auto loose = kvld::MakeObject<TCaComponentSet>();
    EXPECT_EQ(loose->GetCompSubClassObj(), nullptr);

    auto instance = kvld::MakeObject<TCaBluePrintComponent>();
    // Linking works on both sides: the definition counts the instance, and the instance points
    // back to the definition.
    definition->LinkRelative(instance.get());
    EXPECT_EQ(definition->GetInstanceCount(), 1);
    EXPECT_EQ(instance->GetComponentSetObj(), definition);
    // Another definition is no instance, so linking it changes nothing and the count stays at 1.
    definition->LinkRelative(loose.get());
    EXPECT_EQ(definition->GetInstanceCount(), 1);
    // The local instance is about to go out of scope, so the definition drops its link to it
    // first.
    definition->ClearInstances();
}

TEST(ComponentSetMatching, ADefinitionCanBeDeletedWhenUnusedAndADoorOrWindowOnlyFromASheet)
{
    TProjectWithDefinition project("甲");
    TCaComponentSet* definition = project.Definition;
    definition->AddTemplate(kvld::test::NewTemplate("KL1"));
    // A template does not count as use; only an instance does, as the same two checks show after
    // one has been added.
    EXPECT_TRUE(definition->IsUnused({}));
    EXPECT_TRUE(definition->CanDelete(nullptr));
    std::unique_ptr<TCaBluePrintComponent> instance(definition->AddNewInstance());
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(definition->IsUnused({}));
    EXPECT_FALSE(definition->CanDelete(nullptr));

    auto window = kvld::MakeObject<TCaComponentSet>();
    window->SetCompCategory("门窗洞口");
    window->SetCompSubClass("窗");
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    // This window has no instances and still does not count as unused. The sub class and category
    // alone put it under the stricter rule.
    EXPECT_FALSE(window->IsUnused({}));
    EXPECT_FALSE(window->CanDelete(nullptr));
    // Passing a sheet is the only difference from the call before it, and it is what allows the
    // deletion.
    EXPECT_TRUE(window->CanDelete(sheet.get()));
}

TEST(ComponentSetMatching, RebuildingFromTheLibraryTakesTheLibrarySetAndKeepsNameAndFloor)
{
    TProjectWithDefinition project("甲");
    TCaComponentSet* old = project.Definition;
    old->SetCompCategory("基础工程");
    old->SetCompSubClass("独立基础");
    old->SetName("DJ1");
    old->AddTemplate(kvld::test::NewTemplate("DJ1"));
    auto store = kvld::MakeObject<TCaComponentStore>();
    TCaComponentSetList* list = project.Project->GetComponentSetList();

    // The library holds no set of the kind: nothing is made or changed.
    EXPECT_EQ(old->RebuildFromLibrary(list, *store), nullptr);
    EXPECT_EQ(old->GetTemplateCount(), 1);

    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetName("独立基础");
    set->SetCompSpec("建筑工程");
    set->SetCompCategory("基础工程");
    set->SetCompSubClass("独立基础");
    store->Add(set);
    auto* component = kvld::NewObject<TCaSysComponent>();
    component->ChangeName("独立基础");
    // The component gets its default parameters before it goes into the set, so that the rebuilt
    // definition has a complete template to be made from.
    component->GetParamList()->AddDefaultParams();
    set->Add(component);

    // The result has the list as its owner but is not placed in it, as the index -1 shows. The
    // caller therefore decides whether to insert it or free it, and here the smart pointer frees
    // it.
    std::unique_ptr<TCaComponentSet> rebuilt(old->RebuildFromLibrary(list, *store));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetOwner(), list);
    EXPECT_EQ(list->IndexOf(rebuilt.get()), -1);
    // Name and floor come from the old definition, while the kind and the single template come
    // from the library set.
    EXPECT_EQ(rebuilt->GetName(), "DJ1");
    EXPECT_EQ(rebuilt->GetFloorIDPath(), old->GetFloorIDPath());
    EXPECT_EQ(rebuilt->GetCompSubClass(), "独立基础");
    EXPECT_EQ(rebuilt->GetTemplateCount(), 1);
    // No line of the test sets a special code, so both values were filled in by the objects
    // themselves or during the rebuild.
    EXPECT_EQ(set->GetSpecialCode(), "独立基础");
    EXPECT_EQ(component->GetSpecialCode(), "独立基础");
}

namespace {

// A root that resolves the ID paths the test maps.
class TMappedRoot : public TCaBaseItem {
    KVLD_CLASS(TMappedRoot, TCaBaseItem)

public:
    // The transparent comparison lets find take a string_view directly, without building a string
    // for each lookup. The map holds plain pointers and frees nothing.
    std::map<std::string, TObject*, std::less<>> Paths;
    // A path that is not mapped gives null, the same answer as for an item that does not exist.
    TObject* FindByIDPath(std::string_view Path) override
    {
        const auto found = Paths.find(Path);
        return found == Paths.end() ? nullptr : found->second;
    }
};
KVLD_DEFINE_CLASS_INLINE(TMappedRoot, TCaBaseItem, nullptr, {})

// A definition with one template, a blueprint component drawn from it at "BP"
// and a project component of the same kind bound to that blueprint component.
struct TDrawnComponent {
    // FTemplate is a plain pointer because AddTemplate hands the template to the definition. The
    // other parts are held by the fixture itself and are destroyed from the last to the first.
    std::unique_ptr<TCaComponentSet> FDefinition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* FTemplate = kvld::test::NewTemplate("KL1");
    std::unique_ptr<TCaBluePrintComponent> FBluePrint = kvld::MakeObject<TCaBluePrintComponent>();
    TMappedRoot FRoot;
    std::unique_ptr<TCaComponent> FComponent = kvld::MakeObject<TCaComponent>();

    TDrawnComponent()
    {
        FDefinition->SetName("KL1");
        FDefinition->SetCompCategory("梁");
        FDefinition->SetCompSubClass("框架梁");
        FDefinition->AddTemplate(FTemplate);
        // The drawing-sheet component takes its data from the template first and is then tied to
        // the definition, so that a lookup through it ends at FDefinition.
        FBluePrint->InitFromTemplate(FTemplate);
        FBluePrint->SetComponentSet(FDefinition.get());
        FRoot.Paths["BP"] = FBluePrint.get();
        // The owner comes before the path, since "BP" can be resolved only through FRoot. The
        // component's name, KL1-1, differs from the definition's KL1 on purpose, so a test can
        // tell which of them was used.
        FComponent->SetOwner(&FRoot);
        FComponent->SetBluePrintComponentIDPath("BP");
        FComponent->SetName("KL1-1");
        FComponent->SetCompCategory("梁");
        FComponent->SetCompSubClass("框架梁");
    }
    // The component is detached from FRoot before any member is destroyed, so it does not reach
    // for its owner while it goes.
    ~TDrawnComponent() { FComponent->SetOwner(nullptr); }
};

} // namespace

TEST(ComponentSetMatching, ATemplateForAProjectComponentHasItsDirectionAndParasiticFlag)
{
    TDrawnComponent f;
    EXPECT_TRUE(f.FDefinition->IsSameKind(f.FComponent.get()));
    EXPECT_TRUE(f.FDefinition->HasTemplateFor(f.FComponent.get()));
    // Only the direction changes here, so the lost match is due to it. The next step sets it back
    // to horizontal before the parasitic flag is tried.
    f.FComponent->SetCompDirect(cdVertical);
    EXPECT_FALSE(f.FDefinition->HasTemplateFor(f.FComponent.get()));
    f.FComponent->SetCompDirect(cdHorizontal);
    f.FComponent->SetIsParasitic(true);
    // The flag is set on the template too, so both sides agree on it and only the missing host can
    // be the reason for the refusal.
    f.FTemplate->SetIsParasitic(true);
    EXPECT_FALSE(f.FDefinition->HasTemplateFor(f.FComponent.get())) << "a parasitic component without a host";
    EXPECT_FALSE(f.FDefinition->HasTemplateFor(nullptr));
    EXPECT_FALSE(f.FDefinition->CanTake(f.FComponent.get()));
    // The pillar has the same sub class text as the definition but another category, which shows
    // that the sub class alone does not make two items the same kind.
    auto pillar = kvld::test::NewComponent("KZ1");
    pillar->SetCompCategory("柱");
    pillar->SetCompSubClass("框架梁");
    EXPECT_FALSE(f.FDefinition->IsSameKind(pillar.get()));
}

TEST(ComponentSetMatching, TheLibraryTakesAProjectComponentAsTheOnlyComponentOfANewSet)
{
    TDrawnComponent f;
    // The child is there to show that the library component is made from this component with its
    // parts, and not from the definition's template, which is given no child here.
    kvld::test::AddChildComponent(*f.FComponent, "span");
    auto store = kvld::MakeObject<TCaComponentStore>();
    // The store gets from the component to its definition through the drawing-sheet component,
    // which is why the fixture needs the whole chain.
    TCaSysComponent* made = store->AddFromComponent(f.FComponent.get());
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(store->GetCount(), 1);
    TCaSysComponentSet* set = store->GetSet(0);
    // KL1 is the definition's name; the component itself is called KL1-1.
    EXPECT_EQ(set->GetName(), "KL1");
    ASSERT_EQ(set->GetCount(), 1) << "the copies of the templates are dropped";
    EXPECT_EQ(made->GetName(), "KL1") << "a set's component answers the set's name";
    EXPECT_EQ(made->GetChildCount(), 1);

    // Replacing uses the set that is already there for this kind, so the number of sets stays at
    // 1. The earlier component is not looked at again after this call.
    TCaSysComponent* replaced = store->ReplaceFromComponent(f.FComponent.get());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(store->GetCount(), 1);
    // The store itself is passed as an item of the wrong type and is answered with null.
    EXPECT_EQ(store->AddFromComponent(store.get()), nullptr);
    // Without the path the component no longer leads to a drawing-sheet component, and so to no
    // definition.
    f.FComponent->SetBluePrintComponentIDPath("");
    EXPECT_EQ(store->AddFromComponent(f.FComponent.get()), nullptr) << "no definition";
}

TEST(ComponentSetMatching, ADefinitionTakesAProjectComponentOnlyWithASectionOfItsShapeClass)
{
    enum TShape { None, List, Rectangle };
    // A section matters only when both sides have one: List against Rectangle is refused in either
    // direction, while a missing section on one side or both is accepted.
    const struct {
        TShape Own, Theirs;
        bool Takes;
    } cases[] = {{None, None, true},      {List, None, true},       {None, Rectangle, true},
                 {List, List, true},      {List, Rectangle, false}, {Rectangle, List, false},
                 {Rectangle, Rectangle, true}};
    // None gives a null pointer, which stands for a side without a section.
    const auto make = [](TShape Shape) -> std::unique_ptr<TCaBaseParameterizeShape> {
        if (Shape == List)
            return kvld::MakeObject<TCaListParameterizeShape>();
        if (Shape == Rectangle)
            return kvld::MakeObject<TCaRectangleParameterizeShape>();
        return nullptr;
    };
    for (const auto& c : cases) {
        // The definition's sheet maps onto the component's floor.
        auto floor = kvld::MakeObject<TCaBaseFloor>();
        auto sheetFloors = kvld::MakeObject<TCaBluePrintMapToFloor>();
        sheetFloors->AddFloor(*floor);
        TDrawnComponent f;
        // The two sides name the floor differently: the definition's path leads to the mapping of
        // a sheet, and the component's path leads to the floor itself. They agree because the
        // mapping contains that floor.
        f.FRoot.Paths["F"] = sheetFloors.get();
        f.FRoot.Paths[floor->GetIDPath()] = floor.get();
        f.FDefinition->SetOwner(&f.FRoot);
        f.FDefinition->SetFloorIDPath("F");
        f.FComponent->SetCompFloorIDPath(floor->GetIDPath());
        f.FDefinition->SetParameterizeShape(make(c.Own));
        // A drawn component answers the section of its drawing-sheet component.
        f.FBluePrint->SetParameterizeShape(make(c.Theirs));
        // The shapes are printed as numbers, with None as 0, List as 1 and Rectangle as 2, so a
        // failure marked "1 / 2" is a List definition with a Rectangle component.
        EXPECT_EQ(f.FDefinition->CanTake(f.FComponent.get()), c.Takes) << c.Own << " / " << c.Theirs;
        f.FDefinition->SetOwner(nullptr); // the root goes first
    }
}
