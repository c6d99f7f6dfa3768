// A pillar placed on a sheet from its sheet component's section: the first
// point lays out the whole section there.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Where an ordinary outline grows point by point, a pillar with a section gets its whole outline
// from one point, taken as the centre.
TEST(BluePrintComponentDrawing, APillarsFirstPointLaysOutItsSection)
{
    kvld::test::TDrawnProject scene;
    TCaComponent* pillar = scene.Draw("柱", "砼柱", "1", 0, 0, 400, 400);
    auto* sheet = dynamic_cast<TCaBluePrintComponent*>(pillar->GetBluePrintComponentObj());
    ASSERT_NE(sheet, nullptr);
    kvld::test::GiveRectangle(*sheet, "400", "400");
    TCaDigitizerShape& shape = *scene.LastShape;
    ASSERT_NE(shape.GetParamSection(), nullptr) << "the shape reaches the section through its component";
    // The drawn outline is removed from the front, as the remaining points move up, so that the
    // next point added really is the first.
    while (shape.GetPointCount() > 0)
        shape.DeletePoint(0);

    ASSERT_EQ(shape.AddPoint(&TCaDigitizerPoint::StaticClassInfo(), 1000, 2000), 0);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < shape.GetPointCount(); ++i)
        points.emplace_back(shape.GetPointList()->GetPoint(i)->GetX(), shape.GetPointList()->GetPoint(i)->GetY());
    // Half of 400 is 200, so around (1000, 2000) x runs from 800 to 1200 and y from 1800 to 2200.
    // The order of the corners is part of the check.
    EXPECT_EQ(points,
              (std::vector<std::pair<double, double>>{{800, 1800}, {800, 2200}, {1200, 2200}, {1200, 1800}}));
    // The points follow from the section, so they may not be moved one by one.
    EXPECT_FALSE(shape.CanEditOutline());
}
