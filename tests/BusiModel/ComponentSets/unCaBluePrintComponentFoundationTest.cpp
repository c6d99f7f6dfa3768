// A sheet component answers the vertical deduction's foundation view: the
// components its section shapes meet, its line width and placed shape, and
// its floor instance on a floor.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BluePrintComponentScene.h"
#include "ComponentSetsTestSupport.h"
#include "support/ElementHolder.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

using kvld::test::TProjectScene;

// The component is asked through its foundation interface. Neighbours are found from the section
// shape's recorded intersections and given back as components, not shapes.
TEST(BluePrintComponentFoundation, TheSectionShapesNeighboursAndTheFloorInstanceAreFound)
{
    TProjectScene scene;
    TCaDigitizerShape* own = scene.DrawSection();
    TCaBluePrintComponent* other = scene.AddComponent(*scene.AddDefinition("Q2", "200"));
    // DrawSection draws for the scene's FComponent, so the other component takes that place for
    // one drawing and the second swap puts the first back. Without the swap both sections would
    // belong to the same component.
    std::swap(scene.FComponent, other);
    TCaDigitizerShape* neighbour = scene.DrawSection();
    std::swap(scene.FComponent, other);
    // The meeting is recorded on the component's own shape, the side the query starts from.
    own->AddIntersectShape(neighbour);

    auto* foundation = AsIntf<kvld::IFoundationPrjComponent>(scene.FComponent);
    ASSERT_NE(foundation, nullptr);
    const std::vector<TObject*> met = foundation->CollectSectionIntersectingComponents();
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0], neighbour->GetPrjComponent());

    scene.PlaceOnFloors(*scene.FComponent, {0, 1});
    TCaBaseFloor* second = scene.FProject.GetFloorList()->FloorAt(1);
    ASSERT_NE(second, nullptr);
    // The lookup goes by floor number, not by index: the number of floor 1 leads to the instance
    // placed there, and an unknown number gives null.
    EXPECT_EQ(foundation->FindOverlappingFloorComponent(second->GetFloorNo()), scene.FComponent->GetFloorComponent(1));
    EXPECT_EQ(foundation->FindOverlappingFloorComponent("no floor"), nullptr);
}
