// Slabs of an imported model: one instance per group of joined faces.
#include "BusiModel/Ifc/unCaSlabBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SlabImport = kvld::test::IfcImportScene;
using kvld::test::Rectangle;

// A slab 6 x 4.5 m whose top rises along x from ZLeft to ZRight (m).
std::string SlopedSlab(double ZLeft, double ZRight)
{
    // std::to_string writes six decimals, so 3.6 enters the JSON as 3.600000.
    const auto point = [](double X, double Y, double Z) {
        return R"({"x":)" + std::to_string(X) + R"(,"y":)" + std::to_string(Y) + R"(,"z":)" + std::to_string(Z) + "}";
    };
    // The two triangles share the diagonal from (0, 0) to (6, 4.5), so they form one group of
    // joined faces. The height depends on x alone, so the four corners lie in one plane for any
    // pair of heights.
    return R"({"ClassName":"IfcSlab","Name":"WB120","FaceList":[[)" + point(0, 0, ZLeft) + "," +
           point(6, 0, ZRight) + "," + point(6, 4.5, ZRight) + "],[" + point(0, 0, ZLeft) + "," +
           point(6, 4.5, ZRight) + "," + point(0, 4.5, ZLeft) + R"(]],"PropertySet":[]})";
}

} // namespace

// The first product must give two instances of one shared definition; the second, with another
// name and another property for its thickness, must give a definition of another sub-class.
TEST_F(SlabImport, SeparateGroupsOfFacesAreInstancesOfOneDefinition)
{
    // Two rectangles in one face list: the second fan shares no edge with the first.
    std::string twoParts =
        kvld::test::Product("IfcSlab", "B120", Rectangle(0, 0, 6, 4.5), R"({"Name":"板厚","Value":"120"})");
    // Built for its face list alone; the name and the empty properties are dropped below.
    const std::string second = kvld::test::Product("IfcSlab", "x", Rectangle(6.5, 0, 3, 4.5), "");
    // The searched text is 12 characters long with its quotes, colon and bracket, so faces is the
    // index of the first face inside the list.
    const std::size_t faces = second.find("\"FaceList\":[") + 12;
    const std::string secondFaces = second.substr(faces, second.find("],\"PropertySet\"") - faces);
    // Inserting before the closing bracket keeps both rectangles in one FaceList. The first ends
    // at x = 6 and the second starts at 6.5, so half a metre parts them.
    twoParts.insert(twoParts.find("],\"PropertySet\""), "," + secondFaces);
    Import(twoParts + "," +
           kvld::test::Product("IfcSlab", "基础底板", Rectangle(0, 0, 6, 4.5), R"({"Name":"厚度","Value":"500"})"));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(instances[0]->GetComponentSetObj(), instances[1]->GetComponentSetObj());
    EXPECT_EQ(instances[0]->GetComponentSetObj()->GetCompSubClass(), "现浇板");
    const std::vector<TCaComponent*> floors = instances[1]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front()->GetParamList()->GetParamExprByCode("板厚"), "120") << "the library's slabs carry 板厚";
    EXPECT_EQ(instances[2]->GetComponentSetObj()->GetCompSubClass(), "筏板");
}

// An exporter that names no thickness: the slab's body gives it.
TEST_F(SlabImport, ASlabWithoutANamedThicknessTakesItsBodysHeight)
{
    std::string slab = kvld::test::Product("IfcSlab", "Floor:200", Rectangle(0, 0, 6, 4.5), "");
    // The last character is the closing brace, so the height becomes a member of the product
    // itself and not an entry of PropertySet.
    slab.insert(slab.size() - 1, R"(,"OverallHeight":200)");
    Import(slab);
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 1u);
    const std::vector<TCaComponent*> floors = instances[0]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front()->GetParamList()->GetParamExprByCode("板厚"), "200");
}

TEST_F(SlabImport, ATiltedSlabGetsItsPlaneAsSlopeData)
{
    // The first slab rises 0.6 m over 6 m, a slope of 0.1; the second is level.
    Import(SlopedSlab(3.0, 3.6) + "," + SlopedSlab(3.0, 3.0));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaDigitizerShape*> shapes = kvld::PlacedShapesOf(*FProject.GetCurBluePrint());
    ASSERT_EQ(shapes.size(), 2u);
    const TCaSlopeBoardData& tilted = *shapes[0]->GetSlopeBoardData();
    EXPECT_TRUE(tilted.DA);
    // The plane is A*x + B*y + C*z + D = 0 in millimetres, scaled so that C is 1. Here -0.1*x + z
    // - 3000 = 0, which gives z = 3000 at x = 0 and z = 3600 at x = 6000.
    EXPECT_NEAR(tilted.A, -0.1, 1e-9);
    EXPECT_NEAR(tilted.B, 0, 1e-9);
    EXPECT_DOUBLE_EQ(tilted.C, 1);
    EXPECT_NEAR(tilted.D, -3000, 1e-6);
    // The points of the outline must carry the slope as well, in agreement with the plane.
    TCaPointList& points = *shapes[0]->GetPointList();
    for (int i = 0; i < points.GetCount(); ++i)
        EXPECT_NEAR(points.GetPoint(i)->GetZ(), 3000 + 0.1 * points.GetPoint(i)->GetX(), 1e-6) << i;
    EXPECT_FALSE(shapes[1]->GetSlopeBoardData()->DA) << "a level slab keeps none";
}
