/*
 * Follows floor instances and drawn shapes when a sheet component's instances move to another
 * definition, are reset from their template or receive another component's values. The tests build
 * a fresh TProjectScene, place instances by floor index and then read back what changed, often
 * through the thickness parameter "墙体厚度", whose value tells which source won. SetThickness sets
 * that value together with its changed-by-user flag, since re-applying a template treats flagged
 * and unflagged values differently. GetFloorComponent takes a position in the component's own
 * list, not a floor number, so the order handed to PlaceOnFloors matters when reading the
 * expectations.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BluePrintComponentScene.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::TProjectScene;

namespace {

std::string Thickness(TCaComponent* Component)
{
    return Component->GetParamList()->GetParamExprByCode("墙体厚度");
}

// The component must already have the parameter, since the found one is used directly. The flag is
// set after the expression, so it ends as ByUser whatever the write did to it.
void SetThickness(TCaComponent* Component, std::string_view Expr, bool ByUser)
{
    TCaCompParamList* params = Component->GetParamList();
    params->SetParamExprByCode("墙体厚度", Expr);
    params->FindParamByCode("墙体厚度")->SetIsCompParamChanged(ByUser);
}

// Returns copies of the path texts, which stay usable after the instances they came from have been
// replaced.
std::vector<std::string> FloorPaths(TCaBluePrintComponent& Component)
{
    std::vector<std::string> paths;
    for (TCaComponent* instance : Component.GetFloorComponents())
        paths.push_back(instance->GetCompFloorIDPath());
    return paths;
}

} // namespace

TEST(BluePrintComponentMove, InstancesMovedToAnotherDefinitionKeepFloorsSheetsAndDrawnShapes)
{
    TProjectScene scene;
    TCaBluePrintComponent* old = scene.FComponent;
    scene.FDefinition->AddInstance(old);
    old->SetBluePrintIDPath("\\图纸\\1");
    scene.PlaceOnFloors(*old, {1, 0});
    const std::vector<std::string> floors = FloorPaths(*old);
    TCaDigitizerShape* shape = scene.DrawSection();
    TCaDigitizerShape* neighbour = scene.DrawSection();
    // This link is made by hand so that its loss can be seen: the count is 1 here and must be 0
    // after the move.
    shape->AddIntersectShape(neighbour);
    ASSERT_EQ(shape->GetIntersectShapes()->GetCount(), 1);
    TCaComponentSet* target = scene.AddDefinition("Q2", "300");

    scene.FDefinition->MoveInstancesTo(target);

    TCaBluePrintComponentList* list = scene.FProject.GetBluePrintComponentList();
    // A count of 1 shows that the moved component does not stand beside the old one. The test
    // fetches it from the list and does not touch the old pointer again.
    ASSERT_EQ(list->GetCount(), 1);
    auto* moved = dynamic_cast<TCaBluePrintComponent*>(list->GetItem(0));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetComponentSetObj(), target);
    EXPECT_EQ(target->GetInstanceCount(), 1);
    EXPECT_EQ(scene.FDefinition->GetInstanceCount(), 0);
    // The definition and its template both report an instance count, so both have to drop to 0.
    EXPECT_EQ(scene.FDefinition->GetCurrentTemplate()->GetInstanceCount(), 0);
    EXPECT_EQ(moved->GetBluePrintIDPathList(), std::vector<std::string>{"\\图纸\\1"});

    // New floor instances of the target's template on the old floors, made
    // from the last old one; the old ones are gone from the project.
    EXPECT_EQ(FloorPaths(*moved), (std::vector<std::string>{floors[1], floors[0]}));
    EXPECT_EQ(scene.FProject.GetComponentList()->GetCount(), 2);
    for (TCaComponent* instance : moved->GetFloorComponents()) {
        EXPECT_EQ(instance->GetBluePrintComponentObj(), moved);
        // 300 is the value given to the target definition, so the instances carry the target's
        // thickness and not the one they had before.
        EXPECT_EQ(Thickness(instance), "300");
    }

    // The sections follow in their order, linked both ways to their plan shapes.
    TCaSectionShapeList* sections = moved->GetSectionShapeList();
    ASSERT_EQ(sections->GetCount(), 2);
    EXPECT_EQ(sections->Items(0)->GetDrawnShape(), shape);
    EXPECT_EQ(sections->Items(1)->GetDrawnShape(), neighbour);
    // The way back from the plan shape is an ID path, not a pointer, so it has to be renewed when
    // the section shape is a new object.
    EXPECT_EQ(shape->GetSectionShapeIdPath(), sections->Items(0)->GetIDPath());
    EXPECT_EQ(shape->GetPrjComponent(), moved);
    EXPECT_EQ(shape->GetIntersectShapes()->GetCount(), 0);
}

// The refusal has to leave everything in place: after the throw the component is still counted by
// its definition, keeps its one floor instance and remains in the project's list.
TEST(BluePrintComponentMove, ADefinitionWithoutTemplateTakesNoInstances)
{
    TProjectScene scene;
    scene.FDefinition->AddInstance(scene.FComponent);
    scene.PlaceOnFloors(*scene.FComponent, {0});
    auto empty = kvld::MakeObject<TCaComponentSet>();
    EXPECT_THROW(scene.FDefinition->MoveInstancesTo(empty.get()), kvld::EAbort);
    EXPECT_EQ(scene.FDefinition->GetInstanceCount(), 1);
    EXPECT_EQ(scene.FComponent->GetFloorComponentCount(), 1);
    EXPECT_EQ(scene.FProject.GetBluePrintComponentList()->GetCount(), 1);
}

// Both instances differ from the template's 370 before the call, with 200 and 180, and the flag
// decides: the flagged 200 stays, the unflagged 180 becomes 370. The height was not edited on
// either instance, so both go to 2800.
TEST(BluePrintComponentMove, ReapplyingTheTemplateKeepsTheUsersEditsAndLinksTheInstances)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaTemplateComponent* source = scene.FDefinition->GetCurrentTemplate();
    kvld::test::AddParam(*source, "墙高", "3000");
    scene.PlaceOnFloors(component, {0, 1});
    std::vector<TCaComponent*> instances = component.GetFloorComponents();
    SetThickness(instances[0], "200", true);
    SetThickness(instances[1], "180", false);
    source->GetParamList()->SetParamExprByCode("墙体厚度", "370");
    source->GetParamList()->SetParamExprByCode("墙高", "2800");

    component.ReapplyTemplateToFloors();

    EXPECT_EQ(Thickness(instances[0]), "200"); // edited by the user
    EXPECT_EQ(Thickness(instances[1]), "370");
    for (TCaComponent* instance : instances) {
        EXPECT_EQ(instance->GetParamList()->GetParamExprByCode("墙高"), "2800");
        EXPECT_EQ(instance->GetBluePrintComponentObj(), &component);
    }

    // Without link the instance is let go.
    component.ReapplyTemplateToFloor(instances[1], false);
    EXPECT_EQ(instances[1]->GetBluePrintComponentObj(), nullptr);
}

TEST(BluePrintComponentMove, FloorParamsAreCopiedByFloorNumberOrAcrossAllFloors)
{
    TProjectScene scene;
    TCaBluePrintComponent& own = *scene.FComponent;
    TCaBluePrintComponent& other = *scene.AddComponent(*scene.FDefinition);
    // The first sheet covers floors 0 and 1, the second just floor 1, which leaves one floor in
    // common for the copy by number.
    own.SetBluePrintIDPath(scene.AddSheet({0, 1})->GetIDPath());
    TCaBluePrint* otherSheet = scene.AddSheet({1});
    other.SetBluePrintIDPath(otherSheet->GetIDPath());
    scene.PlaceOnFloors(own, {0, 1});
    scene.PlaceOnFloors(other, {1});
    // Position 0 is the instance on floor 1 here, because that is the single floor placed for this
    // component.
    SetThickness(other.GetFloorComponent(0), "111", true);

    // By floor number: only floor 1 has both; floor 0 keeps its values.
    own.CopyFloorParamsFrom(other);
    EXPECT_EQ(Thickness(own.GetFloorComponent(0)), "240");
    EXPECT_EQ(Thickness(own.GetFloorComponent(1)), "111");
    // An instance without a counterpart is not marked as changed either.
    EXPECT_FALSE(own.GetFloorComponent(0)->GetIsChanged());

    // The sheet's floor map is widened before the component is placed on both floors, so map and
    // instances agree.
    otherSheet->GetMapToFloor()->AddFloor(*scene.FProject.GetFloorList()->FloorAt(0));
    scene.PlaceOnFloors(other, {1, 0});
    SetThickness(other.GetFloorComponent(0), "111", true);
    SetThickness(other.GetFloorComponent(1), "222", true);
    // Across: every own instance ends with the other's last floor.
    own.SetICD(true);
    // Matching by floor number would leave one instance at 111 and the other at 222. Finding 222
    // on both tells the two ways of copying apart.
    own.CopyFloorParamsAcross(other);
    for (TCaComponent* instance : own.GetFloorComponents()) {
        EXPECT_EQ(Thickness(instance), "222");
        EXPECT_TRUE(instance->GetIsChanged());
    }

    // Without a floor map nothing is copied.
    TCaBluePrintComponent& loose = *scene.AddComponent(*scene.FDefinition);
    // This component was given no sheet path. It shares floor 1 with the source, yet keeps its
    // 240.
    scene.PlaceOnFloors(loose, {1});
    loose.CopyFloorParamsFrom(other);
    EXPECT_EQ(Thickness(loose.GetFloorComponent(0)), "240");
}

// Here instances are paired by position, unlike the copy by floor number: the source's single
// instance stands on floor 1, but its 490 goes to position 0, which is floor 0 of the receiver.
TEST(BluePrintComponentMove, AMergedComponentTakesTheContentButKeepsItsLinks)
{
    TProjectScene scene;
    TCaBluePrintComponent& own = *scene.FComponent;
    TCaBluePrintComponent& source = *scene.AddComponent(*scene.FDefinition);
    scene.PlaceOnFloors(own, {0, 1});
    scene.PlaceOnFloors(source, {1});
    SetThickness(source.GetFloorComponent(0), "490", true);
    const std::vector<std::string> floors = FloorPaths(own);

    own.CopySpansAndFloors(source);

    EXPECT_EQ(Thickness(own.GetFloorComponent(0)), "490");
    EXPECT_EQ(Thickness(own.GetFloorComponent(1)), "240"); // no source at that index
    // Values travel, identity does not: the floor paths and the link to the owning component must
    // be those from before the copy.
    EXPECT_EQ(FloorPaths(own), floors);
    EXPECT_EQ(own.GetFloorComponent(0)->GetBluePrintComponentObj(), &own);
}
